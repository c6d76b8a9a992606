// The facade's measurements of a figure: exact distances, angles, directions, slopes,
// coordinates and radii from the symbolic records, and their numeric read-outs.
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/angle_constraint_engine.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/EitherOrRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/DetachedExpression.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/fixed_vertex_set.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/AngleTurns.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymKnownValues.h"
#include "geometry/symbolic/SymRememberedMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVector.h"

namespace {

constexpr double kPi = 3.141592653589793;

bool IsCircle(const gobject* o) {
  return InFamily(o, graph_family::round);
}

bool IsMeasuredLineLike(const gobject* o) {
  return InFamily(o, graph_family::straight);
}

// The order a distance takes its two objects in, so that each pair is measured one way: plain
// conics, circles (the plain one before the one about a point), points, then straight objects;
// objects of other kinds come last, in no order.
constexpr gobject_kind kDistanceOrder[] = {gk_ellipse, gk_basic_circle, gk_circle, gk_point,
                                           gk_line,    gk_segment,      gk_vector};

int DistanceRank(const gobject* o) {
  int rank = 0;
  for (const gobject_kind k : kDistanceOrder) {
    if (o->kind() == k) return rank;
    ++rank;
  }
  return rank;
}

const SymBasicGeomObj* MeasuredRecordOf(gobject* o) {
  return o ? SymBasicGeomObj::ForObject(o) : nullptr;
}

SymPoint PointOf(gobject* o) {
  const SymBasicGeomObj* r = MeasuredRecordOf(o);
  return r ? r->SymbolicPoint() : SymPoint();
}

SymLine LineOf(gobject* o) {
  const SymBasicGeomObj* r = MeasuredRecordOf(o);
  return r ? r->SymbolicLine() : SymLine();
}

// The direction of the line a x + b y + c = 0 that its normal (a, b) is turned from: (b, -a).
SymVector AlongLine(const SymLine& line) {
  return SymVector(line.B(), -line.A(), false);
}

// The arc tangents that mark an angle read off coordinates rather than from known lengths.
bool HasArcTangent(const SymScalar& angle) {
  if (!angle.Node()) return false;
  OrderedSymScalarList parts;
  angle.CollectPolyVariables(parts);
  for (std::int32_t i = 0; i < parts.Count(); ++i) {
    const SymScalar part = parts.ItemAt(i);
    if (!part.Node()) continue;
    const std::int32_t code = part.Node()->TypeCode();
    if (code == CodeOf(NodeKind::ATan2) || code == CodeOf(NodeKind::ATan)) return true;
  }
  return false;
}

// The cosine of the angle the side choices pick between two lines, from their normals (or two
// vectors, from their directions): negated for alike sides, which pick the supplement. Its
// arccos holds wherever the figure moves, where a sense and a half turn read off the numbers
// would be fixed where the angle was first measured and go wrong once a side swings past the
// other.
SymScalar ArmsCosine(const SymVector& u, const SymVector& v, int sa, int sb) {
  const SymScalar cosine = DotProduct(u, v) / sqrt(u.LengthSquared() * v.LengthSquared());
  return sa * sb > 0 ? -cosine : cosine;
}

// Arms this near to parallel keep the oriented arc tangent: arccos has lost its digits there,
// and parallel lines keep the 0 or pi that the numeric measure gives them.
constexpr double kNearlyParallel = 1 - 1e-8;

}  // namespace

SymMeasurements::SymMeasurements(figure_engine& engine, SymVariableContext& context,
                                 SymRememberedMeasurements* remembered)
    : engine_(engine), context_(context), remembered_(remembered) {}

bool SymMeasurements::frame_may_bind(gobject* a, gobject* b, bool for_angle) const {
  // Numbers a numeric stand-in wrote do not move with the frame: binding it would move only the
  // exact objects beside them.
  for (gobject* o : {a, b}) {
    const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(o);
    if (record && record->HoldsNumericStandIn()) return false;
  }
  if (context_.IsFixedObject(a, b)) return false;
  const fixed_vertex_set* set = engine_.current_fixed_set();
  for (gobject* o : {a, b}) {
    const auto* v = dynamic_cast<const vertex*>(o);
    if (!v) continue;
    const bool carries = v->has_equation_edge() || (for_angle && v->has_direction_edge());
    if (carries && !(set && set->holds(o))) return false;
  }
  return true;
}

void SymMeasurements::bind_frame(const SymScalar& result) {
  context_.SetFixedFrame(result);
}

namespace {

// The result must not share the figure's tree: it may go to a background evaluation.
SymScalar Finished(const SymScalar& result, DetachedExpression::VariablePairs* variables) {
  std::optional<DetachedExpression> own = variables ? DetachedExpression::Detach(result, *variables)
                                                    : DetachedExpression::Detach(result);
  if (!own) return SymScalar(new RVError());
  try {
    return std::move(*own).ReleaseScalar().NormalizeAndEvaluateIVs();
  } catch (const AlgebraException&) {
    // A chain of definitions deeper than the normalising walk follows.
    return SymScalar(new RVError());
  }
}

}  // namespace

