// The angle between two lines, with the bits that say which of the four angles is meant.
#pragma once

#include "geometry/numeric/s_region.h"
#include "geometry/solver/edge.h"

class gline;

// The half-turn and sense of the angle from line1 to line2, from the sides the user picked.
void angle_orientation(const gline& line1, const gline& line2, int side1, int side2, int reverse,
                       int& half_turn, int& sense);
// The same with the sides read from the midpoint of the lines' anchor points.
void angle_orientation_from_geometry(const gline& line1, const gline& line2, int reverse,
                                     int& half_turn, int& sense);

class gangle : public edge {
 public:
  gangle() = default;
  gangle(gobject* line1, gobject* line2, ZQReal v, int side1, int side2, int reverse);
  gangle(gobject* line1, gobject* line2, ZQReal v, int reverse, int from_geometry);

  std::int32_t kind() const override;
  bool is_known() const override;
  std::int32_t ce_type() const override;
  bool is_quantitative() const override { return true; }
  void set_value(ZQReal v) override;
  bool is_satisfied(ZQReal tolerance) const override;
  edge_ptr make_like(gobject* first, gobject* second) const override;
  ZQReal target_value() const override { return value_; }

  // In [0, 2 pi].
  ZQReal measured_angle() const;
  bool half_turn() const { return (orientation_ & 1u) != 0; }
  bool sense() const { return (orientation_ & 2u) != 0; }
  void set_orientation(int half_turn_bit, int sense_bit);

  std::uint8_t reverse = 0;
  s_vector vectors[3];
  std::int32_t first_extra = 0;
  s_region first_region;
  std::int32_t second_extra = 0;
  s_region second_region;

 private:
  ZQReal value_;
  std::uint8_t orientation_ = 2;
};
