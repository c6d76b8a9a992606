// Central conics from their foci, and conics through points: products of lines through them, and
// the pencil through four.
#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

SymScalar FormulaConicsSide(const SymLine& l, const SymPoint& p) {
  return l.A() * p.GetX() + l.B() * p.GetY() + l.C();
}

SymPoint FormulaConicsReflected(const SymPoint& c, const SymPoint& p) {
  const SymScalar two(2);
  return SymPoint(two * c.GetX() - p.GetX(), two * c.GetY() - p.GetY());
}

}  // namespace

void SymFormula::LinePairCoefficients(const SymLine& l1, const SymLine& l2,
                                      SymScalar (&out)[6]) const {
  const SymScalar half = SymScalar(1) / SymScalar(2);
  const SymScalar p1 = l1.A(), q1 = l1.B(), r1 = l1.C();
  const SymScalar p2 = l2.A(), q2 = l2.B(), r2 = l2.C();
  out[0] = p1 * p2;
  out[1] = q1 * q2;
  out[2] = (p1 * q2 + q1 * p2) * half;
  out[3] = (p1 * r2 + r1 * p2) * half;
  out[4] = (q1 * r2 + r1 * q2) * half;
  out[5] = r1 * r2;
}

SymEllipse SymFormula::ConicThroughLineQuadrilateralAndPoint(const SymLine& l1, const SymLine& l2,
                                                             const SymLine& l3, const SymLine& l4,
                                                             const SymPoint& p) const {
  // The member of the pencil l1·l3 - t·l2·l4 through p: t = l1(p)·l3(p) / (l2(p)·l4(p)), scaled
  // by the denominator.
  const SymScalar s1 = NameFirst(FormulaConicsSide(l1, p));
  const SymScalar s2 = NameFirst(FormulaConicsSide(l2, p));
  const SymScalar s3 = NameFirst(FormulaConicsSide(l3, p));
  const SymScalar s4 = NameFirst(FormulaConicsSide(l4, p));
  const SymScalar m = NameFirst(s2 * s4);
  const SymScalar o = NameFirst(s1 * s3);
  SymScalar first[6], second[6], c[6];
  LinePairCoefficients(l1, l3, first);
  LinePairCoefficients(l2, l4, second);
  for (int i = 0; i < 6; ++i) c[i] = m * first[i] - o * second[i];
  for (SymScalar& x : c) x = NameFirst(x);
  return SymEllipse(const_cast<SymFormula*>(this), c[0], c[1], c[2], c[3], c[4], c[5]);
}

SymEllipse SymFormula::ConicThroughFivePoints(const SymPoint& p1, const SymPoint& p2,
                                              const SymPoint& p3, const SymPoint& p4,
                                              const SymPoint& p5) const {
  return ConicThroughLineQuadrilateralAndPoint(LineThroughPoints(p1, p2), LineThroughPoints(p2, p3),
                                               LineThroughPoints(p3, p4), LineThroughPoints(p4, p1),
                                               p5);
}

SymEllipse SymFormula::ConicPencilMember(const SymLine& l1, const SymLine& l2, const SymLine& l3,
                                         const SymLine& l4, const s_ellipse& near) const {
  SymScalar first[6], second[6];
  LinePairCoefficients(l1, l3, first);
  LinePairCoefficients(l2, l4, second);
  // The λ that, with a free factor μ, makes μ·r nearest p + λ·q.
  const SymEllipse::Numbers r = SymEllipse::NumericCoefficients(near);
  double rr = 0, pq = 0, pr = 0, qr = 0, qq = 0;
  for (int i = 0; i < 6; ++i) {
    const double p = first[i].Value().value, q = second[i].Value().value, n = r[i].value;
    rr += n * n;
    pq += p * q;
    pr += p * n;
    qr += q * n;
    qq += q * q;
  }
  const double denominator = qr * qr - qq * rr;
  double lambda = 1;
  if (std::fabs(denominator) >= 1e-12 && std::isfinite(denominator))
    lambda = (rr * pq - pr * qr) / denominator;
  const SymScalar t = context_ ? context_->NewSymbol(ZQReal(lambda)) : SymScalar(ZQReal(lambda));
  SymScalar c[6];
  for (int i = 0; i < 6; ++i) c[i] = first[i] + t * second[i];
  return SymEllipse(const_cast<SymFormula*>(this), c[0], c[1], c[2], c[3], c[4], c[5]);
}

SymEllipse SymFormula::ConicThroughFourPoints(const SymPoint& p1, const SymPoint& p2,
                                              const SymPoint& p3, const SymPoint& p4,
                                              const s_ellipse& near) const {
  return ConicPencilMember(LineThroughPoints(p1, p2), LineThroughPoints(p2, p3),
                           LineThroughPoints(p3, p4), LineThroughPoints(p4, p1), near);
}

SymEllipse SymFormula::CentralConicThroughThreePoints(const SymPoint& c, const SymPoint& p1,
                                                      const SymPoint& p2,
                                                      const SymPoint& p3) const {
  return ConicThroughFivePoints(p1, p2, p3, FormulaConicsReflected(c, p1),
                                FormulaConicsReflected(c, p2));
}

SymEllipse SymFormula::CentralConicThroughTwoPoints(const SymPoint& c, const SymPoint& p1,
                                                    const SymPoint& p2,
                                                    const s_ellipse& near) const {
  return ConicThroughFourPoints(p1, p2, FormulaConicsReflected(c, p1),
                                FormulaConicsReflected(c, p2), near);
}

SymEllipse SymFormula::CentralConicFromFoci(const SymPoint& f1, const SymPoint& f2,
                                            const SymScalar& x, const SymScalar& a,
                                            int type) const {
  const SymScalar half = SymScalar(1) / SymScalar(2);
  const SymPoint centre((f1.GetX() + f2.GetX()) * half, (f1.GetY() + f2.GetY()) * half);
  const SymScalar c = x * half;
  const SymScalar size = NameSecond(a * a - c * c);
  const SymScalar along = NameSecond(a) / x;
  const SymPoint second(centre.GetX() + (f2.GetX() - f1.GetX()) * along,
                        centre.GetY() + (f2.GetY() - f1.GetY()) * along);
  return SymEllipse(const_cast<SymFormula*>(this), centre, second, size,
                    type == 0 ? SymCanonicalConic::Ellipse : SymCanonicalConic::Hyperbola);
}

SymEllipse SymFormula::CentralConicFromFocalDistances(const SymPoint& f1, const SymPoint& f2,
                                                      const SymScalar& x, const SymScalar& d1,
                                                      const SymScalar& d2, int type) const {
  const SymScalar half = SymScalar(1) / SymScalar(2);
  SymScalar a = (d1 + d2) * half;
  // |d1 - d2| as the difference that is not negative in the figure.
  if (type != 0) a = (d1.Value() < d2.Value() ? d2 - d1 : d1 - d2) * half;
  return CentralConicFromFoci(f1, f2, x, a, type);
}

SymEllipse SymFormula::ParabolaFromFocusAndVertex(const SymPoint& focus,
                                                  const SymPoint& vertex) const {
  return SymEllipse(const_cast<SymFormula*>(this), focus, vertex);
}
