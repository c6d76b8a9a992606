// Tests of the symbolic line steps on small figures: each exact line evaluates to the line its
// numeric step placed, and substituting other numbers for the user's variables moves it as the
// conditions say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "engine/nodes/RVVariable.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymConstructLA.h"
#include "geometry/symbolic/SymConstructLAD.h"
#include "geometry/symbolic/SymConstructLD.h"
#include "geometry/symbolic/SymConstructLDir.h"
#include "geometry/symbolic/SymConstructLDirD.h"
#include "geometry/symbolic/SymConstructLEquation.h"
#include "geometry/symbolic/SymConstructLParallelD.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymNullLineConstruction.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace {

using step_figure::SignedDistanceAt;
using step_figure::StepFigure;
using step_figure::Var;

bool LineStepsIsSymbol(const SymScalar& s) {
  return dynamic_cast<const RVVariable*>(s.Node()) != nullptr;
}

// The line through p with its unit normal at angle t.
s_line NormalAt(double t, double px, double py) {
  const double nx = std::cos(t), ny = std::sin(t);
  return s_line(nx, ny, -(nx * px + ny * py));
}

double NormalAngleAt(const SymLine& l, const SymScalar& var, double value) {
  return std::atan2(l.B().ValueAt(var, ZQReal(value)).value,
                    l.A().ValueAt(var, ZQReal(value)).value);
}

// The difference of two directions, in (-pi, pi].
double Turn(double from, double to) {
  double d = std::remainder(to - from, 2 * M_PI);
  if (d <= -M_PI) d += 2 * M_PI;
  return d;
}

struct LineBuilt {
  std::unique_ptr<construction> step;
  gobject_ptr target;
  // Checks beyond the numeric one, on the exact line.
  std::function<void(const SymLine&)> check;
};

struct StepCase {
  const char* what;
  std::function<LineBuilt(StepFigure&)> build;
};

class LineSteps : public StepFigure, public ::testing::WithParamInterface<StepCase> {
 public:
  // The fixture's parts for the case builders.
  template <class E, class... Args>
  E* Add(Args&&... args) {
    return Relation<E>(std::forward<Args>(args)...);
  }
  using StepFigure::Circle;
  using StepFigure::ExactLine;
  using StepFigure::formulas;
  using StepFigure::Line;
  using StepFigure::Point;
};

LineSteps& F(StepFigure& f) {
  return static_cast<LineSteps&>(f);
}

gobject_ptr XAxis(LineSteps& f) {
  return f.ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(0), false));
}

