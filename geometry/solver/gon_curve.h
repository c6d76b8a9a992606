// A point on a curve, and a point animated along a curve.
#pragma once

#include <string>

#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"

// The projection code of a point made incident with a curve: its nearest point. Codes up to 4
// above it select the curve's further projections.
inline constexpr std::int32_t kNearestProjection = 127;

// Whether p is within the tolerance of its nearest point on the curve (an arc's carrier
// curve); false when either is not finite.
bool lies_on_curve(const gobject& curve, const s_point& p, ZQReal tolerance);

// The projection code picks where on the curve the point goes: 127 the nearest point.
class gon_curve : public edge {
 public:
  gon_curve(gobject* point, gobject* curve, std::int32_t code)
      : edge(point, curve), projection(code) {}

  std::int32_t kind() const override { return gk_on_curve; }
  bool is_known() const override;
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_on_curve); }
  // The point lies on the curve: its nearest point on it is within the tolerance. Whichever
  // projection placed it, a point on the curve is its own nearest point.
  bool is_satisfied(ZQReal tolerance) const override;
  edge_ptr make_like(gobject* first, gobject* second) const override {
    return edge_ptr(new gon_curve(first, second, projection));
  }

  std::int32_t projection;
};

class ganimation : public gon_curve {
 public:
  ganimation(gobject* point, gobject* curve, ZQReal v, ZQReal start, ZQReal end);

  std::int32_t kind() const override { return gk_animation; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_animation); }
  bool is_quantitative() const override { return true; }
  void set_value(ZQReal v) override { set_parameter(v); }
  // Animations are never copied into another engine.
  gobject* clone_into(gob_list&) override { return nullptr; }
  edge_ptr make_like(gobject* first, gobject* second) const override;

  // Kept in the edge's number too, where the curve reads the animated point's parameter.
  virtual void set_parameter(ZQReal p) {
    value_ = p;
    set_number(p);
  }
  // False only for a text that is not a finite number; ends of 1e6 or more are ignored.
  bool set_range(const std::wstring& start, const std::wstring& end);
  // Hands the parameter on to the curve's reading of the animated point.
  void sync_parameter();

  ZQReal parameter() const { return value_; }
  ZQReal range_start() const { return start_; }
  ZQReal range_end() const { return end_; }

 private:
  ZQReal value_;
  ZQReal start_;
  ZQReal end_;
  ZQReal spare_ = ZQReal(0);
};

// How many of something the single end has; only the integer part is kept.
class gcount : public edge {
 public:
  gcount(gobject* owner, std::int32_t count) : edge(owner, nullptr), count_(count) {}

  std::int32_t kind() const override { return gk_count; }
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_count); }
  bool is_quantitative() const override { return true; }
  void set_value(ZQReal v) override;
  ZQReal value() const override { return ZQReal(count_); }
  ZQReal target_value() const override { return ZQReal(count_); }

  std::int32_t count() const { return count_; }

 private:
  std::int32_t count_;
};
