// Tests of the formula library's circles from three conditions: each exact circle, read at the
// numbers of its symbols and again with them moved, against an independent numeric construction
// at several scales and turns.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/tests/support/scaled_cases.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace circle_formulas_test {

// Plain doubles for the expected circles, kept apart from the symbolic types so that the reference
// values do not come from the library under test.
struct NumericCircle {
  double x, y, r;
};
struct Pt {
  double x, y;
};

// The circle through three points from the equal distances of its centre: a 2 x 2 system.
NumericCircle ThroughThree(Pt a, Pt b, Pt c) {
  // This is twice the cross product of the corners, so it changes sign with their order, as both
  // numerators do, and the quotients stay put. It is zero for collinear points, so callers need a
  // proper triangle. For (0,0), (4,0), (0,3) it is 24, x is 16 * 3 / 24 = 2, y is 9 * 4 / 24 = 1.5
  // and the radius is 2.5.
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  const double x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  const double y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  return {x, y, std::hypot(a.x - x, a.y - y)};
}

// The incircle: the centre weighted by the opposite sides, the radius twice the area over the
// perimeter.
NumericCircle Incircle(Pt a, Pt b, Pt c) {
  // Each length is named after the corner it faces: la is the side from b to c. The triangle
  // (0,0), (4,0), (0,3) has la = 5, lb = 3, lc = 4, p = 12 and k = 12, which gives the centre (1,
  // 1) and radius 1.
  const double la = std::hypot(b.x - c.x, b.y - c.y), lb = std::hypot(a.x - c.x, a.y - c.y);
  const double lc = std::hypot(a.x - b.x, a.y - b.y), p = la + lb + lc;
  const double k = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  return {(la * a.x + lb * b.x + lc * c.x) / p, (la * a.y + lb * b.y + lc * c.y) / p, k / p};
}

// Holds the symbolic set-up and the comparison that the generated tests share. The usual path is
// to draw numbers, turn them into symbols with Symbols, build one symbolic circle and then read it
// back through ExpectCircle.
class CircleFormulas : public ::testing::Test {
 protected:
  // One fresh symbol per number.
  std::vector<SymScalar> Symbols(const std::vector<double>& numbers) {
    // The symbols come back in the order of the numbers, and At pairs them by position, so any
    // list of values used later has to keep that order.
    std::vector<SymScalar> s;
    for (double v : numbers) s.push_back(context.NewParameterSymbol(ZQReal(v)));
    return s;
  }
  // Evaluates the finished expression with v put in place of the symbols' own numbers. The count
  // is taken from s, so v must hold at least as many entries.
  static double At(const SymScalar& e, const std::vector<SymScalar>& s,
                   const std::vector<double>& v) {
    std::vector<ZQReal> values(v.begin(), v.end());
    return e.ValueAtMany(s.data(), values.data(), int(s.size())).value;
  }
  // The circle at the symbols' own numbers and at the moved numbers, against want at each.
  void ExpectCircle(const SymCircle& got, const std::vector<SymScalar>& s,
                    const std::vector<double>& v, const NumericCircle& want, double size,
                    const std::string& what) {
    // The tolerance grows with the size of the figure: at size 1000 it is 1e-6, at size 0.001 it
    // is 1e-12. A fixed one would be too strict for large placements and too loose for small ones.
    const double tol = 1e-9 * size;
    EXPECT_NEAR(At(got.CenterX(), s, v), want.x, tol) << what;
    EXPECT_NEAR(At(got.CenterY(), s, v), want.y, tol) << what;
    EXPECT_NEAR(At(got.Radius(), s, v), want.r, tol) << what;
  }
  // Changes each number by at most one percent, with a factor that depends on its position: the
  // first is multiplied by about 1.0039. Uneven factors change the shape of the figure and not
  // just its scale. A zero stays zero.
  static std::vector<double> Moved(const std::vector<double>& f) {
    std::vector<double> m = f;
    for (size_t i = 0; i < f.size(); ++i) m[i] *= 1 + 0.01 * std::sin(1.7 * double(i) + 0.4);
    return m;
  }

