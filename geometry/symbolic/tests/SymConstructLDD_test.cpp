// Tests of the symbolic line from two distance conditions on figures drawn from the line itself:
// the exact line evaluates to the line the numeric step placed, and after other numbers are put
// for the user's variables it still meets its conditions on the same sides and branch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymConstructLDD.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace {

using step_figure::StepFigure;
using step_figure::Var;

enum class Rel { kOn, kTouch, kAt };

// A known object placed from the target line n·X + c = 0: its centre's foot lies at along on the
// line's direction (-n.y, n.x), the centre at the condition's distance on the given side.
struct Known {
  bool circle;
  double along;
  int side;
  double radius;
  Rel rel;
  double gap;
};

struct TwoConditionCase {
  const char* what;
  double angle;
  double c;
  Known k1, k2;
  // k1 is a point on circle k2 at the touching point, its coordinates centre + r·(cos φ, sin φ).
  bool pointOnCircle;
  // New values of r1, g1, r2, g2 and the turn added to φ.
  double changed[5];
};

const TwoConditionCase kCases[] = {
    {"through two points",
     0.4,
     -1,
     {false, -2, 1, 0, Rel::kOn, 0},
     {false, 3, 1, 0, Rel::kOn, 0},
     false,
     {0, 0, 0, 0, 0}},
    {"through two points, reversed",
     0.4 + M_PI,
     2,
     {false, -2, 1, 0, Rel::kOn, 0},
     {false, 3, 1, 0, Rel::kOn, 0},
     false,
     {0, 0, 0, 0, 0}},
    {"outer tangent",
     1.1,
     0.5,
     {true, -3, 1, 2, Rel::kTouch, 0},
     {true, 4, 1, 1, Rel::kTouch, 0},
     false,
     {2.5, 0, 0.7, 0, 0}},
    {"outer tangent, other side",
     1.1,
     0.5,
     {true, -3, -1, 2, Rel::kTouch, 0},
     {true, 4, -1, 1, Rel::kTouch, 0},
     false,
     {1.5, 0, 1.2, 0, 0}},
    {"inner tangent",
     -0.3,
     2,
     {true, -3, 1, 1.5, Rel::kTouch, 0},
     {true, 4, -1, 1, Rel::kTouch, 0},
     false,
     {1.2, 0, 1.4, 0, 0}},
    {"inner tangent, other side",
     -0.3,
     2,
     {true, -3, -1, 1.5, Rel::kTouch, 0},
     {true, 4, 1, 1, Rel::kTouch, 0},
     false,
     {1.0, 0, 0.5, 0, 0}},
    {"tangent to equal circles, parallel to their centres",
     2.0,
     -1,
     {true, -2, 1, 1, Rel::kTouch, 0},
     {true, 2, 1, 1, Rel::kTouch, 0},
     false,
     {1.5, 0, 1.5, 0, 0}},
    {"at equal distances from two points, parallel to them",
     0.2,
     0,
     {false, -1, -1, 0, Rel::kAt, 2},
     {false, 3, -1, 0, Rel::kAt, 2},
     false,
     {0, 3, 0, 3, 0}},
    {"at distances from two points",
     0.9,
     1,
     {false, -1, 1, 0, Rel::kAt, 1},
     {false, 5, -1, 0, Rel::kAt, 2},
     false,
     {0, 1.5, 0, 0.5, 0}},
    {"through a point, tangent to a circle",
     2.5,
     -0.5,
     {false, -3, 1, 0, Rel::kOn, 0},
     {true, 2, -1, 1.5, Rel::kTouch, 0},
     false,
     {0, 0, 2, 0, 0}},
    {"tangent to a circle, through a point",
     2.5,
     -0.5,
     {true, 2, 1, 1.5, Rel::kTouch, 0},
     {false, -3, 1, 0, Rel::kOn, 0},
     false,
     {1, 0, 0, 0, 0}},
    {"at a distance from a circle and from a point",
     0.7,
     3,
     {true, -2, 1, 1, Rel::kAt, 0.5},
     {false, 3, -1, 0, Rel::kAt, 1},
     false,
     {1.5, 0.25, 0, 2, 0}},
    {"tangent at a point of the circle, normal towards the centre",
     1.3,
     -2,
     {false, 1, 0, 0, Rel::kOn, 0},
     {true, 1, 1, 2, Rel::kTouch, 0},
     true,
     {0, 0, 3, 0, 0.4}},
    {"tangent at a point of the circle, normal away from the centre",
     1.3,
     -2,
     {false, 1, 0, 0, Rel::kOn, 0},
     {true, 1, -1, 2, Rel::kTouch, 0},
     true,
     {0, 0, 1, 0, -0.5}},
};

