// Tests of the exact tangent of a curve at a point on it: the tangent of a function graph in the
// graph's own coefficient, and the line drawn at the exact tangent's numbers.
#include "geometry/symbolic/SymConstructCurveTangent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;

// y = k·x² with a point on it: the tangent there is 2kt·x - y - kt² = 0 for every k.
TEST(SymConstructCurveTangent, TheTangentOfAGraphFollowsItsCoefficient) {
  for (const int at : {-2, 1, 3}) {
    SymFigureEngine e;
    const SymScalar x = Var(L"x", 0);
    const gobject_ptr graph = e.add_function(Var(L"k", 1) * x * x, x);
    ASSERT_TRUE(graph);
    const gobject_ptr point = e.add_point_xy(SymScalar(at), SymScalar(at * at), false);
    ASSERT_TRUE(e.add_incidence(point.Get(), graph.Get()));
    const gobject_ptr line = e.add_line(SymScalar(1), SymScalar(0), SymScalar(0), false);
    ASSERT_TRUE(e.add_curve_tangent(graph.Get(), point.Get(), line.Get()));
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    EXPECT_TRUE(SymConstruction::IsDetermined(line.Get()));
    const SymLine exact = SymBasicGeomObj::ForObject(line.Get())->SymbolicLine();
    const double t = point->position().x.value;
    // The numbers are the exact line's, normalised.
    const s_line drawn = line->as_line();
    const double norm = std::hypot(exact.A().Value().value, exact.B().Value().value);
    EXPECT_NEAR(drawn.normal.x.value, exact.A().Value().value / norm, 1e-12);
    EXPECT_NEAR(drawn.c.value, exact.C().Value().value / norm, 1e-12);
    for (const double k : {0.5, 2.0, -1.5}) {
      const std::map<std::wstring, double> m = {{L"k", k}};
      const double a = exact_checks::ValueWith(exact.A(), m);
      const double b = exact_checks::ValueWith(exact.B(), m);
      const double c = exact_checks::ValueWith(exact.C(), m);
      const double want[3] = {2 * k * t, -1, -k * t * t};
      const double scale = b / want[1];
      EXPECT_NEAR(a, scale * want[0], 1e-9) << at << " " << k;
      EXPECT_NEAR(c, scale * want[2], 1e-9) << at << " " << k;
    }
  }
}

}  // namespace
