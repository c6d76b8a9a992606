// The symbolic line from two distance conditions.
#include "geometry/symbolic/SymConstructLDD.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymKnownValues.h"
#include "geometry/symbolic/SymLineParts.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

bool IsPointLike(const gobject& o) {
  return HasShape<gcircle>(o) || HasShape<gpoint>(o);
}

// The numeric centres coincide at the figure's scale: no line through them, no common tangent
// of the circles about them, and the exact formulas would divide by |p2 - p1|² = 0.
bool SameCentre(const gobject& a, const gobject& b) {
  const s_point p = a.position();
  const s_point q = b.position();
  const double dx = q.x.value - p.x.value;
  const double dy = q.y.value - p.y.value;
  const double size = std::max({1.0, std::fabs(p.x.value), std::fabs(p.y.value),
                                std::fabs(q.x.value), std::fabs(q.y.value)});
  return std::hypot(dx, dy) <= 1e-12 * size;
}

double NumericDot(const SymVector& a, const SymVector& b) {
  const s_point u = a.ToNumeric();
  const s_point v = b.ToNumeric();
  return u.x.value * v.x.value + u.y.value * v.y.value;
}

}  // namespace

void SymConstructLDD::compute() {
  if (!ComputeNumeric()) return;
  // Built only when the step derives one: a drag runs every line's step.
  std::optional<SymLine> line;
  if (!formulas() || !ComputeLine(line)) {
    skip();
    return;
  }
  QUIRELLE_ASSERT(line);
  StoreLine(*line);
}

void SymConstructLDD::compute_numbers() {
  if (ExactPartMayReset()) {
    compute();
    after_compute();
    return;
  }
  ComputeNumeric();
}

bool SymConstructLDD::ExactPartMayReset() {
  gobject* k1 = other1();
  gobject* k2 = other2();
  if (!formulas() || !relation1() || !relation2() || !k1 || !k2 || !IsPointLike(*k1) ||
      !IsPointLike(*k2) || !context() || !TargetRecord())
    return true;
  if (!SymBasicGeomObj::ForObject(k1) || !SymBasicGeomObj::ForObject(k2)) return true;
  return SameCentre(*k1, *k2);
}

bool SymConstructLDD::ComputeLine(std::optional<SymLine>& out) {
  edge* r1 = relation1();
  edge* r2 = relation2();
  gobject* k1 = other1();
  gobject* k2 = other2();
  if (!r1 || !r2 || !k1 || !k2 || !IsPointLike(*k1) || !IsPointLike(*k2)) return false;
  const SymBasicGeomObj* rec1 = SymBasicGeomObj::ForObject(k1);
  const SymBasicGeomObj* rec2 = SymBasicGeomObj::ForObject(k2);
  SymVariableContext* known = context();
  if (!rec1 || !rec2 || !known) return false;
  const SymPoint p1 = rec1->SymbolicPoint();
  const SymPoint p2 = rec2->SymbolicPoint();

  SymKnownValues values(*known);
  SymScalar s(0);
  SymScalar v(0);
  const bool sKnown = values.FindKnownDistance(k1, k2, s);
  const bool vKnown = values.FindOrRecordKnownValue(k1, k2, v);
  bool useDirection = vKnown;
  if (vKnown) {
    SymPoint scratch;
    if (known->FindKnownCoordinates(k1, scratch))
      useDirection = !known->FindKnownCoordinates(k2, scratch);
  }

  const bool incidence1 = Is<gincidence>(r1);
  const bool incidence2 = Is<gincidence>(r2);
  if (incidence1 && incidence2) {
    if (!useDirection && SameCentre(*k1, *k2)) return false;
    out = LineThroughTwoPoints(p1, p2, s, sKnown, v, useDirection);
    if (known->FindIntersectionPoint(k1, k2)) {
      SymLine joining;
      if (known->IntersectionLineOf(k1, k2, joining))
        out = NumericDot(joining.Normal(), out->Normal()) > 0 ? joining : joining.Negated();
    }
    return true;
  }
  const bool tangency1 = Is<gtangency>(r1);
  const bool tangency2 = Is<gtangency>(r2);
  if ((incidence1 && tangency2) || (tangency1 && incidence2)) {
    SymLine tangent;
    if ((incidence1 && tangency2 && TangentAtPointOfCircle(k1, k2, tangent)) ||
        (tangency1 && incidence2 && TangentAtPointOfCircle(k2, k1, tangent))) {
      out = tangent;
      return true;
    }
  }
  if (SameCentre(*k1, *k2)) return false;
  // Only the common tangent reads the distances: a drag's lines through two points skip them.
  const SymScalar d1 = RelationDistance(*r1, side1());
  const SymScalar d2 = RelationDistance(*r2, side2());
  int status = 0;
  out = formulas()->LineAtDistancesFromTwoPoints(p1, d1, p2, d2, branch(), status);
  return true;
}

SymLine SymConstructLDD::LineThroughTwoPoints(const SymPoint& p1, const SymPoint& p2,
                                              const SymScalar& s, bool sKnown, const SymScalar& v,
                                              bool useDirection) {
  SymBasicGeomObj* own = TargetRecord();
  if (useDirection || !own || !context()->KeepsThisPass())
    return formulas()->LineThroughTwoPoints(p1, p2, branch(), s, sKnown, v, useDirection);
  const SymLineParts::Inputs inputs = SymLineParts::Of(p1, p2, branch(), s, sKnown);
  SymVector normal;
  SymScalar offset;
  if (!own->LineParts().Take(inputs, normal, offset)) {
    normal = formulas()->NormalThroughTwoPoints(p1, p2, branch(), s, sKnown, v, false);
    offset = formulas()->OffsetThrough(normal, p1);
    own->LineParts().Keep(inputs, normal, offset);
  }
  // The record still holds the last run's line: its offset's name serves again.
  return formulas()->LineWithNamedOffsetAgain(normal, offset, own->Parameter(2),
                                              own->LineOffsetName());
}

bool SymConstructLDD::TangentAtPointOfCircle(gobject* a, gobject* b, SymLine& out) {
  const gobject_ptr t = target();
  SymVariableContext* known = context();
  if (!a || !b || !t || !known || !HasShape<gcircle>(b)) return false;
  if (!SymVariableContext::FindRelation(t.Get(), b, gk_tangency) ||
      !SymVariableContext::FindRelation(a, b, gk_incidence))
    return false;
  const SymBasicGeomObj* ra = SymBasicGeomObj::ForObject(a);
  const SymBasicGeomObj* rb = SymBasicGeomObj::ForObject(b);
  if (!ra || !rb) return false;
  const SymPoint p = ra->SymbolicPoint();
  // A circle of given radius has no centre object: its exact centre and numeric centre serve.
  auto* about = dynamic_cast<gcircle*>(b);
  gobject* centre = about ? about->centre.Get() : nullptr;
  SymVector u;
  SymScalar v;
  SymKnownValues values(*known);
  if (centre && values.FindOrRecordKnownValue(centre, a, v))
    u = SymVector(std::make_unique<SymPolarVector>(SymScalar(1), v));
  else
    u = p - rb->SymbolicPoint();
  SymScalar c = DotProduct(u.Negated(), p);
  const s_point o = centre ? centre->position() : b->position();
  if (signed_distance(o, t->as_line()) > ZQReal(0)) {
    u = u.Negated();
    c = -c;
  }
  out = SymLine(u, c);
  return true;
}
