// The formula library's small exact solvers: quadratics, Cramer's rule, two planes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/ColumnReplacedMatrix.h"
#include "engine/simplify/DenseMatrix.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymQuadraticForm.h"

namespace {

// Relative to the sizes of what it compares, a number below this counts as zero.
constexpr double kSolverNegligible = 1e-8;
// A determinant below this times the product of its rows' sizes is singular: the engine takes
// the reciprocal of anything smaller relative to its inputs as noise.
constexpr double kSolverSingular = 1e-12;

// Anything but a finite number becomes NaN, and every ordered comparison with NaN is false. The
// singularity tests below are therefore written as !(x > limit), so that an undefined value counts
// as a failure instead of passing.
double SolverNumber(const SymScalar& e) {
  const ZQReal v = e.Value();
  return v.kind == ZQReal::Finite ? v.value : NAN;
}

double SolverRowSize(const SymVector3D& r) {
  return std::hypot(std::hypot(SolverNumber(r.X()), SolverNumber(r.Y())), SolverNumber(r.Z()));
}

}  // namespace

// Returns how many roots were written: with 0 both outputs are left untouched, with 2 the root
// with +sqrt is r1. When doubleRoot is set, a repeated root is reported once and r2 is left
// unwritten. Otherwise it comes back as two roots of equal value.
int SymFormula::SolveQuadratic(SymScalar a, SymScalar b, SymScalar c, SymScalar& r1, SymScalar& r2,
                               bool doubleRoot) const {
  if (a.IsZero()) {
    if (b.IsZero()) {
      r1 = SymScalar(0);
      r2 = SymScalar(0);
    } else {
      r2 = (-c) / b;
      r1 = r2;
    }
    return 1;
  }
  const double av = SolverNumber(a), bv = SolverNumber(b), cv = SolverNumber(c);
  const double size = std::max({std::fabs(av), std::fabs(bv), std::fabs(cv)});
  SymScalar linear;
  bool wrapLinear = false;
  // Here a is an expression that is negligible now but may not stay so when its symbols change.
  // With a = 1e-9, b = 2, c = -4 the limit is 4e-8, so the linear root 4 / 2 = 2 is prepared as
  // well as the general formula.
  if (std::fabs(av) < kSolverNegligible * size) {
    if (doubleRoot) {
      r1 = (-c) / b;
      return 1;
    }
    linear = (-c) / b;
    wrapLinear = true;
  }
  const SymScalar w = SymScalar(1) / (SymScalar(2) * a);
  const SymScalar delta = b * b - (SymScalar(4) * a) * c;
  // The discriminant's rounding grows with the terms it is the difference of.
  const double dv = SolverNumber(delta);
  // For a = 1, b = 2, c = 1 the discriminant is 0 and the tolerance 4e-8, so doubleRoot yields the
  // single root -2 · 1/2 = -1.
  const double tolerance = kSolverNegligible * std::max(bv * bv, std::fabs(4 * av * cv));
  if (doubleRoot && std::fabs(dv) <= tolerance) {
    r1 = (-b) * w;
    return 1;
  }
  // Only a discriminant negative beyond its rounding means no real roots: a = 1, b = 0, c = 1
  // gives -4 and returns 0. Leaving here, before the root is named, draws no name.
  if (!wrapLinear && dv < -tolerance) return 0;
  const SymScalar s = NameFirst(sqrt(delta));
  SymScalar x1 = ((-b) + s) * w;
  SymScalar x2 = ((-b) - s) * w;
  if (wrapLinear) {
    // Both results carry the same linear root beside their own general formula, with a as the
    // deciding expression. The count stays 2 even while a is negligible.
    x1 = SymScalar(new IfZeroRValue(a, linear, x1, true));
    x2 = SymScalar(new IfZeroRValue(a, linear, x2, true));
  }
  r1 = x1;
  r2 = x2;
  return 2;
}

// Solves r1·x = c1, r2·x = c2, r3·x = c3. Unknown i is the determinant with column i replaced by
// the right-hand sides, over the plain determinant. The status is written only on failure, so the
// caller must set it to 0 beforehand.
SymVector3D SymFormula::SolveCramer3(const SymVector3D& r1, const SymScalar& c1,
                                     const SymVector3D& r2, const SymScalar& c2,
                                     const SymVector3D& r3, const SymScalar& c3,
                                     int& status) const {
  DenseMatrix m(3, 3);
  DenseMatrix rhs(3, 1);
  const SymVector3D* rows[3] = {&r1, &r2, &r3};
  const SymScalar* sides[3] = {&c1, &c2, &c3};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 3; ++j) m.SetCell(k, j, rows[k]->Component(j));
    rhs.SetCell(k, 0, *sides[k]);
  }
  const SymScalar det = m.Determinant();
  // The product of the row lengths is the largest value |det| can reach, so scaling an equation
  // does not change the verdict. A zero row makes both sides 0, which the strict comparison takes
  // as singular.
  const double scale = SolverRowSize(r1) * SolverRowSize(r2) * SolverRowSize(r3);
  const double dv = SolverNumber(det);
  // Tested before naming, so that a singular system draws no name and divides by nothing.
  if (!(std::fabs(dv) > kSolverSingular * scale)) {
    status = 1;
    return SymVector3D(SymScalar(0), SymScalar(0), SymScalar(0));
  }
  const SymScalar d = NameFirst(det);
  SymScalar x[3];
  for (int i = 0; i < 3; ++i) x[i] = ColumnReplacedMatrix(m, i, rhs, 0).Determinant() / d;
  return SymVector3D(x[0], x[1], x[2]);
}

