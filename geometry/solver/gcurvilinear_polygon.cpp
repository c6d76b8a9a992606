// The curvilinear polygon vertex: its sides, removal, measures and its assembly.
#include "geometry/solver/gcurvilinear_polygon.h"

#include <cmath>
#include <utility>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"

namespace {

// Every side, in chain order.
template <class F>
void each_side(const gob_list& sides, F&& f) {
  // The cast needs sides to hold nothing but gpolygon_segment objects. The private append accepts
  // no other type, but the list itself is public.
  sides.for_each([&](gobject& o) { f(static_cast<gpolygon_segment&>(o)); });
}

// The non-removed flagged objects of the list.
std::vector<gobject*> flagged(const gob_list& objects) {
  // Keeps the order of the list, which decides the object that a chain starts from. The pointers
  // hold no reference, so the objects must outlive the result.
  std::vector<gobject*> out;
  for (gob_cursor walk = objects.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (o->is_flagged()) out.push_back(o);
  return out;
}

}  // namespace

gcurvilinear_polygon::~gcurvilinear_polygon() = default;

std::int32_t gcurvilinear_polygon::kind() const {
  return gk_curvilinear_polygon;
}

std::int32_t gcurvilinear_polygon::step_class() const {
  return step_class_of_kind(gk_curvilinear_polygon);
}

bool gcurvilinear_polygon::is_known() const {
  bool all = has_c(c_known);
  // A polygon without sides is as known as its own bit says; after the first unknown side the
  // others are not asked.
  each_side(sides, [&](gpolygon_segment& s) { all = all && s.is_known(); });
  return all;
}

bool gcurvilinear_polygon::propagate_removal() {
  if (has_a(a_removal_mark)) return false;
  bool marked = false;
  each_side(sides, [&](gpolygon_segment& s) {
    // for_each cannot be left early, so this guard skips the sides that follow the first marked
    // one.
    if (marked) return;
    s.propagate_removal();
    // Reads the mark instead of the return value, so a side that was marked before this call takes
    // the polygon along too.
    marked = s.has_a(a_removal_mark);
  });
  if (marked) set_a(a_removal_mark, true);
  return marked;
}

// Runs downwards, opposite to propagate_removal: once the polygon is marked, its sides become
// orphans and pass the request on to their own parts. The answer tells whether anything new was
// marked.
bool gcurvilinear_polygon::mark_parts_for_removal() {
  if (!has_a(a_removal_mark)) return false;
  bool any = false;
  each_side(sides, [&](gpolygon_segment& s) {
    if (!s.has_a(a_orphan_mark)) {
      s.set_a(a_orphan_mark, true);
      any = true;
    }
    if (s.mark_parts_for_removal()) any = true;
  });
  return any;
}

// Undoes the orphan marks for a polygon that stays, on each side and then through the side on what
// it depends on.
void gcurvilinear_polygon::keep_ends() {
  if (has_a(a_removal_mark)) return;
  each_side(sides, [&](gpolygon_segment& s) {
    s.set_a(a_orphan_mark, false);
    s.keep_ends();
  });
}

gobject* gcurvilinear_polygon::clone_into(gob_list& target) {
  if (clone()) return clone();
  RefCountPtr<gcurvilinear_polygon> copy(new gcurvilinear_polygon);
  each_side(sides, [&](gpolygon_segment& s) {
    // Adjacent sides share a corner, so clone_into is asked for it twice. The copied chain stays
    // joined only if both calls give the same clone.
    copy->append(s.make_twin(s.end1->clone_into(target), s.end2->clone_into(target)));
  });
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

bool gcurvilinear_polygon::choose_construction(std::unique_ptr<construction>& step, bool create) {
  // The polygon has no freedom of its own; its shape comes entirely from its sides, so a step that
  // does nothing completes it once no constraint is left.
  if (constraint_count() != 0) return false;
  if (create) step = std::make_unique<null_construction>(this);
  return true;
}

void gcurvilinear_polygon::mark_parts_flag_derived() {
  if (!is_flagged()) return;
  each_side(sides, [](gpolygon_segment& s) {
    s.set_c(c_flag_derived, true);
    s.mark_parts_flag_derived();
  });
}

// An image the engine already has is returned as it is. Otherwise the sides are mapped in order,
// which keeps the chain order, and the finished polygon is handed to the engine.
gobject_ptr gcurvilinear_polygon::add_transformed_image(constraint_engine& engine,
                                                        gobject& transform_vertex,
                                                        ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  const RefCountPtr<gcurvilinear_polygon> image = make_empty();
  bool complete = true;
  int count = 0;
  each_side(sides, [&](gpolygon_segment& s) {
    const gobject_ptr a = engine.object_for_symbolic(transform_vertex, *s.end1, handler);
    const gobject_ptr b = engine.object_for_symbolic(transform_vertex, *s.end2, handler);
    // A run along an n-gon or an approximation becomes a straight side: the image is a polygon
    // on the images of the corners, not of what they lay on.
    if (a && b) {
      image->append(s.make_twin(a.Get(), b.Get()));
      ++count;
    } else {
      complete = false;
    }
  });
  // One corner without an image is enough to give up, as a missing side would leave the chain
  // open. The part-built polygon has not been adopted and goes with its last reference.
  if (!complete || count == 0) return gobject_ptr();
  const gobject_ptr made(image.Get());
  engine.adopt_image(transform_vertex, *this, made, constraint_engine::kNoLink, handler);
  return made;
}

RefCountPtr<gcurvilinear_polygon> gcurvilinear_polygon::make_empty() const {
  return RefCountPtr<gcurvilinear_polygon>(new gcurvilinear_polygon);
}

gpolygon_segment_ptr gcurvilinear_polygon::make_side(gobject* p, gobject* q) {
  return gpolygon_segment_ptr(new gpolygon_segment(p, q));
}

gpolygon_segment_ptr gcurvilinear_polygon::make_curve_side(gobject* p, gobject* q,
                                                           gcurve_approximation&) {
  return make_side(p, q);
}

gpolygon_segment_ptr gcurvilinear_polygon::make_ngon_side(gobject* p, gobject* q, gngon&) {
  return make_side(p, q);
}

// An approximation is tried before an n-gon, so it wins where both join p and q. A freely pairing
// one joins any two of its points, so it counts only when building from points; a selected segment
// between two such points is not turned into a curve side.
gpolygon_segment_ptr gcurvilinear_polygon::side_between(gobject* p, gobject* q, bool from_points) {
  gcurve_approximation* a = common_curve_approximation(p, q);
  if (a && (from_points || !a->free_pairing)) return make_curve_side(p, q, *a);
  if (gngon* n = common_ngon(p, q)) return make_ngon_side(p, q, *n);
  return make_side(p, q);
}

void gcurvilinear_polygon::collect_members(gob_list& out) const {
  // Taking end1 alone lists each corner once, because in a finished chain the end2 of a side is
  // the end1 of the next.
  each_side(sides, [&](gpolygon_segment& s) { out.append(s.end1.Get()); });
}

double gcurvilinear_polygon::polygon_area() const {
  double sum = 0;
  each_side(sides, [&](gpolygon_segment& s) { sum += s.area_term(); });
  // The absolute value is taken of the sum, not of the terms, so terms of opposite sign cancel and
  // reversing all signs changes nothing.
  return std::fabs(sum);
}

double gcurvilinear_polygon::polygon_perimeter() const {
  double sum = 0;
  each_side(sides, [&](gpolygon_segment& s) { sum += s.length(); });
  return std::fabs(sum);
}

// Sorts the flagged objects first, then makes a side for each. Points, congruence objects and
// invisible objects are passed over; any other visible flagged object refuses the selection.
bool gcurvilinear_polygon::build_from_sides(const gob_list& objects, bool build,
                                            bool allow_closing) {
  std::vector<gobject*> segments;
  std::vector<gcurve_approximation*> approximations;
  for (gobject* o : flagged(objects)) {
    if (Is<gsegment>(o) || Is<gvector>(o)) {
      segments.push_back(o);
    } else if (auto* a = dynamic_cast<gcurve_approximation*>(o); a && a->free_pairing) {
      approximations.push_back(a);
    } else if (!Is<gpoint>(o) && !InFamily(o, graph_family::congruence) && o->has_c(c_visible)) {
      return false;
    }
  }
  const std::size_t count = segments.size() + approximations.size();
  if (count == 0) return false;
  gobject *first = nullptr, *last = nullptr;
  std::int32_t first_index = 0, last_index = 0;
  if (count == 1) {
    // One segment cannot enclose anything, but one approximation can: its own run from first to
    // last point is closed by a side back from last to first.
    if (approximations.empty()) return false;
    gcurve_approximation& a = *approximations.front();
    if (!a.index_range(first, last, first_index, last_index)) return false;
    append(make_curve_side(first, last, a));
    append(make_side(last, first));
    return true;
  }
  std::vector<gpolygon_segment_ptr> list;
  for (gobject* s : segments) {
    const auto* seg = dynamic_cast<const gsegment*>(s);
    if (!seg) return false;
    list.push_back(side_between(seg->end1.Get(), seg->end2.Get(), false));
  }
  for (gcurve_approximation* a : approximations) {
    if (!a->index_range(first, last, first_index, last_index)) return false;
    list.push_back(make_curve_side(first, last, *a));
  }
  return chain(list, build, allow_closing);
}

// Needs at least two sides, since list[1] and list[n - 2] are read. Each round moves a side that
// meets the last placed one into the next position, so AB, CA, BC is already a chain. Reordering
// touches only the local list until building starts.
bool gcurvilinear_polygon::chain(std::vector<gpolygon_segment_ptr>& list, bool build,
                                 bool allow_closing) {
  const std::size_t n = list.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::size_t found = n;
    for (std::size_t j = i + 1; j < n && found == n; ++j) {
      if (!list[j]->shared_end(*list[i])) continue;
      // Two sides close on the same two corners; a longer chain never doubles a side back.
      const bool same = list[j]->same_ends(*list[i]);
      // For two sides both corners must agree, so AB and BC are refused even when allow_closing is
      // set.
      if (n == 2 ? same : !same) found = j;
    }
    if (found == n) return false;
    std::swap(list[i + 1], list[found]);
    // A side still to be placed that meets the chain in its middle would branch it.
    if (i + 2 < n) {
      for (std::size_t k = 1; k <= i; ++k)
        if (list[n - 1]->shared_end(*list[k])) return false;
    }
  }
  if (!list.front()->shared_end(*list.back())) {
    if (!allow_closing) return false;
    // For AB, BC, CD the free ends are A and D, and the added side runs from D to A.
    gobject* open_first = list.front()->free_end(*list[1]);
    gobject* open_last = list.back()->free_end(*list[n - 2]);
    if (!open_first || !open_last) return false;
    list.push_back(side_between(open_last, open_first, false));
  }
  if (!build) return true;
  // Makes the first side end where the second begins, then turns each later side to match. AB, CA,
  // BC becomes BA, AC, CB.
  if (list.front()->shared_end(*list.back()) == list.front()->end2.Get()) list.front()->swap_ends();
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i]->end1.Get() != list[i - 1]->end2.Get()) list[i]->swap_ends();
  for (const gpolygon_segment_ptr& side : list) append(side);
  return true;
}

