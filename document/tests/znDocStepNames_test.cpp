// The names of the steps the adding operations store, one table: each operation on a fresh
// figure stores exactly one step of its name.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znArc.h"
#include "document/items/znCircle.h"
#include "document/items/znLine.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/layout/MUIObject.h"

namespace {

// Runs tables of document add operations and compares the list of step names each one leaves
// behind with the name its row expects. The constructor builds one figure of points, lines, a
// circle and two arcs, and the first table works on it throughout, while the second makes most of
// its items inside the rows. ExpectOneStepEach takes a table and runs its rows in order on the
// same document, so what one row adds is still there for the next. A row must therefore not
// contradict the constraints left by the rows before it.
class StepNameTest : public QuantityFigure {
 protected:
  StepNameTest() {
    a = Point(0, 0);
    b = Point(4, 0);
    c = Point(1, 3);
    d = Point(-2, 5);
    segment = Segment(a, b);
    // The direction-like constraints of the first table are spread over these four lines: the
    // slope goes to line, the direction to third, and the angle to other with fourth. No line gets
    // two of them that could disagree. The slope row asks for -1, which Line(1, 1, -7) already
    // has.
    line = Line(1, 1, -7);
    other = Line(1, -2, 1);
    third = Line(0, 1, -9);
    fourth = Line(2, 1, 4);
    circle =
        Add<znCircle>(Engine().add_circle(c->GetGeometry().Get(), d->GetGeometry().Get(), false));
    // Both arcs lie on the same circle with d at both ends. Each of the two arc distance rows gets
    // an arc of its own, so the measure and the annotation do not meet on one item.
    arc = AddItem(std::make_shared<znArc>(Engine().add_null_object(), circle, d, d));
    otherArc = AddItem(std::make_shared<znArc>(Engine().add_null_object(), circle, d, d));
    Settle();
  }
  // Packs two plain numbers into one vector value, the form in which the coordinate and
  // coefficient rows hand over a pair.
  static znValuePtr PointValue(double x, double y) {
    return MakeValueObject(
        SymExpression::MakeVector(SymExpression(Real(x)), SymExpression(Real(y))));
  }

  // The name serves twice: as the trace label when a row fails and as the exact step name
  // expected. The callable delays the add until the row's turn, after the list of steps has been
  // cleared.
  struct Row {
    const char* name;
    std::function<std::shared_ptr<znItem>()> add;
  };
  // Each row's add makes its item in one step of the row's name, with no conflict.
  void ExpectOneStepEach(const std::vector<Row>& rows) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      // Without this the list would still hold the steps of the earlier rows, and the comparison
      // of the whole list below would fail from the second row on.
      document.storedSteps.clear();
      const auto made = row.add();
      EXPECT_NE(made, nullptr);
      // Comparing the whole list catches a missing step, a second step and a wrong name at once.
      // The checks are EXPECTs, so one bad row does not stop the rest of the table.
      EXPECT_EQ(document.storedSteps, (std::vector<wxString>{row.name}));
      EXPECT_EQ(view.conflict, nullptr);
      // A conflict keeps its undo step open until the view releases it. Releasing it here lets a
      // failing row close its step, so the following rows can still store steps of their own.
      view.ReleaseConflict();
    }
  }

  std::shared_ptr<znPoint> a, b, c, d;
  std::shared_ptr<znItem> segment, line, other, third, fourth, circle, arc, otherArc;
};

