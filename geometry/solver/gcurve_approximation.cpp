// The curve approximation vertex: indices, removal, cloning and its choice of step.
#include "geometry/solver/gcurve_approximation.h"

#include "geometry/solver/construct_curve_approximation.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_index.h"

// Implements the vertex that stands for control points at equally spaced parameters of one source
// curve. Points hang on it through incident edges that carry an index, and index_range,
// propagate_removal and common_curve_approximation all work by reading those edges. The stored
// index may be negative; control_point resolves it through normalised_index, while the edge walks
// compare it as stored. Removal reaches the vertex from its curve or from a linked point, and
// choose_construction picks a step from the number of constraints and the kinds of the open edges.
gcurve_approximation::gcurve_approximation(gobject* source, std::int32_t count, ZQReal first,
                                           ZQReal spacing, bool is_closed, bool pairs_freely)
    : curve(source),
      point_count(count),
      start(first),
      step(spacing),
      closed(is_closed ? 1 : 0),
      free_pairing(pairs_freely ? 1 : 0) {}

// Start and step are both zero here, so until they are assigned control_point evaluates the curve
// at parameter 0 for every index.
gcurve_approximation::gcurve_approximation(gobject* source, std::int32_t count, bool is_closed,
                                           bool pairs_freely)
    : gcurve_approximation(source, count, ZQReal(0), ZQReal(0), is_closed, pairs_freely) {}

gcurve_approximation::~gcurve_approximation() = default;

std::int32_t gcurve_approximation::kind() const {
  return gk_curve_approximation;
}

std::int32_t gcurve_approximation::step_class() const {
  return step_class_of_kind(gk_curve_approximation);
}

// With point_count 5, index -1 becomes 4 when closed and 5 when open, so an open approximation
// runs from 0 to 5, one index more than its count. Nothing is clamped: -7 on the closed one gives
// -2.
std::int32_t gcurve_approximation::normalised_index(std::int32_t i) const {
  if (i >= 0) return i;
  return closed ? point_count + i : point_count + i + 1;
}

bool gcurve_approximation::source_is_round() const {
  if (!curve) return false;
  if (Is<gcircle>(curve)) return true;
  if (!Is<gcentral_conic>(curve)) return false;
  // The cast relies on the kind test just above. Being a central conic is not enough; the stored
  // type must also be ellipse or hyperbola.
  const conic_type t = static_cast<const gellipse&>(*curve).ellipse.type;
  return t == conic_type::ellipse || t == conic_type::hyperbola;
}

// Takes both extremes in one pass over raw indices. With no control-point edge the outputs stay
// untouched; with exactly one they are written although the answer is false, so callers must test
// the result first. Two edges that share an index still count as two.
bool gcurve_approximation::index_range(gobject*& first_point, gobject*& last_point,
                                       std::int32_t& first_index, std::int32_t& last_index) const {
  int found = 0;
  if (const sorted_by_ce_type_gob_list* edges = incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      if (!Is<gcurve_approximation_point>(e)) continue;
      const std::int32_t i = relation_index(*e);
      gobject* p = e->other_end(this);
      // The test of found comes first so that the caller's initial index values are never read;
      // the first edge seeds both extremes.
      if (found == 0 || i < first_index) {
        first_index = i;
        first_point = p;
      }
      if (found == 0 || i > last_index) {
        last_index = i;
        last_point = p;
      }
      ++found;
    }
  }
  return found >= 2;
}

// The curve must be set, as it is used without a test. With start 1 and step 0.5, index 3
// evaluates the curve at 2.5.
s_point gcurve_approximation::control_point(std::int32_t i) const {
  return curve->point_at(start + ZQReal(normalised_index(i)) * step);
}

// Goes one level down only: if the source were itself an approximation, that one would be
// returned. An approximation without a curve is its own carrier.
const gobject& carrier_curve(const gobject& object) {
  const auto* approximation = As<gcurve_approximation>(&object);
  return approximation && approximation->curve ? *approximation->curve : object;
}

gobject* carrier_curve(gobject* object) {
  auto* approximation = As<gcurve_approximation>(object);
  return approximation && approximation->curve ? approximation->curve.Get() : object;
}

// Answers true only on the call that sets the mark. A vertex already marked gives false, so a
// caller that repeats until nothing changes can come to an end.
bool gcurve_approximation::propagate_removal() {
  if (has_a(a_removal_mark)) return false;
  if (curve && curve->has_a(a_removal_mark)) {
    set_a(a_removal_mark, true);
    return true;
  }
  if (const sorted_by_ce_type_gob_list* edges = incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      auto* e = static_cast<edge*>(o);
      // has_index accepts everything in this class; an override can exempt chosen indices, whose
      // points may then go without taking the approximation along.
      if (!Is<gcurve_approximation_point>(e) || !has_index(relation_index(*e))) continue;
      gobject* p = e->other_end(this);
      if (p && p->has_a(a_removal_mark)) {
        set_a(a_removal_mark, true);
        return true;
      }
    }
  }
  return false;
}

