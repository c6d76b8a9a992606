// The symbolic tangency relation: a numeric tangency whose exact value part is empty.
#pragma once

#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"

// It carries no value: the steps read the radii and lines of its ends.
class SymTangency : public gtangency, public SymEdge {
 public:
  SymTangency(gobject* first, gobject* second) : gtangency(first, second) {}
  ~SymTangency() override;

  // The twin on other ends is a new symbolic tangency.
  edge_ptr make_like(gobject* first, gobject* second) const override;
};
