// Steps that place a point or circle from one relation of its own: a radius, coordinates or an
// equation.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

class gbasic_geomobj;

class single_relation_step : public construction {
 public:
  single_relation_step(gobject* target, edge* relation) : relation_(relation), target_(target) {}
  void clear_target() override { target_->set_degree_weight(free_degrees()); }
  gobject_ptr target() const override { return target_; }

 protected:
  gbasic_geomobj& tgt() const;

  edge_ptr relation_;
  gobject_ptr target_;
};

// The radius alone: the centre keeps its place, two degrees of freedom stay.
class construct_c_radius : public single_relation_step {
 public:
  using single_relation_step::single_relation_step;
  bool inputs_ready() const override { return relation_->is_defined(); }
  void compute() override;
  std::int32_t free_degrees() const override { return 2; }
};

class construct_c_coordinates : public single_relation_step {
 public:
  using single_relation_step::single_relation_step;
  void compute() override;
};

class construct_c_equation : public single_relation_step {
 public:
  using single_relation_step::single_relation_step;
  void compute() override;
};