void gcurve_approximation::keep_ends() {
  if (!has_a(a_removal_mark) && curve) curve->set_a(a_orphan_mark, false);
}

// A second call returns the clone made by the first, so everything that refers to this vertex gets
// the same copy. The copy is built on the same curve object as the original, not on a clone of it.
gobject* gcurve_approximation::clone_into(gob_list& target) {
  if (clone()) return clone();
  gcurve_approximation_ptr copy(new gcurve_approximation(curve.Get(), point_count, start, step,
                                                         closed != 0, free_pairing != 0));
  copy->set_words(word_a(), word_b(), word_c(), word_d());
  target.append(copy.Get());
  set_clone(copy.Get());
  return copy.Get();
}

// The first open edge must be a dependency. Alone it gives the plain step, with one control point
// the second, and with two control points the third, which is for open approximations only. When
// create is false, or nothing fits, out is left as it was.
bool gcurve_approximation::choose_construction(std::unique_ptr<construction>& out, bool create) {
  const std::int32_t n = constraint_count();
  edge* first = first_open_edge();
  if (!first || first->ce_type() != ce_dependency) return false;
  // next_open_edge takes no position, so these calls must follow first_open_edge in this order.
  edge* second = next_open_edge();
  edge* third = second ? next_open_edge() : nullptr;
  if (n == 1) {
    if (create) out = std::make_unique<construct_curve_approximation>(this);
    return true;
  }
  if (n == 2 && second && second->ce_type() == ce_curve_approximation_point) {
    if (create) out = std::make_unique<construct_curve_approximation_p>(this, second);
    return true;
  }
  if (n == 3 && !closed && second && third && second->ce_type() == ce_curve_approximation_point &&
      third->ce_type() == ce_curve_approximation_point) {
    if (create) out = std::make_unique<construct_curve_approximation_p_p>(this, second, third);
    return true;
  }
  return false;
}

namespace {

// Calls f with every incident edge of o that is not removed until f answers true.
template <class F>
bool any_edge(const gobject& o, F&& f) {
  const sorted_by_ce_type_gob_list* list = o.incident_edges();
  if (!list) return false;
  for (gob_cursor walk = list->cursor(); gobject* e = gob_list::first_unlocked(walk);)
    if (e->is_edge() && f(*static_cast<edge*>(e))) return true;
  return false;
}

}  // namespace

// Walks the edges of a, and for each approximation found there the edges of b that lead to the
// same one. The verdict none stops both walks, so no further approximation is tried after it.
gcurve_approximation* common_curve_approximation(const gobject* a, const gobject* b) {
  if (!a || !b) return nullptr;
  enum class verdict { go_on, found, none };
  // Whether the edges ea (of a) and eb (of b) to s make s the answer.
  auto judge = [](const gcurve_approximation& s, const edge& ea, const edge& eb) {
    if (s.free_pairing) return verdict::found;
    if (!Is<gcurve_approximation_point>(ea) || !Is<gcurve_approximation_point>(eb))
      return verdict::go_on;
    const std::int32_t i = relation_index(ea);
    const std::int32_t j = relation_index(eb);
    // Indices 3 and 4 are neighbours. So are 0 and -1 numerically, but -1 is the last point: on a
    // closed approximation it does adjoin the first, on an open one the two are opposite ends.
    if (i - j == 1 || j - i == 1) {
      const bool ends_of_open = !s.closed && i + j == -1 && (i == 0 || j == 0);
      return ends_of_open ? verdict::none : verdict::found;
    }
    // Neighbours written without a negative index, such as 0 and 4 of a closed five, differ by
    // more than one and are left to pairs, which refuses in this class.
    return s.pairs(i, j) ? verdict::found : verdict::go_on;
  };
  gcurve_approximation* answer = nullptr;
  verdict outcome = verdict::go_on;
  any_edge(*a, [&](edge& ea) {
    auto* s = dynamic_cast<gcurve_approximation*>(ea.other_end(a));
    if (!s || !Is<gcurve_approximation>(s)) return false;
    any_edge(*b, [&](edge& eb) {
      if (eb.other_end(b) != s) return false;
      outcome = judge(*s, ea, eb);
      return outcome != verdict::go_on;
    });
    if (outcome == verdict::found) answer = s;
    return outcome != verdict::go_on;
  });
  return answer;
}
