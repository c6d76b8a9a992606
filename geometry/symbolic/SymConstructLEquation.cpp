// The symbolic line of a line-equation relation.
#include "geometry/symbolic/SymConstructLEquation.h"

#include "geometry/symbolic/SymLineEquation.h"

void SymConstructLEquation::compute() {
  ComputeNumeric();
  const auto* relation = dynamic_cast<const SymLineEquation*>(equation());
  if (!relation) {
    skip();
    return;
  }
  const SymLine l = relation->Line();
  StoreLine(flip() ? l.Negated() : l);
}
