// Tests of the step choice of point and circle twins, and of a figure of them solved with the
// steps they choose.
#include "geometry/symbolic/SymRoundConstructionChoice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/nodes/RVVariable.h"
#include "geometry/solver/construct_c_concentric.h"
#include "geometry/solver/construct_c_d.h"
#include "geometry/solver/construct_c_d_d.h"
#include "geometry/solver/construct_c_d_d_d.h"
#include "geometry/solver/construct_c_radius.h"
#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gradius.h"
#include "geometry/solver/gtangency.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymConstructCConcentricD.h"
#include "geometry/symbolic/SymConstructCCoordinates.h"
#include "geometry/symbolic/SymConstructCD.h"
#include "geometry/symbolic/SymConstructCDD.h"
#include "geometry/symbolic/SymConstructCDDD.h"
#include "geometry/symbolic/SymConstructCDDFreeRadius.h"
#include "geometry/symbolic/SymConstructCDDRadius.h"
#include "geometry/symbolic/SymConstructCDRadius.h"
#include "geometry/symbolic/SymConstructCRadius.h"
#include "geometry/symbolic/SymConstructPOnCurve.h"
#include "geometry/symbolic/SymConstructPVectorDifference.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymNullPointConstruction.h"
#include "geometry/symbolic/SymVectorDifference.h"
#include "support/ChoiceFigure.h"

