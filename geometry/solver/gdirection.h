// The direction of one line, as a vector or (for the symbolic kind) as a slope.
#pragma once

#include "geometry/solver/edge.h"

class gdirection : public edge {
 public:
  gdirection(gobject* line, const s_vector& direction, int reversed);

  std::int32_t kind() const override;
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override;
  bool is_quantitative() const override { return true; }
  bool is_satisfied(ZQReal tolerance) const override;
  // The stored direction, turned round when reversed.
  s_vector direction() const override;
  edge_ptr make_like(gobject* first, gobject* second) const override;

  virtual bool slope_mode() const { return false; }
  void set_direction(const s_vector& direction) { direction_ = direction; }

  // Plus infinity for a vertical line.
  ZQReal measured_slope() const;
  // In [0, 2 pi].
  ZQReal measured_direction() const;

  std::uint8_t reversed = 0;

 private:
  s_vector direction_;
};