SymScalar SymMeasurements::finish(const SymScalar& result) {
  if (!remembered_) return Finished(result, nullptr);
  return remembered_->Take(result,
                           [](const SymScalar& given, DetachedExpression::VariablePairs& pairs) {
                             return Finished(given, &pairs);
                           });
}

SymScalar SymMeasurements::symbolic_distance(gobject* a, gobject* b) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  if (!a || !b) return SymScalar();
  if (DistanceRank(b) < DistanceRank(a)) return symbolic_distance(b, a);
  const bool bind = frame_may_bind(a, b, false);
  SymKnownValues known(context_);
  SymScalar result;
  if (known.FindKnownDistance(a, b, result)) {
    // A known value reaches a circle's centre (a point on the circle is known at the radius);
    // the circle's own distance, as the numeric one, is measured to its line.
    if (IsCircle(a) && Is<gpoint>(b)) {
      if (const SymBasicGeomObj* circle = MeasuredRecordOf(a))
        result = result - circle->SymbolicRadius();
    }
    if (bind) bind_frame(result);
    if (Is<gpoint>(a) && IsMeasuredLineLike(b)) {
      result.Reevaluate();
      if (result.Value() < ZQReal(0)) result = -result;
    }
    return finish(result);
  }
  if (IsCircle(a) && Is<gpoint>(b)) {
    const SymBasicGeomObj* circle = MeasuredRecordOf(a);
    if (circle) {
      result =
          Distance(PointOf(b), circle->SymbolicCircle().CenterPoint()) - circle->SymbolicRadius();
      if (bind) bind_frame(result);
    }
  } else if (Is<gpoint>(a) && Is<gpoint>(b)) {
    const SymPoint pa = PointOf(a), pb = PointOf(b);
    const SymVector chord = pb - pa;
    SymScalar phi;
    if (known.FindOrRecordKnownValue(a, b, phi)) {
      // Along a known direction the projection is often far shorter than the root of squares.
      const SymVector u(std::make_unique<SymPolarVector>(SymScalar(1), phi));
      const SymScalar along = abs(DotProduct(u, chord));
      const SymScalar length = chord.Length();
      result = SymScalar(new EitherOrRValue(along, length));
    } else {
      result = Distance(pa, pb);
    }
    if (bind) bind_frame(result);
  } else if (Is<gpoint>(a) && IsMeasuredLineLike(b)) {
    result = SignedDistance(PointOf(a), LineOf(b));
    if (bind) bind_frame(result);
    result.Reevaluate();
    result = abs(result);
  }
  return finish(result);
}

ZQReal SymMeasurements::numeric_distance(gobject* a, gobject* b) {
  context_.ClearFrameBindings();
  if (!a || !b) return ZQReal(0);
  if (DistanceRank(b) < DistanceRank(a)) return numeric_distance(b, a);
  if (IsCircle(a) && Is<gpoint>(b)) return distance(b->position(), a->position()) - a->radius();
  if (Is<gpoint>(a) && Is<gpoint>(b)) return distance(a->position(), b->position());
  if (Is<gpoint>(a) && IsMeasuredLineLike(b))
    return abs(signed_distance(a->position(), b->as_line()));
  return ZQReal(0);
}

SymScalar SymMeasurements::orient_angle(const SymScalar& angle, gobject* a, gobject* b, int sa,
                                        int sb) const {
  const gline* la = as_gline(a);
  const gline* lb = as_gline(b);
  if (!la || !lb) return angle;
  int half_turn = 0, sense = 1;
  angle_orientation(*la, *lb, sa, sb, 0, half_turn, sense);
  SymScalar out = angle;
  if (!sense) out = -out;
  if (half_turn) out = out + Pi();
  return out;
}

ZQReal SymMeasurements::orient_angle_numeric(const ZQReal& angle, gobject* a, gobject* b, int sa,
                                             int sb) const {
  const gline* la = as_gline(a);
  const gline* lb = as_gline(b);
  if (!la || !lb) return angle;
  int half_turn = 0, sense = 1;
  angle_orientation(*la, *lb, sa, sb, 0, half_turn, sense);
  ZQReal out = angle;
  if (!sense) out = -out;
  if (half_turn) out = out + ZQReal(kPi);
  return out;
}

