// The degree range of a bare angle symbol: its nodes, the engine's variable of that name and
// the variable's record take 0 to 360 in degrees mode.
#include <string>

#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionScalar.h"

void znDoc::SetAngleVariableRange(const SymScalar& value) {
  if (GetAngleMode() != 1 || !value.Node()) return;
  SymScalar degrees = RadiansToDegrees(value).RationalSimplify();
  const auto* variable = dynamic_cast<const RVVariable*>(degrees.Node());
  if (!variable || variable->TypeCode() != CodeOf(NodeKind::Variable)) return;
  // The simplified form is a copy: the range goes to the variable's nodes in the value itself
  // and to the engine's variable of that name.
  const std::wstring name = variable->Name().ToString();
  const auto named = [&](const SymScalar& candidate) {
    const auto* node = dynamic_cast<const RVVariable*>(candidate.Node());
    return node && std::wstring(node->Name().ToString()) == name;
  };
  OrderedSymScalarList found;
  value.CollectVariables(found);
  for (SymScalar* item = found.Rewind(); item; item = found.Next())
    if (named(*item)) item->SetVariableRange(ZQReal(0), ZQReal(360));
  SymScalar known;
  if (engine && engine->variables().find_variable_by_text(name, known) && named(known))
    known.SetVariableRange(ZQReal(0), ZQReal(360));
  // The variable's own record takes the range as its slider bounds.
  if (znVariable* record = variables.Find(name)) {
    record->SetMinimum(ZQReal(0));
    record->SetMaximum(ZQReal(360));
  }
}

void znDoc::ApplyDegreeRange(const znValuePtr& value) {
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return;
  SetAngleVariableRange(static_cast<const SymExpressionScalar*>(expression.Object())->Scalar());
}
