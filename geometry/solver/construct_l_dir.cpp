// Lines with a given direction, and lines from an equation.
#include "geometry/solver/construct_l_dir.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gdirection.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"

using namespace relation_rules;

namespace {

// +1 when the target's normal agrees with the normal of the direction it is measured by.
int orientation_sign(const edge& direction, const gobject& target) {
  const auto* d = dynamic_cast<const gdirection*>(&direction);
  const gline* l = as_gline(&target);
  s_vector w;
  if (d && d->slope_mode())
    w = numeric_scale::unit_normal(direction.direction());
  else
    w = numeric_scale::unit_normal(l ? l->direction_vector() : s_vector(1, 0));
  return dot(w, target.as_line().normal) > ZQReal(0) ? 1 : -1;
}

}  // namespace

construct_l_dir::construct_l_dir(gobject* target, edge* direction)
    : line_step(target), direction_(direction) {
  orientation_ = orientation_sign(*direction_, *target_);
}

void construct_l_dir::prepare() {
  const int o = orientation_;
  orientation_ = orientation_sign(*direction_, *target_);
  set_ambiguous(o != orientation_);
}

void construct_l_dir::compute() {
  const s_vector v = direction_->direction();
  if (!relation_rules::is_straight(target_.Get()) || !numeric_scale::is_finite(v) || !tgt()) {
    skip();
    return;
  }
  place(line_with_direction_at_distance(ZQReal(orientation_) * v, tgt()->anchor_point(), 0));
}

construct_l_dir_d::construct_l_dir_d(gobject* target, edge* direction, edge* relation)
    : line_step(target), direction_(direction), relation_(relation) {
  refresh();
}

void construct_l_dir_d::refresh() {
  orientation_ = orientation_sign(*direction_, *target_);
  other_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (other_) other_->member_query(*relation_);
  side_ = edge_side(*relation_);
}

void construct_l_dir_d::prepare() {
  const int o = orientation_;
  const int s = side_;
  refresh();
  set_ambiguous(o != orientation_ || (relation_->kind() != gk_incidence && side_ != s));
}

bool construct_l_dir_d::inputs_ready() const {
  return other_ && other_->is_defined() && direction_->is_defined() && relation_->is_defined();
}

void construct_l_dir_d::compute() {
  const s_vector v = direction_->direction();
  const ZQReal d = centre_distance(*relation_, side_);
  if (!is_round(other_.Get()) || !numeric_scale::is_finite(v) || !numeric_scale::is_finite(d) ||
      !tgt()) {
    skip();
    return;
  }
  place(line_with_direction_at_distance(ZQReal(orientation_) * v, other_->position(), d));
}

construct_l_equation::construct_l_equation(gobject* target, edge* equation)
    : line_step(target), equation_(equation) {
  flip_ = flip_now() ? 1 : 0;
}

bool construct_l_equation::flip_now() const {
  return dot(equation_->as_line().normal, target_->as_line().normal) < ZQReal(0);
}

void construct_l_equation::prepare() {
  const std::uint8_t f = flip_;
  flip_ = flip_now() ? 1 : 0;
  set_ambiguous(f != flip_);
}

void construct_l_equation::compute() {
  s_line l = equation_->as_line();
  if (!numeric_scale::is_finite(l.normal) || !numeric_scale::is_finite(l.c) || !tgt()) {
    skip();
    return;
  }
  if (flip_) l = l.reversed();
  place(l);
}