// Describes the common line of p·x = pc and q·x = qc as x0 + t·d, with d = p × q and x0 its point
// nearest the origin. For p = (1,0,0), pc = 2, q = (0,1,0), qc = 3 it gives alpha = 2, beta = 3,
// x0 = (2,3,0), d = (0,0,1). On failure x0 and d keep their old contents; on success the status is
// not touched, so it must be 0 on entry.
void SymFormula::IntersectPlanes(const SymVector3D& p, const SymScalar& pc, const SymVector3D& q,
                                 const SymScalar& qc, SymVector3D& x0, SymVector3D& d,
                                 int& status) const {
  const SymVector3D cross = CrossProduct(p, q);
  // The Gram determinant over ppv · qqv is the squared sine of the angle between the normals, so
  // the limit 1e-12 corresponds to an angle of about 1e-6 radians, whatever the normals' lengths.
  const double ppv = SolverNumber(DotProduct(p, p)), qqv = SolverNumber(DotProduct(q, q));
  const double pqv = SolverNumber(DotProduct(p, q));
  // |p × q|² is the Gram determinant: parallel planes meet nowhere (or everywhere). Tested
  // before naming, so that a failure draws no name.
  if (!(std::fabs(ppv * qqv - pqv * pqv) > kSolverSingular * ppv * qqv)) {
    status = 1;
    return;
  }
  const SymScalar pp = NameFirst(DotProduct(p, p));
  const SymScalar qq = NameFirst(DotProduct(q, q));
  const SymScalar pq = NameFirst(DotProduct(p, q));
  const SymScalar gram = pp * qq - pq * pq;
  d = SymVector3D(NameFirst(cross.X()), NameFirst(cross.Y()), NameFirst(cross.Z()));
  const SymScalar g = NameFirst(gram);
  const SymScalar alpha = NameFirst((qq * pc - pq * qc) / g);
  const SymScalar beta = NameFirst((pp * qc - pq * pc) / g);
  const SymVector3D x = alpha * p + beta * q;
  x0 = SymVector3D(NameFirst(x.X()), NameFirst(x.Y()), NameFirst(x.Z()));
}

// Finds the points of the two planes whose first two coordinates lie at distance rho from the
// centre; the third is bound by the planes alone. Putting x0 + t·d into the distance gives a
// quadratic in t. With x0 = (3,0,1), d = (0,-1,0), centre (0,0) and rho = 5 it is t² - 16 = 0, so
// s1 = (3,-4,1) and s2 = (3,4,1).
int SymFormula::SolvePlanesWithCentreDistance(const SymVector3D& p, const SymScalar& pc,
                                              const SymVector3D& q, const SymScalar& qc,
                                              const SymVector& centre, const SymScalar& rho,
                                              SymVector3D& s1, SymVector3D& s2, int& status,
                                              bool doubleRoot) const {
  SymVector3D x0(SymScalar(0), SymScalar(0), SymScalar(0)), d = x0;
  IntersectPlanes(p, pc, q, qc, x0, d, status);
  if (status != 0) return 0;
  const SymVector u(x0.X() - centre.GetX(), x0.Y() - centre.GetY(), false);
  const SymVector w(d.X(), d.Y(), false);
  const SymScalar a = NameFirst(DotProduct(w, w));
  const SymScalar b = NameFirst(DotProduct(w, u) * SymScalar(2));
  const SymScalar c = NameFirst(DotProduct(u, u) - rho * rho);
  return AlongLine(x0, d, a, b, c, s1, s2, doubleRoot);
}

