// Lines at an angle to another line.
#include "geometry/solver/construct_l_a.h"

#include <cmath>

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"

using namespace relation_rules;

namespace {

bool defined(const gobject* o) {
  return o && o->is_defined();
}

int orientation_of(const edge& angle, const gobject& target) {
  const auto* a = dynamic_cast<const gangle*>(&angle);
  const int sense = a && a->sense() ? 1 : 0;
  return angle.first_end() == &target ? 1 - sense : sense;
}

double alpha_of(const edge& angle) {
  const auto* a = dynamic_cast<const gangle*>(&angle);
  double alpha = angle.target_value().value;
  if (!numeric_scale::is_finite(angle.target_value())) return NAN;
  if (a && a->half_turn()) alpha += M_PI;
  return alpha;
}

}  // namespace

void construct_l_a::prepare() {
  other_ = gobject_ptr(angle_->other_end(target_.Get()));
  if (other_) other_->member_query(*angle_);
  orientation_ = orientation_of(*angle_, *target_);
  set_ambiguous(false);
}

bool construct_l_a::inputs_ready() const {
  const gobject* o = angle_->other_end(target_.Get());
  return defined(o) && angle_->is_defined();
}

void construct_l_a::compute() {
  if (!other_) prepare();
  const double alpha = alpha_of(*angle_);
  if (!is_straight(other_.Get()) || !is_straight(target_.Get()) || !std::isfinite(alpha) ||
      !tgt()) {
    skip();
    return;
  }
  const double passed = orientation_ == 1 ? alpha : -alpha;
  const s_line other = other_->as_line();
  s_point pivot;
  if (std::fabs(alpha) >= 1e-8 && std::fabs(alpha - M_PI) >= 1e-8 &&
      std::fabs(alpha + M_PI) >= 1e-8) {
    line_meeting status = line_meeting::crossing;
    pivot = intersect_lines(other, target_->as_line(), s_point(0, 0), status);
  } else {
    pivot = tgt()->anchor_point();
  }
  place(line_at_angle(other, ZQReal(passed), pivot));
}

construct_l_a_d::construct_l_a_d(gobject* target, edge* angle, edge* relation)
    : line_step(target), angle_(angle), relation_(relation) {
  refresh();
}

void construct_l_a_d::refresh() {
  other_line_ = gobject_ptr(angle_->other_end(target_.Get()));
  other_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (other_line_) other_line_->member_query(*angle_);
  if (other_) other_->member_query(*relation_);
  side_ = edge_side(*relation_);
  orientation_ = orientation_of(*angle_, *target_);
}

void construct_l_a_d::prepare() {
  const int s = side_;
  refresh();
  set_ambiguous(relation_->kind() != gk_incidence && side_ != s);
}

bool construct_l_a_d::inputs_ready() const {
  return defined(other_line_.Get()) && defined(other_.Get()) && angle_->is_defined() &&
         relation_->is_defined();
}

void construct_l_a_d::compute() {
  const double alpha = alpha_of(*angle_);
  const ZQReal d = centre_distance(*relation_, side_);
  if (!is_straight(other_line_.Get()) || !is_round(other_.Get()) || !std::isfinite(alpha) ||
      !numeric_scale::is_finite(d) || !tgt()) {
    skip();
    return;
  }
  const double passed = orientation_ == 1 ? alpha : -alpha;
  place(line_at_angle_and_distance(other_line_->as_line(), ZQReal(passed), other_->position(), d));
}
