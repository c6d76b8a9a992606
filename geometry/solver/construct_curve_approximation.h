// Steps that re-derive a curve approximation's parameter range and place its control points.
#pragma once

#include <cstdint>

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcurve_approximation.h"

// Every step that succeeds stores (start, step) and marks the approximation defined and known;
// an approximation without points, or whose range comes out infinite or indeterminate (two
// control points with one index), is left undefined instead.
class curve_approximation_construction : public construction {
 public:
  gobject_ptr target() const override { return approximation_; }

 protected:
  explicit curve_approximation_construction(gcurve_approximation* a) : approximation_(a) {}

  void store(ZQReal start, ZQReal step);
  // Without a second control point the range stays as it is; only the step is marked invalid.
  void keep_range();
  // (start, step) from two control points with normalised indices b and c.
  void store_from(const gobject& p, std::int32_t b, const gobject& q, std::int32_t c);
  gcurve_approximation& approximation() const { return *approximation_; }

 private:
  gcurve_approximation_ptr approximation_;
};

// Two control points fix the range of an open approximation.
class construct_curve_approximation_p_p : public curve_approximation_construction {
 public:
  construct_curve_approximation_p_p(gcurve_approximation* a, edge* point1, edge* point2);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { approximation().set_degree_weight(0); }
  void prepare() override;

 private:
  edge_ptr relation1_, relation2_;
  gobject_ptr point1_, point2_;
  std::int32_t index1_ = 0, index2_ = 0;
};

// One control point: a closed approximation spans one turn; an open one keeps the spacing to
// another control point.
class construct_curve_approximation_p : public curve_approximation_construction {
 public:
  construct_curve_approximation_p(gcurve_approximation* a, edge* point);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { approximation().set_degree_weight(1); }
  void prepare() override;

 private:
  edge_ptr relation_;
  gobject_ptr point_;
  std::int32_t index_ = 0;
};

// No control point fixed: the range follows the control points where they are.
class construct_curve_approximation : public curve_approximation_construction {
 public:
  explicit construct_curve_approximation(gcurve_approximation* a)
      : curve_approximation_construction(a) {}
  void compute() override;
  void clear_target() override { approximation().set_degree_weight(2); }
};

// A control point at its index.
class construct_c_curve_approximation_point : public construction {
 public:
  construct_c_curve_approximation_point(gobject* target, edge* point);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

 private:
  edge_ptr relation_;
  gobject_ptr approximation_;
  gobject_ptr target_;
};
