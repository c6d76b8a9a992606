// Lines placed by distance-like relations.
#include "geometry/solver/construct_l_d.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"

using namespace relation_rules;

namespace {

bool defined(const gobject* o) {
  return o && o->is_defined();
}

}  // namespace

gline* line_step::tgt() const {
  return as_gline(target_.Get());
}

void line_step::place(const s_line& l) {
  mark_computed();
  tgt()->set_line(l);
}

construct_l_d::construct_l_d(gobject* target, edge* relation)
    : line_step(target), relation_(relation) {
  refresh();
}

void construct_l_d::refresh() {
  other_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (other_) other_->member_query(*relation_);
  side_ = edge_side(*relation_);
}

bool construct_l_d::renew() {
  side_ = -1;
  refresh();
  forget_runs();
  return true;
}

void construct_l_d::prepare() {
  const int s = side_;
  refresh();
  set_ambiguous(relation_->kind() != gk_incidence && side_ != s);
}

bool construct_l_d::inputs_ready() const {
  return defined(other_.Get()) && relation_->is_defined();
}

void construct_l_d::compute() {
  const ZQReal d = centre_distance(*relation_, side_);
  if (!numeric_scale::is_finite(d) || !tgt()) {
    skip();
    return;
  }
  if (is_round(other_.Get())) {
    place(parallel_line_at_distance(other_->position(), d, target_->as_line()));
  } else if (is_straight(other_.Get())) {
    const s_line l = other_->as_line();
    place(s_line(l.normal, l.c - ZQReal(d.value * numeric_scale::magnitude(l.normal))));
  } else {
    skip();
  }
}

construct_l_d_d::construct_l_d_d(gobject* target, edge* relation1, edge* relation2)
    : two_relation_step(target, relation1, relation2) {
  refresh();
}

// The side of the first-to-second centre direction to which the target's normal points.
void construct_l_d_d::read_branch() {
  if (!other1_ || !other2_) return;
  const s_line l = line_through(other1_->position(), other2_->position(), s_line(1, 0, 0));
  branch_ = dot(l.normal, target_->as_line().normal) < ZQReal(0) ? -1 : 1;
}

int construct_l_d_d::locate(s_line& out) const {
  const ZQReal d1 = centre_distance(*relation1_, side1_);
  const ZQReal d2 = centre_distance(*relation2_, side2_);
  if (!numeric_scale::is_finite(d1) || !numeric_scale::is_finite(d2)) return 2;
  if (!is_round(other1_.Get()) || !is_round(other2_.Get())) return 1;
  solve_status status = solve_status::failed;
  out = line_at_distances_from_points(other1_->position(), d1, other2_->position(), d2, branch_,
                                      target_->as_line(), status);
  return static_cast<int>(status);
}

void construct_l_d_d::compute() {
  s_line l;
  if (!tgt() || locate(l) != 0) {
    skip();
    return;
  }
  place(l);
}

bool construct_l_d_d::verify() {
  s_line scratch;
  return locate(scratch) == 0;
}

construct_l_parallel_d::construct_l_parallel_d(gobject* target, edge* relation)
    : line_step(target), relation_(relation) {
  refresh();
}

void construct_l_parallel_d::refresh() {
  other_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (!other_) return;
  other_->member_query(*relation_);
  const gline* t = tgt();
  const s_point p = t ? t->anchor_point() : target_->position();
  const s_line l = other_->as_line();
  sign_ = signed_distance(p, l) > ZQReal(0) ? 1 : -1;
  same_orientation_ = dot(target_->as_line().normal, l.normal) > ZQReal(0) ? 1 : 0;
}

void construct_l_parallel_d::prepare() {
  const int s = sign_;
  const std::uint8_t o = same_orientation_;
  refresh();
  set_ambiguous(s != sign_ || o != same_orientation_);
}

bool construct_l_parallel_d::inputs_ready() const {
  return defined(other_.Get()) && relation_->is_defined();
}

void construct_l_parallel_d::compute() {
  const ZQReal d = ZQReal(sign_) * relation_->target_value();
  if (!numeric_scale::is_finite(d) || !other_ || !tgt()) {
    skip();
    return;
  }
  const s_line l = other_->as_line();
  // The gap is measured along the other line's normal, which need not have length 1.
  const double n = numeric_scale::magnitude(l.normal);
  s_line out(l.normal, l.c - ZQReal(d.value * n));
  if (!same_orientation_) out = out.reversed();
  place(out);
}
