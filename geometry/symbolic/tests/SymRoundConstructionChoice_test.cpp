// Tests of the step choice of point and circle twins, and of a figure of them solved with the
// steps they choose.
#include "geometry/symbolic/SymRoundConstructionChoice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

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
#include "geometry/symbolic/SymDistance.h"
#include "support/ChoiceFigure.h"

namespace {

using choice_figure::ChoiceFigure;
using choice_figure::Is;
using choice_figure::IsSymbolic;

struct RoundCase {
  const char* what;
  gobject* (*build)(ChoiceFigure& f);
  // Null when no step applies.
  bool (*want)(const construction*);
  bool symbolic;
};

// The step from two relations at a fixed radius, not the one that also finds the radius.
bool TwoConditions(const construction* c) {
  return Is<construct_c_d_d>(c) && !Is<construct_c_d_d_free_radius>(c) &&
         !Is<construct_c_d_d_radius>(c);
}

bool Free(const construction* c) {
  return Is<null_construction>(c);
}

// Until the exact point and circle steps exist, every choice is the numeric step.
const RoundCase kRoundCases[] = {
    {"point on nothing", [](ChoiceFigure& f) -> gobject* { return f.Placed(1, 2); }, Free, false},
    {"free point", [](ChoiceFigure& f) -> gobject* { return f.Twin(1, 2); }, Free, false},
    {"pinned point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(1, 2);
       p->set_d(gobject::d_fixed, true);
       return p;
     },
     Free, false},
    {"pinned point at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(1, 2);
       p->set_d(gobject::d_fixed, true);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
    {"point at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(1, 2);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(2), true);
       return p;
     },
     Is<construct_c_d>, false},
    {"point at two independent distances",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(3), true);
       f.Relation<SymDistance>(f.Twin(4, 0), p, SymScalar(2), true);
       return p;
     },
     TwoConditions, false},
    {"point on a line and at a distance from a point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<gincidence>(p, f.Line(0, 1, -1));
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(3), true);
       return p;
     },
     TwoConditions, false},
    {"point on a circle and at a distance from its centre",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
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
       f.Relation<SymDistance>(l, m, SymScalar(3), true);
       f.Relation<SymDistance>(l, p, SymScalar(1), true);
       f.Relation<SymDistance>(m, p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
    {"circle through two points",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gincidence>(f.Twin(4, 0), c);
       return c;
     },
     Is<construct_c_d_d_free_radius>, false},
    {"circle through two points with a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gincidence>(f.Twin(4, 0), c);
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     Is<construct_c_d_d_radius>, false},
    {"circle through a centre and touching its circle, with a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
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
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gincidence>(f.Twin(4, 0), c);
       f.Relation<gincidence>(f.Twin(0, 2), c);
       return c;
     },
     Is<construct_c_d_d_d>, false},
    {"circle of a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     Is<construct_c_radius>, false},
    {"circle through a point with a radius",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<gincidence>(f.Twin(0, 0), c);
       f.Relation<gradius>(c, ZQReal(2.5));
       return c;
     },
     Is<construct_c_d_radius>, false},
    {"circle about its centre through its point",
     [](ChoiceFigure& f) -> gobject* { return f.Circle(f.Twin(0, 0), f.Twin(2, 0)); },
     Is<construct_c_concentric_d>, false},
    {"point on a curve",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<gon_curve>(p, f.Line(0, 1, -1), 0);
       return p;
     },
     Is<construct_p_on_curve>, false},
    {"animated point",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<SymAnimation>(p, f.Line(0, 1, -1), SymScalar(0));
       return p;
     },
     Is<construct_p_animation>, false},
    {"animated circle",
     [](ChoiceFigure& f) -> gobject* {
       SymGCircle* c = f.BareCircle(2, 1, 2);
       f.Relation<SymAnimation>(c, f.Line(0, 1, -1), SymScalar(0));
       return c;
     },
     nullptr, false},
    {"point at coordinates",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<gcoordinates>(p, s_vector(2, 1));
       return p;
     },
     Is<construct_c_coordinates>, false},
    {"point at four distances",
     [](ChoiceFigure& f) -> gobject* {
       SymGPoint* p = f.Placed(2, 1);
       f.Relation<SymDistance>(f.Twin(0, 0), p, SymScalar(3), true);
       f.Relation<SymDistance>(f.Twin(4, 0), p, SymScalar(2), true);
       f.Relation<SymDistance>(f.Twin(0, 4), p, SymScalar(2), true);
       f.Relation<SymDistance>(f.Twin(4, 4), p, SymScalar(2), true);
       return p;
     },
     nullptr, false},
};

class RoundChoice : public ChoiceFigure, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundChoice, ChoosesTheStepOfItsRelations) {
  const RoundCase& c = GetParam();
  gobject* target = c.build(*this);
  const std::unique_ptr<construction> step = choice_figure::Choose(*target);
  if (!c.want) {
    EXPECT_EQ(step, nullptr);
    return;
  }
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(c.want(step.get()));
  EXPECT_EQ(IsSymbolic(step.get()), c.symbolic);
  EXPECT_EQ(step->target().Get(), target);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundChoice, ::testing::ValuesIn(kRoundCases),
                         [](const ::testing::TestParamInfo<RoundCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// A triangle on a pinned side, its third corner at two distances, and the circle through the
// three corners: the twins solve through the numeric steps while their exact steps are missing,
// and the corner and circle keep no exact value of this run.
TEST(RoundChoiceFigure, FigureOfTwinsSolvesThroughTheNumericSteps) {
  struct Figure : ChoiceFigure {
    void TestBody() override {}
  };
  for (const double s : {1e-3, 1.0, 1e3}) {
    Figure f;
    SymGPoint* a = f.Placed(0, 0);
    SymGPoint* b = f.Placed(4 * s, 0);
    for (SymGPoint* p : {a, b}) p->set_d(gobject::d_fixed, true);
    SymGPoint* c = f.Placed(1 * s, 2 * s);
    f.Relation<SymDistance>(a, c, SymScalar(ZQReal(3 * s)), true);
    f.Relation<SymDistance>(b, c, SymScalar(ZQReal(4 * s)), true);
    SymGCircle* round = f.BareCircle(2 * s, 0, s);
    for (SymGPoint* p : {a, b, c}) f.Relation<gincidence>(p, round);
    ASSERT_EQ(f.engine.solve_pass(), constraint_engine::solved) << s;

    // The corner: 3 from (0, 0) and 4 from (4, 0), above the side as drawn.
    const double x = 9.0 / 8 * s;
    EXPECT_NEAR(c->position().x.value / s, x / s, 1e-9) << s;
    EXPECT_NEAR(c->position().y.value / s, std::sqrt(9 * s * s - x * x) / s, 1e-9) << s;
    for (SymGPoint* p : {a, b, c})
      EXPECT_NEAR(distance(p->position(), round->position()).value / s, round->radius().value / s,
                  1e-9)
          << s;
    EXPECT_FALSE(SymConstruction::IsDetermined(c));
    EXPECT_FALSE(SymConstruction::IsDetermined(round));
  }
}

}  // namespace
