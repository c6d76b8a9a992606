// A side of a polygon: known state, removal with its corners, measures and the pair helpers.
#include "geometry/solver/gpolygon_segment.h"

#include <cmath>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gobject_kind.h"

gpolygon_segment::~gpolygon_segment() = default;

std::int32_t gpolygon_segment::kind() const {
  return gk_polygon_segment;
}

bool gpolygon_segment::is_known() const {
  return has_c(c_known) && end1 && end1->is_known() && end2 && end2->is_known();
}

bool gpolygon_segment::propagate_removal() {
  return mark_removal_with({end1.Get(), end2.Get()});
}

bool gpolygon_segment::mark_parts_for_removal() {
  if (!has_a(a_removal_mark)) return false;
  const bool both = end1->has_a(a_orphan_mark) && end2->has_a(a_orphan_mark);
  end1->set_a(a_orphan_mark, true);
  end2->set_a(a_orphan_mark, true);
  return !both;
}

void gpolygon_segment::keep_ends() {
  if (has_a(a_removal_mark)) return;
  end1->set_a(a_orphan_mark, false);
  end2->set_a(a_orphan_mark, false);
}

void gpolygon_segment::mark_parts_flag_derived() {
  if (!is_flagged() && !has_c(c_flag_derived)) return;
  end1->set_c(c_flag_derived, true);
  end2->set_c(c_flag_derived, true);
}

RefCountPtr<gpolygon_segment> gpolygon_segment::make_twin(gobject* first, gobject* second) const {
  RefCountPtr<gpolygon_segment> copy(new gpolygon_segment(first, second));
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  return copy;
}

gobject_ptr gpolygon_segment::add_transformed_image(constraint_engine& engine,
                                                    gobject& transform_vertex,
                                                    ZQObjectCreationHandler* handler) {
  gobject_ptr a = engine.object_for_symbolic(transform_vertex, *end1, handler);
  gobject_ptr b = engine.object_for_symbolic(transform_vertex, *end2, handler);
  if (!a || !b) return gobject_ptr();
  gobject_ptr image(new gpolygon_segment(a.Get(), b.Get()));
  engine.adopt_image(transform_vertex, *this, image, constraint_engine::kNoLink, handler);
  return image;
}

double gpolygon_segment::area_term() const {
  const s_point a = end1->position(), b = end2->position();
  return 0.5 * (a.x.value + b.x.value) * (b.y.value - a.y.value);
}

double gpolygon_segment::length() const {
  const s_vector d = end2->position() - end1->position();
  return std::hypot(d.x.value, d.y.value);
}

gobject* gpolygon_segment::shared_end(const gpolygon_segment& other) const {
  if (other.has_end(end1.Get())) return end1.Get();
  if (other.has_end(end2.Get())) return end2.Get();
  return nullptr;
}

gobject* gpolygon_segment::free_end(const gpolygon_segment& other) const {
  const bool first = other.has_end(end1.Get());
  const bool second = other.has_end(end2.Get());
  if (first == second) return nullptr;
  return first ? end2.Get() : end1.Get();
}

bool gpolygon_segment::same_ends(const gpolygon_segment& other) const {
  return other.has_end(end1.Get()) && other.has_end(end2.Get()) && has_end(other.end1.Get()) &&
         has_end(other.end2.Get());
}
