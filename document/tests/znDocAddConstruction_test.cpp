// The construction adds: midpoints, perpendicular and parallel lines and bisectors tied by
// ordinary constraints, intersections of curves, tangents, and transforms with their images,
// each one step with one solve, and nothing left behind when refused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "document/items/znConic.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znIncidence.h"
#include "document/items/znLine.h"
#include "document/items/znMidpointConstraint.h"
#include "document/items/znPerpendicularConstraint.h"
#include "document/items/znTransform.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Builds figures from fixed points, circles and lines, runs the construction adds on them and
// recomputes the expected geometry independently. Some adds return the new curve or point, others
// the constraint or transform that ties it, so the tests often search the draw order for what else
// was made. Steps are compared as a whole list, which is why storedSteps is cleared between phases
// of one test. Refusals are checked by unchanged item counts or an empty step list. Several tests
// also watch resultsSuspended, which an add must leave as it found it.
class AddConstructionTest : public QuantityFigure {
 protected:
  // A derived destructor runs before those of its bases, so evaluations still in the background
  // are cancelled while the document they belong to exists.
  ~AddConstructionTest() override { znBackgroundEvaluate::CancelAll(); }
  std::vector<std::wstring> Steps() const {
    std::vector<std::wstring> out;
    for (const wxString& s : document.storedSteps) out.push_back(s.ToStdWstring());
    return out;
  }
  std::shared_ptr<znCircle> Circle(double x, double y, double r) {
    // The second point lies r to the right of the centre, which makes the radius r.
    const auto centre = Fixed(x, y), through = Fixed(x + r, y);
    return Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), through->GetGeometry().Get(), false));
  }
  // The line is a x + b y + c = 0, so Line(0, 1, -3) is y = 3 and Line(1, 0, -2) is x = 2.
  std::shared_ptr<znLineInfinite> Line(double a, double b, double c) {
    auto line = Add<znLineInfinite>(Engine().add_line(Real(a), Real(b), Real(c), false));
    return line;
  }
  // Counts by dynamic cast, so items of a type derived from Item are counted too.
  template <class Item>
  int Count() {
    int n = 0;
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (std::dynamic_pointer_cast<Item>(item)) ++n;
    return n;
  }
  static s_point At(const std::shared_ptr<znItem>& point) {
    return point->GetGeometry()->position();
  }
  // Whether an incidence item joins the point with the curve.
  bool Incident(const std::shared_ptr<znItem>& point, const std::shared_ptr<znItem>& curve) {
    // Looks for an explicit incidence item between the two engine objects. A point that merely
    // happens to lie on the curve does not count.
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (const auto incidence = std::dynamic_pointer_cast<znIncidence>(item))
        if (incidence->Joins(point->GetGeometry().Get(), curve->GetGeometry().Get())) return true;
    return false;
  }
};

