// The facade's measurements of enclosed figures: exact perimeters, arc lengths and areas of
// circles, conics, polygons, n-gons and arcs, and their numeric read-outs.
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGCurvilinearPolygon.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The value as measured, before it is made private.
SymScalar AreasPerimeterOf(gobject* o, bool& found) {
  // Set before the tries and withdrawn only at the end, so every early return counts as found. A
  // null object fails both casts and ends as 0 with found false.
  found = true;
  if (o && o->kind() == gk_circle)
    if (const SymBasicGeomObj* r = SymBasicGeomObj::ForObject(o)) return r->SymbolicCircumference();
  if (const auto* p = dynamic_cast<const SymGCurvilinearPolygon*>(o)) return p->SymbolicPerimeter();
  if (const auto* n = dynamic_cast<const SymGNgon*>(o)) return n->Perimeter();
  found = false;
  return SymScalar(0);
}

// The area may come out with either sign, as both callers take its absolute value. A circle or
// conic without a record falls through to the later tries.
SymScalar AreasAreaOf(gobject* o, bool& found) {
  found = true;
  if (o && o->kind() == gk_circle)
    if (const SymBasicGeomObj* r = SymBasicGeomObj::ForObject(o)) return r->SymbolicArea();
  if (const auto* p = dynamic_cast<const SymGCurvilinearPolygon*>(o)) return p->SymbolicArea();
  if (o && o->kind() == gk_central_conic)
    if (const SymGBasicEllipse* e = SymGBasicEllipse::ForObject(o)) return e->GetEllipse().Area();
  if (const auto* n = dynamic_cast<const SymGNgon*>(o)) return n->Area();
  found = false;
  return SymScalar(0);
}

SymScalar AreasArcLengthOf(gobject* o, bool& found) {
  const auto* a = dynamic_cast<const SymGCurveApproximation*>(o);
  // An approximation that is not exact is treated like an object of another kind: not found,
  // length 0.
  found = a && a->IsExact();
  return found ? a->PerimeterRun(0, -1) : SymScalar(0);
}

ZQReal AreasCurrent(SymScalar value) {
  // Brings the number up to date with the figure before it is read.
  value.Reevaluate();
  return value.Value();
}

}  // namespace

SymScalar SymMeasurements::symbolic_perimeter(gobject* o) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  bool found = false;
  SymScalar result = AreasPerimeterOf(o, found);
  // The 0 that stands for an unsupported object must not bind the frame; only a measured value
  // does.
  if (found) bind_frame(result);
  return finish(result);
}

SymScalar SymMeasurements::symbolic_area(gobject* o) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  bool found = false;
  SymScalar result = AreasAreaOf(o, found);
  // The frame is bound on the signed area, and the absolute value is wrapped around it afterwards:
  // an area of -6 binds as -6 and is returned as 6.
  if (found) bind_frame(result);
  return finish(abs(result));
}

SymScalar SymMeasurements::symbolic_arc_length(gobject* o) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  bool found = false;
  SymScalar result = AreasArcLengthOf(o, found);
  if (found) bind_frame(result);
  return finish(result);
}

ZQReal SymMeasurements::numeric_perimeter(gobject* o) {
  // Needed here too, unlike in numeric_distance: the number is read from the exact formula, not
  // from the numeric objects.
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  // Filled but not consulted: no frame is bound for a read-out, and the fallback 0 is already the
  // answer.
  bool found = false;
  return AreasCurrent(AreasPerimeterOf(o, found));
}

ZQReal SymMeasurements::numeric_area(gobject* o) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  bool found = false;
  return AreasCurrent(abs(AreasAreaOf(o, found)));
}

ZQReal SymMeasurements::numeric_arc_length(gobject* o) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  bool found = false;
  return AreasCurrent(AreasArcLengthOf(o, found));
}