namespace {

using choice_figure::ChoiceFigure;
using choice_figure::Is;
using choice_figure::IsSymbolic;

// One row of the case table. `build` adds the target twin and its givens to the figure, and `want`
// then judges the step chosen for that target. A new row needs nothing beyond these four fields.
struct RoundCase {
  const char* what;
  // Returns the object whose step is chosen, not one of its givens. The lambdas in the table
  // capture nothing, which is what lets them convert to a plain function pointer, so whatever a
  // row needs has to come through `f`.
  gobject* (*build)(ChoiceFigure& f);
  // Null when no step applies.
  bool (*want)(const construction*);
  // Compared only when `want` is set. In the rows where no step applies it is false and goes
  // unread.
  bool symbolic;
};

// The step from two relations at a fixed radius, not the one that also finds the radius or
// reads it from a radius relation.
bool TwoConditions(const construction* c) {
  // The first test alone would let through a radius step that also counts as a SymConstructCDD, so
  // both radius variants are ruled out by name.
  return Is<SymConstructCDD>(c) && !Is<SymConstructCDDRadius>(c) &&
         !Is<construct_c_d_d_free_radius>(c);
}

// Where an exact step is not built yet, the choice is the numeric step it will wrap.
const RoundCase kRoundCases[] = {
    {"point on nothing", [](ChoiceFigure& f) -> gobject* { return f.Placed(1, 2); },
     Is<SymNullPointConstruction>, true},
    {"free point", [](ChoiceFigure& f) -> gobject* { return f.Twin(1, 2); },
     Is<SymNullPointConstruction>, true},
    {"pinned point",
     [](ChoiceFigure& f) -> gobject* {
       // Compare the two rows before this one: with no relation at all, pinning by itself changes
       // the expected step from the symbolic null step to the numeric one.
       SymGPoint* p = f.Placed(1, 2);
       p->set_d(gobject::d_fixed, true);
       return p;
     },
     Is<null_construction>, false},
    {"pinned point at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       // A pinned point has no freedom left to spend on the distance, so the expected answer is no
       // step, not the null step of the pinned point without relations.
       SymGPoint* p = f.Placed(1, 2);
       p->set_d(gobject::d_fixed, true);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
    {"point at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       // (1, 2) lies sqrt(5) from the origin, not 2. The step is expected all the same, so a
       // target need not meet its relations as drawn.
       SymGPoint* p = f.Placed(1, 2);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(2), true);
       return p;
     },
     Is<SymConstructCD>, true},
    {"point at two independent distances",
     [](ChoiceFigure& f) -> gobject* {
       // The circles of radius 3 about (0, 0) and 2 about (4, 0) do cross, since 4 lies between 3
       // - 2 and 3 + 2. They meet at x = 21/8, so these two conditions fix the point up to a
       // mirror image.
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(3), true);
       f.Relation<SymDistance>(f.Twin(4, 0), p, SymScalar(2), true);
       return p;
     },
     TwoConditions, true},
    {"point on a line and at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       // An incidence and a distance count as two conditions just as two distances do, so this row
       // shares its predicate with the row above.
       f.Relation<gincidence>(p, f.Line(0, 1, -1));
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(3), true);
       return p;
     },
     TwoConditions, true},
    {"point on a circle and at a distance from its centre",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       // The same twin has to serve as the circle's centre and as the distance's end. Both
       // relations then speak of the distance to `a`, 3 through the circle and 2 directly, and two
       // circles about one centre never cross. A second twin at (0, 0) would be another object and
       // would lose that link.
       SymGPoint* a = f.Twin(0, 0);
       f.Relation<gincidence>(p, f.Circle(a, f.Twin(3, 0)));
       f.Relation<SymDistance>(a, p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
    {"point at distances from two parallel lines",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       SymGLine* l = f.Line(0, 1, 0);
       SymGLine* m = f.Line(0, 1, -3);
       // This relation ties the lines to each other. With y = 0 and y = 3 held 3 apart, a point 1
       // from the first and between them is 2 from the second already, so the two distances to `p`
       // amount to one condition and leave it free to slide along y = 1.
       f.Relation<SymDistance>(l, m, SymScalar(3), true);
       f.Relation<SymDistance>(l, p, SymScalar(1), true);
       f.Relation<SymDistance>(m, p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
    {"circle through two points",
     [](ChoiceFigure& f) -> gobject* {
       // A circle has three freedoms and the two points take two. The centre may still move along
       // x = 2, with the radius following it.
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gincidence>(f.Twin(4, 0), c);
       return c;
     },
     Is<SymConstructCDDFreeRadius>, true},
    {"circle through two points with a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gincidence>(f.Twin(4, 0), c);
       // The radius takes the last freedom. Half the chord is 2, so 2.5 is long enough, and the
       // centre lies sqrt(6.25 - 4) = 1.5 from the chord, at (2, 1.5) or (2, -1.5).
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     Is<SymConstructCDDRadius>, true},
    {"circle through a centre and touching its circle, with a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       // `a` is both a point of the new circle and the centre of the circle it touches, so the
       // relations are not independent. A circle of radius r through `a` has its centre r from
       // `a`, and touching the unit circle about `a` needs r = |r - 1|, hence r = 0.5. The radius
       // relation below asks for 2.5, and three relations that look like enough still give no
       // step.
       SymGPoint* a = f.Twin(0, 0);
       f.Relation<gincidence>(a, c);
       f.Relation<gtangency>(c, f.Circle(a, f.Twin(1, 0)));
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     nullptr, false},
    {"circle through three points",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       // Three points off one line use up all three freedoms. Here the angle at (0, 0) is right,
       // so the centre is the middle of the other two points, (2, 1), and the radius is sqrt(5).
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gincidence>(f.Twin(4, 0), c);
       f.Relation<gincidence>(f.Twin(0, 2), c);
       return c;
     },
     Is<SymConstructCDDD>, true},
    {"circle of a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       // Only the size is given; the centre stays free.
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     Is<SymConstructCRadius>, true},
    {"circle through a point with a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       // With the radius known, one point still lets the centre run round a circle of radius 2.5
       // about it.
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     Is<SymConstructCDRadius>, true},
    {"circle about its centre through its point",
     [](ChoiceFigure& f) -> gobject* { return f.Circle(f.Twin(0, 0), f.Twin(2, 0)); },
     Is<SymConstructCConcentricD>, true},
    {"point on a curve",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       // Here gon_curve, which carries a value besides the curve, is expected to settle the step
       // alone, unlike the incidence that is paired with a distance further up.
       f.Relation<gon_curve>(p, f.Line(0, 1, -1), 0);
       return p;
     },
     Is<SymConstructPOnCurve>, true},
    {"animated point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<SymAnimation>(p, f.Line(0, 1, -1), SymScalar(0));
       return p;
     },
     Is<SymConstructPAnimation>, true},
    {"animated circle",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       // The relation is the one the animated point has, yet a circle gets no step from it: the
       // choice depends on the kind of target as well as on its relations.
       f.Relation<SymAnimation>(c, f.Line(0, 1, -1), SymScalar(0));
       return c;
     },
     nullptr, false},
    {"point at coordinates",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       // One relation gives both coordinates, so it settles the point without a second condition.
       f.Relation<gcoordinates>(p, s_vector(2, 1));
       return p;
     },
     Is<SymConstructCCoordinates>, true},
    {"point at a vector from another",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       // Like coordinates, a vector from a known point takes both freedoms at once.
       f.Relation<SymVectorDifference>(f.Twin(SymScalar(0), SymScalar(0)), p,
                                       SymVector(SymScalar(2), SymScalar(1), false));
       return p;
     },
     Is<SymConstructPVectorDifference>, true},
    {"point at four distances",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       // Two distances already leave at most two places for the point, so four are more than it
       // can absorb, and no pair of them is to be picked out.
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(3), true);
       f.Relation<SymDistance>(f.Twin(4, 0), p, SymScalar(2), true);
       f.Relation<SymDistance>(f.Twin(0, 4), p, SymScalar(2), true);
       f.Relation<SymDistance>(f.Twin(4, 4), p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
};

