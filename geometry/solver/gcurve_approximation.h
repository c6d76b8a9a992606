// The curve approximation vertex: control points at equally spaced parameters of a curve.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ZQReal.h"
#include "geometry/solver/vertex.h"

// Control point i lies at point_at(start + i'·step) of the curve, i' the normalised index.
class gcurve_approximation : public vertex {
 public:
  gcurve_approximation(gobject* source, std::int32_t count, ZQReal first, ZQReal spacing,
                       bool is_closed, bool pairs_freely);
  gcurve_approximation(gobject* source, std::int32_t count, bool is_closed, bool pairs_freely);
  ~gcurve_approximation() override;

  std::int32_t kind() const override;
  std::int32_t step_class() const override;
  bool propagate_removal() override;
  void keep_ends() override;
  gobject* clone_into(gob_list& target) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  virtual bool has_index(std::int32_t) const { return true; }
  virtual bool pairs(std::int32_t, std::int32_t) const { return false; }
  virtual std::int32_t extra_count() const { return 0; }

  // A negative index counts from the end: n + i when closed, n + i + 1 when open.
  std::int32_t normalised_index(std::int32_t i) const;
  // The curve is a circle, an ellipse or a hyperbola: its parameter wraps round.
  bool source_is_round() const;
  // The extreme indices of the control-point edges and their points; false with fewer than two.
  bool index_range(gobject*& first_point, gobject*& last_point, std::int32_t& first_index,
                   std::int32_t& last_index) const;
  // The control point at index i.
  s_point control_point(std::int32_t i) const;

  gobject_ptr curve;
  std::int32_t point_count;
  ZQReal start;
  ZQReal step;
  std::uint8_t closed;
  std::uint8_t free_pairing;
};

using gcurve_approximation_ptr = RefCountPtr<gcurve_approximation>;

// The curve whose points an approximation's points are: a point on an arc lies on the arc's
// curve. Any other object is its own carrier.
const gobject& carrier_curve(const gobject& object);
gobject* carrier_curve(gobject* object);

// The approximation that joins a and b as neighbouring control points (or any two of its points
// when it pairs freely); null when none does. The two ends of an open one are not neighbours.
gcurve_approximation* common_curve_approximation(const gobject* a, const gobject* b);
