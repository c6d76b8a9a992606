// Vertices that carry a numeric value: setters and value operations.
#include "geometry/solver/gbasic_geomobj.h"

#include <cmath>

#include "geometry/numeric/numeric_scale.h"

void gbasic_geomobj::save_value() {
  saved_value = value;
  save_flags();
}

int gbasic_geomobj::swap_value() {
  std::swap(value, saved_value);
  swap_saved();
  return 0;
}

s_point gbasic_geomobj::position() const {
  return value.as_point();
}

s_circle gbasic_geomobj::as_circle() const {
  if (value.kind == geometry_value::point) return s_circle(value.as_point(), ZQReal(0));
  return value.as_circle();
}

void gbasic_geomobj::apply_transform(const transform& t) {
  previous_value = value;
  value.apply(t);
}

void gbasic_geomobj::transform_into(gobject& target, const transform& t) {
  gbasic_geomobj* other = as_geomobj(&target);
  if (!other) return;
  geometry_value w = value;
  w.apply(t);
  other->previous_value = other->value;
  other->value = w;
}

bool gbasic_geomobj::same_value(const gobject& other) const {
  const gbasic_geomobj* o = as_geomobj(&other);
  return o && o->value == value;
}

void gbasic_geomobj::take_value(const gobject& other) {
  const gbasic_geomobj* o = as_geomobj(&other);
  if (!o) return;
  previous_value = value;
  value = o->value;
}

void gbasic_geomobj::mark_placed() {
  set_c(c_known, true);
  set_a(a_defined, true);
}

void gbasic_geomobj::set_point_value(const s_point& p) {
  value.set(p);
  mark_placed();
}

void gbasic_geomobj::move_point_value(const s_point& p) {
  // Relative to the coordinates: a figure may be drawn at any size.
  const s_point here = position();
  const double size = numeric_scale::coordinate_size({p, here});
  if (value.kind == geometry_value::point && std::fabs((p.x - here.x).value) <= 1e-8 * size &&
      std::fabs((p.y - here.y).value) <= 1e-8 * size)
    return;
  set_point_value(p);
}

void gbasic_geomobj::set_line(const s_line& l) {
  previous_value = value;
  value.set(l);
  mark_placed();
}

void gbasic_geomobj::set_circle(const s_circle& c) {
  previous_value = value;
  value.set(c);
  mark_placed();
}

void gbasic_geomobj::set_position(const s_point& p) {
  previous_value = value;
  if (value.kind == geometry_value::none) value.kind = geometry_value::point;
  value.c[0] = p.x;
  value.c[1] = p.y;
  mark_placed();
}

void gbasic_geomobj::set_radius(ZQReal r) {
  previous_value = value;
  value.c[2] = r;
}

gbasic_geomobj* as_geomobj(gobject* o) {
  return dynamic_cast<gbasic_geomobj*>(o);
}

const gbasic_geomobj* as_geomobj(const gobject* o) {
  return dynamic_cast<const gbasic_geomobj*>(o);
}
