// The facade's equations and parametric forms of objects, exact or with the figure's numbers.
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymLine.h"

namespace {

// Produces equations in X and Y, and parametric forms in t, for lines, segments, circles, conics
// and general curves. object_equation and parametric_form choose by kind and pass to the method
// for that shape, or ask the curve itself. The shape methods take coefficients from the object's
// symbolic side or from its current numbers, build the expression and finish it as a private
// normalised tree. Where exact forms are wanted, ensure_exact runs before any symbolic coefficient
// is read.
SymScalar EquationsReal(const ZQReal& x) {
  return SymScalar(x);
}

// A private tree in its deep normal form, intermediate variables evaluated.
SymScalar EquationsFinished(const SymScalar& e) {
  SymScalar copy = e;
  copy.DeepCopy();
  return copy.NormalizeAndEvaluateIVs();
}

SymScalar EquationsVariable(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(1), false);
}

// The equation is itself a scalar whose node is the equality, so it can go through the same
// finishing step as any other expression.
SymScalar EquationsEqual(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new EqualRValue(left, right, false, false), ZQReal(0));
}

SymScalar EquationsSquare(const SymScalar& e) {
  return e * e;
}

// Null means the object has no symbolic side. Callers test for that and fall back to numbers.
const SymBasicGeomObj* EquationsBasic(gobject* o) {
  return SymBasicGeomObj::ForObject(o);
}

}  // namespace

// The exact line needs both the flag and a symbolic side. Without a symbolic side an exact request
// quietly gets the numeric coefficients, so callers can't take exact as a promise. The numeric
// branch dereferences line, which must not be null.
SymLine SymFigureEngine::equation_line(gobject* line, bool exact) const {
  const SymBasicGeomObj* basic = EquationsBasic(line);
  if (exact && basic) return basic->SymbolicLine();
  const s_line n = line->as_line();
  return SymLine(EquationsReal(n.normal.x), EquationsReal(n.normal.y), EquationsReal(n.c), false);
}

// Falls back to numbers under the same two conditions as equation_line, and likewise needs a
// non-null object.
SymCircle SymFigureEngine::equation_circle(gobject* circle, bool exact) const {
  const SymBasicGeomObj* basic = EquationsBasic(circle);
  if (exact && basic) return basic->SymbolicCircle();
  const s_circle c = circle->as_circle();
  return SymCircle(EquationsReal(c.centre.x), EquationsReal(c.centre.y), EquationsReal(c.radius));
}

// Gives (X - cx)² + (Y - cy)² = r² in normal form. Centre (1, 2) and radius 3 start as (X - 1)² +
// (Y - 2)² = 9. A null circle gives an empty scalar.
SymScalar SymFigureEngine::circle_equation(gobject* circle, bool exact) {
  if (exact) ensure_exact();
  if (!circle) return SymScalar();
  const SymCircle c = equation_circle(circle, exact);
  const SymScalar x = EquationsVariable(L"X"), y = EquationsVariable(L"Y");
  return EquationsFinished(
      EquationsEqual(EquationsSquare(x - c.CenterX()) + EquationsSquare(y - c.CenterY()),
                     EquationsSquare(c.Radius())));
}

SymScalar SymFigureEngine::line_equation(gobject* line, std::int32_t form, bool exact) {
  if (exact) ensure_exact();
  if (!line) return SymScalar();
  // form counts only as zero or not zero, so 1 and 2 ask for the same equation.
  return EquationsFinished(equation_line(line, exact).Equation(form != 0));
}

// There is no numeric variant: the coefficients come from the symbolic ellipse whatever the caller
// of object_equation asked for. An object without that part gives an empty scalar, which
// object_equation reads as failure.
SymScalar SymFigureEngine::conic_equation(gobject* conic) {
  ensure_exact();
  SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic);
  if (!part) return SymScalar();
  const SymEllipse e = part->GetEllipse();
  const SymScalar x = EquationsVariable(L"X"), y = EquationsVariable(L"Y");
  const SymScalar two(2);
  // The mixed and linear coefficients are doubled, as each stands for two equal entries of a
  // symmetric matrix. With A11 = 1, A22 = 4, A33 = -4 and the rest 0, the result is X² + 4Y² - 4 =
  // 0.
  const SymScalar quadratic = (e.A11() * x * x + e.A22() * y * y) + two * e.A12() * x * y;
  const SymScalar linear = (two * e.A13() * x + two * e.A23() * y) + e.A33();
  return EquationsFinished(EquationsEqual(quadratic + linear, SymScalar(0)));
}

// out is written only when the result is true, so a caller's earlier value survives a failure.
bool SymFigureEngine::object_equation(gobject* object, SymScalar& out, std::int32_t form,
                                      bool exact) {
  if (exact) ensure_exact();
  if (!object) return false;
  switch (object->kind()) {
    case gk_ellipse: {
      const SymScalar e = conic_equation(object);
      if (!e.Node()) return false;
      out = e;
      return true;
    }
    case gk_basic_circle:
    case gk_circle: out = circle_equation(object, exact); return true;
    case gk_line:
    case gk_segment:
    case gk_vector: out = line_equation(object, form, exact); return true;
    default: break;
  }
  // Kinds not named in the switch, gk_central_conic among them, must supply their own implicit
  // form. It is written to a local first, so a refusal leaves out alone.
  SymGCurve* curve = SymGCurve::ForObject(object);
  SymScalar e;
  if (!curve || !curve->ImplicitForm(e, exact)) return false;
  // The form came from the curve, so the tree is copied before it is normalised.
  e.CopyTree();
  out = e.NormalizeAndEvaluateIVs();
  return true;
}

