// Incidence: a point on a line, segment, circle or curve; also the member links of circles and
// segments.
#pragma once

#include "geometry/solver/edge.h"

class gincidence : public edge {
 public:
  gincidence(gobject* first, gobject* second) : edge(first, second) {}

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  bool is_satisfied(ZQReal tolerance) const override;
  edge_ptr make_like(gobject* first, gobject* second) const override;
};
