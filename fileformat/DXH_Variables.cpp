// The handlers of the variables section: the section itself and each variable in it.
#include "fileformat/DXH_Variables.h"

#include <vector>

#include "document/model/znFunctionVariable.h"
#include "document/model/znVariable.h"
#include "document/znDoc.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/VarListFunctional.h"
#include "engine/simplify/SymExpression.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gob_list.h"

// Rebuilds the document's variable and user function records from the file and hands them to the
// engine. The section's start empties both sets on a load, the handlers of the single elements
// fill them, and the section's end pushes them, reads back what the engine kept and counts the
// losses. A function gathers its parts in the reader: its start clears the reader's components and
// expressions, the elements inside refill them, and its end turns them into a record. Nothing
// reaches the engine before the section's end.
void DXH_Variables::StartElement(const std::wstring&, znXMLAttributeMap&) {
  znDoc* document = Document();
  if (!document) return;
  if (Reader().GetMode() == znDocXmlReader::kLoad) {
    document->variables.records.clear();
    document->variables.RecordsReplaced();
    document->functions.records.clear();
  }
  document->MarkEngineChanged();
}

namespace {

// Whether a known object holds variables but no binding.
bool UnboundVariableHolder(figure_engine& engine) {
  // Once one such object is found the remaining visits return at once. Objects that are not known,
  // or already have a binding, don't count.
  bool found = false;
  engine.objects().for_each_live([&](gobject& object) {
    if (found || !object.is_known() || object.HasBinding()) return;
    OrderedSymScalarList variables;
    VarListFunctional collect(variables);
    object.VisitExpression(collect);
    found = variables.Count() > 0;
  });
  return found;
}

}  // namespace

void DXH_Variables::EndElement(const std::wstring&, std::wstring) {
  znDoc* document = Document();
  if (!document) return;

  // The names are noted before the push, because the records that survive it are compared with
  // them at the end.
  std::vector<std::wstring> read, functions;
  for (const auto& [key, record] : document->variables.records) read.push_back(key);
  for (const auto& [key, record] : document->functions.records) functions.push_back(key);
  // The definitions first, so that the variables' solve evaluates the items' applications.
  document->functions.PushToEngine();
  // The engine keeps the variables its objects use; a record of any other is let go, and
  // counted so that its loss is reported.
  const auto records = document->variables.records;
  // The copy taken just before is what allows a second push, since this one may remove records
  // from the document's own set.
  document->variables.PushToEngine();
  // A relation on a point stored as not existing was built unbound, so its variables' records
  // went with the push; its solve has placed the point, and bound now it holds them again.
  if (figure_engine* engine = document->GetEngine(); engine && UnboundVariableHolder(*engine)) {
    // The rebind comes before the second push: the engine keeps only variables in use, so without
    // it the restored records would be let go again.
    engine->rebind_and_mark_dirty();
    document->variables.records = records;
    document->variables.RecordsReplaced();
    document->variables.PushToEngine();
  }
  document->variables.Synchronize();
  document->functions.Synchronize();
  // The records now mirror the engine, so a noted name without a record was lost. On a merge the
  // noted names include those the document held before the section. Elements refused earlier never
  // became records and are not counted twice.
  for (const std::wstring& key : read)
    if (document->variables.records.count(key) == 0) Reader().CountDropped(znDocXml::variable::tag);
  for (const std::wstring& key : functions)
    if (document->functions.records.count(key) == 0)
      Reader().CountDropped(znDocXml::function_variable::tag);
  document->Modify(true);
}

// The match is exact, case included: "Continuous" gives 0, as an absent attribute does.
int DXH_Variable::ParseAnimationMode(const std::wstring& text) {
  if (text == L"continuous") return 1;
  if (text == L"once_pingpong") return 2;
  if (text == L"continuous_pingpong") return 3;
  return 0;
}

