// Tests of the condition offsets of the circle steps: the exact offset of each relation kind, and
// the condition model (offset and radius coefficient) judged against figures that meet it.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtangency.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/tests/support/CircleTarget.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace {

using step_figure::StepFigure;
using step_figure::Var;

class ConditionOffsets : public StepFigure {
 protected:
  // The target circle about (x, y) with radius r.
  gobject_ptr Target(double x, double y, double r) {
    return circle_target::MakeTarget(engine, centres, x, y, r);
  }
  static double Value(SymScalar e) {
    e.Reevaluate();
    return e.Value().value;
  }
  std::vector<gobject_ptr> centres;
};

TEST_F(ConditionOffsets, ExactOffsetOfEveryKind) {
  const SymScalar d = Var(L"d", 0.5);
  const SymScalar rho = Var(L"rho", 2);
  const gobject_ptr known = Circle(0, 0, 2);
  SymBasicGeomObj::ForObject(known.Get())->SetSize(rho, 1);
  const gobject_ptr line = Line(s_line(0, 1, 0));
  const gobject_ptr point = Point(5, 5);
  const gobject_ptr outside = Target(3.5, 0, 1);
  const gobject_ptr inside = Target(0.5, 0, 1);
  const gobject_ptr vector(new gvector(Point(0, 0).Get(), Point(1, 0).Get()));
  engine.add_object(vector.Get());
  struct Case {
    const char* what;
    edge* relation;
    gobject* target;
    gobject* known;
    int side;
    // The offset at d = 0.25 and rho = 3.
    double want;
  };
  const Case cases[] = {
      {"distance outside a known circle",
       Relation<SymDistance>(outside.Get(), known.Get(), d, true), outside.Get(), known.Get(), -1,
       0.25 + 3},
      {"distance inside a known circle", Relation<SymDistance>(inside.Get(), known.Get(), d, true),
       inside.Get(), known.Get(), 1, -0.25 + 3},
      {"tangent to a known circle", Relation<gtangency>(outside.Get(), known.Get()), outside.Get(),
       known.Get(), -1, 3},
      {"through a known point", Relation<gincidence>(point.Get(), outside.Get()), outside.Get(),
       point.Get(), -1, 0},
      {"on a known circle", Relation<gincidence>(outside.Get(), known.Get()), outside.Get(),
       known.Get(), -1, 0},
      {"tangent to a known line", Relation<gtangency>(outside.Get(), line.Get()), outside.Get(),
       line.Get(), -1, 0},
      {"at a distance from a known line", Relation<SymDistance>(line.Get(), outside.Get(), d, true),
       outside.Get(), line.Get(), 1, 0.25},
      {"related to a vector", Relation<gincidence>(outside.Get(), vector.Get()), outside.Get(),
       vector.Get(), -1, 0},
  };
  const SymScalar vars[] = {d, rho};
  const ZQReal values[] = {ZQReal(0.25), ZQReal(3)};
  for (const Case& c : cases) {
    const SymScalar e = SymConstruction::ConditionOffset(*c.relation, *c.target, *c.known, c.side);
    EXPECT_NEAR(e.ValueAtMany(vars, values, 2).value, c.want, 1e-12) << c.what;
  }
  // Only a known point on the target circle is a point incidence.
  EXPECT_TRUE(SymConstruction::IsPointIncidence(*cases[3].relation, *outside));
  for (int i : {0, 2, 4, 5})
    EXPECT_FALSE(SymConstruction::IsPointIncidence(*cases[i].relation, *outside)) << cases[i].what;
}

// Figures drawn to meet their condition: with the side and radius coefficient the numeric step
// reads off the figure, the offset gives the centre distance (circular known object) or the
// signed distance from the line (line-like one).
TEST_F(ConditionOffsets, ModelMatchesTheFigure) {
  struct Case {
    const char* what;
    // A distance of that value, or a tangency when it is 0.
    double distance;
    bool line;
    // Target centre and radius; the known circle is (0, 0) with radius 2, the line y = 0.
    double x, y, r;
  };
  const Case cases[] = {
      {"outside at a distance", 0.5, false, 0, 3.5, 1},
      {"inside at a distance", 0.25, false, 0.75, 0, 1},
      {"touching outside", 0, false, -3 / std::sqrt(2.0), 3 / std::sqrt(2.0), 1},
      {"touching inside", 0, false, 0, -1.5, 0.5},
      {"touching a line from above", 0, true, 4, 1.5, 1.5},
      {"touching a line from below", 0, true, -1, -0.5, 0.5},
      {"at a distance below a line", 2, true, 1, -3, 1},
  };
  for (const Case& c : cases) {
    const gobject_ptr known = c.line ? Line(s_line(0, 1, 0)) : Circle(0, 0, 2);
    const gobject_ptr t = Target(c.x, c.y, c.r);
    edge* rel = c.distance != 0 ? static_cast<edge*>(Relation<SymDistance>(
                                      t.Get(), known.Get(), SymScalar(ZQReal(c.distance)), true))
                                : Relation<gtangency>(t.Get(), known.Get());
    const int side = relation_rules::edge_side(*rel);
    const double e = Value(SymConstruction::ConditionOffset(*rel, *t, *known, side));
    const int b = relation_rules::radius_coefficient(*rel, *t, side);
    if (c.line) {
      EXPECT_NEAR(c.y, -side * (b * c.r + e), 1e-12) << c.what;
    } else {
      EXPECT_NEAR(std::hypot(c.x, c.y), std::fabs(e + b * c.r), 1e-12) << c.what;
    }
  }
}

}  // namespace
