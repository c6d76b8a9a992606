// Tests of the exact construction steps reached through the planner: figures solved by the
// engine whose objects take the exact steps their relations call for, with values in the user's
// variables that hold at other numbers for them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/tests/support/ChoiceFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using choice_figure::ChoiceFigure;

class Solved : public ChoiceFigure {
 protected:
  // A point the planner places from its coordinates, two user variables.
  SymGPoint* AtVariables(const wchar_t* x, double vx, const wchar_t* y, double vy) {
    SymGPoint* p = Placed(vx + 0.3, vy - 0.2);
    Relation<SymCoordinates>(p, SymVector(twin_figure::Var(x, vx), twin_figure::Var(y, vy), false));
    return p;
  }
};

TEST_F(Solved, PointsAtCoordinatesAreTheirVariables) {
  SymGPoint* p = AtVariables(L"a", 2, L"b", -1);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_TRUE(SymConstruction::IsDetermined(p));
  EXPECT_EQ(exact_checks::SymbolNames(p->SymbolicPoint().GetX()), std::set<std::wstring>{L"a"});
  EXPECT_EQ(p->position(), s_point(2, -1));
}

TEST_F(Solved, CircleThroughThreePointsInTheirVariables) {
  SymGPoint* p[3] = {AtVariables(L"x1", 0, L"y1", 0), AtVariables(L"x2", 4, L"y2", 0.5),
                     AtVariables(L"x3", 1, L"y3", 3)};
  SymGCircle* circle = BareCircle(2, 1.2, 2.3);
  for (SymGPoint* q : p) Relation<gincidence>(q, circle);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  ASSERT_TRUE(SymConstruction::IsDetermined(circle));
  const SymCircle exact = circle->SymbolicCircle();
  EXPECT_NEAR(exact.Radius().Value().value, circle->radius().value, 1e-9);
  // abc / (4 K) at other numbers.
  const std::map<std::wstring, double> v = {{L"x1", 0.5}, {L"y1", -0.2}, {L"x2", 3.5},
                                            {L"y2", 0.1}, {L"x3", 1.4},  {L"y3", 2.2}};
  const double a = std::hypot(3.5 - 1.4, 0.1 - 2.2), b = std::hypot(0.5 - 1.4, -0.2 - 2.2);
  const double c = std::hypot(3.5 - 0.5, 0.1 + 0.2);
  const double k = std::fabs((3.5 - 0.5) * (2.2 + 0.2) - (1.4 - 0.5) * (0.1 + 0.2)) / 2;
  EXPECT_NEAR(exact_checks::ValueWith(exact.Radius(), v), a * b * c / (4 * k), 1e-9);
}

TEST_F(Solved, CircleOfAGivenRadius) {
  SymGCircle* circle = BareCircle(2, 1, 2.5);
  const SymScalar r = twin_figure::Var(L"r", 1.5);
  Relation<SymRadius>(circle, r);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  ASSERT_TRUE(SymConstruction::IsDetermined(circle));
  EXPECT_EQ(circle->SymbolicCircle().Radius().Node(), r.Node());
  EXPECT_NEAR(circle->radius().value, 1.5, 1e-12);
}

}  // namespace