void DXH_Variable::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  namespace v = znDocXml;
  znDoc* document = Document();
  if (!document) return;
  const std::wstring name = attributes[v::variable::name];
  if (name.empty()) {
    Reader().CountDropped(v::variable::tag);
    return;
  }
  // On a merge the first of two variables with the same name stays; on a load the later one
  // replaces it. A variable skipped here is not counted as dropped.
  if (Reader().GetMode() == znDocXmlReader::kMerge &&
      (Reader().IsExistingVariableName(name) || document->variables.records.count(name) != 0))
    return;
  const ZQReal value = ParseReal(attributes[v::variable::value], ZQReal(0.0));
  znVariable record(ZQName(name), SymScalar(name, value, false), false);
  record.minimum = ParseReal(attributes[v::variable::min], ZQReal(0.0));
  record.maximum = ParseReal(attributes[v::variable::max], ZQReal(1.0));
  // An absent or malformed lock reads as -1 and so leaves the variable unlocked.
  record.locked = ParseInt(attributes[v::variable::locked]) > 0 ? 1 : 0;
  const std::wstring& duration = attributes[v::variable::anim_dur];
  const int parsed = ParseInt(duration);
  // ParseInt gives -1 for unusable text as well, so a real -1 is recognised by its spelling. "500"
  // sets 500, "-1" sets -1, and an empty text keeps the record's own default.
  if (parsed != -1 || duration == L"-1") record.animationDuration = parsed;
  record.animationMode = ParseAnimationMode(attributes[v::variable::anim_mode]);
  document->variables.records[name] = record;
}

void DXH_FunctionVariable::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  name_ = attributes[znDocXml::function_variable::Name];
  // Components and expressions are shared by all functions in the reader. Left uncleared, a
  // function lacking its argument or definition would take those of the one before it.
  Reader().FunctionComponents().clear();
  Reader().ClearExpressions();
}

void DXH_FunctionVariable::EndElement(const std::wstring&, std::wstring) {
  znDoc* document = Document();
  if (!document) return;
  if (Reader().GetMode() == znDocXmlReader::kMerge &&
      (Reader().IsExistingFunctionName(name_) || document->functions.records.count(name_) != 0))
    return;
  znFunctionVariable record;
  // The argument is stored under "x0" and the definition under the function's own name, so for a
  // function f they are looked up as "x0" and "f".
  if (name_.empty() ||
      !MakeRecord(name_, Reader().GetValueExpression(L"x0"), Reader().GetValueExpression(name_),
                  Reader().FunctionComponents(), record)) {
    Reader().CountDropped(znDocXml::function_variable::tag);
    return;
  }
  document->functions.records[name_] = record;
}

bool DXH_FunctionVariable::MakeRecord(const std::wstring& name, const SymExpression& argument,
                                      const SymExpression& definition,
                                      const std::map<std::wstring, ZQReal>& components,
                                      znFunctionVariable& out) {
  // On false, out is left untouched.
  if (name.empty() || !argument.HoldsScalar() || !definition.HoldsScalar()) return false;
  SymScalar body = definition.Object()->AsScalar();
  // The definition's own X is the argument; its further symbols take the file's numbers.
  SymScalar x = znFunctionVariable::MakeArgument();
  OrderedSymScalarList symbols;
  body.CollectVariables(symbols);
  for (SymScalar* symbol = symbols.Rewind(); symbol; symbol = symbols.Next()) {
    const auto* variable = dynamic_cast<const RVVariable*>(symbol->Node());
    if (!variable) continue;
    const std::wstring symbolName(variable->Name().ToString());
    // X is tested first, so a component named X has no effect. For a*X + b with the single
    // component a = 2, a takes 2, X becomes the argument and b keeps the value it was read with. A
    // definition without X keeps the argument made above.
    if (symbolName == L"X") {
      x = *symbol;
    } else if (const auto found = components.find(symbolName); found != components.end()) {
      symbol->SetValue(found->second);
    }
  }
  // The numbers were set on the symbols, so the body's own value must be computed again.
  body.Reevaluate();
  const ZQName functionName{CEString(name)};
  // The body and its argument form the function, which is given its name and then applied: with an
  // argument of 3, the record holds f(3).
  const SymFunction function(
      new SymGenericFunction(functionName, SymFunction(new SymFunctionBody(body, x)), true));
  out = znFunctionVariable(functionName, function->Apply(argument.Object()->AsScalar()));
  // Set after the assignment, which replaces the whole record and would overwrite the flag.
  out.given = true;
  return true;
}

void DXH_FunctionVariableComponent::StartElement(const std::wstring&,
                                                 znXMLAttributeMap& attributes) {
  namespace c = znDocXml;
  const std::wstring& name = attributes[c::function_variable_component::name];
  // A component without a name could match no symbol, so it is skipped without being counted. Of
  // two with the same name the later number holds.
  if (name.empty()) return;
  // The writer always writes the value; a missing or malformed one reads as 0.
  Reader().FunctionComponents()[name] =
      ParseReal(attributes[c::function_variable_component::value], ZQReal(0.0));
}