TEST_F(StepNameTest, EveryAddStoresOneStepOfItsName) {
  const tqAngleQuadrant q(true, true, false);
  const MUIObjectPtr none;
  // The direction operations serve two names each, chosen by the argument after the line: 0 stores
  // the Slope name and 1 the Direction name. This holds for the constraint, the measure and the
  // annotation alike.
  ExpectOneStepEach({
      {"Add Distance Constraint", [&] { return document.AddDistanceConstraint(a, c, Number(3)); }},
      {"Add Coordinate Constraint",
       [&] { return document.AddCoordinateConstraint(a, PointValue(0, 0)); }},
      {"Add Circle Radius Constraint",
       [&] { return document.AddCircleRadiusConstraint(circle, Number(2)); }},
      {"Add Slope Constraint",
       [&] { return document.AddDirectionConstraint(line, 0, Number(-1)); }},
      {"Add Direction Constraint",
       [&] { return document.AddDirectionConstraint(third, 1, Number(0.5)); }},
      {"Add Angle Constraint",
       [&] { return document.AddAngleConstraint(Number(1), other, fourth, q); }},
      {"Add Angle Bisector", [&] { return document.AddAngleBisector(line, other, q); }},
      {"Add Distance Measure",
       [&] { return document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false); }},
      {"Add Coordinate Measure",
       [&] { return document.AddCoordinateMeasure(a, 0, nullptr, nullptr, false); }},
      {"Add Circle Radius Measure",
       [&] { return document.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false); }},
      {"Add Slope Measure",
       [&] { return document.AddDirectionMeasure(line, 0, 0, nullptr, nullptr, false); }},
      {"Add Direction Measure",
       [&] { return document.AddDirectionMeasure(other, 1, 0, nullptr, nullptr, false); }},
      {"Add Angle Measure",
       [&] { return document.AddAngleMeasure(q, line, other, 0, nullptr, nullptr, false); }},
      {"Add Arc Distance Measure",
       [&] { return document.AddArcDistanceMeasure(arc, 0, nullptr, nullptr, false); }},
      {"Add Distance Annotation", [&] { return document.AddDistanceAnnotation(a, b, none); }},
      {"Add Circle Radius Annotation",
       [&] { return document.AddCircleRadiusAnnotation(circle, none); }},
      {"Add Coordinate Annotation", [&] { return document.AddCoordinateAnnotation(b, none); }},
      {"Add Slope Annotation", [&] { return document.AddDirectionAnnotation(line, 0, none); }},
      {"Add Direction Annotation", [&] { return document.AddDirectionAnnotation(other, 1, none); }},
      {"Add Angle Annotation", [&] { return document.AddAngleAnnotation(q, line, other, none); }},
      {"Add Angle Congruence Annotation",
       [&] {
         // This quadrant differs from q in its first flag, so the mark goes to another sector of
         // the same two lines than the angle annotation in the row above.
         return document.AddAngleCongruenceAnnotation(tqAngleQuadrant(false, true, false), line,
                                                      other, none);
       }},
      {"Add Arc Distance Measure",
       [&] { return document.AddArcDistanceAnnotation(otherArc, none); }},
      {"Add Point", [&] { return document.AddPoint(s_point(7, 7), 0, ZQReal(0)); }},
      {"Add Line Segment", [&] { return document.AddLineSegment(b, c); }},
      {"Add Vector", [&] { return document.AddVector(c, d); }},
      {"Add Circle", [&] { return document.AddCircle(a, b); }},
      {"Add Ellipse", [&] { return document.AddEllipse(a, b, c); }},
      {"Add Hyperbola", [&] { return document.AddHyperbola(a, b, c); }},
      {"Add Parabola", [&] { return document.AddParabola(a, b); }},
      {"Add Line Infinite",
       [&] { return document.AddLineInfinite(s_line(ZQReal(1), ZQReal(2), ZQReal(3)), {}); }},
  });
}

