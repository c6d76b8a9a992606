// Tests of the step choice of line, segment and vector twins, and of a figure solved with the
// exact steps chosen.
#include "geometry/symbolic/SymLineConstructionChoice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/nodes/RVVariable.h"
#include "geometry/solver/construct_l_d.h"
#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymConstructLA.h"
#include "geometry/symbolic/SymConstructLAD.h"
#include "geometry/symbolic/SymConstructLD.h"
#include "geometry/symbolic/SymConstructLDD.h"
#include "geometry/symbolic/SymConstructLDir.h"
#include "geometry/symbolic/SymConstructLDirD.h"
#include "geometry/symbolic/SymConstructLEquation.h"
#include "geometry/symbolic/SymConstructLParallelD.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymNullLineConstruction.h"
#include "support/ChoiceFigure.h"

namespace {

using choice_figure::ChoiceFigure;
using choice_figure::Is;
using choice_figure::IsSymbolic;

// Makes a constant angle from a plain number. The solved figure below passes a variable as its
// angle instead, so that other values can be put in.
AngleValue Radians(double a) {
  return AngleValue(SymScalar(ZQReal(a)), 0);
}

// One row of the table: a figure to build and the step expected for it. The builders capture
// nothing, so they convert to plain function pointers and reach the figure through their parameter
// alone.
struct LineCase {
  // Doubles as the test's name once everything but letters and digits is dropped, so two rows must
  // still differ after that.
  const char* what;
  gobject* (*build)(ChoiceFigure& f);
  // Null when no step applies.
  bool (*want)(const construction*);
  // The expected answer of IsSymbolic for the step. It isn't read when want is null, because the
  // test returns before that.
  bool symbolic;
};

const LineCase kLineCases[] = {
    {"free line", [](ChoiceFigure& f) -> gobject* { return f.Line(0, 1, -1); },
     Is<SymNullLineConstruction>, true},
    {"pinned line",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(0, 1, -1);
       l->set_d(gobject::d_fixed, true);
       return l;
     },
     Is<SymNullLineConstruction>, true},
    {"line free to stay",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(0, 1, -1);
       l->set_d(gobject::d_held, true);
       return l;
     },
     Is<SymNullLineConstruction>, true},
    {"pinned line at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       // The line y = 1 already lies at distance 2 from (0, 3), since 3 - 1 = 2. The numbers agree
       // with the relation, and still no step is expected once the line is pinned.
       SymGLine* l = f.Line(0, 1, -1);
       l->set_d(gobject::d_fixed, true);
       f.Relation<SymDistance>(f.Twin(0, 3), l, SymScalar(2), true);
       return l;
     },
     nullptr, false},
    {"at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(0, 1, -1);
       f.Relation<SymDistance>(f.Twin(0, 3), l, SymScalar(2), true);
       return l;
     },
     Is<SymConstructLD>, true},
    {"at an angle to a line",
     [](ChoiceFigure& f) -> gobject* {
       // x + y = 1 has normal (1, 1), which is at 45 degrees to the normal (0, 1) of the other
       // line, so the figure starts with its angle met.
       SymGLine* l = f.Line(1, 1, -1);
       f.Relation<SymAngle>(f.Line(0, 1, 0), l, Radians(M_PI / 4));
       return l;
     },
     Is<SymConstructLA>, true},
    {"along a direction",
     [](ChoiceFigure& f) -> gobject* {
       // x + y = 1 runs along (-1, 1), which is 3π/4 from the x axis.
       SymGLine* l = f.Line(1, 1, -1);
       f.Relation<SymDirection>(l, Radians(3 * M_PI / 4));
       return l;
     },
     Is<SymConstructLDir>, true},
    {"at a distance from another line",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(0, 1, -3);
       f.Relation<SymDistance>(f.Line(0, 1, 0), l, SymScalar(3), true);
       return l;
     },
     Is<SymConstructLParallelD>, true},
    {"at a distance from another line and from a point",
     [](ChoiceFigure& f) -> gobject* {
       // y = 3 meets both relations: it is 3 from y = 0 and 2 from (0, 5). Parallelism and the
       // first distance already settle the line, and no step is expected to take the second
       // distance as well.
       SymGLine* l = f.Line(0, 1, -3);
       f.Relation<SymDistance>(f.Line(0, 1, 0), l, SymScalar(3), true);
       f.Relation<SymDistance>(f.Twin(0, 5), l, SymScalar(2), true);
       return l;
     },
     nullptr, false},
    {"at distances from two points",
     [](ChoiceFigure& f) -> gobject* {
       // y = 1 passes between the two points, 2 below (0, 3) and 1 above (4, 0).
       SymGLine* l = f.Line(0, 1, -1);
       f.Relation<SymDistance>(f.Twin(0, 3), l, SymScalar(2), true);
       f.Relation<SymDistance>(f.Twin(4, 0), l, SymScalar(1), true);
       return l;
     },
     Is<SymConstructLDD>, true},
    {"through a point at an angle to a line",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(1, -1, 0);
       f.Relation<gincidence>(f.Twin(1, 1), l);
       f.Relation<SymAngle>(f.Line(0, 1, 0), l, Radians(M_PI / 4));
       return l;
     },
     Is<SymConstructLAD>, true},
    {"through a point along a direction",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(1, -1, 0);
       f.Relation<gincidence>(f.Twin(1, 1), l);
       f.Relation<SymDirection>(l, Radians(M_PI / 4));
       return l;
     },
     Is<SymConstructLDirD>, true},
    {"at an angle and along a direction",
     [](ChoiceFigure& f) -> gobject* {
       // Both relations bear on the direction of the line and neither on its offset, so although x
       // = y meets both, no step is expected.
       SymGLine* l = f.Line(1, -1, 0);
       f.Relation<SymAngle>(f.Line(0, 1, 0), l, Radians(M_PI / 4));
       f.Relation<SymDirection>(l, Radians(M_PI / 4));
       return l;
     },
     nullptr, false},
    {"on an equation",
     [](ChoiceFigure& f) -> gobject* {
       SymGLine* l = f.Line(3, 4, -20);
       f.Relation<SymLineEquation>(l, SymLine(SymScalar(3), SymScalar(4), SymScalar(-20), false),
                                   SymScalar(0), false);
       return l;
     },
     Is<SymConstructLEquation>, true},
    {"segment between two points",
     [](ChoiceFigure& f) -> gobject* { return f.Segment(f.Twin(0, 0), f.Twin(3, 4)); },
     Is<SymConstructLDD>, true},
    {"vector at an angle to a line",
     [](ChoiceFigure& f) -> gobject* {
       SymGVector* v = f.Keep(new SymGVector(&f.formula, f.Twin(0, 0), f.Twin(3, 4)));
       // Its ends are no longer open: only the angle bears on it.
       f.engine.remove_object(v->incidence1.Get());
       f.engine.remove_object(v->incidence2.Get());
       // From (0, 0) to (3, 4) the direction is atan2(4, 3), about 0.927, not 0.9. The step is
       // expected although the present numbers don't quite meet the angle.
       f.Relation<SymAngle>(f.Line(0, 1, 0), v, Radians(0.9));
       return v;
     },
     Is<SymConstructLA>, true},
    {"line of an engine without a formula library",
     [](ChoiceFigure& f) -> gobject* {
       // The relation is the same as in the plain distance case above. With a null first argument
       // the numeric construct_l_d is expected in place of the symbolic step.
       SymGLine* l =
           f.Keep(new SymGLine(nullptr, SymLine(SymScalar(0), SymScalar(1), SymScalar(-1), false)));
       f.Relation<SymDistance>(f.Twin(0, 3), l, SymScalar(2), true);
       return l;
     },
     Is<construct_l_d>, false},
};

