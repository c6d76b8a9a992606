// Conics and lines in the formula library: the chord a line cuts from a conic, its crossings, and
// the tangent with a given normal.
#include <algorithm>
#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

double ConicLinesNumber(const SymScalar& e) {
  return e.Value().value;
}

SymScalar ConicLinesSquare(const SymScalar& e) {
  return pow(e, SymScalar(2));
}

// |e| is negligible against the size of the terms it was formed from.
bool ConicLinesNegligible(const SymScalar& e, double size) {
  const double v = ConicLinesNumber(e);
  return !(std::fabs(v) >= 1e-8 * size) || size == 0;
}

// An exact power of two near v (1 for 0 and for what is not finite).
SymScalar ConicLinesPowerOfTwo(double v, double& number) {
  number = 1;
  if (!(v > 0) || !std::isfinite(v)) return SymScalar(1);
  const int e = std::clamp(static_cast<int>(std::lround(std::log2(v))), -300, 300);
  number = std::ldexp(1.0, e);
  return e >= 0 ? pow(SymScalar(2), SymScalar(e)) : SymScalar(1) / pow(SymScalar(2), SymScalar(-e));
}

// The conic in coordinates divided by an exact power of two near the conic's size, its six
// coefficients then divided by another so that the largest is near 1. The numbers feeding the
// closed forms then stay near 1 at any size of figure: the cached arithmetic counts magnitudes
// below 1e-12 as zero, which a conic drawn a hundred units wide would otherwise reach.
struct ConicLinesFrame {
  SymScalar k[6];
  SymScalar length;
  double lengthNumber = 1;
};

ConicLinesFrame ConicLinesScaled(const SymScalar (&k)[6]) {
  ConicLinesFrame frame;
  double n[6];
  for (int i = 0; i < 6; ++i) n[i] = std::fabs(ConicLinesNumber(k[i]));
  const double quadratic = std::max({n[0], n[1], n[2]});
  const double linear = std::max(n[3], n[4]);
  double size = 1;
  if (quadratic > 0 && n[5] > 0)
    size = std::sqrt(n[5] / quadratic);
  else if (quadratic > 0 && linear > 0)
    size = linear / quadratic;
  frame.length = ConicLinesPowerOfTwo(size, frame.lengthNumber);
  const double l = frame.lengthNumber;
  const double scaled[6] = {n[0] * l * l, n[1] * l * l, n[2] * l * l, n[3] * l, n[4] * l, n[5]};
  double top = 1;
  const SymScalar m = ConicLinesPowerOfTwo(*std::max_element(scaled, scaled + 6), top);
  const SymScalar ll = frame.length * frame.length;
  for (int i = 0; i < 6; ++i) {
    const SymScalar factor = i < 3 ? ll : (i < 5 ? frame.length : SymScalar(1));
    frame.k[i] = factor.IsOne() && m.IsOne() ? k[i] : (k[i] * factor) / m;
  }
  return frame;
}

}  // namespace

SymScalar SymFormula::QuadraticPartAtPerpendicular(const SymScalar (&k)[6], const SymScalar& x,
                                                   const SymScalar& y) const {
  const SymScalar squares = k[0] * ConicLinesSquare(y) + k[1] * ConicLinesSquare(x);
  if (k[2].IsZero()) return squares;
  return squares - ((SymScalar(2) * x) * y) * k[2];
}

SymPoint SymFormula::ChordMidpoint(const SymScalar (&k)[6], const SymLine& line,
                                   const SymScalar& q) const {
  const SymScalar p = line.A(), qn = line.B(), r = line.C();
  const SymScalar rp = NameFirst(r * p);
  const SymScalar rq = NameFirst(r * qn);
  const SymScalar qp = NameFirst(qn * p);
  const SymScalar qq = NameFirst(qn * qn);
  const SymScalar pp = NameFirst(p * p);
  SymScalar x = -k[1] * rp + k[2] * rq - k[3] * qq + k[4] * qp;
  SymScalar y = -k[0] * rq + k[2] * rp + k[3] * qp - k[4] * pp;
  x = NameFirst(x);
  y = NameFirst(y);
  return SymPoint(x / q, y / q);
}

SymScalar SymFormula::HalfChordFactor(const SymScalar (&k)[6], const SymLine& line,
                                      const SymScalar& q, int& failure) const {
  const SymScalar &a = k[0], &b = k[1], &c = k[2], &d = k[3], &e = k[4], &f = k[5];
  const SymScalar p = line.A(), qn = line.B(), r = line.C();
  const SymScalar two(2);
  const SymScalar rr = ConicLinesSquare(r);
  SymScalar delta = -b * a * rr + ConicLinesSquare(c) * rr + ((two * d) * b) * r * p -
                    ((two * d) * c) * r * qn + ConicLinesSquare(d) * ConicLinesSquare(qn) +
                    ((two * e) * a) * r * qn - ((two * e) * c) * r * p - ((two * e) * d) * qn * p +
                    ConicLinesSquare(e) * ConicLinesSquare(p) - q * f;
  if (ConicLinesNumber(delta) < 0) {
    failure = 1;
    return SymScalar(0);
  }
  delta = NameFirst(delta);
  return sqrt(delta) / q;
}

