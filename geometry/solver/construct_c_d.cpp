// Points and circles kept at one distance-like relation.
#include "geometry/solver/construct_c_d.h"

#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/point_kernels.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/relation_rules.h"

using namespace relation_rules;

namespace {

// Whether a vector's tail lies behind its head along its line (the left side of tail -> head is
// the line's positive side).
bool agrees(const s_line& line, const s_point& tail, const s_point& head) {
  const s_vector along(line.normal.y, -line.normal.x);
  return dot(head - tail, along).value > 0;
}

// The vector's other end when the target is one of its ends; tail tells which.
gobject* other_end_of(const gobject* line, const gobject* target, bool& tail) {
  const auto* v = dynamic_cast<const gvector*>(line);
  tail = v && v->end1.Get() == target;
  if (!v) return nullptr;
  if (tail) return v->end2.Get();
  return v->end2.Get() == target ? v->end1.Get() : nullptr;
}

}  // namespace

construct_c_d::construct_c_d(gobject* target, edge* relation)
    : relation_(relation), target_(target) {
  refresh();
}

construct_c_d::~construct_c_d() = default;

gbasic_geomobj& construct_c_d::tgt() const {
  return *as_geomobj(target_.Get());
}

void construct_c_d::refresh() {
  other_ = gobject_ptr(relation_->other_end(target_.Get()));
  if (other_) other_->member_query(*relation_);
  side_ = edge_side(*relation_);
  if (other_) offset_ = target_->position() - other_->position();
}

void construct_c_d::prepare() {
  const int s = side_;
  refresh();
  set_ambiguous(relation_->kind() != gk_incidence && side_ != s);
}

bool construct_c_d::renew() {
  side_ = -1;
  offset_ = s_point(0, 0);
  followed_ = s_line();
  has_followed_ = false;
  refresh();
  forget_runs();
  return true;
}

bool construct_c_d::inputs_ready() const {
  return other_ && other_->is_defined() && relation_->is_defined();
}

void construct_c_d::compute() {
  const ZQReal d = centre_distance(*relation_, side_);
  if (!numeric_scale::is_finite(d) || !other_) {
    skip();
    return;
  }
  s_point centre;
  if (is_round(other_.Get())) {
    const s_point c = other_->position();
    centre = point_at_distance_towards(c, d, c + offset_);
  } else {
    const s_line line = other_->as_line();
    s_point c = target_->position();
    const gbasic_geomobj* o = as_geomobj(other_.Get());
    if (!has_followed_ && o && o->previous_value.kind == geometry_value::line) {
      followed_ = o->previous_value.as_line();
      has_followed_ = true;
    }
    bool turned = false;
    const s_point from = c;
    const s_line before = followed_;
    if (has_followed_) {
      const s_vector n1 = numeric_scale::unit(line.normal);
      const s_vector n0 = numeric_scale::unit(before.normal);
      turned = 1 - std::fabs(dot(n1, n0).value) > 0.001;
      if (turned) c = transform::line_to_line(before, line).apply(c);
    }
    centre = foot_on_offset_line(line, d, c);
    // Turning about where the two lines cross can carry a vector's end past its other end,
    // placed by other relations, which turns the vector's line against its ends: the end then
    // keeps its side of the other end, at the same distance.
    bool tail = false;
    if (gobject* far = turned ? other_end_of(other_.Get(), target_.Get(), tail) : nullptr;
        far && far->is_defined()) {
      const gbasic_geomobj* g = as_geomobj(far);
      const s_point far_now = far->position();
      const s_point far_then = g && g->previous_value.kind == geometry_value::point
                                   ? g->previous_value.as_point()
                                   : far_now;
      const bool agreed = tail ? agrees(before, from, far_then) : agrees(before, far_then, from);
      const bool agrees_now = tail ? agrees(line, centre, far_now) : agrees(line, far_now, centre);
      if (agreed && !agrees_now) {
        const s_point foot = foot_on_offset_line(line, d, far_now);
        centre = foot + (foot - centre);
      }
    }
    followed_ = line;
    has_followed_ = true;
  }
  mark_computed();
  tgt().set_position(centre);
}

void construct_c_d::clear_target() {
  target_->set_degree_weight(free_degrees());
}

construct_c_d_radius::construct_c_d_radius(gobject* target, edge* relation, edge* radius)
    : construct_c_d(target, relation), radius_(radius) {}

construct_c_d_radius::~construct_c_d_radius() {
  radius_ = edge_ptr();
}

bool construct_c_d_radius::inputs_ready() const {
  // An undefined radius or other object would place the circle from stale values.
  return radius_->is_defined() && construct_c_d::inputs_ready();
}

void construct_c_d_radius::compute() {
  const ZQReal r = radius_->value();
  if (!numeric_scale::is_finite(r)) {
    skip();
    return;
  }
  tgt().set_radius(r);
  construct_c_d::compute();
}
