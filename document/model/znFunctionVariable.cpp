// The user-function record: its value, its text and its typed definition.
#include "document/model/znFunctionVariable.h"

#include <set>

#include "document/model/znModelDocument.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/figure_engine.h"

namespace znFunctionVariableLocal {

// Whether an expression applies the named function, directly or through the definitions of
// the functions it applies (each definition entered once).
class AppliesFunction : public RecurseFirstSymScalarFunctional {
 public:
  explicit AppliesFunction(const std::wstring& name) : name_(name) {}
  void Apply(SymScalar& handle) override {
    const auto* application = dynamic_cast<const FunctionApplication*>(handle.Node());
    if (found || !application || application->Function().IsEmpty()) return;
    const SymFunction& function = application->Function();
    if (std::wstring(function->NameText()) == name_) {
      found = true;
      return;
    }
    if (!entered_.insert(function.Body()).second) return;
    const SymFunction definition = function->Resolve();
    if (definition.IsEmpty() || definition.SameBody(function)) return;
    SymScalar body = definition->Apply(znFunctionVariable::MakeArgument());
    Visit(body);
  }
  bool found = false;

 private:
  std::wstring name_;
  std::set<const SymBaseFunction*> entered_;
};

// The variable of that name in the expression; false when it has none.
bool FindVariable(const SymScalar& expression, const wchar_t* name, SymScalar& out) {
  OrderedSymScalarList variables;
  expression.CollectVariables(variables);
  for (SymScalar* v = variables.Rewind(); v; v = variables.Next()) {
    const auto* node = dynamic_cast<const RVVariable*>(v->Node());
    if (node && std::wstring(node->Name().ToString()) == name) {
      out = *v;
      return true;
    }
  }
  return false;
}

}  // namespace znFunctionVariableLocal

SymScalar znFunctionVariable::MakeArgument() {
  return SymScalar(std::wstring(L"X"), ZQReal(0.0), false);
}

SymFunction znFunctionVariable::GetAppliedFunction() const {
  const auto* application = dynamic_cast<const FunctionApplication*>(value.Node());
  return application ? application->Function() : SymFunction();
}

bool znFunctionVariable::GetDefinitionInX(SymScalar& out) const {
  const SymFunction function = GetAppliedFunction();
  if (function.IsEmpty()) return false;
  const SymFunction definition = function->Resolve();
  if (definition.IsEmpty() || definition.SameBody(function)) return false;
  out = definition->Apply(MakeArgument());
  return true;
}

void znFunctionVariable::GetValueText(wxString& out) const {
  SymScalar body;
  out = GetDefinitionInX(body) ? wxString(body.AsString(15)) : wxString();
}

bool znFunctionVariable::SetDefinition(const SymScalar& expression, znModelDocument* document) {
  using namespace znFunctionVariableLocal;
  if (!document || dynamic_cast<const FunctionApplication*>(expression.Node())) {
    value = expression;
    return true;
  }
  const SymScalar x = MakeArgument();
  SymScalar body = expression, lower, found;
  if (FindVariable(body, L"x", lower))
    body = SymFunction(new SymFunctionBody(body, lower))->Apply(x);
  if (!FindVariable(body, L"X", found)) return false;
  // Asked before consolidation too, so that a refused text registers no function.
  const auto appliesItself = [&] {
    AppliesFunction self(GetNameString().ToStdWstring());
    self.Visit(body);
    return self.found;
  };
  if (appliesItself()) return false;
  // Consolidated, the applications reach the engine's definitions, and with them a cycle.
  if (figure_engine* engine = document->Engine()) engine->consolidate_expression(body);
  if (appliesItself()) return false;
  // The argument is the body's own X after consolidation, so that applying substitutes it.
  SymScalar argument = x;
  FindVariable(body, L"X", argument);
  const SymFunction function(
      new SymGenericFunction(name, SymFunction(new SymFunctionBody(body, argument)), true));
  value = function->Apply(x);
  return true;
}
