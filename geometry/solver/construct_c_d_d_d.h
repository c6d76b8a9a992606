// Circles of free radius placed by three distance-like relations.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

class construct_c_d_d_d : public construction {
 public:
  construct_c_d_d_d(gobject* target, edge* relation1, edge* relation2, edge* relation3);

  bool inputs_ready() const override;
  void compute() override;
  bool verify() override;
  void clear_target() override { target_->set_degree_weight(free_degrees()); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

  int branch() const { return branch_; }

 protected:
  void refresh();
  // 0 when solved; 2 for a constant that is not finite; 1 when a relation has no far end or
  // the kernel finds no circle.
  int solve(s_circle& out) const;

  int branch_ = 1;
  int side_[3] = {-1, -1, -1};
  edge_ptr relation_[3];
  gobject_ptr other_[3];
  gobject_ptr target_;
};
