// Segment and vector vertices: ends, member edges, queries and the removal cascade.
#include "geometry/solver/gsegment.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

gsegment::gsegment(gobject* first, gobject* second) : end1(first), end2(second) {
  refresh_line();
}

gsegment::~gsegment() = default;

std::int32_t gsegment::kind() const {
  return gk_segment;
}

void gsegment::refresh_line() {
  set_line(line_through(end1->position(), end2->position(), s_line(1, 0, 0)));
}

bool gsegment::is_known() const {
  return has_c(c_known) && end2->is_known();
}

bool gsegment::propagate_removal() {
  if (has_a(a_removal_mark)) return false;
  if (!end1->has_a(a_removal_mark) && !end2->has_a(a_removal_mark)) return false;
  set_a(a_removal_mark, true);
  return true;
}

bool gsegment::mark_parts_for_removal() {
  if (!has_a(a_removal_mark)) return false;
  const bool both = end1->has_a(a_orphan_mark) && end2->has_a(a_orphan_mark);
  end1->set_a(a_orphan_mark, true);
  end2->set_a(a_orphan_mark, true);
  return !both;
}

void gsegment::keep_ends() {
  if (has_a(a_removal_mark)) return;
  end1->set_a(a_orphan_mark, false);
  end2->set_a(a_orphan_mark, false);
}

void gsegment::detach() {
  incidence1 = edge_ptr();
  incidence2 = edge_ptr();
}

void gsegment::keep_parts() {
  if (incidence1) incidence1->set_a(a_orphan_mark, false);
  if (incidence2) incidence2->set_a(a_orphan_mark, false);
}

void gsegment::attach(constraint_engine& engine) {
  incidence1 = edge_ptr(new gincidence(end1.Get(), this));
  incidence2 = edge_ptr(new gincidence(end2.Get(), this));
  engine.insert_object(incidence1.Get());
  engine.insert_object(incidence2.Get());
}

bool gsegment::may_depend_on(const gobject& o) const {
  return &o != end1.Get() && &o != end2.Get();
}

s_vector gsegment::direction() const {
  return end2->position() - end1->position();
}

bool gsegment::copy_bounds(s_region& out) const {
  out = s_region(end1->position(), end2->position());
  return true;
}

bool gsegment::crosses_region(const s_region& r) const {
  return is_known() && has_c(c_visible) && r.meets_segment(end1->position(), end2->position());
}

void gsegment::mark_parts_flag_derived() {
  if (!is_flagged()) return;
  end1->set_c(c_flag_derived, true);
  end2->set_c(c_flag_derived, true);
}

bool gsegment::is_defined_by(const gobject& o) const {
  return &o == end1.Get() || &o == end2.Get();
}

void gsegment::forget_clone() {
  gobject::forget_clone();
  end1->forget_clone();
  end2->forget_clone();
}

s_point gsegment::point_at(ZQReal t) const {
  return interpolate(end1->position(), end2->position(), t);
}

s_point gsegment::nearest_point(const s_point& q, int& flag) const {
  flag = 2;
  // The foot on the carrying line, not clamped to the segment.
  return foot_of_perpendicular(q, as_line());
}

gobject* gsegment::clone_into(gob_list& target) {
  if (clone()) return clone();
  gobject* a = end1->clone_into(target);
  gobject* b = end2->clone_into(target);
  gobject_ptr copy = make_twin(a, b);
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

s_point gsegment::anchor_point() const {
  return interpolate(end1->position(), end2->position(), ZQReal(0.5));
}

s_line gsegment::defining_line() const {
  return line_through(end1->position(), end2->position(), as_line());
}

s_vector gsegment::direction_vector() const {
  return end2->position() - end1->position();
}

gobject_ptr gsegment::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                            ZQObjectCreationHandler* handler) {
  gobject_ptr a = engine.object_for_symbolic(transform_vertex, *end1, handler);
  gobject_ptr b = engine.object_for_symbolic(transform_vertex, *end2, handler);
  if (!a || !b) return gobject_ptr();
  gobject_ptr image = make_twin(a.Get(), b.Get());
  // A vector is named as its ends are, a segment by the document.
  if (Is<gvector>(*this)) engine.name_image(*image, *this);
  engine.adopt_image(transform_vertex, *this, image, constraint_engine::kNoLink, handler);
  return image;
}

gobject_ptr gsegment::make_twin(gobject* first, gobject* second) const {
  return gobject_ptr(new gsegment(first, second));
}

gobject* gsegment::shared_end(const gsegment& other) const {
  if (end1 == other.end1 || end1 == other.end2) return end1.Get();
  if (end2 == other.end1 || end2 == other.end2) return end2.Get();
  return nullptr;
}

void gsegment::reverse() {
  std::swap(end1, end2);
  std::swap(incidence1, incidence2);
}

gvector::gvector(gobject* tail, gobject* head) : gsegment(tail, head) {
  set_c(c_display, true);
}

std::int32_t gvector::kind() const {
  return gk_vector;
}

gobject_ptr gvector::make_twin(gobject* first, gobject* second) const {
  return gobject_ptr(new gvector(first, second));
}