// line has to be non-null, since equation_line may dereference it. x and y are the coordinates of
// the line's point at parameter t.
void SymFigureEngine::line_parametric_form(gobject* line, SymScalar& x, SymScalar& y, bool exact) {
  if (exact) ensure_exact();
  const SymLine l = equation_line(line, exact);
  SymScalar px, py;
  l.PointAt(EquationsVariable(L"t"), px, py);
  x = EquationsFinished(px);
  y = EquationsFinished(py);
}

// Starts at end1 for t = 0 and runs along the line's direction; nothing here limits t to the
// segment's length. With coefficients a = 0, b = 1 the point is (px + t, py). An object that is
// not a gsegment leaves x and y as they were.
void SymFigureEngine::segment_parametric_form(gobject* segment, SymScalar& x, SymScalar& y,
                                              bool exact) {
  if (exact) ensure_exact();
  auto* s = dynamic_cast<gsegment*>(segment);
  if (!s) return;
  const SymLine l = equation_line(segment, exact);
  SymScalar px, py;
  const SymBasicGeomObj* first = EquationsBasic(s->end1.Get());
  // The start point chooses between exact and numeric on its own, apart from the line: an end
  // without a symbolic side gives its current position even when the line is exact.
  if (exact && first) {
    const SymPoint p = first->SymbolicPoint();
    px = p.GetX();
    py = p.GetY();
  } else {
    const s_point p = s->end1->position();
    px = EquationsReal(p.x);
    py = EquationsReal(p.y);
  }
  const SymScalar t = EquationsVariable(L"t");
  // Along (b, -a), the direction the direction measurement gives.
  x = EquationsFinished(px + l.B() * t);
  y = EquationsFinished(py - l.A() * t);
}

void SymFigureEngine::circle_parametric_form(gobject* circle, SymScalar& x, SymScalar& y,
                                             bool exact) {
  if (exact) ensure_exact();
  const SymCircle c = equation_circle(circle, exact);
  SymScalar px, py;
  c.PointAtAngle(EquationsVariable(L"t"), px, py);
  x = EquationsFinished(px);
  y = EquationsFinished(py);
}

void SymFigureEngine::conic_parametric_form(gobject* conic, SymScalar& x, SymScalar& y,
                                            bool exact) {
  if (exact) ensure_exact();
  // The symbolic part is required even for the numeric form. Without it x and y are left
  // unwritten.
  SymGBasicEllipse* part = SymGBasicEllipse::ForObject(conic);
  if (!part) return;
  SymEllipse e = part->GetEllipse();
  // For numbers, the symbolic ellipse is replaced by one built from the current shape. The six
  // values must be passed in the order NumericCoefficients returns them.
  if (!exact) {
    const SymEllipse::Numbers n =
        SymEllipse::NumericCoefficients(static_cast<const gellipse&>(*conic).ellipse);
    e = SymEllipse(Formula(), EquationsReal(n[0]), EquationsReal(n[1]), EquationsReal(n[2]),
                   EquationsReal(n[3]), EquationsReal(n[4]), EquationsReal(n[5]));
  }
  SymScalar px, py;
  e.PointAtParameter(EquationsVariable(L"t"), px, py);
  x = EquationsFinished(px);
  y = EquationsFinished(py);
}

// Unlike object_equation, this refuses gk_ellipse and handles gk_central_conic. quick matters only
// for the curves at the end, where true skips the extra simplifying pass; the other kinds ignore
// it.
bool SymFigureEngine::parametric_form(gobject* object, SymScalar& x, SymScalar& y, bool exact,
                                      bool quick) {
  if (exact) ensure_exact();
  if (!object) return false;
  switch (object->kind()) {
    case gk_ellipse: return false;
    case gk_basic_circle:
    case gk_circle: circle_parametric_form(object, x, y, exact); return true;
    case gk_line: line_parametric_form(object, x, y, exact); return true;
    case gk_segment:
    case gk_vector: segment_parametric_form(object, x, y, exact); return true;
    case gk_central_conic: conic_parametric_form(object, x, y, exact); return true;
    default: break;
  }
  SymGCurve* curve = SymGCurve::ForObject(object);
  // Both coordinates are held in locals, so x and y change together or not at all when the curve
  // has no parametric form.
  SymScalar fx, fy;
  if (!curve || !curve->ParametricForm(fx, fy, exact)) return false;
  for (SymScalar* e : {&fx, &fy}) {
    e->CopyTree();
    *e = e->NormalizeAndEvaluateIVs();
    if (!quick) *e = QuickSimplifyMorpher().Morph(*e);
  }
  x = fx;
  y = fy;
  return true;
}