void SymFormula::IntersectConicAndLine(const SymScalar (&k)[6], const SymLine& line, SymPoint& ra,
                                       SymPoint& rb, int& failure) const {
  const ConicLinesFrame frame = ConicLinesScaled(k);
  const double l = frame.lengthNumber;
  double n = 1;
  const SymScalar m = ConicLinesPowerOfTwo(
      std::max({std::fabs(ConicLinesNumber(line.A())) * l,
                std::fabs(ConicLinesNumber(line.B())) * l, std::fabs(ConicLinesNumber(line.C()))}),
      n);
  const SymLine scaled((line.A() * frame.length) / m, (line.B() * frame.length) / m, line.C() / m,
                       false);
  const SymScalar q = NameFirst(QuadraticPartAtPerpendicular(frame.k, scaled.A(), scaled.B()));
  const SymPoint mid = ChordMidpoint(frame.k, scaled, q);
  failure = 0;
  SymScalar t = HalfChordFactor(frame.k, scaled, q, failure);
  if (failure) return;
  t = NameFirst(t);
  const SymScalar dx = -scaled.B(), dy = scaled.A();
  const SymScalar& s = frame.length;
  ra = SymPoint(s * (mid.GetX() + t * dx), s * (mid.GetY() + t * dy));
  rb = SymPoint(s * (mid.GetX() - t * dx), s * (mid.GetY() - t * dy));
}

SymLine SymFormula::TangentLineWithNormal(const SymScalar (&k0)[6], bool parabola,
                                          const SymScalar& x0, const SymScalar& y0, int branch,
                                          int& failure) const {
  const ConicLinesFrame frame = ConicLinesScaled(k0);
  const SymScalar(&k)[6] = frame.k;
  double normalSize = 1;
  const SymScalar nm = ConicLinesPowerOfTwo(
      std::max(std::fabs(ConicLinesNumber(x0)), std::fabs(ConicLinesNumber(y0))), normalSize);
  const SymScalar x = nm.IsOne() ? x0 : x0 / nm, y = nm.IsOne() ? y0 : y0 / nm;
  const SymScalar &a = k[0], &b = k[1], &c = k[2], &d = k[3], &e = k[4], &f = k[5];
  const SymScalar two(2);
  failure = 0;
  const double na = std::fabs(ConicLinesNumber(a)), nb = std::fabs(ConicLinesNumber(b));
  const double nc = std::fabs(ConicLinesNumber(c)), nd = std::fabs(ConicLinesNumber(d));
  const double ne = std::fabs(ConicLinesNumber(e));
  const double nx = std::fabs(ConicLinesNumber(x)), ny = std::fabs(ConicLinesNumber(y));
  SymScalar g = a * b - c * c;
  // Judged against the quadratic part's size, so that a conic drawn at any scale is classified
  // alike.
  const double quadratic = std::max({na, nb, nc});
  SymScalar constant;
  if (!parabola && !ConicLinesNegligible(g, quadratic * quadratic)) {
    const SymScalar sp = NameFirst(QuadraticPartAtPerpendicular(k, x, y));
    const SymScalar h =
        NameFirst((((a * e * e - a * f * b) - ((two * e) * d) * c) + b * d * d) + c * c * f);
    SymScalar t = ((e * a) * y + (d * b) * x) - (e * c) * x - (d * c) * y;
    SymScalar w = sp * h;
    if (ConicLinesNumber(w) < 0) {
      failure = 1;
      w = -w;
    }
    SymScalar u = sqrt(w);
    t = NameFirst(t);
    u = NameFirst(u);
    g = NameFirst(g);
    constant = branch > 0 ? (t + u) / g : (t - u) / g;
  } else {
    const SymScalar l1 = NameFirst(a * y - c * x);
    const SymScalar l2 = NameFirst(e * a - d * c);
    if (ConicLinesNegligible(l1, (na + nc) * (nx + ny)) ||
        ConicLinesNegligible(l2, (ne + nd) * (na + nc))) {
      failure = 1;
      constant = SymScalar(0);
    } else {
      const SymScalar n =
          ((((-a * d * d * y * y + ((two * e) * d) * y * x * a) - a * e * e * x * x) +
            a * a * f * y * y + c * c * f * x * x) -
           ((two * a) * f) * c * y * x);
      constant = n / ((l1 * l2) * two);
    }
  }
  // Back to the figure's coordinates and the given normal.
  const SymScalar back = frame.length * nm;
  return SymLine(x0, y0, back.IsOne() ? constant : back * constant, false);
}
