// The regular n-gon vertex: removal, cloning, measures and its choice of step.
#include "geometry/solver/gngon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/construct_ngon.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/relation_index.h"

namespace ns = numeric_scale;

s_point ngon_corner(const s_point& centre, const s_point& corner0, std::int32_t i, std::int32_t n) {
  if (i % n == 0) return corner0;
  const ZQReal angle(-2 * std::numbers::pi * i / n);
  return transform::rotation_about(angle, centre).apply(corner0);
}

gngon::gngon(gobject* centre_point, gobject* corner_point, std::int32_t count)
    : centre(centre_point), corner(corner_point), corner_count(count) {}

gngon::~gngon() = default;

std::int32_t gngon::kind() const {
  return gk_ngon;
}

std::int32_t gngon::ce_type() const {
  return ce_type_of_kind(gk_ngon);
}

bool gngon::propagate_removal() {
  if (has_a(a_removal_mark)) return false;
  if ((centre && centre->has_a(a_removal_mark)) || (corner && corner->has_a(a_removal_mark))) {
    set_a(a_removal_mark, true);
    return true;
  }
  if (const sorted_by_ce_type_gob_list* edges = incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (!Is<gngon_point>(e) || !has_index(relation_index(*e))) continue;
      gobject* p = e->other_end(this);
      if (p && p->has_a(a_removal_mark)) {
        set_a(a_removal_mark, true);
        return true;
      }
    }
  }
  return false;
}

void gngon::propagate_flag_derived() {
  const sorted_by_ce_type_gob_list* edges = incident_edges();
  bool all = true;
  if (edges) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (!Is<gngon_point>(e)) continue;
      gobject* p = e->other_end(this);
      if (!p || !(p->is_flagged() || p->has_c(c_flag_derived))) all = false;
    }
  }
  if (all) set_c(c_flag_derived, true);
}

bool gngon::mark_parts_for_removal() {
  if (!has_a(a_removal_mark) || !centre || centre->has_a(a_orphan_mark)) return false;
  centre->set_a(a_orphan_mark, true);
  return true;
}

void gngon::keep_ends() {
  if (has_a(a_removal_mark)) return;
  if (centre) centre->set_a(a_orphan_mark, false);
  if (corner) corner->set_a(a_orphan_mark, false);
}

gobject* gngon::clone_into(gob_list& target) {
  if (clone()) return clone();
  gobject* c = centre ? centre->clone_into(target) : nullptr;
  gobject* k = corner ? corner->clone_into(target) : nullptr;
  gngon_ptr copy(new gngon(c, k, corner_count));
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

bool gngon::choose_construction(std::unique_ptr<construction>& step, bool create) {
  const std::int32_t n = constraint_count();
  if (n == 0) {
    if (create) step = std::make_unique<null_construction>(this);
    return true;
  }
  if (n != 2 && n != 4) return false;
  edge* first = first_open_edge();
  if (!first) return false;
  edge* second = next_open_edge();
  if (n == 2) {
    if (first->ce_type() == ce_ngon_center) {
      if (create) step = std::make_unique<null_construction>(this);
      return true;
    }
    if (first->ce_type() != ce_ngon_point) return false;
    if (create) step = std::make_unique<construct_ngon_p>(this, first);
    return true;
  }
  if (!second) return false;
  if (first->ce_type() == ce_ngon_center) {
    if (create) step = std::make_unique<construct_ngon_p>(this, second);
    return true;
  }
  if (first->ce_type() != ce_ngon_point) return false;
  if (create) step = std::make_unique<construct_ngon_p_p>(this, first, second);
  return true;
}

void gngon::take_value(const gobject& other) {
  if (const gngon* n = As<gngon>(&other)) corner_count = n->corner_count;
}

gobject_ptr gngon::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                         ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  if (!centre || !corner) return gobject_ptr();
  const gobject_ptr c = engine.object_for_symbolic(transform_vertex, *centre, handler);
  const gobject_ptr k = engine.object_for_symbolic(transform_vertex, *corner, handler);
  if (!c || !k) return gobject_ptr();
  const RefCountPtr<gngon> image = make_image(engine, c.Get(), k.Get());
  image->copy_flags(*this);
  engine.add_object(image.Get());
  gobject_ptr centre_edge(new gngon_center(c.Get(), image.Get()));
  gobject_ptr corner_edge(new gngon_point(k.Get(), image.Get(), 0));
  engine.insert_object(centre_edge.Get());
  engine.insert_object(corner_edge.Get());
  const gobject_ptr made(image.Get());
  if (handler) handler->object_created(gobject_ptr(this), made);
  add_image_corners(engine, *image, handler);
  return made;
}

RefCountPtr<gngon> gngon::make_image(constraint_engine&, gobject* centre_image,
                                     gobject* corner_image) const {
  return RefCountPtr<gngon>(new gngon(centre_image, corner_image, corner_count));
}

void gngon::add_image_corners(constraint_engine& engine, gngon& image,
                              ZQObjectCreationHandler* handler) {
  // The corner indices of the source, in order; the image's corners of these indices are new
  // points the image places, so that nothing but the n-gon determines them.
  std::vector<std::int32_t> indices;
  if (const sorted_by_ce_type_gob_list* edges = incident_edges())
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);)
      if (const auto* e = As<gngon_point>(o); e && e->index != 0 && has_index(e->index))
        indices.push_back(e->index);
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  const gobject_ptr owner(&image);
  for (const std::int32_t i : indices) {
    gobject_ptr point(new gpoint(image.corner_position(i)));
    engine.add_object(point.Get());
    gobject_ptr link(new gngon_point(point.Get(), &image, i));
    engine.insert_object(link.Get());
    if (handler) handler->object_created(owner, point);
  }
}

s_point gngon::corner_position(std::int32_t i) const {
  const s_point c = centre->position(), k = corner->position();
  if (corner_count == 0) return k;
  return ngon_corner(c, k, i, corner_count);
}

double gngon::circumradius() const {
  return ns::magnitude(corner->position() - centre->position());
}

double gngon::area() const {
  const double r = circumradius();
  return 0.5 * corner_count * r * r * std::sin(2 * std::numbers::pi / corner_count);
}

double gngon::perimeter() const {
  return 2 * corner_count * circumradius() * std::sin(std::numbers::pi / corner_count);
}

namespace {

gngon* first_ngon(const gobject& o) {
  const sorted_by_ce_type_gob_list* list = o.incident_edges();
  if (!list) return nullptr;
  for (gob_cursor walk = list->cursor(); gobject* e = gob_list::first_unlocked(walk);) {
    if (!e->is_edge()) continue;
    auto* n = dynamic_cast<gngon*>(static_cast<edge*>(e)->other_end(&o));
    if (n && Is<gngon>(n)) return n;
  }
  return nullptr;
}

}  // namespace

gngon* common_ngon(const gobject* a, const gobject* b) {
  if (!a || !b) return nullptr;
  gngon* n = first_ngon(*a);
  return n && first_ngon(*b) == n ? n : nullptr;
}
