// Equations typed in X and Y read as lines, circles and conics: the two variables and the analyses.
#include "geometry/symbolic/EquationVariables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/Polynomial.h"
#include "geometry/symbolic/EquationRealStandIns.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymLine.h"

namespace {

// Expanded on a private tree, so that the caller's expression stays as it was.
SymScalar Expanded(const SymScalar& p) {
  return PrivateCopy(p).Expand();
}

SymScalar Half(const SymScalar& s) {
  return s.IsZero() ? s : s / SymScalar(2);
}

// Below this a coefficient held as a real is near enough the engine's zero that the products
// a line or a conic is derived through fold away.
constexpr double kCoefficientFloor = 1e-6;

// A line's or a conic's coefficients stand for every common multiple of them: when one read
// through the stand-ins is too small to be held as a real, all are brought to the scale where
// the smallest and the largest are reciprocals, as far from the engine's zero as they can be.
void Rescale(EquationRealStandIns& reals, SymScalar* k, int n) {
  if (!reals.Any()) return;
  double smallest = std::numeric_limits<double>::infinity(), largest = 0;
  for (int i = 0; i < n; ++i) {
    const double v = std::abs(reals.ValueOf(k[i]).value);
    if (!(v > 0) || !std::isfinite(v)) continue;
    smallest = std::min(smallest, v);
    largest = std::max(largest, v);
  }
  if (!(smallest < kCoefficientFloor)) return;
  const SymScalar factor = reals.StandInFor(ZQReal(1 / std::sqrt(smallest * largest)));
  for (int i = 0; i < n; ++i)
    if (!k[i].IsZero()) k[i] = factor * k[i];
}

}  // namespace

EquationVariables::EquationVariables(SymFormula* context_)
    : X(std::wstring(L"X"), ZQReal(0), true),
      Y(std::wstring(L"Y"), ZQReal(0), true),
      context(context_) {}

EquationVariables::EquationVariables(const SymScalar& x, const SymScalar& y, SymFormula* context_)
    : X(x), Y(y), context(context_) {}

SymScalar EquationVariables::ZeroForm(const SymScalar& e) {
  if (e.Node()->TypeCode() != CodeOf(NodeKind::Equal)) return e;
  return e.Node()->Operand1() - e.Node()->Operand2();
}

// A term whose X or Y sits inside a function lands among the constants of the polynomial
// reading; such a coefficient would make the line or conic depend on the point.
bool EquationVariables::FreeOfXY(const SymScalar& coefficient) const {
  return !coefficient.Contains(X, true) && !coefficient.Contains(Y, true);
}

SymScalar EquationVariables::Reading(const SymScalar& p, EquationRealStandIns& reals) const {
  return standInReals ? reals.StandIn(p) : p;
}

bool EquationVariables::ConicParts(const SymScalar& p, SymScalar k[6]) const {
  try {
    const Polynomial inX(Expanded(p), X);
    if (inX.Degree() < 1 || inX.Degree() > 2) return false;
    const SymScalar a2 = inX.Coefficient(2);
    if (!FreeOfXY(a2)) return false;
    const Polynomial m(inX.Coefficient(1), Y);
    if (m.Degree() > 1) return false;
    const Polynomial r(inX.Coefficient(0), Y);
    if (r.Degree() > 2) return false;
    const SymScalar parts[] = {a2,
                               r.Coefficient(2),
                               m.Coefficient(1),
                               m.Coefficient(0),
                               r.Coefficient(1),
                               r.Coefficient(0)};
    for (const SymScalar& s : parts) {
      if (!FreeOfXY(s)) return false;
    }
    for (int i = 0; i < 6; ++i) k[i] = parts[i];
    return true;
  } catch (const AlgebraException&) {
    return false;
  }
}

