// The symbolic incidence relation: a numeric incidence whose exact value part is empty.
#pragma once

#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

// It carries no value: a step reads the distance of an incidence from its ends.
class SymIncidence : public gincidence, public SymEdge {
 public:
  SymIncidence(gobject* first, gobject* second) : gincidence(first, second) {}
  ~SymIncidence() override;

  // A copy onto other ends stays symbolic.
  edge_ptr make_like(gobject* first, gobject* second) const override;
};
