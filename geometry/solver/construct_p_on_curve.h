// Steps that place a point on a curve, a curve's tangent, and a point at a vector from another.
#pragma once

#include <cstdint>

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gon_curve.h"

// The point stays on the curve where it was dragged: it moves to the curve's nearest point and
// keeps its parameter there; the target keeps one degree of freedom along the curve.
class construct_p_on_curve : public construction {
 public:
  construct_p_on_curve(gobject* target, edge* relation);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(1); }
  std::int32_t free_degrees() const override { return 1; }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

 protected:
  edge_ptr relation_;
  gobject_ptr curve_;
  gobject_ptr target_;
};

// The point at the animation parameter of the curve.
class construct_p_animation : public construction {
 public:
  construct_p_animation(gobject* target, edge* relation);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(1); }
  std::int32_t free_degrees() const override { return 1; }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

 protected:
  edge_ptr relation_;
  gobject_ptr curve_;
  gobject_ptr target_;
};

class construct_curve_tangent : public construction {
 public:
  construct_curve_tangent(gobject* curve, gobject* point, gobject* target);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  gobject_ptr target() const override { return target_; }

 private:
  gobject_ptr curve_;
  gobject_ptr point_;
  gobject_ptr target_;
};

// The relation holds second end minus first end, as its satisfied test measures it: the second
// end is the first plus the vector, the first the second minus it.
class construct_p_vector_difference : public construction {
 public:
  construct_p_vector_difference(gobject* target, edge* relation);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  gobject_ptr target() const override { return target_; }

 protected:
  edge_ptr relation_;
  gobject_ptr other_;
  gobject_ptr target_;
  std::int32_t reversed_;
};

// The tangent of the curve at q (parameter t where the curve kind reads one); an arc's is its
// curve's.
s_line curve_tangent_line(const gobject& curve, const s_point& q, ZQReal t);