double Distance(const Known& k, double r, double g) {
  return (k.circle && k.rel != Rel::kOn ? r : 0) + (k.rel == Rel::kAt ? g : 0);
}

class LineFromTwoDistances
    : public StepFigure,
      public ::testing::WithParamInterface<std::tuple<TwoConditionCase, double>> {
 protected:
  // The known object with its relation to the target; radius and gap are the variables r, g.
  gobject_ptr Place(const Known& k, const SymScalar& r, const SymScalar& g, gobject* target,
                    edge*& relation, double nx, double ny, double c, double scale) {
    const double d = k.side * Distance(k, r.Value().value, g.Value().value);
    const double x = -c * nx - k.along * scale * ny + d * nx;
    const double y = -c * ny + k.along * scale * nx + d * ny;
    gobject_ptr o;
    if (k.circle) {
      o = Circle(x, y, r.Value().value);
      SymBasicGeomObj::ForObject(o.Get())->SetCircle(
          SymCircle(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), r));
    } else {
      o = Point(x, y);
    }
    switch (k.rel) {
      case Rel::kOn: relation = Relation<gincidence>(o.Get(), target); break;
      case Rel::kTouch: relation = Relation<gtangency>(o.Get(), target); break;
      case Rel::kAt: relation = Relation<SymDistance>(o.Get(), target, g, true); break;
    }
    return o;
  }
};

// The signed distance of p from the line, and the numbers of the line, at the values.
struct Evaluated {
  double a, b, c;
  double At(double x, double y) const { return (a * x + b * y + c) / std::hypot(a, b); }
};

Evaluated Evaluate(const SymLine& l, const std::vector<SymScalar>& vars,
                   const std::vector<ZQReal>& values) {
  const int n = static_cast<int>(vars.size());
  return {l.A().ValueAtMany(vars.data(), values.data(), n).value,
          l.B().ValueAtMany(vars.data(), values.data(), n).value,
          l.C().ValueAtMany(vars.data(), values.data(), n).value};
}

