// The steps that place an ellipse of which only the centre, or only a vertex, is given.
#include "geometry/symbolic/SymConstructEllipseC.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

double EllipseCApart(const s_point& p, const s_point& q) {
  return std::hypot(p.x.value - q.x.value, p.y.value - q.y.value);
}

// The exact point of the object at the step's one relation.
const SymBasicGeomObj* EllipseCGiven(const construction& step, const edge& relation) {
  return SymBasicGeomObj::ForObject(relation.other_end(step.target().Get()));
}

// Numeric step first; a placed target takes the exact ellipse, a failed symbolic part resets.
template <class Step>
void EllipseCCompute(Step& step, bool numeric_placed) {
  if (!numeric_placed) return;
  const gobject_ptr t = step.target();
  SymGBasicEllipse* own = SymGBasicEllipse::ForObject(t.Get());
  SymEllipse e(nullptr);
  if (!own || step.ComputeSymbolic(e) != 0) {
    step.skip();
    return;
  }
  own->SetEllipse(e);
}

}  // namespace

int SymConstructEllipseC::ComputeSymbolic(SymEllipse& out) {
  SymVariableContext* names = context();
  const SymBasicGeomObj* given = EllipseCGiven(*this, relation(0));
  if (!names || !given) return 1;
  const s_ellipse& moved = current();
  const SymPoint p = given->SymbolicPoint();
  const SymPoint v = names->NewPointSymbols(moved.p1);
  const SymScalar b = names->NewDistanceSymbol(ZQReal(EllipseCApart(moved.p2, point(0))));
  out = SymEllipse(formulas(), p, v, pow(b, SymScalar(2)), SymCanonicalConic::Ellipse);
  return 0;
}

void SymConstructEllipseC::compute() {
  EllipseCCompute(*this, ComputeNumeric());
}

int SymConstructEllipseAx::ComputeSymbolic(SymEllipse& out) {
  SymVariableContext* names = context();
  const SymBasicGeomObj* given = EllipseCGiven(*this, relation(0));
  if (!names || !given) return 1;
  const s_ellipse& moved = current();
  const SymPoint p = given->SymbolicPoint();
  const SymPoint c = names->NewPointSymbols(moved.p0);
  if (axis_selector()) {
    const SymScalar b = names->NewDistanceSymbol(ZQReal(EllipseCApart(moved.p2, moved.p0)));
    out = SymEllipse(formulas(), c, p, pow(b, SymScalar(2)), SymCanonicalConic::Ellipse);
    return 0;
  }
  // P ends the second axis: the first-axis vertex stands a fresh length a from the centre,
  // across CP on the moved ellipse's side, and the second semi-axis is |CP|.
  const SymVector across = (p - c).Perpendicular();
  const s_point n = across.ToNumeric();
  const int side = (n.x.value * (moved.p1.x.value - moved.p0.x.value) +
                    n.y.value * (moved.p1.y.value - moved.p0.y.value)) < 0
                       ? -1
                       : 1;
  const SymScalar a = names->NewDistanceSymbol(ZQReal(EllipseCApart(moved.p1, moved.p0)));
  SymVector unit = across;
  unit.Representation().Normalize();
  const SymVector v = c + (SymScalar(side) * a) * unit;
  out = SymEllipse(formulas(), c, SymPoint(v.GetX(), v.GetY()), (p - c).LengthSquared(),
                   SymCanonicalConic::Ellipse);
  return 0;
}

void SymConstructEllipseAx::compute() {
  EllipseCCompute(*this, ComputeNumeric());
}
