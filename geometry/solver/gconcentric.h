// Two circles (or a circle and its centre point) about one centre.
#pragma once

#include "geometry/solver/edge.h"

// Removed only with one of its ends: it sets no orphan mark of its own.
class gconcentric : public edge {
 public:
  gconcentric(gobject* first, gobject* second) : edge(first, second) { set_degree_weight(2); }

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  void mark_dependent() override {}
  bool is_satisfied(ZQReal tolerance) const override;
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gconcentric(first, second));
  }
};