TEST_F(AddConstructionTest, PerpendicularAndParallelLinesPassThroughThePointAtTheRightAngle) {
  // A fixed seed, so a round that fails can be repeated with the same points.
  std::mt19937 random(59);
  std::uniform_real_distribution<double> coordinate(-5, 5);
  for (int round = 0; round < 6; ++round) {
    const auto a = Fixed(coordinate(random), coordinate(random));
    const auto b = Fixed(coordinate(random), coordinate(random));
    const auto p = Fixed(coordinate(random), coordinate(random));
    const auto segment = Segment(a, b);
    Settle();
    // The call returns the constraint and not the line. The new line is reached below as the
    // constraint's second line, whereas AddParallelLine returns its line directly.
    const auto constraint = document.AddPerpendicularLine(segment, p);
    ASSERT_TRUE(std::dynamic_pointer_cast<znPerpendicularConstraint>(constraint)) << round;
    EXPECT_TRUE(constraint->GetDisplayProperties()->GetVisible(constraint->GetDisplayCategory()));
    const auto parallel =
        std::dynamic_pointer_cast<znLineInfinite>(document.AddParallelLine(segment, p));
    ASSERT_TRUE(parallel) << round;
    EXPECT_EQ(Steps(),
              (std::vector<std::wstring>{L"Add Perpendicular Line", L"Add Parallel Line"}));
    // Recomputed from the points: the perpendicular's normal is along AB, the parallel's across.
    const s_point pa = At(a), pb = At(b), pp = At(p);
    const double dx = (pb.x - pa.x).value, dy = (pb.y - pa.y).value;
    const auto* perpendicular = dynamic_cast<znPerpendicularConstraint*>(constraint.get());
    const std::shared_ptr<znLine> perpendicularLine = perpendicular->GetLineItem2();
    ASSERT_TRUE(perpendicularLine);
    for (const auto& [line, across] :
         {std::pair{perpendicularLine, false},
          std::pair{std::static_pointer_cast<znLine>(parallel), true}}) {
      s_line l = line->GetLineGeometry();
      // With a unit normal, the expression below is the signed distance from the point to the
      // line, so the tolerance is a length.
      l.normalize();
      EXPECT_NEAR((l.normal.x * pp.x + l.normal.y * pp.y + l.c).value, 0, 1e-9) << round;
      // The size of the cosine between the line's normal and AB. For AB = (4, 0), a normal of (1,
      // 0) gives 4 / 4 = 1 and the line is perpendicular; a normal of (0, 1) gives 0 and it is
      // parallel.
      const double along =
          std::abs((l.normal.x.value * dx + l.normal.y.value * dy)) / std::hypot(dx, dy);
      EXPECT_NEAR(along, across ? 0 : 1, 1e-9) << round;
    }
    // The next round compares the full list again and would otherwise find four steps.
    document.storedSteps.clear();
  }
  // Not a line and a point: nothing, and no step.
  const auto q = Point(1, 1);
  const std::size_t items = document.itemSet->Size();
  EXPECT_EQ(document.AddPerpendicularLine(q, q), nullptr);
  EXPECT_EQ(document.AddParallelLine(q, q), nullptr);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddConstructionTest, ARefusedMidpointLeavesNoStrayPointAndNoStep) {
  const auto a = Fixed(0, 0), b = Fixed(4, 2);
  const auto line = Line(0, 1, -3);
  Settle();
  const std::size_t items = document.itemSet->Size();
  // Not two points; one point twice, which the engine refuses after the point was made.
  EXPECT_EQ(document.AddMidpoint(a, line), nullptr);
  EXPECT_EQ(document.AddMidpoint(a, a), nullptr);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_TRUE(document.storedSteps.empty());
  // The refusal after the point was made must also lift any suspension the add put in place.
  EXPECT_FALSE(document.resultsSuspended);
  // A good one: one step, the midpoint at (2, 1).
  const auto midpoint = std::dynamic_pointer_cast<znMidpointConstraint>(document.AddMidpoint(a, b));
  ASSERT_TRUE(midpoint);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Midpoint"});
  // The point, its name label and the constraint.
  EXPECT_EQ(document.itemSet->Size(), items + 3);
  bool found = false;
  // The add returns the constraint, so the new point is found as the one that is neither a nor b.
  // Its place is the mean of the ends: (0 + 4) / 2 = 2 and (0 + 2) / 2 = 1.
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (std::dynamic_pointer_cast<znPoint>(item) && item != a && item != b) {
      EXPECT_NEAR(At(item).x.value, 2, 1e-9);
      EXPECT_NEAR(At(item).y.value, 1, 1e-9);
      found = true;
    }
  EXPECT_TRUE(found);
  // Inside a suspension of its caller the suspension stays.
  document.resultsSuspended = true;
  // The add has to restore the earlier value and not simply write false, or a caller in the middle
  // of its own suspension would lose it.
  ASSERT_TRUE(document.AddPerpendicularBisector(a, b));
  EXPECT_TRUE(document.resultsSuspended);
  document.resultsSuspended = false;
}

TEST_F(AddConstructionTest, TwoCirclesMeetInTwoPointsOnBothAndThenNoMore) {
  // Both radii are 5 and the centres are 6 apart, so the crossings lie at x = 3 with y² = 25 - 9 =
  // 16.
  const auto c1 = Circle(0, 0, 5), c2 = Circle(6, 0, 5);
  Settle();
  const auto second = document.AddIntersection(c1, c2);
  ASSERT_TRUE(second);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Intersection"});
  EXPECT_EQ(document.solveCount, 1);
  std::vector<std::shared_ptr<znItem>> made;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (std::dynamic_pointer_cast<znPoint>(item) && Incident(item, c1) && Incident(item, c2))
      made.push_back(item);
  ASSERT_EQ(made.size(), 2u);
  // Two points are made but one is returned: the later one in the draw order.
  EXPECT_EQ(made.back(), second);
  // (3, 4) and (3, -4), one each.
  EXPECT_NEAR(At(made[0]).x.value, 3, 1e-9);
  EXPECT_NEAR(At(made[1]).x.value, 3, 1e-9);
  // A sum of zero together with a height of 4 accepts the two points in either order, but not the
  // same crossing twice.
  EXPECT_NEAR(At(made[0]).y.value + At(made[1]).y.value, 0, 1e-9);
  EXPECT_NEAR(std::abs(At(made[0]).y.value), 4, 1e-9);
  EXPECT_FALSE(document.CanAddIntersection(c1->GetGeometry(), c2->GetGeometry()));
  document.storedSteps.clear();
  // Asked with the circles swapped, so the crossings already present must be recognised whichever
  // curve comes first.
  EXPECT_EQ(document.AddIntersection(c2, c1), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.resultsSuspended);
}