  // The order of these three members matters. The context is given the address of the engine's
  // symbol spaces and the formulas the address of the context, and members are constructed in
  // declaration order and destroyed in reverse.
  figure_engine engine;
  SymVariableContext context{&engine.symbol_spaces()};
  SymFormula formulas{&context};
};

TEST_F(CircleFormulas, CircumcircleOfTheRightTriangle) {
  // An arbitrary non-zero start shows that Circumcircle leaves status alone when it succeeds.
  // Callers therefore have to set it to 0 themselves before they test it.
  int status = 7;
  const SymCircle c = formulas.Circumcircle(SymPoint(SymScalar(0), SymScalar(0)),
                                            SymPoint(SymScalar(4), SymScalar(0)),
                                            SymPoint(SymScalar(0), SymScalar(3)), status);
  EXPECT_EQ(status, 7);
  EXPECT_TRUE(exact_checks::SameExactly(c.Radius(), SymScalar(5) / SymScalar(2)));
  EXPECT_TRUE(exact_checks::SameExactly(c.CenterX(), SymScalar(2)));
  EXPECT_TRUE(exact_checks::SameExactly(c.CenterY(), SymScalar(3) / SymScalar(2)));
  // By sines: the side 5 facing the right angle, or the angle turned by a half turn.
  for (const SymScalar& alpha : {Pi() / SymScalar(2), SymScalar(3) * Pi() / SymScalar(2)}) {
    // The side 5 joins the second and third points and faces the first. The diameter is side over
    // sine: 5 / 1 for the quarter turn, but 5 / -1 for three quarters, so the radius comes out as
    // 2.5 in both cases only if the sign of the sine is dropped.
    const SymCircle s = formulas.CircumcircleBySines(
        SymPoint(SymScalar(0), SymScalar(0)), SymPoint(SymScalar(4), SymScalar(0)),
        SymPoint(SymScalar(0), SymScalar(3)), SymScalar(5), alpha, status);
    EXPECT_NEAR(s.Radius().Value().value, 2.5, 1e-12);
    EXPECT_NEAR(s.CenterX().Value().value, 2, 1e-12);
  }
  // Clockwise or anticlockwise, twice the area is 12.
  const SymPoint p[3] = {SymPoint(SymScalar(0), SymScalar(0)), SymPoint(SymScalar(4), SymScalar(0)),
                         SymPoint(SymScalar(0), SymScalar(3))};
  EXPECT_NEAR(formulas.TwiceTriangleArea(p[0], p[1], p[2]).Value().value, 12, 1e-12);
  EXPECT_NEAR(formulas.TwiceTriangleArea(p[0], p[2], p[1]).Value().value, 12, 1e-12);
}

TEST_F(CircleFormulas, CircumcircleOfGeneratedTrianglesInTheirSymbols) {
  CaseGenerator gen;
  for (const Placement& at : AllPlacements())
    for (int k = 0; k < 4; ++k) {
      std::vector<double> f;
      for (int i = 0; i < 3; ++i) {
        const s_point q = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
        f.push_back(q.x.value);
        f.push_back(q.y.value);
      }
      // The expected circle is computed before any symbols are made, so a skipped draw creates
      // none. As three points approach a line the divisor in ThroughThree goes to zero, and the
      // radius and its rounding error grow without bound, hence the limit of 50 times the scale.
      const NumericCircle want = ThroughThree({f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]});
      // Nearly collinear draws are a different case.
      if (want.r > 50 * at.scale) continue;
      const std::vector<SymScalar> s = Symbols(f);
      int status = 0;
      const SymCircle c = formulas.Circumcircle(SymPoint(s[0], s[1]), SymPoint(s[2], s[3]),
                                                SymPoint(s[4], s[5]), status);
      ASSERT_EQ(status, 0) << at.describe();
      ExpectCircle(c, s, f, want, want.r, "circumcircle, " + at.describe());
      const std::vector<double> m = Moved(f);
      // The circle built above is evaluated again, not rebuilt. If a coordinate had been folded in
      // as a plain number instead of its symbol, the first check would still pass and this one
      // would not.
      ExpectCircle(c, s, m, ThroughThree({m[0], m[1]}, {m[2], m[3]}, {m[4], m[5]}), want.r,
                   "circumcircle moved, " + at.describe());
    }
}

