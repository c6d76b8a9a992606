// Tangency between two circles or a circle and a line.
#pragma once

#include "geometry/solver/edge.h"

class gtangency : public edge {
 public:
  gtangency(gobject* first, gobject* second) : edge(first, second) {}

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  bool is_satisfied(ZQReal tolerance) const override { return residual() < tolerance; }
  edge_ptr make_like(gobject* first, gobject* second) const override;

  // The gap between the two curves; 0 for ends of no measured pair.
  ZQReal residual() const;
};

// Tangency to a conic; copied into another engine it becomes a plain tangency.
class gellipse_tangency : public edge {
 public:
  gellipse_tangency(gobject* first, gobject* second) : edge(first, second) {}

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gtangency(first, second));
  }
};
