// Tests of the conic placed by its equation: the exact conic is the equation's, of the numeric
// conic's type, with the second point on the side the conic had it, and the numbers follow it.
#include "geometry/symbolic/SymConstructConicEquation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"

namespace {

SymScalar ConicEqTTyped(const std::wstring& text) {
  AlgebraParser parser(1);
  const SymExpression e = parser.Parse(CEString(text.c_str()), false);
  EXPECT_EQ(parser.ErrorNumber(), 0);
  return static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
}

TEST(SymConstructConicEquation, TheConicOfItsEquationKeepsItsSide) {
  const struct {
    const wchar_t* equation;
    SymCanonicalConic kind;
    double a11, a22, a12, a13, a23, a33;
  } cases[] = {
      {L"x^2+4*y^2-2*x=3", SymCanonicalConic::Ellipse, 1, 4, 0, -1, 0, -3},
      {L"x^2-y^2=1", SymCanonicalConic::Hyperbola, 1, -1, 0, 0, 0, -1},
      {L"y=x^2", SymCanonicalConic::Parabola, 1, 0, 0, 0, -0.5, 0},
  };
  for (const auto& c : cases) {
    // Drawn with its second point to the right of its centre, then to the left.
    for (const int side : {1, -1}) {
      SymFigureEngine e;
      auto at = [&](int x, int y) { return e.add_point_xy(SymScalar(x), SymScalar(y), false); };
      const gobject_ptr conic = e.add_central_conic(at(-side, 0).Get(), at(side, 0).Get(),
                                                    at(0, 1).Get(), conic_type::ellipse, false);
      ASSERT_TRUE(conic);
      const s_vector before = static_cast<gellipse&>(*conic).ellipse.axis_vectors().first;
      ASSERT_TRUE(e.add_ellipse_equation(conic.Get(), ConicEqTTyped(c.equation)));
      ASSERT_EQ(e.solve(false), constraint_engine::solved);
      EXPECT_TRUE(SymConstruction::IsDetermined(conic.Get()));
      const SymEllipse exact = SymGBasicEllipse::ForObject(conic.Get())->GetEllipse();
      EXPECT_EQ(exact.Kind(), c.kind);
      SymScalar k[6];
      exact.CopyCoefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
      const double want[6] = {c.a11, c.a22, c.a12, c.a13, c.a23, c.a33};
      const double scale = k[0].Value().value / want[0];
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[i].Value().value, scale * want[i], 1e-12) << i;
      // The numbers are the exact conic's, on the side the conic had.
      const s_ellipse& numeric = static_cast<gellipse&>(*conic).ellipse;
      const s_ellipse of_exact = exact.ToNumeric();
      EXPECT_NEAR(numeric.p0.x.value, of_exact.p0.x.value, 1e-12);
      EXPECT_NEAR(numeric.p1.x.value, of_exact.p1.x.value, 1e-12);
      EXPECT_NEAR(numeric.p1.y.value, of_exact.p1.y.value, 1e-12);
      if (c.kind != SymCanonicalConic::Parabola) {
        EXPECT_GT(dot(numeric.axis_vectors().first, before).value, 0)
            << static_cast<int>(c.kind) << " " << side;
      }
    }
  }
}

}  // namespace