const StepCase kCases[] = {
    {"distance from a point",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar d = Var(L"d", 1.5);
       const gobject_ptr p = f.Point(1, 2);
       const gobject_ptr t = f.Line(s_line(0.6, 0.8, -4));
       auto step = std::make_unique<SymConstructLD>(&f.formulas, t.Get(),
                                                    f.Add<SymDistance>(p.Get(), t.Get(), d, true));
       return LineBuilt{std::move(step), t, [d](const SymLine& l) {
                          EXPECT_TRUE(LineStepsIsSymbol(l.Normal().Angle()));
                          EXPECT_NEAR(std::fabs(SignedDistanceAt(l, 1, 2, d, 4)), 4, 1e-12);
                        }};
     }},
    {"incident to a point",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const gobject_ptr p = f.Point(-2, 5);
       const gobject_ptr t = f.Line(s_line(1, 1, 0));
       auto step = std::make_unique<SymConstructLD>(&f.formulas, t.Get(),
                                                    f.Add<gincidence>(p.Get(), t.Get()));
       return LineBuilt{std::move(step), t, [](const SymLine& l) {
                          const SymScalar theta = l.Normal().Angle();
                          EXPECT_TRUE(LineStepsIsSymbol(theta));
                          // Through the point whatever the free angle.
                          for (double a : {0.0, 1.0, 4.0})
                            EXPECT_NEAR(SignedDistanceAt(l, -2, 5, theta, a), 0, 1e-12);
                        }};
     }},
    {"tangent to a circle",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const gobject_ptr c = f.Circle(3, 1, 2);
       const gobject_ptr t = f.Line(s_line(1, 0, -6));
       auto step = std::make_unique<SymConstructLD>(&f.formulas, t.Get(),
                                                    f.Add<gtangency>(c.Get(), t.Get()));
       return LineBuilt{std::move(step), t, [](const SymLine& l) {
                          const SymScalar theta = l.Normal().Angle();
                          EXPECT_NEAR(std::fabs(SignedDistanceAt(l, 3, 1, theta, 2.5)), 2, 1e-12);
                        }};
     }},
    {"distance from a line",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar d = Var(L"h", 2);
       const gobject_ptr k = f.ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(-1), false));
       // Drawn as the relation says: the engine does not move the known line on adding it.
       const gobject_ptr t = f.Line(s_line(0, 1, -3));
       auto* rel = f.Add<SymDistance>(k.Get(), t.Get(), d, true);
       auto step = std::make_unique<SymConstructLD>(&f.formulas, t.Get(), rel);
       return LineBuilt{std::move(step), t, [d](const SymLine& l) {
                          EXPECT_NEAR(std::fabs(SignedDistanceAt(l, 5, 1, d, 3)), 3, 1e-12);
                        }};
     }},
    {"parallel at a distance, same orientation",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar d = Var(L"d", 3);
       const gobject_ptr k = f.ExactLine(SymLine(SymScalar(0), SymScalar(2), SymScalar(-2), false));
       const gobject_ptr t = f.Line(s_line(0, 1, -4));
       auto step = std::make_unique<SymConstructLParallelD>(
           &f.formulas, t.Get(), f.Add<SymDistance>(k.Get(), t.Get(), d, true));
       return LineBuilt{std::move(step), t, [d](const SymLine& l) {
                          // Above y = 1 by d.
                          EXPECT_NEAR(SignedDistanceAt(l, 0, 1 + 5, d, 5), 0, 1e-12);
                        }};
     }},
    {"parallel at a distance, reversed and below",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar d = Var(L"d", 3);
       const gobject_ptr k = f.ExactLine(SymLine(SymScalar(0), SymScalar(1), SymScalar(-1), false));
       const gobject_ptr t = f.Line(s_line(0, -1, -2));
       auto step = std::make_unique<SymConstructLParallelD>(
           &f.formulas, t.Get(), f.Add<SymDistance>(k.Get(), t.Get(), d, true));
       return LineBuilt{std::move(step), t, [d](const SymLine& l) {
                          EXPECT_NEAR(SignedDistanceAt(l, 7, 1 - 0.5, d, 0.5), 0, 1e-12);
                          EXPECT_LT(l.B().Value().value, 0);
                        }};
     }},
    {"at an angle",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar a = Var(L"a", M_PI / 6);
       const gobject_ptr k = XAxis(f);
       const gobject_ptr t = f.Line(NormalAt(M_PI / 2 + M_PI / 6, 3, 0));
       auto step = std::make_unique<SymConstructLA>(
           &f.formulas, t.Get(), f.Add<SymAngle>(k.Get(), t.Get(), AngleValue(a, 0)));
       return LineBuilt{std::move(step), t, [a](const SymLine& l) {
                          EXPECT_TRUE(LineStepsIsSymbol(l.C()));
                          // The turn from the known normal follows the angle with the sign it has
                          // now.
                          const double now = Turn(M_PI / 2, NormalAngleAt(l, a, M_PI / 6));
                          const double later = Turn(M_PI / 2, NormalAngleAt(l, a, 0.4));
                          EXPECT_NEAR(std::fabs(now), M_PI / 6, 1e-12);
                          EXPECT_NEAR(later, now > 0 ? 0.4 : -0.4, 1e-12);
                        }};
     }},
    {"at an angle to the reversed line",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const gobject_ptr k = XAxis(f);
       const gobject_ptr t = f.Line(NormalAt(M_PI / 2 + M_PI / 6 + M_PI, -1, 2));
       auto* angle =
           f.Add<SymAngle>(k.Get(), t.Get(), AngleValue(SymScalar(30), AngleValue::kDegrees));
       angle->set_orientation(1, 0);
       auto step = std::make_unique<SymConstructLA>(&f.formulas, t.Get(), angle);
       return LineBuilt{std::move(step), t, [](const SymLine&) {}};
     }},
    {"at an angle and a distance",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar d = Var(L"d", 1);
       const gobject_ptr k = XAxis(f);
       const gobject_ptr p = f.Point(2, 1);
       const gobject_ptr t = f.Line(NormalAt(M_PI / 2 + M_PI / 3, 4, 0));
       auto step = std::make_unique<SymConstructLAD>(
           &f.formulas, t.Get(), f.Add<SymAngle>(k.Get(), t.Get(), AngleValue(SymScalar(60), 2)),
           f.Add<SymDistance>(p.Get(), t.Get(), d, true));
       return LineBuilt{std::move(step), t, [d](const SymLine& l) {
                          EXPECT_NEAR(std::fabs(SignedDistanceAt(l, 2, 1, d, 2.5)), 2.5, 1e-12);
                        }};
     }},
    {"at an angle through a point",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar a = Var(L"a", 1.0);
       const gobject_ptr k = XAxis(f);
       const gobject_ptr p = f.Point(2, 1);
       const gobject_ptr t = f.Line(NormalAt(M_PI / 2 - 1.0, 2, 1));
       auto step = std::make_unique<SymConstructLAD>(
           &f.formulas, t.Get(), f.Add<SymAngle>(k.Get(), t.Get(), AngleValue(a, 0)),
           f.Add<gincidence>(p.Get(), t.Get()));
       return LineBuilt{std::move(step), t, [a](const SymLine& l) {
                          EXPECT_NEAR(SignedDistanceAt(l, 2, 1, a, 0.3), 0, 1e-12);
                        }};
     }},
    {"with a direction",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar t0 = Var(L"t", M_PI / 3);
       const gobject_ptr t = f.Line(NormalAt(M_PI / 3 - M_PI / 2, 1, 1));
       auto step = std::make_unique<SymConstructLDir>(
           &f.formulas, t.Get(), f.Add<SymDirection>(t.Get(), AngleValue(t0, 0)));
       return LineBuilt{std::move(step), t, [t0](const SymLine& l) {
                          EXPECT_TRUE(LineStepsIsSymbol(l.C()));
                          // The normal stays a quarter turn from the direction.
                          const double n = NormalAngleAt(l, t0, 1.0);
                          EXPECT_NEAR(std::fabs(Turn(1.0, n)), M_PI / 2, 1e-12);
                        }};
     }},
    {"with a slope",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar m = Var(L"m", 2);
       const gobject_ptr t = f.Line(s_line(2, -1, 3));
       auto step = std::make_unique<SymConstructLDir>(
           &f.formulas, t.Get(),
           f.Add<SymDirection>(t.Get(), m, s_vector(1 / std::sqrt(5.0), 2 / std::sqrt(5.0))));
       return LineBuilt{
           std::move(step), t, [m](const SymLine& l) {
             // Slope -a/b is m.
             EXPECT_NEAR(-l.A().ValueAt(m, ZQReal(-3)).value / l.B().ValueAt(m, ZQReal(-3)).value,
                         -3, 1e-12);
           }};
     }},
    {"with a direction at a distance",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar d = Var(L"h", 2);
       const gobject_ptr p = f.Point(-1, 3);
       const gobject_ptr t = f.Line(NormalAt(0.7 + M_PI / 2, 0, 0));
       auto step = std::make_unique<SymConstructLDirD>(
           &f.formulas, t.Get(),
           f.Add<SymDirection>(t.Get(), AngleValue(SymScalar(ZQReal(0.7)), 0)),
           f.Add<SymDistance>(p.Get(), t.Get(), d, true));
       return LineBuilt{std::move(step), t, [d](const SymLine& l) {
                          EXPECT_NEAR(std::fabs(SignedDistanceAt(l, -1, 3, d, 0.25)), 0.25, 1e-12);
                        }};
     }},
    {"from an equation",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const SymScalar c = Var(L"c", -3);
       const gobject_ptr t = f.Line(s_line(1, 2, -3));
       const SymLine typed(SymScalar(1), SymScalar(2), c, false);
       auto step = std::make_unique<SymConstructLEquation>(
           &f.formulas, t.Get(), f.Add<SymLineEquation>(t.Get(), typed, SymScalar(0), false));
       return LineBuilt{std::move(step), t, [c](const SymLine& l) {
                          EXPECT_NEAR(SignedDistanceAt(l, 1, 0, c, -1), 0, 1e-12);
                        }};
     }},
    {"from an equation written the other way round",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const gobject_ptr t = f.Line(s_line(-1, -2, 3));
       const SymLine typed(SymScalar(1), SymScalar(2), SymScalar(-3), false);
       auto step = std::make_unique<SymConstructLEquation>(
           &f.formulas, t.Get(), f.Add<SymLineEquation>(t.Get(), typed, SymScalar(0), false));
       return LineBuilt{std::move(step), t,
                        [](const SymLine& l) { EXPECT_LT(l.A().Value().value, 0); }};
     }},
    {"free",
     [](StepFigure& s) {
       LineSteps& f = F(s);
       const gobject_ptr t = f.Line(s_line(3, -4, 10));
       auto step = std::make_unique<SymNullLineConstruction>(&f.formulas, t.Get());
       return LineBuilt{std::move(step), t, [](const SymLine& l) {
                          EXPECT_TRUE(LineStepsIsSymbol(l.Normal().Angle()));
                          EXPECT_TRUE(LineStepsIsSymbol(l.C()));
                        }};
     }},
};

