// Fixed vertices' frames: the frame angle of an anchored direction or line and the translation
// of an anchored point.
#include "geometry/symbolic/SymFixedVertex.h"

#include <memory>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVectorDifference.h"

namespace {

// Only the sign of this product matters to its callers. It tells whether two exact vectors point
// to the same side, tested on their numeric values because an exact expression has no sign to read
// off.
double NumericDot(const SymVector& a, const SymVector& b) {
  return dot(a.ToNumeric(), b.ToNumeric()).value;
}

// Takes the vector by value, so a temporary difference can be handed to the context and returned
// in one expression.
SymVector Introduced(SymVariableContext& context, SymVector v) {
  context.IntroduceVectorVariables(v, 0);
  return v;
}

}  // namespace

// Direction and line vertices keep this zero answer, since neither fixes a translation alone. For
// anchored lines the sets get it from intersection_translation or OneLineFrame.
SymVector SymFixedVertex::translation_under(SymVariableContext&, const SymTransform&) {
  return SymVector();
}

SymVector SymFixedVertex::translation(SymVariableContext&) {
  return SymVector();
}

s_vector SymFixedVertex::numeric_translation_under(const transform&) {
  return s_vector(0, 0);
}

s_vector SymFixedVertex::numeric_translation(SymVariableContext&) {
  return s_vector(0, 0);
}

// An anchored point keeps this zero, because one point does not say how far the figure is turned.
SymScalar SymFixedVertex::frame_angle() {
  return SymScalar(0);
}

SymLine SymFixedVertex::symbolic_line() const {
  const SymBasicGeomObj* part = SymBasicGeomObj::ForObject(held_vertex());
  return part ? part->SymbolicLine() : SymLine();
}

SymPoint SymFixedVertex::symbolic_point() const {
  const SymBasicGeomObj* part = SymBasicGeomObj::ForObject(held_vertex());
  return part ? part->SymbolicPoint() : SymPoint();
}

SymLine SymFixedVertex::prescribed_line() const {
  const auto* e = dynamic_cast<const SymLineEquation*>(relation());
  if (!e) return SymLine();
  // An equation leaves the sense of its normal open, so the vertex's numeric normal settles it, or
  // (1, 0) when no vertex is held. Signed distances and line angles taken from the result depend
  // on that choice.
  return e->OrientedLine(held_vertex() ? held_vertex()->as_line().normal : s_vector(1, 0));
}

SymVector SymFixedVertex::prescribed_direction() const {
  if (const auto* d = dynamic_cast<const SymDirection*>(relation())) {
    if (d->slope_mode()) {
      // A slope gives a direction only up to a half turn, so the numeric direction picks the
      // sense. With slope 2 and numeric direction (-1, -2), v is (1, 2), the product is -5 and the
      // result is (-1, -2).
      const SymVector v(SymScalar(1), d->Value(), false);
      return dot(v.ToNumeric(), d->direction()).value < 0 ? v.Negated() : v;
    }
    SymScalar angle = d->Value();
    if (d->reversed) angle = angle + Pi();
    return SymVector(std::make_unique<SymPolarVector>(SymScalar(1), angle));
  }
  if (const auto* v = dynamic_cast<const SymVectorDifference*>(relation())) return v->Difference();
  return SymVector();
}

SymScalar SymFixedVertex::prescribed_direction_angle() const {
  return DirectionAngle(prescribed_direction());
}

SymScalar SymFixedVertex::rotation_between_coordinates(const SymFixedVertex& other) const {
  const auto* a = dynamic_cast<const coordinates_fixed_vertex*>(this);
  const auto* b = dynamic_cast<const coordinates_fixed_vertex*>(&other);
  // A pair that is not two anchored points gives no turn.
  if (!a || !b) return SymScalar(0);
  const SymVector prescribed = b->prescribed_coordinates() - a->prescribed_coordinates();
  const SymVector figure = b->symbolic_point() - a->symbolic_point();
  // Only the directions of the two segments count here. If the prescribed one runs along (0, 2)
  // and the figure's along (3, 0), the turn is pi/2; the differing lengths are left to the
  // distance relation that SymTwoCoordinatesSet makes.
  return DirectionAngle(prescribed) - DirectionAngle(figure);
}