TEST_F(CircleFormulas, CollinearOrCoincidentPointsHaveNoCircle) {
  // Each row is x, y for three points: collinear, two coincident, collinear at a very small size,
  // and all three coincident.
  const double rows[][6] = {{0, 0, 1, 0, 2, 0},
                            {0, 0, 0, 0, 1, 1},
                            {1e-6, 1e-6, 2e-6, 2e-6, 5e-6, 5e-6},
                            {3, 3, 3, 3, 3, 3}};
  for (const auto& r : rows) {
    // Reset for each row, since a 1 left from the row before would hide a call that reported
    // nothing.
    int status = 0;
    formulas.Circumcircle(SymPoint(SymScalar(ZQReal(r[0])), SymScalar(ZQReal(r[1]))),
                          SymPoint(SymScalar(ZQReal(r[2])), SymScalar(ZQReal(r[3]))),
                          SymPoint(SymScalar(ZQReal(r[4])), SymScalar(ZQReal(r[5]))), status);
    EXPECT_EQ(status, 1) << r[0] << " " << r[2] << " " << r[4];
  }
  // A tiny but proper triangle still has one.
  int status = 0;
  // The 3-4-5 triangle shrunk by 1e-4. Twice its area is only 1.2e-7, so a degeneracy test against
  // a fixed cut-off such as 1e-6 would wrongly reject it. The tests for collinear points must be
  // relative to the size of the triangle.
  const SymCircle c = formulas.Circumcircle(
      SymPoint(SymScalar(0), SymScalar(0)), SymPoint(SymScalar(ZQReal(4e-4)), SymScalar(0)),
      SymPoint(SymScalar(0), SymScalar(ZQReal(3e-4))), status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(c.Radius().Value().value, 2.5e-4, 1e-15);
}

TEST_F(CircleFormulas, CircumradiusInUserVariablesIsAbcOverFourTimesTheArea) {
  const std::vector<double> f = {0.2, -0.1, 3.1, 0.4, 1.2, 2.6};
  const std::wstring names[] = {L"x1", L"y1", L"x2", L"y2", L"x3", L"y3"};
  std::vector<SymScalar> s;
  // These symbols carry their own names instead of coming from the context, so the checks below
  // can list them and assign values to them by name.
  for (int i = 0; i < 6; ++i) s.push_back(SymScalar(names[i], ZQReal(f[i]), true));
  int status = 0;
  const SymCircle c = formulas.Circumcircle(SymPoint(s[0], s[1]), SymPoint(s[2], s[3]),
                                            SymPoint(s[4], s[5]), status);
  const auto symbols = exact_checks::SymbolNames(c.Radius());
  // The two pointers are taken as an iterator range, giving a set of all six names. Equality
  // demands that the radius depends on every coordinate and that no auxiliary symbol remains in
  // it.
  EXPECT_EQ(symbols, (std::set<std::wstring>{names, names + 6}));
  CaseGenerator gen(7);
  for (int k = 0; k < 10; ++k) {
    std::map<std::wstring, double> v;
    std::vector<double> q;
    // Shifts of up to 0.3 cannot flatten this triangle. Twice its area starts as 2.9 * 2.7 - 0.5 *
    // 1.0 = 7.33, and with each difference off by at most 0.6 it stays above 2.3 * 2.1 - 1.1 * 1.6
    // = 3.07.
    for (int i = 0; i < 6; ++i) q.push_back(f[i] + gen.uniform(-0.3, 0.3));
    for (int i = 0; i < 6; ++i) v[names[i]] = q[i];
    const NumericCircle want = ThroughThree({q[0], q[1]}, {q[2], q[3]}, {q[4], q[5]});
    EXPECT_NEAR(exact_checks::ValueWith(c.Radius(), v), want.r, 1e-9 * want.r);
    EXPECT_NEAR(exact_checks::ValueWith(c.CenterX(), v), want.x, 1e-9 * want.r);
    EXPECT_NEAR(exact_checks::ValueWith(c.CenterY(), v), want.y, 1e-9 * want.r);
  }
}

TEST_F(CircleFormulas, CircleThroughAPointTouchingALineAtAnother) {
  // Unlike Circumcircle, this call is expected to write 0 itself on success, which a start value
  // of 7 makes visible.
  int status = 7;
  // The first point is where the circle touches the line y = 0, the second is the one it passes
  // through. The centre is above the touching point and halfway to (0, 2).
  const SymCircle c = formulas.CircleThroughPointTangentAt(
      SymPoint(SymScalar(0), SymScalar(0)), SymPoint(SymScalar(0), SymScalar(2)),
      SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false), status);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(c.CenterX().Value().value, 0, 1e-12);
  EXPECT_NEAR(c.CenterY().Value().value, 1, 1e-12);
  EXPECT_NEAR(c.Radius().Value().value, 1, 1e-12);
  // Generated: the centre lies on the normal at t, as far from t as from a.
  CaseGenerator gen(3);
  for (const Placement& at : AllPlacements()) {
    const s_point t = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
    const s_vector n = at.direction(gen.uniform(-1, 1), 1);
    const double nx = n.x.value * at.scale, ny = n.y.value * at.scale;
    // Chosen so that t satisfies nx * x + ny * y + cl = 0; the touching point must lie on the
    // line. The normal is left at its drawn length, so the formula has to cope with normals that
    // are not units.
    const double cl = -(nx * t.x.value + ny * t.y.value);
    // The signed distance of a from the line, on either side but at least 0.2 of the scale away,
    // because a point on the line has no such circle. With a unit normal, h = 0.5 and slide = 0.3
    // the radius is (0.25 + 0.09) / (2 * 0.5) = 0.34.
    const double h = gen.uniform(0.2, 1) * at.scale * (gen.uniform(0, 1) < 0.5 ? -1 : 1);
    const double len = std::hypot(nx, ny), slide = gen.uniform(-1, 1) * at.scale;
    const Pt a{t.x.value + h * nx / len - slide * ny / len,
               t.y.value + h * ny / len + slide * nx / len};
    const std::vector<double> f = {t.x.value, t.y.value, a.x, a.y, nx, ny, cl};
    const std::vector<SymScalar> s = Symbols(f);
    const SymCircle got =
        formulas.CircleThroughPointTangentAt(SymPoint(s[0], s[1]), SymPoint(s[2], s[3]),
                                             SymLine(SymVector(s[4], s[5], false), s[6]), status);
    ASSERT_EQ(status, 0);
    const double cx = got.CenterX().Value().value, cy = got.CenterY().Value().value;
    const double r = got.Radius().Value().value;
    // These three distances settle the circle without a reference formula. Being as far from t as
    // from the line puts the centre on the normal through t, and the equal distance to a then
    // fixes where on that normal.
    EXPECT_NEAR(std::hypot(cx - t.x.value, cy - t.y.value), r, 1e-9 * at.scale) << at.describe();
    EXPECT_NEAR(std::hypot(cx - a.x, cy - a.y), r, 1e-9 * at.scale) << at.describe();
    EXPECT_NEAR(std::fabs(nx * cx + ny * cy + cl) / len, r, 1e-9 * at.scale) << at.describe();
  }
  // The other point on the line, or the touching point itself: no circle.
  for (const double ax : {0.0, 3.0}) {
    status = 0;
    formulas.CircleThroughPointTangentAt(
        SymPoint(SymScalar(0), SymScalar(0)), SymPoint(SymScalar(ZQReal(ax)), SymScalar(0)),
        SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false), status);
    EXPECT_EQ(status, 1) << ax;
  }
}