// The relation, group and shape adds and the remaining measure and annotation adds, each on items
// of its own so that no row constrains another's.
TEST_F(StepNameTest, TheRelationShapeAndMarkAddsStoreOneStepOfTheirName) {
  // Makes the vector directly on the engine. document.AddVector would store an "Add Vector" step
  // of its own, and the row using it would then find two steps instead of one.
  const auto vectorOf = [&](const std::shared_ptr<znPoint>& p, const std::shared_ptr<znPoint>& q) {
    return Add<znVector>(
        Engine().add_vector(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
  };
  // The Point, Line and Segment helpers run inside the callables, after the list was cleared, so
  // they must not store steps themselves. The coordinates move along from row to row to keep the
  // figures apart.
  ExpectOneStepEach({
      {"Add Incidence", [&] { return document.AddIncidence(Point(6, 9.5), Line(0, 1, -9.5)); }},
      {"Add Perpendicular Constraint",
       [&] { return document.AddPerpendicularConstraint(Line(1, -1, 1), Line(1, 1.2, -20)); }},
      {"Add Perpendicular Annotation",
       [&] { return document.AddPerpendicularAnnotation(Line(1, -2, 40), Line(2, 1, -40)); }},
      {"Add Midpoint Constraint",
       [&] { return document.AddMidpointConstraint(Point(10, 0), Point(12, 0), Point(11, 0.5)); }},
      {"Add Perpendicular Bisector Constraint",
       [&] {
         // The midpoint of the two points is (21, 0), while the line crosses y = 0 at x = 21.5 and
         // leans a little. The constraint does not hold yet, but a small move satisfies it.
         return document.AddPerpendicularBisectorConstraint(Point(20, 0), Point(22, 0),
                                                            Line(1, 0.1, -21.5));
       }},
      {"Add Tangency",
       [&] {
         // Built on the engine for the same reason as vectorOf: document.AddCircle would add an
         // "Add Circle" step to this row.
         const auto circleOf = Add<znCircle>(Engine().add_circle(
             Point(30, 0)->GetGeometry().Get(), Point(32, 0)->GetGeometry().Get(), false));
         return document.AddTangency(circleOf, Line(0, 1, -2.5), {});
       }},
      {"Add Coefficient Constraint",
       [&] {
         // The vector starts with the components (1, 1) and is asked for (2, 1), so the solve has
         // to move a point.
         return document.AddCoefficientConstraint(vectorOf(Point(40, 0), Point(41, 1)),
                                                  PointValue(2, 1));
       }},
      {"Add Coefficient Measure",
       [&] {
         return document.AddCoefficientMeasure(vectorOf(Point(45, 0), Point(46, 2)), 0, nullptr,
                                               nullptr, false);
       }},
      {"Add Coefficient Annotation",
       [&] { return document.AddCoefficientAnnotation(vectorOf(Point(47, 0), Point(48, 2)), {}); }},
      {"Add Point Proportionality",
       [&] {
         // A quarter of the way from (50, 0) to (54, 0) is (51, 0). The point starts one unit
         // above that place.
         return document.AddPointProportionality(Segment(Point(50, 0), Point(54, 0)), Point(51, 1),
                                                 Number(0.25));
       }},
      {"Add Congruence Constraint",
       [&] {
         // The segments start with lengths 2 and sqrt(10), about 3.16, so they become congruent
         // through the solve and not by their drawing.
         return document.AddCongruenceConstraint(Segment(Point(60, 0), Point(62, 0)),
                                                 Segment(Point(60, 3), Point(63, 4)), true);
       }},
      {"Add Congruence Annotation",
       [&] { return document.AddCongruenceAnnotation(Segment(Point(64, 0), Point(66, 1))); }},
      {"Add Parallel Constraint",
       [&] { return document.AddParallelConstraint(Line(1, -3, 200), Line(1, -2.5, 190), true); }},
      {"Add Parallel Annotation", [&] { return document.AddParallelAnnotation(Line(3, -1, 9)); }},
      {"Add Circle Area Measure",
       [&] { return document.AddAreaMeasure(circle, 0, nullptr, nullptr, false); }},
      {"Add Circle Perimeter Measure",
       [&] { return document.AddPerimeterMeasure(circle, 0, nullptr, nullptr, false); }},
      {"Add N-gon", [&] { return document.AddNGon(Point(80, 0), Point(82, 0), SymScalar(5)); }},
  });
}

}  // namespace
