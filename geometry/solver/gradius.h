// The radius of one circle.
#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/frame_constraint.h"

// A negative radius is kept but leaves the edge undefined until a new value arrives.
class gradius : public edge, public frame_constraint {
 public:
  gradius(gobject* circle, ZQReal v);

  std::int32_t kind() const override;
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override;
  bool is_quantitative() const override { return true; }
  void set_value(ZQReal v) override;
  bool is_nonzero() const override { return !(abs(value_) < ZQReal(1e-8)); }
  bool has_fixed_size() const override { return is_nonzero(); }
  bool is_satisfied(ZQReal tolerance) const override;
  ZQReal value() const override { return value_; }
  ZQReal target_value() const override { return value_; }

  ZQReal measured_radius() const;

  ZQReal required_value() const override { return value_; }
  ZQReal current_measure() const override { return measured_radius(); }

 private:
  ZQReal value_;
};
