// The walk that expands every sine and cosine of a sum or of a multiple.
#include "engine/simplify/TrigExpandFunctional.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/simplify/SinTrigExpander.h"

bool TrigExpandFunctional::EntersIntermediateVariables() {
  return false;
}

bool TrigExpandFunctional::UpdatesIntermediateVariables() {
  return true;
}

void TrigExpandFunctional::Apply(SymScalar& handle) {
  const RValue* node = handle.Node();
  // The expansions are built in radian mode; a degree-mode function keeps its argument.
  const auto* circular = dynamic_cast<const CircularRValue*>(node);
  if (circular && circular->Degrees()) return;
  if (node->TypeCode() == CodeOf(NodeKind::Sin)) {
    SinTrigExpander sine;
    handle = node->Operand1().Node()->Decompose(sine);
  } else if (node->TypeCode() == CodeOf(NodeKind::Cos)) {
    CosTrigExpander cosine;
    handle = node->Operand1().Node()->Decompose(cosine);
  }
}
