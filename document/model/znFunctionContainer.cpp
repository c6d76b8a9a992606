// The document's user-function records.
#include "document/model/znFunctionContainer.h"

#include <set>

#include "document/model/znExpressionText.h"
#include "document/model/znModelDocument.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/figure_engine.h"

namespace znFunctionContainerLocal {

// Whether a function of the engine has a definition of its own, which a record shows.
bool IsDefined(const SymFunction& function) {
  if (function.IsEmpty()) return false;
  const SymFunction definition = function->Resolve();
  // A function that resolves to nothing or to its own body counts as undefined, and
  // RefreshFromEngine then makes no record for it.
  return !definition.IsEmpty() && !definition.SameBody(function);
}

// Empty for a node that is no variable and also for a null node, on which dynamic_cast gives null.
std::wstring NameOf(const RValue* node) {
  const auto* variable = dynamic_cast<const RVVariable*>(node);
  return variable ? std::wstring(variable->Name().ToString()) : std::wstring();
}

}  // namespace znFunctionContainerLocal

using namespace znFunctionContainerLocal;

// Starts from the engine's functions and replaces those for which a record of the same name has an
// applied function. A record whose name the engine does not list adds nothing.
void znFunctionContainer::FillArray(function_array& array) const {
  if (!document) return;
  document->GetFunctions(array);
  for (std::int32_t i = 0; i < array.count(); ++i) {
    const SymFunction& function = array.value_at(i);
    if (function.IsEmpty()) continue;
    const auto found = records.find(std::wstring(function->NameText()));
    if (found == records.end()) continue;
    const SymFunction own = found->second.GetAppliedFunction();
    if (!own.IsEmpty()) array.set_value(i, own);
  }
}

// Sends back the full array, functions without a record included. With no records it would only
// return what the engine gave.
void znFunctionContainer::PushToEngine() {
  if (!document || records.empty()) return;
  function_array array;
  FillArray(array);
  document->SetFunctions(array);
}

// Brings records in line with the engine's defined functions. Records the engine no longer defines
// are left alone, and changed_ is raised only for a new name or a different body.
void znFunctionContainer::RefreshFromEngine() {
  if (!document) return;
  function_array array;
  document->GetFunctions(array);
  for (std::int32_t i = 0; i < array.count(); ++i) {
    const SymFunction& function = array.value_at(i);
    if (!IsDefined(function)) continue;
    const SymScalar application = function->Apply(znFunctionVariable::MakeArgument());
    const std::wstring key(function->NameText());
    const auto found = records.find(key);
    if (found == records.end()) {
      records.emplace(key, znFunctionVariable(function->Name(), application));
      changed_ = true;
      continue;
    }
    znFunctionVariable& record = found->second;
    // Compared before the value is overwritten, while the record still stands for its former
    // definition.
    if (!record.GetAppliedFunction().SameBody(function)) changed_ = true;
    record.value = application;
    record.stale = 0;
  }
}

// Needs a record with an applied function and a definition in X, and otherwise returns false
// before the engine is touched. If the engine lists no function of that name, the body is sent
// with its variables as they are.
bool znFunctionContainer::UpdateInEngine(const wxString& name) {
  if (!document) return false;
  const auto found = records.find(name.ToStdWstring());
  if (found == records.end()) return false;
  const SymFunction function = found->second.GetAppliedFunction();
  const SymScalar x = znFunctionVariable::MakeArgument();
  SymScalar body;
  if (function.IsEmpty() || !found->second.GetDefinitionInX(body)) return false;
  function_array engine;
  document->GetFunctions(engine);
  for (std::int32_t i = 0; i < engine.count(); ++i) {
    const SymFunction& old = engine.value_at(i);
    if (old.IsEmpty() || std::wstring(old->NameText()) != name.ToStdWstring()) continue;
    // The new body uses the old body's variable nodes; a variable new to the definition
    // starts at 0.7.
    OrderedSymScalarList before, after;
    if (IsDefined(old)) old->Resolve()->Apply(x).CollectVariables(before);
    std::set<std::wstring> known;
    for (SymScalar* v = before.Rewind(); v; v = before.Next()) {
      known.insert(NameOf(v->Node()));
      body.UseVariableInstance(*v);
    }
    body.CollectVariables(after);
    for (SymScalar* v = after.Rewind(); v; v = after.Next()) {
      const std::wstring variable = NameOf(v->Node());
      // With old body a*X and new body a*X + b, a is known and keeps its node, X is the argument,
      // and only b is set to 0.7.
      if (variable.empty() || variable == L"X" || known.count(variable)) continue;
      v->SetValue(ZQReal(0.7));
    }
    // Has to follow both loops, as they change the variables on which the body's value rests.
    body.Reevaluate();
    break;
  }
  // The argument is the body's own X, so that applying the definition substitutes it.
  SymScalar argument = x;
  OrderedSymScalarList variables;
  body.CollectVariables(variables);
  // The nodes may have been exchanged above, so X is looked up in the finished body. A constant
  // body such as 5 has no X, and the argument stays x.
  for (SymScalar* v = variables.Rewind(); v; v = variables.Next())
    if (NameOf(v->Node()) == L"X") argument = *v;
  function_array array;
  array.resize(1);
  array.set_value(0,
                  SymFunction(new SymGenericFunction(
                      function->Name(), SymFunction(new SymFunctionBody(body, argument)), true)));
  document->SetFunctions(array);
  document->MarkModified();
  return true;
}

bool znFunctionContainer::DefineFromText(const wxString& name, const wxString& text) {
  if (!document || name.empty()) return false;
  SymScalar expression;
  if (!ParseExpressionText(text, expression, 1)) return false;
  // The work is done on a copy, so a text that fails to parse or is refused leaves the stored
  // record as it was.
  znFunctionVariable record;
  if (const auto found = records.find(name.ToStdWstring()); found != records.end())
    record = found->second;
  else
    record = znFunctionVariable(ZQName(CEString(name.ToStdWstring())), SymScalar());
  if (!record.SetDefinition(expression, document) || record.GetAppliedFunction().IsEmpty())
    return false;
  record.given = true;
  // Stored before the call below, which finds the record by its name.
  records[name.ToStdWstring()] = record;
  return UpdateInEngine(name);
}