TEST_F(AddConstructionTest, WithOneCrossingMarkedTheOtherIsAddedAwayFromIt) {
  const auto circle = Circle(0, 0, 5);
  // The line y = 3 cuts the circle where x² = 25 - 9 = 16, at x = 4 and x = -4.
  const auto line = Line(0, 1, -3);
  // The crossing at (4, 3) is there already.
  const auto present = Point(4, 3);
  Settle();
  // The incidences record the point as lying on both curves, which makes it one of their two
  // crossings.
  ASSERT_TRUE(document.AddIncidence(present, circle));
  ASSERT_TRUE(document.AddIncidence(present, line));
  // One of two crossings is taken, so an intersection can still be added. After the add below both
  // are taken and the answer turns to false.
  EXPECT_TRUE(document.CanAddIntersection(line->GetGeometry(), circle->GetGeometry()));
  document.storedSteps.clear();
  // The line first: the same as the circle first.
  const auto added = document.AddIntersection(line, circle);
  ASSERT_TRUE(added);
  EXPECT_NEAR(At(added).x.value, -4, 1e-9);
  EXPECT_NEAR(At(added).y.value, 3, 1e-9);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Intersection"});
  EXPECT_FALSE(document.CanAddIntersection(circle->GetGeometry(), line->GetGeometry()));
}