TEST_P(LineFromTwoDistances, ExactLineIsTheNumericLineForEveryValue) {
  const TwoConditionCase& k = std::get<0>(GetParam());
  const double scale = std::get<1>(GetParam());
  const double nx = std::cos(k.angle), ny = std::sin(k.angle), c = k.c * scale;
  const SymScalar r1 = Var(L"r", k.k1.radius * scale), g1 = Var(L"g", k.k1.gap * scale);
  const SymScalar r2 = Var(L"R", k.k2.radius * scale), g2 = Var(L"G", k.k2.gap * scale);
  const gobject_ptr target = Line(s_line(nx, ny, c));
  edge* e1 = nullptr;
  edge* e2 = nullptr;
  const gobject_ptr o2 = Place(k.k2, r2, g2, target.Get(), e2, nx, ny, c, scale);
  const gobject_ptr o1 = Place(k.k1, r1, g1, target.Get(), e1, nx, ny, c, scale);
  std::vector<SymScalar> vars = {r1, g1, r2, g2};
  std::vector<ZQReal> now = {r1.Value(), g1.Value(), r2.Value(), g2.Value()};
  std::vector<ZQReal> later;
  for (int i = 0; i < 4; ++i) later.emplace_back(k.changed[i] * scale);
  if (k.pointOnCircle) {
    // The point's exact position follows the circle: centre + r·(cos φ, sin φ).
    const s_point centre = o2->position();
    const s_point p = o1->position();
    const SymScalar phi =
        Var(L"p", std::atan2(p.y.value - centre.y.value, p.x.value - centre.x.value));
    SymBasicGeomObj::ForObject(o1.Get())->SetPoint(
        SymPoint(SymScalar(ZQReal(centre.x.value)) + r2 * cos(phi),
                 SymScalar(ZQReal(centre.y.value)) + r2 * sin(phi)));
    Relation<gincidence>(o1.Get(), o2.Get());
    vars.push_back(phi);
    now.push_back(phi.Value());
    later.emplace_back(phi.Value().value + k.changed[4]);
  } else {
    later.push_back(ZQReal(0));
    vars.push_back(Var(L"unused", 0));
    now.push_back(ZQReal(0));
  }

  SymConstructLDD step(&formulas, target.Get(), e1, e2);
  Run(step);
  ASSERT_TRUE(step.valid());
  ASSERT_TRUE(SymConstruction::IsDetermined(target.Get()));
  const SymLine exact = SymBasicGeomObj::ForObject(target.Get())->SymbolicLine();
  step_figure::ExpectSameLine(exact, target->as_line(), scale);

  const Known* knowns[2] = {&k.k1, &k.k2};
  const gobject_ptr objects[2] = {o1, o2};
  const Evaluated before = Evaluate(exact, vars, now);
  const Evaluated after = Evaluate(exact, vars, later);
  double centres[2][2];
  for (int i = 0; i < 2; ++i) {
    const SymPoint p = SymBasicGeomObj::ForObject(objects[i].Get())->SymbolicPoint();
    const int n = static_cast<int>(vars.size());
    centres[i][0] = p.GetX().ValueAtMany(vars.data(), later.data(), n).value;
    centres[i][1] = p.GetY().ValueAtMany(vars.data(), later.data(), n).value;
    const double was = before.At(objects[i]->position().x.value, objects[i]->position().y.value);
    const double want = Distance(*knowns[i], later[2 * i].value, later[2 * i + 1].value);
    const double got = after.At(centres[i][0], centres[i][1]);
    // The same distance on the same side as drawn.
    EXPECT_NEAR(std::fabs(got), want, 1e-9 * scale) << "known " << i + 1;
    if (want > 0) {
      EXPECT_GT(got * was, 0) << "known " << i + 1;
    }
  }
  // The same branch: the normal on the same side of the direction between the centres.
  const double ux = centres[1][0] - centres[0][0], uy = centres[1][1] - centres[0][1];
  const double side_before = -uy * before.a + ux * before.b;
  const double side_after = -uy * after.a + ux * after.b;
  // A tangent at a point has the centres along its normal: no branch to keep.
  if (!k.pointOnCircle) {
    EXPECT_GT(side_before * side_after, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFromTwoDistances,
    ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1e-3, 1.0, 1e4)),
    [](const ::testing::TestParamInfo<std::tuple<TwoConditionCase, double>>& param_info) {
      std::string name;
      for (const char* c = std::get<0>(param_info.param).what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name + "_" + std::to_string(param_info.index % 3);
    });

// Known objects that are not points or circles: the step resets and the target is not left
// symbolically determined.
TEST_F(StepFigure, LineFromTwoDistancesResetsOnAKnownLine) {
  const gobject_ptr p = Point(0, 2);
  const gobject_ptr known = ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false));
  const gobject_ptr other = ExactLine(SymLine(SymScalar(1), SymScalar(0), SymScalar(-5), false));
  struct Pair {
    gobject* first;
    gobject* second;
  };
  for (const Pair& pair :
       {Pair{p.Get(), known.Get()}, Pair{known.Get(), p.Get()}, Pair{known.Get(), other.Get()}}) {
    const gobject_ptr target = Line(s_line(0, 1, -1));
    SymConstruction::MarkDetermined(*target);
    SymConstructLDD step(&formulas, target.Get(),
                         Relation<SymDistance>(pair.first, target.Get(), SymScalar(1), true),
                         Relation<SymDistance>(pair.second, target.Get(), SymScalar(1), true));
    Run(step);
    EXPECT_FALSE(step.valid());
    EXPECT_FALSE(SymConstruction::IsDetermined(target.Get()));
  }
}

