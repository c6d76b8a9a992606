// Tests of the exact construction steps reached through the planner: figures solved by the
// engine whose objects take the exact steps their relations call for, with values in the user's
// variables that hold at other numbers for them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/tests/support/ChoiceFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace constructions_solved_test {

using choice_figure::ChoiceFigure;

class Solved : public ChoiceFigure {
 protected:
  // A point the planner places from its coordinates, two user variables.
  SymGPoint* AtVariables(const wchar_t* x, double vx, const wchar_t* y, double vy) {
    SymGPoint* p = Placed(vx + 0.3, vy - 0.2);
    Relation<SymCoordinates>(
        p, SymVector(symbolic_test::Var(x, vx), symbolic_test::Var(y, vy), false));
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
  const SymScalar r = symbolic_test::Var(L"r", 1.5);
  Relation<SymRadius>(circle, r);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  ASSERT_TRUE(SymConstruction::IsDetermined(circle));
  EXPECT_EQ(circle->SymbolicCircle().Radius().Node(), r.Node());
  EXPECT_NEAR(circle->radius().value, 1.5, 1e-12);
}

// The two expressions at the same numbers for every symbol they hold, each moved off its current
// value: equal when the figure's rule holds as a formula, not only where it was solved.
void ExpectEqualEverywhere(const SymScalar& e1, const SymScalar& e2, const char* what) {
  OrderedSymScalarList list;
  e1.CollectDeepVariables(list, false);
  e2.CollectDeepVariables(list, false);
  std::vector<SymScalar> vars;
  for (std::int32_t i = 0; i < list.Count(); ++i) vars.push_back(list.ItemAt(i));
  for (const double shift : {0.05, -0.1, 0.2}) {
    std::vector<ZQReal> values;
    for (size_t i = 0; i < vars.size(); ++i)
      values.push_back(ZQReal(vars[i].Value().value + shift * std::sin(1.3 * double(i) + 0.5)));
    const int n = int(vars.size());
    EXPECT_NEAR(e1.ValueAtMany(vars.data(), values.data(), n).value,
                e2.ValueAtMany(vars.data(), values.data(), n).value, 1e-9)
        << what << " " << shift;
  }
}

SymScalar Length(const gobject_ptr& p, const gobject_ptr& q) {
  const SymPoint a = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
  const SymPoint b = SymBasicGeomObj::ForObject(q.Get())->SymbolicPoint();
  return sqrt(pow(a.GetX() - b.GetX(), SymScalar(2)) + pow(a.GetY() - b.GetY(), SymScalar(2)));
}

TEST(CongruencesSolved, ACopyKeepsTheLengthOfItsSegment) {
  SymFigureEngine engine;
  SymMeasurements measure = engine.Measurements();
  const SymScalar a(std::wstring(L"a"), ZQReal(3), true);
  engine.variables().variables().Add(a);
  const SymScalar s(std::wstring(L"s"), ZQReal(4), true);
  engine.variables().variables().Add(s);
  auto point = [&](double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  };
  const gobject_ptr pa = point(0, 0), pb = point(3, 0), pc = point(1, 2), pd = point(1.5, 5);
  const gobject_ptr ab = engine.add_segment(pa.Get(), pb.Get(), false);
  const gobject_ptr cd = engine.add_segment(pc.Get(), pd.Get(), false);
  ASSERT_TRUE(engine.add_distance(pa.Get(), pb.Get(), a));
  ASSERT_TRUE(engine.add_congruence(ab.Get(), cd.Get()));
  ASSERT_TRUE(engine.add_distance(pa.Get(), pd.Get(), s));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  for (const gobject_ptr& p : {pa, pb, pc, pd})
    EXPECT_NEAR(SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint().GetX().Value().value,
                p->position().x.value, 1e-9);
  ASSERT_TRUE(SymConstruction::IsDetermined(pd.Get()));
  ExpectEqualEverywhere(Length(pc, pd), Length(pa, pb), "|CD| = |AB|");
  // The copy's length is the known one.
  EXPECT_TRUE(exact_checks::SameExactly(measure.symbolic_distance(pc.Get(), pd.Get()), a));
}

TEST(CongruencesSolved, AnApexLiesOnTheExactBisector) {
  SymFigureEngine engine;
  const SymScalar s(std::wstring(L"s"), ZQReal(3), true);
  engine.variables().variables().Add(s);
  auto point = [&](double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  };
  const gobject_ptr pa = point(0, 0), pb = point(4, 0.5), pp = point(1, 4), pc = point(2.5, 2.5);
  const gobject_ptr ca = engine.add_segment(pc.Get(), pa.Get(), false);
  const gobject_ptr cb = engine.add_segment(pc.Get(), pb.Get(), false);
  ASSERT_TRUE(engine.add_congruence(ca.Get(), cb.Get()));
  ASSERT_TRUE(engine.add_distance(pp.Get(), pc.Get(), s));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  ASSERT_TRUE(SymConstruction::IsDetermined(pc.Get()));
  const SymPoint c = SymBasicGeomObj::ForObject(pc.Get())->SymbolicPoint();
  EXPECT_NEAR(c.GetX().Value().value, pc->position().x.value, 1e-9);
  EXPECT_NEAR(c.GetY().Value().value, pc->position().y.value, 1e-9);
  ExpectEqualEverywhere(Length(pc, pa), Length(pc, pb), "|CA| = |CB|");
}

}  // namespace constructions_solved_test