// Deriving from the figure lets the test hand itself to `build`. GoogleTest makes a new fixture
// for each case, so the twins of one row cannot reach another.
class RoundChoice : public ChoiceFigure, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundChoice, ChoosesTheStepOfItsRelations) {
  const RoundCase& c = GetParam();
  gobject* target = c.build(*this);
  const std::unique_ptr<construction> step = choice_figure::Choose(*target);
  // A null `want` means that the choice itself must come back null. Returning here also keeps the
  // null function pointer from being called below.
  if (!c.want) {
    EXPECT_EQ(step, nullptr);
    return;
  }
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(c.want(step.get()));
  EXPECT_EQ(IsSymbolic(step.get()), c.symbolic);
  // The step must be for the object handed in, not for one of the givens that `build` made along
  // with it.
  EXPECT_EQ(step->target().Get(), target);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundChoice, ::testing::ValuesIn(kRoundCases),
                         [](const ::testing::TestParamInfo<RoundCase>& param_info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique. "free point" becomes "freepoint", so two
                           // rows may not differ in spaces or punctuation alone.
                           std::string name;
                           for (const char* c = param_info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Evaluates `e` with `var` set to `value`. Other variables keep the values they were made with,
// which the settings further down rely on.
double Eval(SymScalar e, const SymScalar& var, double value) {
  return e.ValueAt(var, ZQReal(value)).value;
}

// Pinned corners A and B, the third corner C at distances b from A and a from B, and
// a circle of free radius through A and B, at several scales: solved by the engine with the steps
// the twins choose, the exact corner and circle are the numeric ones, and they keep their
// relations for other values of a, b and of the circle's own radius.
TEST(RoundChoiceFigure, SolvedFigureHasExactValuesThatAgreeWithTheNumbers) {
  // The fixture inherits a pure virtual TestBody. An empty one makes it an ordinary object, so the
  // loop can build a fresh figure and engine for each scale.
  struct RoundFigure : ChoiceFigure {
    void TestBody() override {}
  };
  // Lengths are multiples of `s` and the checks divide by it, so the tolerance of 1e-9 means the
  // same at each scale.
  for (const double s : {1e-3, 1.0, 1e3}) {
    RoundFigure f;
    const SymScalar a = twin_figure::Var(L"a", 4 * s);
    const SymScalar b = twin_figure::Var(L"b", 3 * s);
    SymGPoint* pa = f.Placed(0, 0);
    SymGPoint* pb = f.Placed(4 * s, 0);
    // Pinning keeps the side AB at 4s. Otherwise the distances could be met by moving A or B
    // instead of C.
    for (SymGPoint* p : {pa, pb}) p->set_d(gobject::d_fixed, true);
    // Only a rough start, but above AB: the distances are met by two mirrored corners, and the
    // expected one has positive y.
    SymGPoint* pc = f.Placed(1 * s, 2 * s);
    f.Relation<SymDistance>(pa, pc, b, true);
    f.Relation<SymDistance>(pb, pc, a, true);
    SymGCircle* round = f.BareCircle(2 * s, -s, 3 * s);
    for (SymGPoint* p : {pa, pb}) f.Relation<gincidence>(p, round);
    ASSERT_EQ(f.engine.solve_pass(), constraint_engine::solved) << s;

    // The corner: 3 from A = (0, 0) and 4 from B = (4, 0), above the side as drawn.
    const double x = 9.0 / 8 * s;
    // Subtracting x² + y² = 9 from (x - 4)² + y² = 16 gives 16 - 8x = 7, so x = 9/8 and y =
    // sqrt(495)/8, about 2.78, all times `s`.
    const double y = std::sqrt(9 * s * s - x * x);
    ASSERT_NEAR(pa->position().x.value / s, 0, 1e-9) << s;
    EXPECT_NEAR(pc->position().x.value / s, x / s, 1e-9) << s;
    EXPECT_NEAR(pc->position().y.value / s, y / s, 1e-9) << s;
    ASSERT_TRUE(SymConstruction::IsDetermined(pc)) << s;
    ASSERT_TRUE(SymConstruction::IsDetermined(round)) << s;
    const SymPoint c = pc->SymbolicPoint();
    EXPECT_NEAR(twin_figure::Eval(c.GetX()) / s, x / s, 1e-9) << s;
    EXPECT_NEAR(twin_figure::Eval(c.GetY()) / s, y / s, 1e-9) << s;
    // The radius is free, so there is no value to work out by hand; the exact circle is held
    // against the one the engine settled on.
    const SymCircle circle = round->SymbolicCircle();
    EXPECT_NEAR(twin_figure::Eval(circle.CenterX()) / s, round->position().x.value / s, 1e-9);
    EXPECT_NEAR(twin_figure::Eval(circle.CenterY()) / s, round->position().y.value / s, 1e-9);
    EXPECT_NEAR(twin_figure::Eval(circle.Radius()) / s, round->radius().value / s, 1e-9);

    const SymPoint pa_exact = pa->SymbolicPoint();
    const SymPoint pb_exact = pb->SymbolicPoint();
    // Measures between the exact points after changing one variable, without solving the figure
    // again.
    auto distance_at = [&](const SymPoint& p, const SymPoint& q, const SymScalar& var, double v) {
      return std::hypot(Eval(p.GetX(), var, v) - Eval(q.GetX(), var, v),
                        Eval(p.GetY(), var, v) - Eval(q.GetY(), var, v));
    };
    struct Setting {
      SymScalar var;
      double value, to_a, to_b;
    };
    // Each setting must leave a real triangle on AB = 4s: with b = 3s, `a` has to lie between 1s
    // and 7s, and with a = 4s, `b` has to stay below 8s.
    for (const Setting& t : {Setting{a, 3.5 * s, 3 * s, 3.5 * s}, Setting{a, 5 * s, 3 * s, 5 * s},
                             Setting{b, 2 * s, 2 * s, 4 * s}, Setting{b, 5 * s, 5 * s, 4 * s}}) {
      EXPECT_NEAR(distance_at(c, pa_exact, t.var, t.value) / s, t.to_a / s, 1e-9) << s;
      EXPECT_NEAR(distance_at(c, pb_exact, t.var, t.value) / s, t.to_b / s, 1e-9) << s;
    }
    // The circle's radius is its own: any value keeps it through A and B.
    const SymScalar r = circle.Radius();
    // The radius must be a bare variable, because the loop below passes it to Eval as the variable
    // to change.
    ASSERT_NE(dynamic_cast<const RVVariable*>(r.Node()), nullptr) << "a fresh radius symbol";
    // Both values exceed 2s, half of AB; no smaller circle passes through both points.
    for (const double v : {2.5 * s, 6 * s}) {
      const SymPoint centre(circle.CenterX(), circle.CenterY());
      for (const SymPoint& p : {pa_exact, pb_exact})
        EXPECT_NEAR(distance_at(centre, p, r, v) / s, Eval(r, r, v) / s, 1e-9) << s << " " << v;
    }
  }
}

// A point placed by a coordinates relation that holds only numbers, and a point at a distance
// from it: the numbers are the first point's exact values, so the exact step of the second starts
// from where the figure has the first.
TEST_F(ChoiceFigure, AnExactStepReadsAPointPlacedByNumericCoordinates) {
  const SymScalar d = twin_figure::Var(L"d", 3);
  SymGPoint* a = Placed(0, 0);
  // The relation moves the point from (0, 0) to (2, 1), so a step that read the place it was first
  // given would be wrong by sqrt(5).
  Relation<gcoordinates>(a, s_vector(2, 1));
  // (5, 1) is exactly 3 from (2, 1) but sqrt(26) from (0, 0).
  SymGPoint* c = Placed(5, 1);
  Relation<SymDistance>(a, c, d, true);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);

  EXPECT_EQ(a->position(), s_point(2, 1));
  EXPECT_TRUE(SymConstruction::IsDetermined(a));
  EXPECT_EQ(twin_figure::Eval(a->SymbolicPoint().GetX()), 2);
  EXPECT_EQ(twin_figure::Eval(a->SymbolicPoint().GetY()), 1);
  ASSERT_TRUE(SymConstruction::IsDetermined(c));
  EXPECT_NEAR(distance(a->position(), c->position()).value, 3, 1e-9);
  const SymPoint exact = c->SymbolicPoint();
  EXPECT_NEAR(twin_figure::Eval(exact.GetX()), c->position().x.value, 1e-9);
  EXPECT_NEAR(twin_figure::Eval(exact.GetY()), c->position().y.value, 1e-9);
  // Exactly d from the first point's numbers, whatever d.
  for (const double v : {0.5, 7.0})
    EXPECT_NEAR(std::hypot(Eval(exact.GetX(), d, v) - 2, Eval(exact.GetY(), d, v) - 1), v, 1e-9);
}

}  // namespace