TEST_F(CircleFormulas, ThreeLineRows) {
  // One row is the condition s * (a x + b y + c) / |(a, b)| = f * r + e, cleared of its division.
  // It reads a x + b y - s f |(a, b)| r = s e |(a, b)| - c, with row holding the factors of x, y
  // and r. Here s picks the side of the line, and f is 1 or 0 for whether the radius counts.
  struct Case {
    double a, b, c, e;
    int f, s;
    double row[3], rhs;
  };
  // In the fourth case the line is 2x - 4 = 0 with a normal of length 2 and e = 1: 2x - 4 = 2 (r +
  // 1) gives the row 2, 0, -2 and the right side 6. The fifth has f = 0, which clears only the
  // radius entry.
  const Case cases[] = {{1, 0, 0, 0, 1, 1, {1, 0, -1}, 0},
                        {0, 1, 0, 0, 1, 1, {0, 1, -1}, 0},
                        {1, 1, -2, 0, 1, -1, {1, 1, std::sqrt(2.0)}, 2},
                        {2, 0, -4, 1, 1, 1, {2, 0, -2}, 6},
                        {2, 0, -4, 1, 0, 1, {2, 0, 0}, 6}};
  for (const Case& c : cases) {
    SymVector3D row(SymScalar(0), SymScalar(0), SymScalar(0));
    SymScalar rhs;
    formulas.LineConditionRow(
        SymLine(SymScalar(ZQReal(c.a)), SymScalar(ZQReal(c.b)), SymScalar(ZQReal(c.c)), false),
        SymScalar(ZQReal(c.e)), c.f, c.s, row, rhs);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(row.Component(i).Value().value, c.row[i], 1e-12);
    EXPECT_NEAR(rhs.Value().value, c.rhs, 1e-12);
  }
  // The triangle x = 0, y = 0, x + y = 2: its incircle, radius 2 - √2.
  int status = 0;
  // The third sign is -1 because x + y - 2 is negative inside the triangle. The rows give x = r, y
  // = r and x + y + √2 r = 2, so r = 2 / (2 + √2) = 2 - √2.
  const SymCircle in = formulas.CircleFromThreeLines(
      SymLine(SymScalar(1), SymScalar(0), SymScalar(0), false), SymScalar(0), 1, 1,
      SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false), SymScalar(0), 1, 1,
      SymLine(SymScalar(1), SymScalar(1), SymScalar(-2), false), SymScalar(0), 1, -1, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(exact_checks::SameExactly(in.Radius(), SymScalar(2) - sqrt(SymScalar(2))));
  EXPECT_TRUE(exact_checks::SameExactly(in.CenterX(), SymScalar(2) - sqrt(SymScalar(2))));
  // A point target (no radius column) and parallel lines: no circle.
  const SymLine x0(SymScalar(1), SymScalar(0), SymScalar(0), false);
  const SymLine y0(SymScalar(0), SymScalar(1), SymScalar(0), false);
  const SymLine x2(SymScalar(1), SymScalar(0), SymScalar(-2), false);
  const SymLine x5(SymScalar(-2), SymScalar(0), SymScalar(10), false);
  status = 0;
  formulas.CircleFromThreeLines(x0, SymScalar(0), 0, 1, y0, SymScalar(0), 0, 1, x2, SymScalar(0), 0,
                                -1, status);
  EXPECT_EQ(status, 1);
  status = 0;
  // The lines are x = 0, x = 2 and x = 5, the last with a reversed normal of length 2. None of the
  // rows contains y, so the system has no single solution whatever the signs are.
  formulas.CircleFromThreeLines(x0, SymScalar(0), 1, 1, x2, SymScalar(0), 1, -1, x5, SymScalar(0),
                                1, 1, status);
  EXPECT_EQ(status, 1);
}