// The line through two points whose direction is known takes the quarter turn of the unit vector
// at that angle: a normal of length 1 without a root, turning with the angle.
TEST_F(StepFigure, LineThroughTwoPointsUsesTheKnownDirection) {
  const double t = 0.6;
  const SymScalar v = Var(L"v", t);
  for (const int turn : {1, -1}) {
    const gobject_ptr a = Point(1, 1);
    const gobject_ptr b = Point(1 + 3 * std::cos(t), 1 + 3 * std::sin(t));
    context->RecordKnownDirection(a.Get(), b.Get(), v);
    const double nx = -std::sin(t) * turn, ny = std::cos(t) * turn;
    const gobject_ptr target = Line(s_line(nx, ny, -(nx + ny)));
    SymConstructLDD step(&formulas, target.Get(), Relation<gincidence>(a.Get(), target.Get()),
                         Relation<gincidence>(b.Get(), target.Get()));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(target.Get()));
    const SymLine exact = SymBasicGeomObj::ForObject(target.Get())->SymbolicLine();
    step_figure::ExpectSameLine(exact, target->as_line());
    EXPECT_EQ(exact.Normal().Representation().Kind(), SymBaseVector::kPolar);
    for (const double later : {0.6, 2.0, -1.0}) {
      const double a0 = exact.A().ValueAt(v, ZQReal(later)).value;
      const double b0 = exact.B().ValueAt(v, ZQReal(later)).value;
      EXPECT_NEAR(a0, -std::sin(later) * turn, 1e-12);
      EXPECT_NEAR(b0, std::cos(later) * turn, 1e-12);
      EXPECT_NEAR(step_figure::SignedDistanceAt(exact, 1, 1, v, later), 0, 1e-12);
    }
  }
}

// Two known points in one place make no line through them: the step resets instead of dividing
// by their zero separation.
TEST_F(StepFigure, LineFromTwoDistancesResetsOnCoincidentCentres) {
  const gobject_ptr a = Point(2, 3), b = Point(2, 3);
  const gobject_ptr c = Circle(2, 3, 1), d = Circle(2, 3, 1);
  struct Pair {
    gobject* first;
    gobject* second;
    bool tangency;
  };
  for (const Pair& pair : {Pair{a.Get(), b.Get(), false}, Pair{c.Get(), d.Get(), true}}) {
    const gobject_ptr target = Line(s_line(0, 1, pair.tangency ? -4 : -3));
    edge* e1 = pair.tangency ? static_cast<edge*>(Relation<gtangency>(pair.first, target.Get()))
                             : Relation<gincidence>(pair.first, target.Get());
    edge* e2 = pair.tangency ? static_cast<edge*>(Relation<gtangency>(pair.second, target.Get()))
                             : Relation<gincidence>(pair.second, target.Get());
    SymConstructLDD step(&formulas, target.Get(), e1, e2);
    Run(step);
    EXPECT_FALSE(SymConstruction::IsDetermined(target.Get()));
    EXPECT_FALSE(step.valid());
  }
}

// A line already known to join the two points is taken as it stands, turned round to the numeric
// line's orientation.
TEST_F(StepFigure, LineThroughTwoPointsTakesAKnownJoiningLine) {
  const gobject_ptr a = Point(0, 1), b = Point(2, 5);
  const SymScalar k = Var(L"k", 2);
  // k·(-2x + y - 1) = 0, through both points.
  const gobject_ptr joining = ExactLine(SymLine(SymScalar(-2) * k, k, SymScalar(-1) * k, false));
  context->AddIntersection(a.Get(), b.Get(), joining.Get());
  for (const int turn : {1, -1}) {
    const gobject_ptr target = Line(s_line(-2.0 * turn, 1.0 * turn, -1.0 * turn));
    SymConstructLDD step(&formulas, target.Get(), Relation<gincidence>(a.Get(), target.Get()),
                         Relation<gincidence>(b.Get(), target.Get()));
    Run(step);
    ASSERT_TRUE(SymConstruction::IsDetermined(target.Get()));
    const SymLine exact = SymBasicGeomObj::ForObject(target.Get())->SymbolicLine();
    step_figure::ExpectSameLine(exact, target->as_line());
    EXPECT_DOUBLE_EQ(exact.A().ValueAt(k, ZQReal(3)).value, -6.0 * turn);
    EXPECT_DOUBLE_EQ(exact.C().ValueAt(k, ZQReal(3)).value, -3.0 * turn);
  }
}

}  // namespace
