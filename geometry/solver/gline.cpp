// Line vertices: values, queries and cloning.
#include "geometry/solver/gline.h"

#include "engine/core/QuirelleAssert.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_region.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/line_construction_choice.h"

gline::gline() {
  value.set(s_line(0, 1, 0));
}

gline::gline(const s_line& l) {
  s_line n = l;
  n.normalize();
  value.set(n);
}

gline::~gline() = default;

std::int32_t gline::kind() const {
  return gk_line;
}

bool gline::same_kind(const gobject& other) const {
  return other.ce_type() == ce_straight;
}

std::int32_t gline::ce_type() const {
  return ce_type_of_kind(gk_line);
}

gobject* gline::clone_into(gob_list& target) {
  if (clone()) return clone();
  gobject_ptr copy = make_line_copy();
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

bool gline::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return choose_line_construction(*this, step, create);
}

bool gline::crosses_region(const s_region& r) const {
  return is_known() && has_c(c_visible) && r.crosses_line(as_line());
}

void gline::mark_parts_flag_derived() {
  if (!is_flagged() || !incident_edges()) return;
  for (gob_cursor walk = incident_edges()->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    auto* e = dynamic_cast<edge*>(o);
    if (e && Is<gincidence>(e) && e->first_end()) e->first_end()->set_c(c_flag_derived, true);
  }
}

void gline::frame_of(s_point& foot, s_vector& along) const {
  s_line l = as_line();
  l.normalize();
  foot = -l.c * l.normal;
  along = s_vector(l.normal.y, -l.normal.x);
}

s_point gline::point_at(ZQReal t) const {
  s_point foot;
  s_vector along;
  frame_of(foot, along);
  return foot + t * along;
}

s_point gline::nearest_point(const s_point& q, int& flag) const {
  flag = 2;
  s_point foot;
  s_vector along;
  frame_of(foot, along);
  return foot + dot(q, along) * along;
}

bool gline::coincides_with(const gobject& other) const {
  return &other == this || is_incident(&other);
}

s_point gline::anchor_point() const {
  return foot_of_perpendicular(reference_point, as_line());
}

s_vector gline::direction_vector() const {
  const s_vector n = as_line().normal.normalized();
  return s_vector(n.y, -n.x);
}

gobject_ptr gline::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                         ZQObjectCreationHandler* handler) {
  const auto* t = dynamic_cast<const gtransform*>(&transform_vertex);
  if (!t) return gobject_ptr();
  gobject_ptr image(new gline(transformed(as_line(), t->get_transform())));
  engine.adopt_image(transform_vertex, *this, image, 2, handler);
  return image;
}

gobject_ptr gline::make_line_copy() const {
  return gobject_ptr(new gline(as_line()));
}

// The straight kinds are the line classes (line, segment, vector and their twins): a kind test
// instead of a cast, which every line step's run asks for its target.
gline* as_gline(gobject* o) {
  gline* l = InFamily(o, graph_family::straight) ? static_cast<gline*>(o) : nullptr;
  QUIRELLE_ASSERT(l == dynamic_cast<gline*>(o));
  return l;
}

const gline* as_gline(const gobject* o) {
  return as_gline(const_cast<gobject*>(o));
}
