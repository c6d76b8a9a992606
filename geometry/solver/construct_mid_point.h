// Steps that place a point from two others: midpoints, segment ends and proportional points.
#pragma once

#include <cstdint>

#include "geometry/solver/construction.h"

// Nonzero mode: the target is the midpoint of P and Q; zero: the far end of a segment whose
// midpoint is P and whose first end is Q.
class construct_mid_point : public construction {
 public:
  construct_mid_point(gobject* p, gobject* q, gobject* target, std::int32_t midpoint_mode);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  gobject_ptr target() const override { return target_; }

 protected:
  void place(const s_point& p);

  gobject_ptr p_;
  gobject_ptr q_;
  gobject_ptr target_;
  std::int32_t midpoint_mode_;
};

// The point X = (1 - r)·A + r·B of a proportion relation, or A or B from X and the other: mode
// is the target's place among the relation's members (0 A, 1 B, 2 X).
class construct_proportional_point : public construct_mid_point {
 public:
  construct_proportional_point(gobject* p, gobject* q, gobject* target, gobject* relation,
                               std::int32_t proportion_mode);
  void compute() override;

 protected:
  gobject_ptr relation_;
  std::int32_t proportion_mode_;
};
