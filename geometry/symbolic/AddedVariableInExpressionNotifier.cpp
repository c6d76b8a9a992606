// A notifier that accepts only the symbols occurring in one tracked expression.
#include "geometry/symbolic/AddedVariableInExpressionNotifier.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"

AddedVariableInExpressionNotifier::~AddedVariableInExpressionNotifier() = default;

void AddedVariableInExpressionNotifier::TrackExpression(const SymScalar& expression) {
  tracked_.DeleteAll();
  expression.CollectVariables(tracked_);
}

bool AddedVariableInExpressionNotifier::Accepts(const SymScalar& value) {
  // A single variable is looked up directly; anything else by its set of variables.
  if (value.Node() && value.Node()->TypeCode() == CodeOf(NodeKind::Variable))
    return tracked_.ContainsEqual(value);
  OrderedSymScalarList variables;
  value.CollectVariables(variables);
  if (variables.Count() == 0) return false;
  const SymScalar common = tracked_.FirstCommon(variables);
  return !(common.Node() && common.Node()->TypeCode() == CodeOf(NodeKind::Error));
}