// The condition is (x - X)² + (y - Y)² - (z - Z)² = s², where X, Y, Z are the components of
// circle. The third coordinate enters with a minus sign, so a can vanish for a proper line:
// direction (1,0,1) gives 1 - 1 = 0, which SolveQuadratic handles as a linear equation.
int SymFormula::SolvePlanesWithTangentCircle(const SymVector3D& p, const SymScalar& pc,
                                             const SymVector3D& q, const SymScalar& qc,
                                             const SymVector3D& circle, const SymScalar& s,
                                             SymVector3D& s1, SymVector3D& s2, int& status,
                                             bool doubleRoot) const {
  SymVector3D x0(SymScalar(0), SymScalar(0), SymScalar(0)), d = x0;
  IntersectPlanes(p, pc, q, qc, x0, d, status);
  if (status != 0) return 0;
  const SymVector u(NameFirst(x0.X() - circle.X()), NameFirst(x0.Y() - circle.Y()), false);
  const SymScalar j = NameFirst(x0.Z() - circle.Z());
  const SymVector w(d.X(), d.Y(), false);
  const SymScalar dz = d.Z();
  const SymScalar a = NameFirst(DotProduct(w, w) - dz * dz);
  const SymScalar b = NameFirst(DotProduct(u, w) * SymScalar(2) - (dz * j) * SymScalar(2));
  const SymScalar c = NameFirst((DotProduct(u, u) - j * j) - s * s);
  return AlongLine(x0, d, a, b, c, s1, s2, doubleRoot);
}

int SymFormula::SolveTwoPlanesAndCircleCondition(const SymVector3D& p, const SymScalar& pc,
                                                 const SymVector3D& q, const SymScalar& qc,
                                                 SymVector3D circle, const SymScalar& s, int sigma,
                                                 SymVector3D& s1, SymVector3D& s2, int& status,
                                                 bool doubleRoot) const {
  // A nonzero sigma signs the circle's third component Z and ignores s: the distance in the plane
  // becomes |z - Z| for 1 and |z + Z| for -1. With sigma 0 the distance is fixed at sqrt(Z² + s²),
  // for example 5 for Z = 3 and s = 4, and does not depend on z.
  if (sigma != 0) {
    circle.SetZ(SymScalar(sigma) * circle.Z());
    return SolvePlanesWithTangentCircle(p, pc, q, qc, circle, SymScalar(0), s1, s2, status,
                                        doubleRoot);
  }
  const SymScalar rho = sqrt(NameFirst(circle.Z() * circle.Z() + s * s));
  return SolvePlanesWithCentreDistance(p, pc, q, qc, SymVector(circle.X(), circle.Y(), false), rho,
                                       s1, s2, status, doubleRoot);
}

// Turns the roots for t into points of the line. Names are drawn only for roots that count, and s2
// is written only when there are two.
int SymFormula::AlongLine(const SymVector3D& x0, const SymVector3D& d, const SymScalar& a,
                          const SymScalar& b, const SymScalar& c, SymVector3D& s1, SymVector3D& s2,
                          bool doubleRoot) const {
  SymScalar t1(0), t2(0);
  const int count = SolveQuadratic(a, b, c, t1, t2, doubleRoot);
  if (count == 0) return 0;
  t1 = NameFirst(t1);
  s1 = x0 + t1 * d;
  if (count == 2) {
    t2 = NameFirst(t2);
    s2 = x0 + t2 * d;
  }
  return count;
}