// GoogleTest makes a new fixture for each row, so the objects and relations of one case don't
// reach the next.
class LineChoice : public ChoiceFigure, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineChoice, ChoosesTheStepOfItsRelations) {
  const LineCase& c = GetParam();
  gobject* target = c.build(*this);
  const std::unique_ptr<construction> step = choice_figure::Choose(*target);
  if (!c.want) {
    EXPECT_EQ(step, nullptr);
    return;
  }
  // An assertion that ends the test here, because the checks below dereference the step.
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(c.want(step.get()));
  EXPECT_EQ(IsSymbolic(step.get()), c.symbolic);
  EXPECT_EQ(step->target().Get(), target);
}

// GoogleTest accepts letters, digits and underscores in these names, so the spaces are dropped:
// "free line" becomes "freeline".
INSTANTIATE_TEST_SUITE_P(Cases, LineChoice, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& param_info) {
                           std::string name;
                           for (const char* c = param_info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// True when the scalar's node is itself a variable. A number or a formula that contains variables
// gives false.
bool IsSymbol(const SymScalar& s) {
  return dynamic_cast<const RVVariable*>(s.Node()) != nullptr;
}

// The coefficients of an exact line with one variable set to a value, scaled to a unit normal.
struct UnitLine {
  double a, b, c;
};
// Puts one value in for var in all three coefficients, then divides by the length of the normal,
// so that a*x + b*y + c is a signed distance: (3, 4, -20) becomes (0.6, 0.8, -4). The normal must
// not be zero.
UnitLine At(const SymLine& l, const SymScalar& var, double value) {
  const double a = l.A().ValueAt(var, ZQReal(value)).value;
  const double b = l.B().ValueAt(var, ZQReal(value)).value;
  const double c = l.C().ValueAt(var, ZQReal(value)).value;
  const double n = std::hypot(a, b);
  return {a / n, b / n, c / n};
}

// A free line, its parallel at distance d, the line through a pinned point at angle a to the
// parallel and a side between two pinned points: solved by the engine with the exact steps the
// twins choose, every exact line is the numeric one, and the exact lines keep their relations for
// other values of the free line's symbols and of d and a.
TEST_F(ChoiceFigure, SolvedFigureHasExactLinesThatAgreeWithTheNumbers) {
  // The lines below don't start at these values: the first two are 1.7 / sqrt(1.09), about 1.63,
  // apart, and the third is at about 1.08 to them. The solve has to move them.
  const SymScalar d = twin_figure::Var(L"d", 1.5);
  const SymScalar a = twin_figure::Var(L"a", 0.6);
  SymGLine* base = Line(0.3, 1, -0.2);
  SymGLine* parallel = Line(0.3, 1, -1.9);
  Relation<SymDistance>(base, parallel, d, true);
  SymGPoint* p = Twin(2, 1);
  p->set_d(gobject::d_held, false);
  // Pinned, so the checks at the end can use 2 and 1 as plain numbers whatever value a symbol
  // takes.
  p->set_d(gobject::d_fixed, true);
  SymGLine* through = Line(1, 0.2, -2.2);
  Relation<gincidence>(p, through);
  Relation<SymAngle>(parallel, through, AngleValue(a, 0));
  SymGPoint* end = Twin(-1, 3);
  end->set_d(gobject::d_held, false);
  end->set_d(gobject::d_fixed, true);
  SymGSegment* side = Segment(p, end);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);

  for (gline* l : std::initializer_list<gline*>{base, parallel, through, side}) {
    ASSERT_TRUE(SymConstruction::IsDetermined(l));
    s_line n = l->as_line();
    n.normalize();
    // Both sides are scaled to unit normals, which removes the scale but not the sign. With no
    // absolute value taken below, the exact line must also have the orientation of the numeric
    // one.
    const s_line e = SymBasicGeomObj::ForObject(l)->SymbolicLine().ToNumericNormalized();
    EXPECT_NEAR(e.normal.x.value, n.normal.x.value, 1e-9);
    EXPECT_NEAR(e.normal.y.value, n.normal.y.value, 1e-9);
    EXPECT_NEAR(e.c.value, n.c.value, 1e-9);
  }
  // The numbers themselves keep the relations.
  {
    s_line b = base->as_line(), q = parallel->as_line(), t = through->as_line();
    b.normalize();
    q.normalize();
    t.normalize();
    EXPECT_NEAR(std::fabs(dot(b.normal, q.normal).value), 1, 1e-12);
    // The measured point is where the base line crosses x = 0, at y = -c / b; coefficients 0.3, 1,
    // -0.2 would give (0, 0.2). This needs a base line that isn't vertical.
    EXPECT_NEAR(std::fabs(signed_distance(s_point(0, -b.c.value / b.normal.y.value), q).value), 1.5,
                1e-9);
    EXPECT_NEAR(std::fabs(dot(q.normal, t.normal).value), std::cos(0.6), 1e-9);
  }

  const SymLine exact_base = base->SymbolicLine();
  const SymScalar theta = exact_base.Normal().Angle();
  const SymScalar c0 = exact_base.C();
  // The settings below put values in for these two scalars, so each must be a symbol and not a
  // formula.
  ASSERT_TRUE(IsSymbol(theta));
  ASSERT_TRUE(IsSymbol(c0));
  // One value given to one symbol, with the distance and angle the lines should then show. When
  // the symbol is d or a, the expected number changes with it.
  struct Setting {
    SymScalar var;
    double value, distance, angle;
  };
  const Setting settings[] = {{theta, -1.1, 1.5, 0.6}, {theta, 2.5, 1.5, 0.6}, {c0, 7.0, 1.5, 0.6},
                              {d, 0.25, 0.25, 0.6},    {d, 40.0, 40.0, 0.6},   {a, 1.2, 1.5, 1.2}};
  for (const Setting& s : settings) {
    const UnitLine l0 = At(exact_base, s.var, s.value);
    const UnitLine l1 = At(parallel->SymbolicLine(), s.var, s.value);
    const UnitLine l2 = At(through->SymbolicLine(), s.var, s.value);
    const UnitLine l3 = At(side->SymbolicLine(), s.var, s.value);
    const std::string at = std::to_string(s.value);
    // Parallel at the distance.
    EXPECT_NEAR(l0.a * l1.b - l0.b * l1.a, 0, 1e-9) << at;
    // Parallel unit normals have a dot product of 1 or -1, and this sign brings both constants to
    // one orientation. For (0, 1, -2) and (0, -1, 5) it is -1, and |5 - 2| = 3 is the gap between
    // y = 2 and y = 5.
    const double sense = l0.a * l1.a + l0.b * l1.b;
    EXPECT_NEAR(std::fabs(l1.c - sense * l0.c), s.distance, 1e-9) << at;
    // Through the point, at the angle.
    EXPECT_NEAR(l2.a * 2 + l2.b * 1 + l2.c, 0, 1e-9) << at;
    // The angle between two lines is that between their normals. The absolute value allows for
    // normals that point opposite ways.
    EXPECT_NEAR(std::fabs(l1.a * l2.a + l1.b * l2.b), std::cos(s.angle), 1e-9) << at;
    // The side through its two ends.
    EXPECT_NEAR(l3.a * 2 + l3.b * 1 + l3.c, 0, 1e-9) << at;
    // The other pinned end, (-1, 3). With the check before it, this fixes the side completely, so
    // no setting may move it.
    EXPECT_NEAR(l3.a * -1 + l3.b * 3 + l3.c, 0, 1e-9) << at;
  }
}

}  // namespace