// Every flagged object must be a point. Points are ordered by repeatedly bringing forward the
// first one that shares a carrier with the previous point.
bool gcurvilinear_polygon::build_from_points(const gob_list& objects, bool build) {
  std::vector<gobject*> points = flagged(objects);
  for (gobject* p : points)
    if (!Is<gpoint>(p)) return false;
  const std::size_t n = points.size();
  if (n <= 2) return false;
  auto joined = [](gobject* a, gobject* b) {
    const gbasic_geomobj* g = as_geomobj(a);
    return g && g->carrier_through_points(b);
  };
  // Three points form a triangle in any order, so they need no carriers between them. From four on
  // the order matters: A, C, B, D with carriers along AB, BC, CD and DA is rearranged to A, B, C,
  // D.
  if (n > 3) {
    for (std::size_t i = 1; i < n; ++i) {
      std::size_t found = n;
      for (std::size_t j = i; j < n && found == n; ++j)
        if (joined(points[i - 1], points[j])) found = j;
      if (found == n) return false;
      std::swap(points[i], points[found]);
    }
    if (!joined(points[n - 1], points[0])) return false;
  }
  if (!build) return true;
  // The remainder makes the last side return to the first point.
  for (std::size_t i = 0; i < n; ++i) append(side_between(points[i], points[(i + 1) % n], true));
  return true;
}