// Solves m linear equations b·x = c in m + 1 unknowns together with one quadratic equation
// x̂ᵀ·q·x̂ = 0, where x̂ is x followed by 1. The linear part leaves a line of solutions, which the
// quadric cuts in at most two points. The matrices are taken by value because elimination
// overwrites them.
int SymFormula::SolveLinearWithQuadric(std::vector<std::vector<SymScalar>> b,
                                       std::vector<SymScalar> c,
                                       std::vector<std::vector<SymScalar>> q,
                                       std::vector<SymScalar>& x1, std::vector<SymScalar>& x2,
                                       int& failure) const {
  failure = 0;
  const int m = static_cast<int>(b.size());
  const int n = m + 1;
  QUIRELLE_ASSERT(m >= 1 && static_cast<int>(c.size()) == m && static_cast<int>(q.size()) == n + 1);
  // Sizes relative to which a pivot is negligible: the largest coefficient.
  double size = 0;
  for (const auto& row : b)
    for (const SymScalar& e : row) size = std::max(size, std::fabs(SolverNumber(e)));
  const double tiny = kSolverSingular * size;
  std::vector<std::pair<int, int>> swaps;
  // Swapping the same rows and columns of q keeps the quadratic equation unchanged for the
  // reordered unknowns. Index n, the homogeneous one, never moves. Each swap is recorded so that
  // solution() can undo it.
  auto swapColumns = [&](int i, int j) {
    if (i == j) return;
    for (auto& row : b) std::swap(row[i], row[j]);
    swaps.emplace_back(i, j);
    // The quadric's unknowns follow the columns.
    for (auto& row : q) std::swap(row[i], row[j]);
    std::swap(q[i], q[j]);
  };
  // Elimination with full pivoting over the rows but the last.
  for (int k = 0; k + 1 < m; ++k) {
    int row = k, col = k;
    double best = 0;
    for (int i = k; i < m; ++i)
      for (int j = k; j < n; ++j)
        if (const double v = std::fabs(SolverNumber(b[i][j])); v > best) {
          best = v;
          row = i;
          col = j;
        }
    if (!(best > tiny)) {
      failure = 1;
      return 0;
    }
    swapColumns(col, k);
    std::swap(b[k], b[row]);
    std::swap(c[k], c[row]);
    for (int i = k + 1; i < m; ++i) {
      // The entry b[i][k] is not cleared, because later steps read only the diagonal and what lies
      // to its right.
      c[i] = c[i] - (b[i][k] * c[k]) / b[k][k];
      for (int j = k + 1; j < n; ++j) b[i][j] = b[i][j] - b[i][k] * NameFirst(b[k][j] / b[k][k]);
    }
  }
  // The quadratic unknown: of the last row's open columns, the smallest coefficient (the later
  // of equals), so that the largest is left to divide by.
  int freeColumn = m - 1;
  for (int j = m - 1; j < n; ++j)
    if (std::fabs(SolverNumber(b[m - 1][j])) <= std::fabs(SolverNumber(b[m - 1][freeColumn])))
      freeColumn = j;
  // For a last row 0·x + 2·y = c this makes x the free unknown and divides by 2.
  swapColumns(freeColumn, n - 1);
  // The solutions lie on x̂ = p0 + t·d, the homogeneous coordinate last.
  std::vector<SymScalar> d(n + 1, SymScalar(0)), p0(n + 1, SymScalar(0));
  // The free unknown is t itself: 1 in d and 0 in p0. The homogeneous coordinate is the reverse,
  // so it remains 1 for every t.
  d[n - 1] = SymScalar(1);
  p0[n] = SymScalar(1);
  for (int r = m - 1; r >= 0; --r) {
    // The last row's pivot is first tested here, since elimination stops before it.
    if (!(std::fabs(SolverNumber(b[r][r])) > tiny)) {
      failure = 1;
      return 0;
    }
    SymScalar dr(0), pr = c[r];
    for (int j = r + 1; j < n; ++j) {
      dr = dr - b[r][j] * d[j];
      pr = pr - b[r][j] * p0[j];
    }
    d[r] = NameFirst(dr / b[r][r]);
    p0[r] = NameFirst(pr / b[r][r]);
  }
  SymScalar qa(0), qb(0), qc(0);
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      qa = qa + (q[i][j] * d[i]) * d[j];
      // Adding both mixed products gives the full coefficient of t, whether or not q is symmetric.
      qb = qb + q[i][j] * (d[i] * p0[j] + d[j] * p0[i]);
      qc = qc + (q[i][j] * p0[i]) * p0[j];
    }
  SymScalar t1(0), t2(0);
  const int count = SolveQuadratic(qa, qb, qc, t1, t2, false);
  auto solution = [&](const SymScalar& t) {
    std::vector<SymScalar> x(n, SymScalar(0));
    x[n - 1] = t;
    for (int i = m - 1; i >= 0; --i) {
      SymScalar sum(0);
      for (int j = i + 1; j < n; ++j) sum = sum + b[i][j] * x[j];
      x[i] = (c[i] - NameFirst(sum)) / b[i][i];
    }
    // Swaps do not commute in general, so they are undone from the last to the first.
    for (auto it = swaps.rbegin(); it != swaps.rend(); ++it) std::swap(x[it->first], x[it->second]);
    return x;
  };
  if (count >= 1) x1 = solution(t1);
  if (count == 2) x2 = solution(t2);
  return count;
}

// The line a·x + b·y + c = 0 becomes a single row with right-hand side -c. With form entries 1, 1,
// -1 on the diagonal and the line x - 0.6 = 0, y is free and t² - 0.64 = 0, giving (0.6, 0.8) and
// (0.6, -0.8).
int SymFormula::IntersectQuadricAndLine(const SymQuadraticForm& form, const SymScalar& a,
                                        const SymScalar& b, const SymScalar& c, SymVector& s1,
                                        SymVector& s2, int& failure) const {
  std::vector<std::vector<SymScalar>> q(3, std::vector<SymScalar>(3));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) q[i][j] = form.Entry(i, j);
  std::vector<SymScalar> x1, x2;
  const int count = SolveLinearWithQuadric({{a, b}}, {-c}, q, x1, x2, failure);
  if (failure != 0) return 0;
  if (count == 2) s2 = SymVector(x2[0], x2[1], false);
  if (count >= 1) s1 = SymVector(x1[0], x1[1], false);
  return count;
}