SymVector SymFixedVertex::intersection_translation(SymVariableContext& context,
                                                   const SymFixedVertex& other,
                                                   const SymTransform& r) const {
  SymFormula formulas(&context);
  int status = 0;
  SymPoint p;
  // A meeting point the context already holds is preferred; the lines are intersected only when it
  // has none.
  if (!context.IntersectionPointOf(held_vertex(), other.held_vertex(), p))
    p = formulas.IntersectLines(symbolic_line(), other.symbolic_line(), status);
  const auto* e1 = dynamic_cast<const SymLineEquation*>(relation());
  const auto* e2 = dynamic_cast<const SymLineEquation*>(other.relation());
  SymPoint q;
  // When both equations are fixed, q stays at the origin and no intersection is computed.
  if (!(e1 && e2 && e1->IsFixed() && e2->IsFixed()))
    q = formulas.IntersectLines(prescribed_line(), other.prescribed_line(), status);
  context.IntroduceVectorVariables(q, 0);
  context.IntroduceVectorVariables(p, 0);
  // The frame turns first and moves second, so r(p) + t = q gives t = q - r(p). With a half turn,
  // p = (1, 0) goes to (-1, 0), and for q = (3, 3) the translation is (4, 3).
  return Introduced(context, q - SymTransform::Apply(r, p));
}

// ---- Anchored points.

SymPoint coordinates_fixed_vertex::prescribed_coordinates() const {
  const auto* c = dynamic_cast<const SymCoordinates*>(relation());
  if (!c) return SymPoint();
  const SymVector& v = c->Coordinates();
  return SymPoint(v.GetX(), v.GetY());
}

// Solves r(p) + t = q for the anchored point, where p is its figure position and q its prescribed
// one. The caller must pass the same rotation that the frame will use, or the point misses its
// place.
SymVector coordinates_fixed_vertex::translation_under(SymVariableContext& context,
                                                      const SymTransform& r) {
  SymPoint p = symbolic_point();
  context.IntroduceVectorVariables(p, 0);
  return Introduced(context, prescribed_coordinates() - SymTransform::Apply(r, p));
}

SymVector coordinates_fixed_vertex::translation(SymVariableContext& context) {
  SymScalar angle;
  // Without a fixed angle the figure is not turned and the plain difference is enough: prescribed
  // (5, 1) and figure (2, 3) give (3, -2).
  if (!context.FixedAngle(angle)) return prescribed_coordinates() - symbolic_point();
  SymTransform r = SymTransform::Rotation(angle);
  context.IntroduceMatrixVariables(r);
  return translation_under(context, r);
}

s_vector coordinates_fixed_vertex::numeric_translation_under(const transform& t) {
  // The numeric variant starts from the solver's current position, not from the symbolic point,
  // and falls back to the origin when no vertex is held.
  const s_point pos = held_vertex() ? held_vertex()->position() : s_point(0, 0);
  return prescribed_coordinates().ToNumeric() - t.apply(pos);
}

s_vector coordinates_fixed_vertex::numeric_translation(SymVariableContext& context) {
  SymScalar angle;
  // Branches on the same FixedAngle question as translation, so the numeric and exact results
  // follow the same case.
  if (!context.FixedAngle(angle)) {
    const s_point pos = held_vertex() ? held_vertex()->position() : s_point(0, 0);
    return prescribed_coordinates().ToNumeric() - pos;
  }
  return numeric_translation_under(transform::rotation(angle.Value()));
}

// ---- Anchored directions and lines.

SymScalar direction_fixed_vertex::frame_angle() {
  const SymVector u = symbolic_line().Normal().UnitPerpendicular();
  SymVector v = prescribed_direction();
  const auto* d = dynamic_cast<const SymDirection*>(relation());
  // The half turn added below is right for a direction with a sense, but a slope has none.
  // Flipping v when it agrees with u cancels that half turn: for u = (1, 0) and slope 0, v becomes
  // (-1, 0) and pi - 0 + pi is a whole turn, so the figure stays put.
  if (d && d->slope_mode() && NumericDot(u, v) > 0) v = v.Negated();
  return DirectionAngle(v) - DirectionAngle(u) + Pi();
}

SymScalar line_equation_fixed_vertex::frame_angle() {
  const SymVector u = symbolic_line().Normal().UnitPerpendicular();
  const SymVector w = prescribed_line().Normal().UnitPerpendicular();
  SymScalar angle = DirectionAngle(w) - DirectionAngle(u);
  // A line looks the same after a half turn, so the smaller turn is taken. With u at 0 and w at
  // 170 degrees the product is negative, and 170 + 180 = 350 amounts to -10 degrees.
  if (NumericDot(u, w) < 0) angle = angle + Pi();
  return angle;
}
