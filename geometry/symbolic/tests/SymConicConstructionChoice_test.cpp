// Tests of the step choice of central conic twins, and of a conic twin solved with the step it
// chooses.
#include "geometry/symbolic/SymConicConstructionChoice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "geometry/numeric/quadratic_form.h"
#include "geometry/solver/construct_central_conic.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/symbolic/SymGCentralConic.h"
#include "geometry/symbolic/SymNullConicConstruction.h"
#include "support/ChoiceFigure.h"

namespace {

using choice_figure::ChoiceFigure;
using choice_figure::Is;
using choice_figure::IsSymbolic;

// The ellipse with foci (-3, 0), (3, 0) through (0, 4), with its own focus and on-curve
// relations.
SymGCentralConic* Ellipse(ChoiceFigure& f, SymFormula* owner) {
  // The distances from (0, 4) to the foci add up to 5 + 5 = 10, so the semi-axes are 5 and 4 and
  // the points (±5, 0) lie on the curve too. Rows below use them as further points.
  return f.Keep(
      new SymGCentralConic(owner, f.Twin(-3, 0), f.Twin(3, 0), f.Twin(0, 4), conic_type::ellipse));
}
// The usual owner is the fixture's formula; the overload above exists so that one row can pass
// null instead.
SymGCentralConic* Ellipse(ChoiceFigure& f) {
  return Ellipse(f, &f.formula);
}

// One row: how to set up the relations, and which step must then be chosen. The builder runs
// inside the test's own fixture and returns the object to choose for, which need not be the first
// conic it made.
struct ConicCase {
  const char* what;
  gobject* (*build)(ChoiceFigure& f);
  // Null when no step applies.
  bool (*want)(const construction*);
  bool symbolic = false;
};

// The conic starts with three relations, two to its foci and one to its point. Most rows remove
// some of them, and a few add others, until just the relations in the row's title are left.
const ConicCase kConicCases[] = {
    {"through its foci and point", [](ChoiceFigure& f) -> gobject* { return Ellipse(f); },
     Is<construct_central_conic_oncurve_focus_focus>, true},
    {"free",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       for (edge* e : {c->focus_edge1.Get(), c->focus_edge2.Get(), c->on_curve_edge.Get()})
         f.engine.remove_object(e);
       return c;
     },
     Is<SymNullConicConstruction>, true},
    {"on its foci",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->on_curve_edge.Get());
       return c;
     },
     Is<construct_central_conic_focus_focus>, true},
    {"through its point about one focus",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->focus_edge2.Get());
       return c;
     },
     Is<construct_central_conic_oncurve_focus>, true},
    {"on one focus",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->focus_edge2.Get());
       f.engine.remove_object(c->on_curve_edge.Get());
       return c;
     },
     Is<construct_central_conic_focus>, true},
    {"through its point",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->focus_edge1.Get());
       f.engine.remove_object(c->focus_edge2.Get());
       return c;
     },
     Is<construct_central_conic_oncurve>, true},
    {"pinned through its point",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->focus_edge1.Get());
       f.engine.remove_object(c->focus_edge2.Get());
       // The single on-curve relation is the same as in the row above; only this flag differs, and
       // it turns the expected answer from a step into none.
       c->set_d(gobject::d_fixed, true);
       return c;
     },
     nullptr},
    {"through two points",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->focus_edge1.Get());
       f.engine.remove_object(c->focus_edge2.Get());
       // (5, 0) is 8 and 2 away from the foci, again 10 in all, so the added relation already
       // holds in the drawn figure.
       f.Relation<gon_curve>(f.Twin(5, 0), c, 0);
       return c;
     },
     Is<construct_central_conic_oncurve2>, true},
    {"through three points",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       f.engine.remove_object(c->focus_edge1.Get());
       f.engine.remove_object(c->focus_edge2.Get());
       f.Relation<gon_curve>(f.Twin(5, 0), c, 0);
       f.Relation<gon_curve>(f.Twin(-5, 0), c, 0);
       return c;
     },
     Is<construct_central_conic_oncurve3>, true},
    {"image through the images of the foci and point",
     [](ChoiceFigure& f) -> gobject* {
       SymGCentralConic* c = Ellipse(f);
       // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and this
       // one returns the target.
       EXPECT_EQ(f.engine.solve_pass(), constraint_engine::solved);
       gtransform* shift = f.Translation(s_point(0, 0), s_point(2, -1));
       const gobject_ptr image = c->add_transformed_image(f.engine, *shift, nullptr);
       f.Keep(image.Get(), false);
       return image.Get();
     },
     Is<construct_central_conic_oncurve_focus_focus>, true},
    {"of an engine without a formula library",
     [](ChoiceFigure& f) -> gobject* { return Ellipse(f, nullptr); }, nullptr},
};

class ConicChoice : public ChoiceFigure, public ::testing::WithParamInterface<ConicCase> {};

TEST_P(ConicChoice, ChoosesTheStepOfItsRelations) {
  const ConicCase& c = GetParam();
  gobject* target = c.build(*this);
  // A builder that failed to make its object must stop the test here, before the pointer is
  // dereferenced.
  ASSERT_NE(target, nullptr);
  const std::unique_ptr<construction> step = choice_figure::Choose(*target);
  // Rows without a predicate end here, since there is no step to inspect.
  if (!c.want) {
    EXPECT_EQ(step, nullptr);
    return;
  }
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(c.want(step.get()));
  // Every row that places the conic has its exact step.
  EXPECT_EQ(IsSymbolic(step.get()), c.symbolic);
  // In the image row the engine also holds the original conic, so the step must be shown to belong
  // to the object asked about.
  EXPECT_EQ(step->target().Get(), target);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConicChoice, ::testing::ValuesIn(kConicCases),
                         [](const ::testing::TestParamInfo<ConicCase>& param_info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique. Blanks are dropped, so "on one focus" becomes
                           // "ononefocus"; titles that differ only in blanks or punctuation would
                           // collide.
                           std::string name;
                           for (const char* c = param_info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// Pinned foci and a point placed at a distance: the conic twin is solved from its points by the
// numeric step it chooses.
TEST_F(ChoiceFigure, ConicTwinSolvesFromItsPoints) {
  SymGPoint* f1 = Twin(-3, 0);
  SymGPoint* f2 = Twin(3, 0);
  SymGPoint* on = Twin(0, 4);
  SymGCentralConic* c = Keep(new SymGCentralConic(&formula, f1, f2, on, conic_type::ellipse));
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  // Moving the point after a first solve means that the second pass has to recompute a conic that
  // was already placed.
  on->set_position(s_point(0, 6));
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  // Semi-axes hypot(6, 3) and 6: the point (hypot(6, 3), 0) is on the conic, (5, 0) is not.
  const quadratic_form q = c->ellipse.to_quadratic_form();
  // A conic's equation is fixed only up to a factor, so values are divided by the size of the one
  // at the centre, which is not on the curve and hence not 0.
  const double scale = std::fabs(q.value_at(s_point(0, 0)).value);
  EXPECT_NEAR(q.value_at(s_point(0, 6)).value / scale, 0, 1e-9);
  EXPECT_NEAR(q.value_at(s_point(std::hypot(6.0, 3.0), 0)).value / scale, 0, 1e-9);
  // (5, 0) was on the ellipse before the move, so a conic left unsolved would fail here. On the
  // new one the scaled value is 1 - 25/45, about 0.44, far above the bound.
  EXPECT_GT(std::fabs(q.value_at(s_point(5, 0)).value) / scale, 1e-3);
}

}  // namespace