SymScalar SymMeasurements::symbolic_angle(gobject* a, gobject* b, int sa, int sb, bool in_degrees) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  if (!IsMeasuredLineLike(a) || !IsMeasuredLineLike(b)) return SymScalar();
  const SymBasicGeomObj* ra = MeasuredRecordOf(a);
  const SymBasicGeomObj* rb = MeasuredRecordOf(b);
  if (!ra || !rb) return SymScalar();
  // Angle chasing first: where the figure's angles and directions fix it, the angle holds
  // only their values and needs no frame.
  {
    SymScalar chased;
    bool found = false;
    {
      angle_constraint_engine angles(context_);
      angles.build(engine_);
      found = angles.angle_between(a, b, chased);
    }
    if (found) {
      SymScalar angle = ReduceToOneTurn(chased);
      angle.Reevaluate();
      angle = ReduceToHalfTurn(orient_angle(angle, a, b, sa, sb));
      if (in_degrees) angle = RadiansToDegrees(angle);
      return finish(angle);
    }
  }
  // Otherwise the angle is read off the exact lines, or from known sides where those give it
  // without the coordinates.
  const bool bind = frame_may_bind(a, b, true);
  const bool vectors = Is<gvector>(a) && Is<gvector>(b);
  const SymVector u = vectors ? ra->SymbolicDirection() : ra->SymbolicLine().Normal();
  const SymVector v = vectors ? rb->SymbolicDirection() : rb->SymbolicLine().Normal();
  const bool polar = u.Representation().Kind() == SymBaseVector::kPolar &&
                     v.Representation().Kind() == SymBaseVector::kPolar;
  const SymScalar cosine = polar ? SymScalar() : ArmsCosine(u, v, sa, sb);
  const bool oriented =
      polar || !(std::fabs(cosine.Node()->ComputeValue().value) < kNearlyParallel);
  SymScalar angle = oriented ? AngleBetween(u, v) : acos(cosine);
  if (bind) bind_frame(angle);
  angle.Reevaluate();
  if (oriented) angle = ReduceToHalfTurn(orient_angle(angle, a, b, sa, sb));
  if (!polar || HasArcTangent(angle)) {
    // Known sides or a known height give the angle without the coordinates' inverse cosine.
    SymKnownValues known(context_);
    SymScalar found;
    if (known.AngleFromSides(a, b, found) || known.AngleFromHeight(a, b, found) ||
        known.AngleFromHeightEither(a, b, found)) {
      angle = found;
      if (bind) bind_frame(angle);
      angle.Reevaluate();
      angle = ReduceToHalfTurn(orient_angle(angle, a, b, sa, sb));
    }
  }
  if (in_degrees) angle = RadiansToDegrees(angle);
  return finish(angle);
}

ZQReal SymMeasurements::numeric_angle(gobject* a, gobject* b, int sa, int sb, bool in_degrees) {
  context_.ClearFrameBindings();
  if (!a || !b) return ZQReal(0);
  ZQReal angle(0);
  if (Is<gvector>(a) && Is<gvector>(b))
    angle = angle_between(a->direction(), b->direction());
  else
    angle = angle_between(a->as_line(), b->as_line());
  angle = ReduceToHalfTurn(orient_angle_numeric(angle, a, b, sa, sb));
  if (in_degrees) angle = angle * ZQReal(180) * (ZQReal(1) / ZQReal(kPi));
  return angle;
}

SymScalar SymMeasurements::symbolic_direction(gobject* o, bool in_degrees) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  const SymBasicGeomObj* r = MeasuredRecordOf(o);
  if (!r || !IsMeasuredLineLike(o)) return SymScalar();
  SymScalar angle;
  if (!context_.KnownDirectionAngle(o, angle)) angle = DirectionAngle(AlongLine(r->SymbolicLine()));
  if (in_degrees) angle = RadiansToDegrees(angle);
  return finish(angle);
}

SymScalar SymMeasurements::symbolic_slope(gobject* o) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  const SymBasicGeomObj* r = MeasuredRecordOf(o);
  if (!r || !IsMeasuredLineLike(o)) return SymScalar();
  SymScalar slope;
  if (!context_.KnownDirectionSlope(o, slope)) {
    const SymVector v = AlongLine(r->SymbolicLine());
    slope = v.GetY() / v.GetX();
  }
  return finish(slope);
}

ZQReal SymMeasurements::numeric_direction(gobject* o, bool in_degrees) {
  context_.ClearFrameBindings();
  if (!o) return ZQReal(0);
  s_vector v = o->as_line().normal.unit_normal();
  v = s_vector(-v.x, -v.y);
  ZQReal angle = v.angle();
  if (in_degrees) angle = angle * ZQReal(180) * (ZQReal(1) / ZQReal(kPi));
  return angle;
}

void SymMeasurements::symbolic_coordinates(gobject* o, SymScalar& x, SymScalar& y) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  if (Is<gpoint>(o)) {
    const SymPoint p = PointOf(o);
    x = p.GetX();
    y = p.GetY();
  } else if (Is<gvector>(o)) {
    const auto* v = dynamic_cast<const gsegment*>(o);
    if (v) {
      const SymVector d = PointOf(v->end2.Get()) - PointOf(v->end1.Get());
      x = d.GetX();
      y = d.GetY();
    }
  }
  x = finish(x);
  y = finish(y);
}

SymScalar SymMeasurements::symbolic_radius(gobject* circle) {
  engine_.ensure_exact();
  context_.ClearFrameBindings();
  const SymBasicGeomObj* r = MeasuredRecordOf(circle);
  if (!r || !IsCircle(circle)) return SymScalar();
  SymScalar radius = r->SymbolicRadius();
  if (!r->HoldsNumericStandIn()) bind_frame(radius);
  return finish(radius);
}

ZQReal SymMeasurements::numeric_radius(gobject* circle) {
  context_.ClearFrameBindings();
  if (!circle || !IsCircle(circle)) return ZQReal(0);
  return circle->as_circle().radius;
}