TEST_P(LineSteps, ExactLineIsTheNumericLine) {
  LineBuilt b = GetParam().build(*this);
  Run(*b.step);
  ASSERT_TRUE(b.step->valid());
  ASSERT_TRUE(SymConstruction::IsDetermined(b.target.Get()));
  const SymLine exact = SymBasicGeomObj::ForObject(b.target.Get())->SymbolicLine();
  step_figure::ExpectSameLine(exact, b.target->as_line());
  b.check(exact);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepCase>& param_info) {
                           std::string name;
                           for (const char* c = param_info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Generated figures at several scales and rotations, each drawn as its relations say: the exact
// line of every step evaluates to its numeric line.
TEST_F(StepFigure, GeneratedFiguresAtEveryScale) {
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(-1, 1), turn(0, 2 * M_PI), gap(0.1, 2);
  std::uniform_real_distribution<double> opening(0.2, 1.3);
  for (const double scale : {1e-3, 1.0, 1e4}) {
    for (int i = 0; i < 12; ++i) {
      const double px = unit(random) * scale, py = unit(random) * scale;
      const double d = gap(random) * scale;
      const gobject_ptr p = Point(px, py);
      // At a distance from a point.
      {
        const double t = turn(random);
        const double nx = std::cos(t), ny = std::sin(t);
        const gobject_ptr target = Line(s_line(nx, ny, -(nx * px + ny * py) - d));
        SymConstructLD step(
            &formulas, target.Get(),
            Relation<SymDistance>(p.Get(), target.Get(), SymScalar(ZQReal(d)), true));
        Run(step);
        ASSERT_TRUE(SymConstruction::IsDetermined(target.Get()));
        step_figure::ExpectSameLine(SymBasicGeomObj::ForObject(target.Get())->SymbolicLine(),
                                    target->as_line(), scale);
      }
      // At an angle to a known line and a distance from the point.
      {
        const double u = turn(random), a = opening(random);
        const double kc = unit(random) * scale;
        const gobject_ptr known =
            ExactLine(SymLine(SymScalar(ZQReal(std::cos(u))), SymScalar(ZQReal(std::sin(u))),
                              SymScalar(ZQReal(kc)), true));
        const double mx = std::cos(u + a), my = std::sin(u + a);
        const gobject_ptr target = Line(s_line(mx, my, -(mx * px + my * py) + d));
        SymConstructLAD step(
            &formulas, target.Get(),
            Relation<SymAngle>(known.Get(), target.Get(), AngleValue(SymScalar(ZQReal(a)), 0)),
            Relation<SymDistance>(p.Get(), target.Get(), SymScalar(ZQReal(d)), true));
        Run(step);
        ASSERT_TRUE(SymConstruction::IsDetermined(target.Get()));
        step_figure::ExpectSameLine(SymBasicGeomObj::ForObject(target.Get())->SymbolicLine(),
                                    target->as_line(), scale);
      }
      // Along a direction at a distance from the point.
      {
        const double w = turn(random);
        const double nx = -std::sin(w), ny = std::cos(w);
        const gobject_ptr target = Line(s_line(nx, ny, -(nx * px + ny * py) - d));
        SymConstructLDirD step(
            &formulas, target.Get(),
            Relation<SymDirection>(target.Get(), AngleValue(SymScalar(ZQReal(w)), 0)),
            Relation<SymDistance>(p.Get(), target.Get(), SymScalar(ZQReal(d)), true));
        Run(step);
        ASSERT_TRUE(SymConstruction::IsDetermined(target.Get()));
        step_figure::ExpectSameLine(SymBasicGeomObj::ForObject(target.Get())->SymbolicLine(),
                                    target->as_line(), scale);
      }
    }
  }
}

TEST_F(StepFigure, LineThroughAnEndOfASegmentRecordsTheOtherEndsDistance) {
  const SymScalar s = Var(L"s", 4);
  const SymScalar a = Var(L"a", M_PI / 6);
  const gobject_ptr p = Point(0, 0), q = Point(4, 0);
  const gobject_ptr segment(new SymGSegment(&formulas, p.Get(), q.Get()));
  engine.add_object(segment.Get());
  context->AddDistanceRelation(p.Get(), q.Get(), s);
  SymConstruction::MarkDetermined(*q);
  for (const double turn : {M_PI / 2 + M_PI / 6, M_PI / 2 - M_PI / 6}) {
    const gobject_ptr t = Line(NormalAt(turn, 0, 0));
    SymConstructLAD step(&formulas, t.Get(),
                         Relation<SymAngle>(segment.Get(), t.Get(), AngleValue(a, 0)),
                         Relation<gincidence>(p.Get(), t.Get()));
    Run(step);
    const gobject* known = context->FindDistanceRelation(q.Get(), t.Get());
    ASSERT_NE(known, nullptr);
    const SymScalar h = SymEdge::ValueOfRelation(known);
    // The signed distance of the other end from the new line, exactly s·sin(a) up to its sign.
    const double shown = signed_distance(q->position(), t->as_line()).value;
    EXPECT_NEAR(h.Value().value, shown, 1e-12);
    EXPECT_NEAR(std::fabs(h.ValueAt(s, ZQReal(6)).value), 3, 1e-12);
    // Another run renews the record rather than adding a second.
    SymConstruction::ClearDetermined(*t);
    Run(step);
    int records = 0;
    context->Relations().for_each(
        [&](gobject& o) { records += static_cast<edge&>(o).joins(q.Get(), t.Get()) ? 1 : 0; });
    EXPECT_EQ(records, 1);
  }
}

TEST_F(StepFigure, AFreeLineAnnouncesItsEquation) {
  const gobject_ptr t = Line(s_line(3, -4, 10));
  SymNullLineConstruction step(&formulas, t.Get());
  Run(step);
  const std::vector<std::string> kinds = Announced();
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "line"), kinds.end());
}

}  // namespace