// Sides given by their equations, normals either way round and of any length: the incircle, and
// with a distance offset the circle whose circumference keeps that distance from each side.
TEST_F(CircleFormulas, GeneratedTrianglesFromTheirSidesEquations) {
  CaseGenerator gen(11);
  for (const Placement& at : AllPlacements())
    for (int k = 0; k < 3; ++k) {
      Pt p[3];
      for (Pt& q : p) {
        const s_point z = at.place(gen.uniform(-1, 1), gen.uniform(-1, 1));
        q = {z.x.value, z.y.value};
      }
      const NumericCircle in = Incircle(p[0], p[1], p[2]);
      // Slivers are skipped because their sides are nearly parallel and the three-row system is
      // then close to singular.
      if (in.r < 0.05 * at.scale) continue;
      // At most half the inradius, so the offset circle below keeps a positive radius.
      const double e = gen.uniform(0, 0.5) * in.r;
      std::vector<double> f;
      int sides[3];
      for (int i = 0; i < 3; ++i) {
        const Pt a = p[i], b = p[(i + 1) % 3];
        const double k2 = gen.uniform(0.5, 3) * (gen.uniform(0, 1) < 0.5 ? -1 : 1);
        const double nx = -(b.y - a.y) * k2, ny = (b.x - a.x) * k2;
        const double c = -(nx * a.x + ny * a.y);
        f.insert(f.end(), {nx, ny, c});
        // The side is read from the incentre, which undoes a flipped normal. For the side (0,0) to
        // (4,0) with k2 = -0.5 the normal is (0, -2), and an incentre at (1, 1) gives -2, hence
        // the sign -1.
        sides[i] = nx * in.x + ny * in.y + c > 0 ? 1 : -1;
      }
      f.push_back(e);
      const std::vector<SymScalar> s = Symbols(f);
      // Symbols 3i to 3i + 2 are the coefficients of side i, and s[9] is the distance e. Pushing e
      // last keeps this indexing valid.
      auto line = [&](int i) {
        return SymLine(SymVector(s[3 * i], s[3 * i + 1], false), s[3 * i + 2]);
      };
      int status = 0;
      const SymCircle touch =
          formulas.CircleFromThreeLines(line(0), SymScalar(0), 1, sides[0], line(1), SymScalar(0),
                                        1, sides[1], line(2), SymScalar(0), 1, sides[2], status);
      ASSERT_EQ(status, 0);
      ExpectCircle(touch, s, f, in, at.scale, "incircle, " + at.describe());
      // Its circumference at distance e inside from each side: the radius is r - e.
      const SymCircle inner =
          formulas.CircleFromThreeLines(line(0), s[9], 1, sides[0], line(1), s[9], 1, sides[1],
                                        line(2), s[9], 1, sides[2], status);
      ExpectCircle(inner, s, f, {in.x, in.y, in.r - e}, at.scale, "offset, " + at.describe());
    }
}

