// Vertices that carry a numeric value: setters and value operations.
#include "geometry/solver/gbasic_geomobj.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QuirelleAssert.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"

namespace {

// Calls f with every incident edge that is not removed until f answers true.
template <class F>
const edge* find_incident(const gobject& o, F&& f) {
  const sorted_by_ce_type_gob_list* list = o.incident_edges();
  if (!list) return nullptr;
  for (gob_cursor walk = list->cursor(); gobject* e = gob_list::first_unlocked(walk);)
    if (e->is_edge() && f(*static_cast<const edge*>(e))) return static_cast<const edge*>(e);
  return nullptr;
}

}  // namespace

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
  gbasic_geomobj* g = o ? o->geometric() : nullptr;
  QUIRELLE_ASSERT(g == dynamic_cast<gbasic_geomobj*>(o));
  return g;
}

const gbasic_geomobj* as_geomobj(const gobject* o) {
  const gbasic_geomobj* g = o ? o->geometric() : nullptr;
  QUIRELLE_ASSERT(g == dynamic_cast<const gbasic_geomobj*>(o));
  return g;
}

bool gbasic_geomobj::has_constant_line_equation() const {
  return find_incident(*this, [](const edge& e) {
           const auto* eq = dynamic_cast<const gline_equation*>(&e);
           return eq && Is<gline_equation>(eq) && eq->has_constant_coefficients();
         }) != nullptr;
}

bool gbasic_geomobj::has_constant_coordinates() const {
  return find_incident(*this, [](const edge& e) {
           const auto* c = dynamic_cast<const gcoordinates*>(&e);
           return c && Is<gcoordinates>(c) && c->has_constant_value();
         }) != nullptr;
}

bool gbasic_geomobj::lies_on_two_constant_lines() const {
  int lines = 0;
  find_incident(*this, [&](const edge& e) {
    if (!Is<gincidence>(e)) return false;
    const gbasic_geomobj* l = as_geomobj(e.other_end(this));
    if (l && Is<gline>(l) && l->has_constant_line_equation()) ++lines;
    return lines >= 2;
  });
  return lines >= 2;
}

bool gbasic_geomobj::is_incident_to(const gobject* object) const {
  return find_incident(*this, [&](const edge& e) {
           return Is<gincidence>(e) && e.second_end() == object;
         }) != nullptr;
}

gobject* gbasic_geomobj::common_incident_point(const gobject* object) const {
  const edge* found = find_incident(*this, [&](const edge& e) {
    const gbasic_geomobj* p = as_geomobj(e.first_end());
    return Is<gincidence>(e) && p && p != this && Is<gpoint>(p) && p->is_incident_to(object);
  });
  return found ? found->first_end() : nullptr;
}

gobject* gbasic_geomobj::segment_between(const gobject* q) const {
  const edge* found = find_incident(*this, [&](const edge& e) {
    const auto* s = dynamic_cast<const gsegment*>(e.second_end());
    if (!Is<gincidence>(e) || !s || !Is<gsegment>(s)) return false;
    return (s->end1.Get() == this && s->end2.Get() == q) ||
           (s->end1.Get() == q && s->end2.Get() == this);
  });
  return found ? found->second_end() : nullptr;
}

gobject* gbasic_geomobj::line_through_points(const gobject* q) const {
  std::vector<const gobject*> seen;
  return line_through_points(q, seen);
}

gobject* gbasic_geomobj::line_through_points(const gobject* q,
                                             std::vector<const gobject*>& seen) const {
  const gbasic_geomobj* other = as_geomobj(q);
  if (!other) return nullptr;
  const edge* found = find_incident(*this, [&](const edge& e) {
    const gobject* l = e.second_end();
    if (!Is<gincidence>(e) || !l || l == this) return false;
    return (Is<gline>(l) || Is<gsegment>(l)) && other->is_incident_to(l);
  });
  if (found) return found->second_end();
  // A midpoint lies on the line of its ends. Each relation is followed once: midpoints of
  // midpoints can lead back to a relation already asked.
  gobject* line = nullptr;
  find_incident(*this, [&](const edge& e) {
    const auto* mid = dynamic_cast<const gmidpoint*>(e.other_end(this));
    if (!Is<gdependency>(e) || !mid || !Is<gmidpoint>(mid)) return false;
    if (std::find(seen.begin(), seen.end(), mid) != seen.end()) return false;
    seen.push_back(mid);
    line = mid->line_of_ends(this, q, seen);
    return line != nullptr;
  });
  return line;
}

gobject* gbasic_geomobj::carrier_through_points(const gobject* q) const {
  if (gobject* line = line_through_points(q)) return line;
  if (gobject* approximation = common_curve_approximation(this, q)) return approximation;
  return common_ngon(this, q);
}
