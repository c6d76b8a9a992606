// The distance constraint between two points, a point and a line, or two lines.
#pragma once

#include "geometry/numeric/s_region.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/frame_constraint.h"

// Between two lines the distance keeps them parallel, so it weighs two units. A negative
// distance is a signed one from a line; between points or circles it is inadmissible and
// leaves the edge undefined until a new value arrives.
class gdistance : public edge, public frame_constraint {
 public:
  gdistance(gobject* first, gobject* second, ZQReal v);

  std::int32_t kind() const override;
  bool is_known() const override;
  bool is_insertable() const override;
  std::int32_t ce_type() const override;
  bool is_quantitative() const override { return true; }
  void set_value(ZQReal v) override;
  bool is_nonzero() const override;
  bool has_fixed_size() const override { return is_nonzero(); }
  bool is_satisfied(ZQReal tolerance) const override;
  edge_ptr make_like(gobject* first, gobject* second) const override;
  bool is_distance() const override { return true; }
  std::uint8_t fixed_side() const override { return side; }
  ZQReal target_value() const override { return value_; }

  // 0 when an end is a circle or the ends are of no measured pair.
  virtual ZQReal measured_distance() const;

  ZQReal required_value() const override { return value_; }
  ZQReal current_measure() const override { return measured_distance(); }

  // Nonzero: the relation counts as on side -1 whatever the figure; fixed-vertex sets use it.
  std::uint8_t side = 0;
  s_region region;

 private:
  ZQReal value_;
};
