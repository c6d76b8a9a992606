// Tests of the conics placed by their foci and points on them: the worked cases of the focal
// formulas, and solved figures whose exact conic is the numeric kernel's conic of the moved
// points, at several scales.
#include "geometry/symbolic/SymConstructCentralConicFociSteps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;
using FociTValues = std::map<std::wstring, double>;
using FociTSix = std::array<double, 6>;

SymPoint FociTPoint(int x, int y) {
  return SymPoint(SymScalar(x), SymScalar(y));
}

// Foci (0, 0) and (4, 0): through (2, 3) the ellipse about (2, 0) with vertex (2 + √13, 0) and
// size 9; through (5, 0) the degenerate hyperbola with vertex (4, 0) and size 0.
TEST(SymConstructCentralConicFociSteps, TheFocalFormulasWorkedCases) {
  SymFormula f(nullptr);
  const SymPoint a = FociTPoint(0, 0), b = FociTPoint(4, 0);
  const SymEllipse ellipse = f.CentralConicFromFocalDistances(
      a, b, SymScalar(4), sqrt(SymScalar(13)), sqrt(SymScalar(13)), 0);
  EXPECT_TRUE(exact_checks::SameExactly(ellipse.CenterPoint().GetX(), SymScalar(2)));
  EXPECT_TRUE(exact_checks::SameExactly(ellipse.CenterPoint().GetY(), SymScalar(0)));
  EXPECT_TRUE(
      exact_checks::SameExactly(ellipse.SecondPoint().GetX(), SymScalar(2) + sqrt(SymScalar(13))));
  EXPECT_TRUE(exact_checks::SameExactly(ellipse.Size(), SymScalar(9)));
  const SymEllipse hyperbola =
      f.CentralConicFromFocalDistances(a, b, SymScalar(4), SymScalar(5), SymScalar(1), 1);
  EXPECT_TRUE(exact_checks::SameExactly(hyperbola.SecondPoint().GetX(), SymScalar(4)));
  EXPECT_TRUE(exact_checks::SameExactly(hyperbola.Size(), SymScalar(0)));
  EXPECT_EQ(hyperbola.Kind(), SymCanonicalConic::Hyperbola);
}

// Ellipses and hyperbolas by two foci and a point, and parabolas by vertex and focus, all held
// by coordinates in user variables: the exact conic, at other values of the variables, is the
// conic the numeric kernels build from the moved points.
TEST(SymConstructCentralConicFociSteps, ConicsFollowTheirFociAndPointExactly) {
  std::mt19937 random(29);
  std::uniform_real_distribution<double> coordinate(-5, 5), shift(-0.3, 0.3);
  for (const double scale : {0.01, 1.0, 90.0}) {
    for (const int kind : {0, 1, 2}) {
      SymFigureEngine e;
      FociTValues s;
      const wchar_t* names[6] = {L"a", L"b", L"c", L"d", L"p", L"q"};
      for (const wchar_t* name : names) s[name] = std::round(coordinate(random) * 8) / 8 * scale;
      // A point between the foci's distances for the hyperbola, off the axis for the ellipse.
      s[L"c"] = s[L"a"] + 2 * scale;
      s[L"d"] = s[L"b"];
      s[L"p"] = s[L"a"] + (kind == 1 ? 3 : 1) * scale;
      s[L"q"] = s[L"b"] + 2.5 * scale;
      gobject_ptr point[3];
      for (int i = 0; i < 3; ++i) {
        const wchar_t* x = names[2 * i];
        const wchar_t* y = names[2 * i + 1];
        point[i] = e.add_point_xy(SymScalar(ZQReal(s[x])), SymScalar(ZQReal(s[y])), false);
        e.add_coordinate(point[i].Get(), Var(x, s[x]), Var(y, s[y]));
      }
      const gobject_ptr conic =
          kind == 2
              ? e.add_parabola(point[0].Get(), point[1].Get(), false)
              : e.add_central_conic(point[0].Get(), point[1].Get(), point[2].Get(),
                                    kind == 0 ? conic_type::ellipse : conic_type::hyperbola, false);
      ASSERT_TRUE(conic) << kind;
      ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind;
      SymScalar c[6];
      SymGBasicEllipse::ForObject(conic.Get())->Coefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
      for (int round = 0; round < 3; ++round) {
        FociTValues m = s;
        for (auto& [name, value] : m) value += shift(random) * scale;
        const s_point f1(m[L"a"], m[L"b"]), f2(m[L"c"], m[L"d"]), p(m[L"p"], m[L"q"]);
        // The parabola's first object is its vertex, the second its focus.
        const s_ellipse want =
            kind == 2 ? parabola_from_points(f2, f1)
                      : conic_from_foci_and_point(
                            f1, f2, p, kind == 0 ? conic_type::ellipse : conic_type::hyperbola);
        FociTSix got, numeric = {want.A.value, want.B.value, want.C.value,
                                 want.D.value, want.E.value, want.F.value};
        for (int i = 0; i < 6; ++i) got[i] = exact_checks::ValueWith(c[i], m);
        got = exact_checks::ScaledToLargest(got);
        numeric = exact_checks::ScaledToLargest(numeric);
        for (int i = 0; i < 6; ++i)
          EXPECT_NEAR(got[i], numeric[i], 1e-8) << "kind " << kind << " scale " << scale;
      }
    }
  }
}

}  // namespace