TEST_F(CircleFormulas, InradiusInUserVariablesIsTwiceTheAreaOverThePerimeter) {
  const std::wstring names[] = {L"x1", L"y1", L"x2", L"y2", L"x3", L"y3"};
  const double f[] = {0, 0, 4, 0.5, 1, 3};
  std::vector<SymScalar> s;
  for (int i = 0; i < 6; ++i) s.push_back(SymScalar(names[i], ZQReal(f[i]), true));
  // The line is built from the corner symbols, so the circle ends up in the six names and not in
  // line coefficients. Side 0 to 1 has the normal (-0.5, 4) and constant 0; corner 2 at (1, 3)
  // gives 11.5, positive as the sign 1 requires.
  auto side = [&](int i, int j) {
    const SymScalar nx = -(s[2 * j + 1] - s[2 * i + 1]), ny = s[2 * j] - s[2 * i];
    return SymLine(SymVector(nx, ny, false), -(nx * s[2 * i] + ny * s[2 * i + 1]));
  };
  // Anticlockwise corners: the inside is left of each side, where its normal points.
  int status = 0;
  const SymCircle c =
      formulas.CircleFromThreeLines(side(0, 1), SymScalar(0), 1, 1, side(1, 2), SymScalar(0), 1, 1,
                                    side(2, 0), SymScalar(0), 1, 1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(exact_checks::SymbolNames(c.Radius()), (std::set<std::wstring>{names, names + 6}));
  CaseGenerator gen(5);
  for (int k = 0; k < 10; ++k) {
    std::map<std::wstring, double> v;
    double q[6];
    // Fills the array and the map with the same number. Shifts of at most 0.2 keep the corners
    // anticlockwise, twice the area staying above 3.6 * 2.6 - 0.9 * 1.4 = 8.1, so the fixed signs
    // of 1 remain right for each draw.
    for (int i = 0; i < 6; ++i) v[names[i]] = q[i] = f[i] + gen.uniform(-0.2, 0.2);
    const NumericCircle want = Incircle({q[0], q[1]}, {q[2], q[3]}, {q[4], q[5]});
    EXPECT_NEAR(exact_checks::ValueWith(c.Radius(), v), want.r, 1e-9);
    EXPECT_NEAR(exact_checks::ValueWith(c.CenterX(), v), want.x, 1e-9);
    EXPECT_NEAR(exact_checks::ValueWith(c.CenterY(), v), want.y, 1e-9);
  }
}

}  // namespace circle_formulas_test
