// The finders of fixed vertices and the planner's compatibility probes.
#include "geometry/symbolic/SymFixedVertexFinder.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymFixedVertex.h"
#include "geometry/symbolic/SymFixedVertexSet.h"
#include "geometry/symbolic/SymLineEquation.h"

namespace {

// The vertex's relations in their incident order, removed ones left out.
template <class F>
void EachRelation(gobject& v, F&& f) {
  const sorted_by_ce_type_gob_list* list = v.incident_edges();
  // A vertex without an incident list counts as having no relations, so the callback does not run.
  if (!list) return;
  list->for_each([&](gobject& o) {
    // The is_edge test must come before the cast, because static_cast does not check the type.
    if (!o.is_removed() && o.is_edge()) f(static_cast<edge&>(o));
  });
}

// Asks the engine whether the relation could be added and does not add it. The callers pass a
// temporary pointer, which lives until the call is over.
bool Probe(const gobject_ptr& relation, constraint_engine& engine) {
  return engine.can_add(relation.Get());
}

bool ProbeDistance(gobject* a, gobject* b, constraint_engine& engine) {
  // The zero is a placeholder value for the question alone. For the sets with an anchored point,
  // the real distance is computed later in make_object.
  return Probe(gobject_ptr(new SymDistance(a, b, SymScalar(0), true)), engine);
}

}  // namespace

fixed_vertex_ptr coordinates_fixed_vertex_finder::find(gobject& v) const {
  fixed_vertex_ptr found;
  bool animated = false;
  // The animation is noted in a flag instead of ending the search, so it rules out the point
  // wherever it stands in the order. Each further coordinates relation replaces the vertex found
  // before it.
  EachRelation(v, [&](edge& e) {
    if (e.kind() == gk_coordinates) found = std::make_unique<coordinates_fixed_vertex>(&v, &e);
    if (e.kind() == gk_animation) animated = true;
  });
  // The conditional expression is not a plain return of a local, so without std::move it would
  // have to copy the pointer.
  return animated ? nullptr : std::move(found);
}

fixed_vertex_ptr direction_fixed_vertex_finder::find(gobject& v) const {
  fixed_vertex_ptr found;
  bool conflict = false;
  EachRelation(v, [&](edge& e) {
    if (e.kind() == gk_direction) found = std::make_unique<direction_fixed_vertex>(&v, &e);
    // These two relations also say something about the line's direction, so a direction beside
    // either of them is refused here and the search goes on to the later finders.
    if (e.kind() == gk_line_equation || e.kind() == gk_vector_difference) conflict = true;
  });
  return conflict ? nullptr : std::move(found);
}

fixed_vertex_ptr line_equation_fixed_vertex_finder::find(gobject& v) const {
  fixed_vertex_ptr found;
  bool conflict = false;
  EachRelation(v, [&](edge& e) {
    if (e.kind() == gk_line_equation) found = std::make_unique<line_equation_fixed_vertex>(&v, &e);
    // Mirrors the refusal in the direction finder, so a line with both a direction and an equation
    // gets neither kind. A vector difference does not block an equation here.
    if (e.kind() == gk_direction) conflict = true;
  });
  return conflict ? nullptr : std::move(found);
}

fixed_vertex_ptr unused_fixed_vertex_finder::find(gobject& v) const {
  bool anchored = false;
  // The walk cannot stop early, but once a relation anchors, the short circuit skips the test for
  // the rest.
  EachRelation(
      v, [&](edge& e) { anchored = anchored || combined_fixed_vertex_finder::AnchorsFrame(e); });
  // The result carries no relation; its presence alone is the message to the planner.
  return anchored ? std::make_unique<unused_fixed_vertex>(&v) : nullptr;
}

bool combined_fixed_vertex_finder::AnchorsFrame(const gobject& relation) {
  // A plain direction falls to the default and does not count as anchoring. A line with a
  // direction and a fixed equation is therefore refused by both of their finders and by the unused
  // one, and find returns null.
  switch (relation.kind()) {
    case gk_vector_difference:
    case gk_coordinates:
    case gk_circle_equation:
    case gk_ellipse_equation:
    case gk_function_equation:
    case gk_parametric_equations: return true;
    case gk_animation: {
      const auto* e = dynamic_cast<const edge*>(&relation);
      const gobject* curve = e ? e->second_end() : nullptr;
      // An animation counts only when its second end is a line or a function; a missing end or
      // another curve does not anchor.
      return curve && (curve->kind() == gk_line || curve->kind() == gk_function);
    }
    case gk_line_equation: {
      const auto* e = dynamic_cast<const SymLineEquation*>(&relation);
      // An equation of another class counts as anchoring, since it cannot be asked whether it is
      // fixed.
      return !e || !e->IsFixed();
    }
    default: return false;
  }
}

// The unused finder must stay last, because AnchorsFrame also accepts coordinates and unfixed line
// equations and would hide a usable anchor. It still catches refused ones: an animated anchored
// point gets null from the first finder and ends up as an unused vertex.
fixed_vertex_ptr combined_fixed_vertex_finder::find(gobject& v) {
  if (fixed_vertex_ptr f = coordinates_.find(v)) return f;
  if (fixed_vertex_ptr f = direction_.find(v)) return f;
  if (fixed_vertex_ptr f = line_equation_.find(v)) return f;
  return unused_.find(v);
}

bool combined_fixed_vertex_finder::two_coordinates_compatible(const fixed_vertex& a,
                                                              const fixed_vertex& b,
                                                              constraint_engine& engine) {
  return ProbeDistance(a.held_vertex(), b.held_vertex(), engine);
}

bool combined_fixed_vertex_finder::coordinates_line_equation_compatible(
    const fixed_vertex& coordinates, const fixed_vertex& line, constraint_engine& engine) {
  return ProbeDistance(coordinates.held_vertex(), line.held_vertex(), engine);
}

bool combined_fixed_vertex_finder::line_equation_direction_compatible(const fixed_vertex& line,
                                                                      const fixed_vertex& direction,
                                                                      constraint_engine& engine) {
  return ProbeDistance(line.held_vertex(), direction.held_vertex(), engine);
}

bool combined_fixed_vertex_finder::two_line_equations_compatible(const fixed_vertex& a,
                                                                 const fixed_vertex& b,
                                                                 constraint_engine& engine) {
  // Two lines are probed with an angle, the kind of relation that the set of two line equations
  // implies between them.
  return Probe(gobject_ptr(new SymAngle(a.held_vertex(), b.held_vertex(),
                                        AngleValue(SymScalar(0), 0), 0, 0)),
               engine);
}

std::unique_ptr<fixed_vertex_set> combined_fixed_vertex_finder::make_set(fixed_vertex_set_kind kind,
                                                                         fixed_vertex_ptr a,
                                                                         fixed_vertex_ptr b,
                                                                         fixed_vertex_ptr c) {
  // The order of the three vertices is passed on unchanged, and the sets rely on it when they
  // address members by index.
  return MakeSymFixedVertexSet(kind, std::move(a), std::move(b), std::move(c));
}