TEST_F(AddConstructionTest, LinesThatMeetAlreadyAndAConicWithACircleAddNothing) {
  const auto a = Fixed(0, 0), b = Fixed(4, 0), c = Fixed(0, 3);
  // The two segments share the end point a, which is already their one meeting point.
  const auto ab = Segment(a, b), ac = Segment(a, c);
  const auto l = Line(1, 0, -2), m = Line(0, 1, -1);
  const auto conic = Add<znConic>(Engine().add_central_conic(
      Fixed(-1, 0)->GetGeometry().Get(), Fixed(1, 0)->GetGeometry().Get(),
      Fixed(0, 2)->GetGeometry().Get(), conic_type::ellipse, false));
  const auto circle = Circle(0, 0, 1);
  Settle();
  EXPECT_FALSE(document.CanAddIntersection(ab->GetGeometry(), ac->GetGeometry()));
  EXPECT_EQ(document.AddIntersection(ab, ac), nullptr);
  EXPECT_FALSE(document.CanAddIntersection(conic->GetGeometry(), circle->GetGeometry()));
  EXPECT_EQ(document.AddIntersection(conic, circle), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  // Two free lines meet once.
  const auto crossing = document.AddIntersection(l, m);
  ASSERT_TRUE(crossing);
  EXPECT_NEAR(At(crossing).x.value, 2, 1e-9);
  EXPECT_NEAR(At(crossing).y.value, 1, 1e-9);
  EXPECT_EQ(document.AddIntersection(m, l), nullptr);
  // A conic and a line: two crossings on the conic.
  document.storedSteps.clear();
  ASSERT_TRUE(document.AddIntersection(conic, m));
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Intersection"});
}

TEST_F(AddConstructionTest, MeasuresOfTheNewPointsCarryTheirExactResultsAfterTheAdd) {
  const auto c1 = Circle(0, 0, 5), c2 = Circle(6, 0, 5);
  Settle();
  // One command: the crossings, then the measure between them, inside one outer step.
  std::shared_ptr<znDistanceMeasure> measure;
  {
    // Both guards end with this block, so the measure's result is read after it, when the outer
    // step has closed.
    znDocUndo outer(&document, "Measure Crossings");
    znDocResolveConstraints lock(&document);
    document.AddIntersection(c1, c2);
    std::vector<std::shared_ptr<znItem>> points;
    // Filtering by c1 alone is enough: the point that defines the circle's radius has no incidence
    // item with it, so just the two crossings are left.
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (std::dynamic_pointer_cast<znPoint>(item) && Incident(item, c1)) points.push_back(item);
    ASSERT_EQ(points.size(), 2u);
    measure = std::dynamic_pointer_cast<znDistanceMeasure>(
        document.AddDistanceMeasure(points[0], points[1], 0, nullptr, nullptr, false));
    outer.discard = 0;
  }
  ASSERT_TRUE(measure);
  // The crossings are (3, 4) and (3, -4), which are 8 apart. The text must be exactly 8 and not a
  // rounded decimal.
  EXPECT_EQ(Text(Finished(*measure)), L"8");
}

TEST_F(AddConstructionTest, ATangentToACircleAtAPointOnItIsOneStep) {
  const auto circle = Circle(0, 0, 5);
  const auto point = Point(3, 4);
  Settle();
  ASSERT_TRUE(document.AddIncidence(point, circle));
  document.storedSteps.clear();
  // The point is passed by reference and may be replaced, so a copy is handed over. Here it must
  // come back unchanged; further down a null one comes back holding the new point.
  std::shared_ptr<znItem> at = point;
  const auto tangent = std::dynamic_pointer_cast<znLine>(document.AddTangentToCurve(circle, at));
  ASSERT_TRUE(tangent);
  EXPECT_EQ(at, point);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Tangent to Curve"});
  EXPECT_TRUE(Incident(point, tangent));
  s_line l = tangent->GetLineGeometry();
  l.normalize();
  // Through (3, 4), at distance 5 from the centre.
  EXPECT_NEAR((l.normal.x * 3 + l.normal.y * 4 + l.c).value, 0, 1e-9);
  // With a unit normal, the size of c is the line's distance from the origin, which is the centre
  // here. The tangent 3x + 4y = 25 becomes 0.6x + 0.8y - 5 = 0.
  EXPECT_NEAR(std::abs(l.c.value), 5, 1e-9);
  // Without a point one is placed on the curve and handed back.
  document.storedSteps.clear();
  std::shared_ptr<znItem> none;
  ASSERT_TRUE(document.AddTangentToCurve(circle, none));
  ASSERT_TRUE(std::dynamic_pointer_cast<znPoint>(none));
  EXPECT_NEAR(std::hypot(At(none).x.value, At(none).y.value), 5, 1e-9);
  // A line has no tangent to add.
  const auto line = Line(1, 1, 0);
  Settle();
  // A valid point is supplied, so the line in place of a curve is the one reason to refuse.
  std::shared_ptr<znItem> p = point;
  const std::size_t items = document.itemSet->Size();
  EXPECT_EQ(document.AddTangentToCurve(line, p), nullptr);
  EXPECT_EQ(document.itemSet->Size(), items);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddConstructionTest, ATransformMakesTheImagesOfTheItemsInOneStepAndReflectionsAreShared) {
  const auto a = Fixed(1, 0), b = Fixed(2, 1);
  // The line x = 0, which sends (1, 0) to (-1, 0). The loop below looks for a point at that place.
  const auto mirror = Line(1, 0, 0);
  Settle();
  const auto reflection =
      std::dynamic_pointer_cast<znReflection>(document.AddReflection({a}, mirror));
  ASSERT_TRUE(reflection);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Reflection"});
  EXPECT_FALSE(reflection->images.empty());
  EXPECT_EQ(Count<znReflection>(), 1);
  bool image = false;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (std::dynamic_pointer_cast<znPoint>(item) && std::abs(At(item).x.value + 1) < 1e-9 &&
        std::abs(At(item).y.value) < 1e-9)
      image = true;
  EXPECT_TRUE(image);
  // The same mirror again: the first reflection makes the new image, no second one.
  document.storedSteps.clear();
  // Null here does not mean that nothing happened. No new reflection was made, but the existing
  // one gained the image of b, and the stored step shows it.
  EXPECT_EQ(document.AddReflection({b}, mirror), nullptr);
  EXPECT_EQ(Count<znReflection>(), 1);
  EXPECT_EQ(Steps(), std::vector<std::wstring>{L"Add Reflection"});
  // Rotations are never shared; a value that is not a scalar makes none.
  document.storedSteps.clear();
  const znValuePtr quarter = MakeValueObject(SymExpression(Real(M_PI / 2)));
  ASSERT_TRUE(document.AddRotation({a}, b, quarter));
  // The same items, centre and angle as the call before, yet a second rotation must appear.
  ASSERT_TRUE(document.AddRotation({a}, b, quarter));
  EXPECT_EQ(Count<znRotation>(), 2);
  const znValuePtr pair = MakeValueObject(SymExpression(SymVector(Real(1), Real(2), false)));
  EXPECT_EQ(document.AddDilation({a}, b, pair), nullptr);
  // Two equal entries, one for each rotation. The dilation refused for its vector value has left
  // no step of its own.
  EXPECT_EQ(Steps(), std::vector<std::wstring>(2, L"Add Rotation"));
}

}  // namespace