bool EquationVariables::LineParts(const SymScalar& p, SymScalar k[3]) const {
  try {
    const Polynomial inX(Expanded(p), X);
    if (inX.Degree() > 1) return false;
    const SymScalar a1 = inX.Coefficient(1);
    if (!FreeOfXY(a1)) return false;
    const Polynomial r(inX.Coefficient(0), Y);
    if (r.Degree() > 1) return false;
    const SymScalar b1 = r.Coefficient(1);
    const SymScalar c0 = r.Coefficient(0);
    if (!FreeOfXY(b1) || !FreeOfXY(c0)) return false;
    k[0] = a1;
    k[1] = b1;
    k[2] = c0;
    return true;
  } catch (const AlgebraException&) {
    return false;
  }
}

bool EquationVariables::ConicCoefficients(const SymScalar& p, SymScalar& a, SymScalar& c,
                                          SymScalar& b, SymScalar& d, SymScalar& e,
                                          SymScalar& f) const {
  EquationRealStandIns reals;
  SymScalar k[6];
  try {
    if (!ConicParts(Reading(p, reals), k)) return false;
    SymScalar* out[] = {&a, &c, &b, &d, &e, &f};
    SymScalar back[6];
    for (int i = 0; i < 6; ++i) back[i] = reals.PutBack(k[i]);
    for (int i = 0; i < 6; ++i) *out[i] = back[i];
  } catch (const AlgebraException&) {
    return false;
  }
  return true;
}

bool EquationVariables::LineCoefficients(const SymScalar& p, SymScalar& a, SymScalar& b,
                                         SymScalar& c) const {
  EquationRealStandIns reals;
  SymScalar k[3];
  try {
    if (!LineParts(Reading(p, reals), k)) return false;
    const SymScalar back[] = {reals.PutBack(k[0]), reals.PutBack(k[1]), reals.PutBack(k[2])};
    a = back[0];
    b = back[1];
    c = back[2];
  } catch (const AlgebraException&) {
    return false;
  }
  return true;
}

bool EquationVariables::CircleFromEquation(const SymScalar& equation, SymCircle& circle) const {
  EquationRealStandIns reals;
  SymScalar k[6];
  try {
    if (!ConicParts(Reading(ZeroForm(equation), reals), k)) return false;
    SymScalar &a = k[0], &c = k[1], &b = k[2], &d = k[3], &e = k[4], &f = k[5];
    // Without an X^2 term the equation is at most linear, and there is nothing to divide by.
    if (a.IsZero() || !b.IsZero()) return false;
    if (!reals.Same(a, c)) return false;
    if (!a.IsOne()) {
      d = d / a;
      e = e / a;
      f = f / a;
    }
    const SymScalar dn = reals.PutBack(d), en = reals.PutBack(e), fn = reals.PutBack(f);
    circle.SetEquation(dn, en, fn);
  } catch (const AlgebraException&) {
    return false;
  }
  return true;
}

bool EquationVariables::LineFromEquation(const SymScalar& equation, SymLine& line) const {
  EquationRealStandIns reals;
  SymScalar k[3];
  try {
    if (!LineParts(Reading(ZeroForm(equation), reals), k)) return false;
    if (k[0].IsZero() && k[1].IsZero()) return false;
    Rescale(reals, k, 3);
    line = SymLine(reals.PutBack(k[0]), reals.PutBack(k[1]), reals.PutBack(k[2]), false);
  } catch (const AlgebraException&) {
    return false;
  }
  return true;
}

bool EquationVariables::ConicFromEquation(const SymScalar& equation, SymEllipse& conic) const {
  EquationRealStandIns reals;
  SymScalar k[6];
  try {
    if (!ConicParts(Reading(ZeroForm(equation), reals), k)) return false;
    // No quadratic term: a line, which no conic's axes or centre can be derived from.
    if (k[0].IsZero() && k[2].IsZero() && k[1].IsZero()) return false;
    Rescale(reals, k, 6);
    conic = SymEllipse(context, reals.PutBack(k[0]), reals.PutBack(k[1]), reals.PutBack(Half(k[2])),
                       reals.PutBack(Half(k[3])), reals.PutBack(Half(k[4])), reals.PutBack(k[5]));
  } catch (const AlgebraException&) {
    return false;
  }
  return true;
}
