// The annotation and the remaining measure adds: each a step of its own with one solve, the
// equal item reused (an angle congruence mark takes any angle item of its quadrant), the step
// names by mode, and the arc distance mark that neither solves nor reports.
#include <gtest/gtest.h>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleAnnotation.h"
#include "document/items/znArc.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/layout/MUIObject.h"

namespace {

using AddAnnotationTest = QuantityFigure;

// Each row's add runs twice with the same parents. The first call must create the item, store its
// step and solve; the second must hand back the same pointer and leave the solve count alone.
TEST_F(AddAnnotationTest, EachAnnotationIsOneStepAndAnEqualOneIsReused) {
  const auto a = Fixed(0, 0), b = Fixed(3, 4);
  const auto circle =
      Add<znCircle>(Engine().add_circle(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
  const auto l = Line(0, 1, 0);
  Settle();
  const MUIObjectPtr none;
  // The adds take different arguments, so each is wrapped in a lambda that the loop can call again
  // unchanged. The lambdas capture by reference and run only while the locals above are alive.
  const struct {
    const char* step;
    std::function<std::shared_ptr<znItem>()> add;
  } rows[] = {
      {"Add Distance Annotation", [&] { return document.AddDistanceAnnotation(a, b, none); }},
      {"Add Circle Radius Annotation",
       [&] { return document.AddCircleRadiusAnnotation(circle, none); }},
      {"Add Coordinate Annotation", [&] { return document.AddCoordinateAnnotation(b, none); }},
      {"Add Slope Annotation", [&] { return document.AddDirectionAnnotation(l, 0, none); }},
  };
  // Settle does not show up in solveCount, so the expected number starts at zero and grows by one
  // per row.
  int solves = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    const auto made = row.add();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(document.storedSteps.back(), row.step);
    EXPECT_EQ(document.solveCount, ++solves);
    EXPECT_EQ(row.add(), made);
    EXPECT_EQ(document.solveCount, solves);
  }
  // Eight calls have been made, two per row, but only the four that created something left a step.
  EXPECT_EQ(document.storedSteps.size(), 4u);
  // The other direction mode finds the slope annotation too: one mark per line.
  EXPECT_EQ(document.AddDirectionAnnotation(l, 1, none),
            document.AddDirectionAnnotation(l, 0, none));
  // Unsuitable kinds.
  EXPECT_EQ(document.AddDistanceAnnotation(a, circle, none), nullptr);
  // A line has no radius, a circle is no single position and a point has no direction, so each add
  // returns null.
  EXPECT_EQ(document.AddCircleRadiusAnnotation(l, none), nullptr);
  EXPECT_EQ(document.AddCoordinateAnnotation(circle, none), nullptr);
  EXPECT_EQ(document.AddDirectionAnnotation(a, 0, none), nullptr);
  // Neither the reuses nor the refusals stored a step, and the undo level is back at zero, so no
  // refused add leaves an edit open.
  EXPECT_EQ(document.storedSteps.size(), 4u);
  EXPECT_EQ(document.undoLevel, 0);
}

// The order of the adds matters here: the measure has to exist before the first congruence mark is
// asked for, so that there is an angle item of that quadrant to find.
TEST_F(AddAnnotationTest, AnAngleCongruenceMarkReusesTheMeasureAndAPlainAngleMarkDoesNot) {
  const auto l = Line(0, 1, 0), m = Line(-1, 1, 0);
  Settle();
  // Both flags of q are true, so exchanging them for the swapped lines gives the same values. The
  // other quadrant differs in its first flag and is a separate sector.
  const tqAngleQuadrant q(true, true, false), other(false, true, false);
  const auto measure = document.AddAngleMeasure(q, l, m, 0, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  EXPECT_EQ(document.AddAngleCongruenceAnnotation(q, l, m, MUIObjectPtr()), measure);
  // The lines in the other order name the same sector with the flags exchanged.
  EXPECT_EQ(document.AddAngleCongruenceAnnotation(tqAngleQuadrant(true, true, false), m, l,
                                                  MUIObjectPtr()),
            measure);
  // The plain mark is searched for among annotations only, so the measure on the same quadrant
  // does not stand in for it. Once made, the same call finds it again.
  const auto plain = document.AddAngleAnnotation(q, l, m, MUIObjectPtr());
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain, measure);
  EXPECT_NE(std::dynamic_pointer_cast<znAngleAnnotation>(plain), nullptr);
  EXPECT_EQ(document.AddAngleAnnotation(q, l, m, MUIObjectPtr()), plain);
  // No angle item exists in this quadrant yet, so the congruence add has to create one.
  const auto congruence = document.AddAngleCongruenceAnnotation(other, l, m, MUIObjectPtr());
  ASSERT_NE(congruence, nullptr);
  EXPECT_NE(congruence, plain);
  // Six adds were made but three steps stored: the two congruence calls that found the measure and
  // the repeated plain mark add nothing.
  EXPECT_EQ(document.storedSteps,
            (std::vector<wxString>{"Add Angle Measure", "Add Angle Annotation",
                                   "Add Angle Congruence Annotation"}));
}

TEST_F(AddAnnotationTest, TheRadiusAndDirectionMeasuresAreFoundAgainAndNamedByMode) {
  // The circle is centred on the origin and passes through (3, 4), so its radius is the square
  // root of 9 + 16, which is 5.
  const auto a = Fixed(0, 0), b = Fixed(3, 4);
  const auto circle =
      Add<znCircle>(Engine().add_circle(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
  const auto l = Line(0, 1, 0), m = Line(1, 1, 0);
  Settle();
  const auto radius = std::dynamic_pointer_cast<znCircleRadiusMeasure>(
      document.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false));
  ASSERT_NE(radius, nullptr);
  // The search goes by the circle and not by this argument: asking with 1 returns the measure made
  // with 0.
  EXPECT_EQ(document.AddCircleRadiusMeasure(circle, 1, nullptr, nullptr, false), radius);
  EXPECT_EQ(document.AddCircleRadiusMeasure(a, 0, nullptr, nullptr, false), nullptr);
  // The value is evaluated in the background, so it is read through Finished and not straight
  // after the add.
  const znResult done = Finished(*radius);
  EXPECT_EQ(done.state, znResult::kComplete);
  EXPECT_EQ(Text(done), L"5");

  const auto slope = std::dynamic_pointer_cast<znDirectionMeasure>(
      document.AddDirectionMeasure(l, 0, 0, nullptr, nullptr, false));
  ASSERT_NE(slope, nullptr);
  EXPECT_EQ(slope->mode, znDirection::slope);
  // The direction mode is no part of the search. Asking for mode 1 on a line that already has a
  // slope measure returns that measure, which is why the angle mode below needs the second line.
  EXPECT_EQ(document.AddDirectionMeasure(l, 1, 0, nullptr, nullptr, false), slope);
  const auto direction = std::dynamic_pointer_cast<znDirectionMeasure>(
      document.AddDirectionMeasure(m, 1, 0, nullptr, nullptr, false));
  ASSERT_NE(direction, nullptr);
  EXPECT_EQ(direction->mode, znDirection::angle);
  EXPECT_EQ(document.AddDirectionMeasure(a, 0, 0, nullptr, nullptr, false), nullptr);
  // The first number after the line picks both the mode and the step name: 0 gives the slope, 1
  // the direction. The repeated and refused calls store nothing.
  EXPECT_EQ(document.storedSteps,
            (std::vector<wxString>{"Add Circle Radius Measure", "Add Slope Measure",
                                   "Add Direction Measure"}));
}

TEST_F(AddAnnotationTest, TheArcDistanceMarkIsAStepThatNeitherSolvesNorReports) {
  // Both b and c lie at distance 5 from a, so they are on the circle and can be the ends of an
  // arc.
  const auto a = Fixed(0, 0), b = Fixed(3, 4), c = Fixed(-3, 4);
  const auto circle =
      Add<znCircle>(Engine().add_circle(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
  const auto arc = AddItem(std::make_shared<znArc>(Engine().add_null_object(), circle, b, c));
  Settle();
  // A full circle is refused by both adds, as they need an arc item.
  EXPECT_EQ(document.AddArcDistanceAnnotation(circle, MUIObjectPtr()), nullptr);
  EXPECT_EQ(document.AddArcDistanceMeasure(circle, 0, nullptr, nullptr, false), nullptr);
  const auto mark = document.AddArcDistanceAnnotation(arc, MUIObjectPtr());
  ASSERT_NE(std::dynamic_pointer_cast<znArcDistanceAnnotation>(mark), nullptr);
  // The mark is stored under the same step name as the measure, so the name does not tell the two
  // apart.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Arc Distance Measure"}));
  EXPECT_EQ(document.solveCount, 0);
  EXPECT_EQ(view.updates, 0);
  EXPECT_EQ(document.pendingReport, nullptr);
  EXPECT_EQ(document.AddArcDistanceAnnotation(arc, MUIObjectPtr()), mark);
  // One search serves both roles: a mark and a measure of one arc are one item.
  EXPECT_EQ(document.AddArcDistanceMeasure(arc, 0, nullptr, nullptr, false), mark);
  // The same circle with the ends exchanged is another arc item, so the mark on the first arc is
  // not found for it and a real measure is created.
  const auto other = AddItem(std::make_shared<znArc>(Engine().add_null_object(), circle, c, b));
  const auto measure = document.AddArcDistanceMeasure(other, 0, nullptr, nullptr, false);
  ASSERT_NE(std::dynamic_pointer_cast<znArcDistanceMeasure>(measure), nullptr);
  EXPECT_EQ(document.storedSteps.back(), "Add Arc Distance Measure");
  // This is the reverse of the case above: the measure came first, so asking for a mark returns
  // the measure.
  EXPECT_EQ(document.AddArcDistanceAnnotation(other, MUIObjectPtr()), measure);
}

}  // namespace
