// The figure facade's adds of definition objects (midpoints, bisectors, proportional points,
// curve tangents) and of polygons.
#include <vector>

#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGAngleBisector.h"
#include "geometry/symbolic/SymGCurveTangent.h"
#include "geometry/symbolic/SymGCurvilinearPolygon.h"
#include "geometry/symbolic/SymGMidpoint.h"
#include "geometry/symbolic/SymGPerpendicularBisector.h"
#include "geometry/symbolic/SymGProportionalpoint.h"

// Creates definition objects and polygons over objects of the figure and hands them to it. The
// adds share one path: bad arguments are turned away with an empty pointer, the new object goes
// straight into a gobject_ptr, and it is then added, after leave_trial where the method calls that
// itself. The polygon adds also gather their sides first, from a given list or from the flagged
// objects, and give up before touching the figure if no polygon results. can_build_polygon runs
// the same gathering on a polygon that is never added.
gobject_ptr SymFigureEngine::add_midpoint(gobject* first, gobject* second, gobject* midpoint) {
  if (!first || !second || !midpoint || first == second || midpoint == first || midpoint == second)
    return gobject_ptr();
  gobject_ptr o(new SymGMidpoint(formula_.get(), first, second, midpoint));
  leave_trial();
  return add_object(o.Get(), false) ? o : gobject_ptr();
}

gobject_ptr SymFigureEngine::add_angle_bisector(gobject* first, gobject* second, gobject* line,
                                                std::int32_t first_sign, std::int32_t second_sign) {
  // Only the two inputs are checked. A null line gets through here and reaches the constructor as
  // it is, as do both signs.
  if (!first || !second || first == second) return gobject_ptr();
  gobject_ptr o(
      new SymGAngleBisector(formula_.get(), first, second, line, first_sign, second_sign));
  leave_trial();
  return add_object(o.Get(), false) ? o : gobject_ptr();
}

gobject_ptr SymFigureEngine::add_perpendicular_bisector(gobject* first, gobject* second,
                                                        gobject* line) {
  if (!first || !second || first == second) return gobject_ptr();
  gobject_ptr o(new SymGPerpendicularBisector(formula_.get(), first, second, line));
  leave_trial();
  return add_object(o.Get(), false) ? o : gobject_ptr();
}

// Any three non-null objects are accepted. The result of insert_object is not looked at, so past
// the null check the caller gets the relation back.
gobject_ptr SymFigureEngine::add_curve_tangent(gobject* curve, gobject* point, gobject* tangent) {
  if (!curve || !point || !tangent) return gobject_ptr();
  gobject_ptr o(new SymGCurveTangent(formula_.get(), curve, point, tangent));
  leave_trial();
  insert_object(o.Get(), false);
  return o;
}

gobject_ptr SymFigureEngine::add_proportional_point(gobject* point, gobject* first, gobject* second,
                                                    SymScalar ratio) {
  if (!point || !first || !second || point == first || point == second || first == second)
    return gobject_ptr();
  rebind_if_needed();
  // The range 0 to 1 is set before the relation is built, because the constructor takes both the
  // expression and its value as they are at that moment.
  ratio.SetVariableRange(ZQReal(0), ZQReal(1));
  gobject_ptr relation(
      new SymGProportionalpoint(formula_.get(), first, second, point, ratio, ratio.Value()));
  return insert_valued_relation(relation, true, false);
}

// Joins each accepted point to the one accepted before it, then closes back to the first. For A,
// B, B, C the sides are AB, BC and CA, so made is 3; for A, B they are AB and BA, so made is 2 and
// nothing is added. The first entry is tested only for null, so the list has to start with a
// point.
gobject_ptr SymFigureEngine::add_polygon(const std::vector<gobject*>& objects) {
  if (objects.empty() || !objects.front()) return gobject_ptr();
  auto* polygon = new SymGCurvilinearPolygon(formula_.get());
  gobject_ptr held(polygon);
  gobject* first = objects.front();
  gobject* previous = first;
  std::int32_t made = 0;
  for (std::size_t i = 1; i < objects.size(); ++i) {
    gobject* o = objects[i];
    // A skipped entry leaves previous alone, so its neighbours are joined directly: A, null, B
    // still gives AB. Only a repeat of the last accepted point is dropped; a point met again later
    // is used again.
    if (!o || o->kind() != gk_point || o == previous) continue;
    polygon->sides.append(polygon->make_side(previous, o).Get());
    previous = o;
    ++made;
  }
  // A list that already ends on its first point, such as A, B, C, A, got its closing side in the
  // loop. Another would join the point to itself.
  if (previous != first) {
    polygon->sides.append(polygon->make_side(previous, first).Get());
    ++made;
  }
  // Two sides or fewer enclose nothing.
  if (made <= 2) return gobject_ptr();
  leave_trial();
  return add_object(polygon, false) ? held : gobject_ptr();
}

namespace {

// Appends in the order of the figure's object list without clearing flagged first, so callers pass
// an empty list.
void DefinitionsCollectFlagged(const gob_list& objects, gob_list& flagged) {
  objects.for_each([&flagged](gobject& o) {
    if (!o.is_removed() && o.is_flagged()) flagged.append(&o);
  });
}

}  // namespace

gobject_ptr SymFigureEngine::add_polygon_from_flagged(bool allow_closing) {
  auto* polygon = new SymGCurvilinearPolygon(formula_.get());
  gobject_ptr held(polygon);
  gob_list flagged;
  DefinitionsCollectFlagged(objects(), flagged);
  // Flagged sides take precedence, and the points are tried only when the sides give no polygon.
  // allow_closing affects the first attempt alone.
  if (!polygon->build_from_sides(flagged, true, allow_closing) &&
      !polygon->build_from_points(flagged, true))
    return gobject_ptr();
  leave_trial();
  return add_object(polygon, false) ? held : gobject_ptr();
}

// The least number of sides that add_polygon asks for is not applied here: the polygon goes in
// with none.
gobject_ptr SymFigureEngine::add_empty_polygon() {
  gobject_ptr polygon(new SymGCurvilinearPolygon(formula_.get()));
  leave_trial();
  return add_object(polygon.Get(), false) ? polygon : gobject_ptr();
}

// The sides attempt here allows closing, so the answer matches add_polygon_from_flagged(true). A
// call there with false can still fail after a yes from here.
bool SymFigureEngine::can_build_polygon() {
  const gobject_ptr trial(new SymGCurvilinearPolygon(formula_.get()));
  auto& polygon = static_cast<SymGCurvilinearPolygon&>(*trial);
  gob_list flagged;
  DefinitionsCollectFlagged(objects(), flagged);
  return polygon.build_from_sides(flagged, false, true) ||
         polygon.build_from_points(flagged, false);
}
