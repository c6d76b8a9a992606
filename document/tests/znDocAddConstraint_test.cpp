// The constraint adds: the road's refusals before any step, the reuse of an equal constraint,
// the engine's refusal, the conflict report and nested adds; the coordinate constraint's values.
#include <gtest/gtest.h>

#include <cmath>

#include "document/edit/znDocAddScope.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

// Adds distance and coordinate constraints to small figures and checks the returned item, the
// solved positions and the bookkeeping of steps, solves and view updates. A request can fail on
// its arguments before anything opens, fail in the engine after the add has begun, or succeed and
// still be reported as a conflict. The tests tell these outcomes apart by the stored steps, the
// view's update count and the conflict held by the view. Positions are read back numerically, so a
// constraint has to move the points and not merely exist.
class AddConstraintTest : public QuantityFigure {
 protected:
  static znValuePtr PointValue(double x, double y) {
    return MakeValueObject(SymExpression(SymPoint(Real(x), Real(y))));
  }
  // Measured from the current numeric positions, so it shows what the solve did and not what the
  // constraint asks for.
  static double Length(const std::shared_ptr<znPoint>& p, const std::shared_ptr<znPoint>& q) {
    s_vector u(0, 0), v(0, 0);
    p->GetNumericPosition(u);
    q->GetNumericPosition(v);
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }
  std::size_t Items() const { return document.itemSet->Size(); }
};

TEST_F(AddConstraintTest, AnEqualDistanceInEitherOrderIsReusedWithItsValueAndNoStep) {
  const auto a = Point(0, 0), b = Point(3, 0);
  Settle();
  const znValuePtr value = Number(5);
  const auto first = document.AddDistanceConstraint(a, b, value);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Distance Constraint"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_NEAR(Length(a, b), 5, 1e-9);
  // The points are swapped and the value differs, yet the first constraint comes back. Its value
  // object is still the one holding 5, and the length stays 5 and not 7.
  const auto again = document.AddDistanceConstraint(b, a, Number(7));
  EXPECT_EQ(again, first);
  EXPECT_EQ(std::static_pointer_cast<znDistanceConstraint>(again)->GetValueObject(), value);
  EXPECT_EQ(document.storedSteps.size(), 1u);
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_NEAR(Length(a, b), 5, 1e-9);
  // A hidden equal constraint comes back as a step of its own.
  znDisplayProperties hidden;
  hidden.SetVisible(false);
  first->SetDisplayProperties(hidden);
  // The value 1 is ignored as 7 was. The stored step is named for showing the item, since nothing
  // is added.
  EXPECT_EQ(document.AddDistanceConstraint(a, b, Number(1)), first);
  EXPECT_EQ(document.storedSteps.back(), "Show Item");
}

TEST_F(AddConstraintTest, RefusalsChangeNothingAndOpenNoScope) {
  const auto a = Point(0, 0), b = Point(3, 0);
  const auto circle =
      Add<znCircle>(Engine().add_circle(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
  std::weak_ptr<znItem> gone;
  {
    const auto p = Point(9, 9);
    // Only a weak handle outlives this block, so once the point is removed from the set and p goes
    // out of scope, the handle stands for an expired item.
    gone = p;
    document.itemSet->Remove(p);
  }
  // Made directly with a null object and never put in the document.
  const auto bare = std::make_shared<znPoint>(gobject_ptr());
  Settle();
  const std::size_t before = Items();
  // Each row spoils one argument and keeps the others valid, so a refusal can be put down to that
  // argument. Mixed kinds are tried in both orders.
  const struct {
    const char* what;
    znItemHandle first, second;
    znValuePtr value;
  } rows[] = {
      {"no value", a, b, nullptr},
      {"an empty value", a, b, MakeValueObject(SymExpression())},
      {"a point value", a, b, PointValue(1, 2)},
      {"a point and a circle", a, circle, Number(2)},
      {"a circle and a point", circle, b, Number(2)},
      {"an expired item", a, gone, Number(2)},
      {"an item without an object", a, bare, Number(2)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(document.AddDistanceConstraint(row.first, row.second, row.value), nullptr);
    EXPECT_EQ(document.undoLevel, 0);
    EXPECT_EQ(document.addLevel, 0);
  }
  EXPECT_EQ(Items(), before);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(document.solveCount, 0);
  // This is what shows that no scope was opened: the engine's refusal in a later test also stores
  // no step, but does update the view once.
  EXPECT_EQ(view.updates, 0);
  EXPECT_FALSE(document.IsModified());
}

TEST_F(AddConstraintTest, APointAndALineAndTwoLinesAreAccepted) {
  const auto p = Point(0, 3);
  const auto l = Line(0, 1, 0), m = Line(0, 1, -1);
  Settle();
  EXPECT_NE(document.AddDistanceConstraint(p, l, Number(2)), nullptr);
  EXPECT_NE(document.AddDistanceConstraint(l, m, Number(4)), nullptr);
  EXPECT_EQ(document.storedSteps.size(), 2u);
}

TEST_F(AddConstraintTest, AnEngineRefusalAddsNothingButUpdatesTheViewsOnce) {
  const auto a = Point(0, 0);
  Settle();
  const std::size_t before = Items();
  // The same point twice passes the checks on items and value, so the refusal comes later, with
  // the add already open. Hence the single view update, which a refusal by those checks does not
  // cause.
  EXPECT_EQ(document.AddDistanceConstraint(a, a, Number(2)), nullptr);
  EXPECT_EQ(Items(), before);
  EXPECT_EQ(view.updates, 1);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(view.conflict, nullptr);
  EXPECT_EQ(document.undoLevel, 0);
}

TEST_F(AddConstraintTest, AnOverConstrainingDistanceStaysAndItsStepWaitsForTheReport) {
  // A 3-4-5 triangle: the sides are 4, 3 and 5, and the distances given below already hold, so
  // nothing has to move.
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 3);
  ASSERT_NE(document.AddDistanceConstraint(a, b, Number(4)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(b, c, Number(3)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(c, a, Number(5)), nullptr);
  // From (1, 2) the squared distances are 1 + 4 = 5 to a, 9 + 4 = 13 to b and 9 + 1 = 10 to c. Two
  // of them already fix the point against the triangle, so the third is redundant even though its
  // value is right.
  const auto d = Point(1, 2);
  ASSERT_NE(document.AddDistanceConstraint(d, a, Number(std::sqrt(5.0))), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(d, b, Number(std::sqrt(13.0))), nullptr);
  Settle();
  const auto extra = document.AddDistanceConstraint(d, c, Number(std::sqrt(10.0)));
  ASSERT_NE(extra, nullptr);
  EXPECT_TRUE(Alive(extra));
  ASSERT_NE(view.conflict, nullptr);
  EXPECT_EQ(view.conflict->item.lock(), extra);
  // The constraint is in the document, but its step is held back until the view lets go of the
  // conflict.
  EXPECT_TRUE(document.storedSteps.empty());
  view.ReleaseConflict();
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Distance Constraint"}));
}

TEST_F(AddConstraintTest, AddsInsideAnOuterAddGiveOneReportForTheOuterItemAndOneSolve) {
  const auto a = Point(0, 0), b = Point(3, 0), c = Point(0, 4);
  Settle();
  std::shared_ptr<znItem> inner1, inner2;
  // Has no engine object and serves merely as the item that the outer add names as its result.
  const auto outer = Add<FakeConstraint>(gobject_ptr());
  {
    znDocAddScope scope(&document.AddEditContext(), "Outer");
    inner1 = document.AddDistanceConstraint(a, b, Number(2));
    inner2 = document.AddDistanceConstraint(a, c, Number(3));
    scope.Added(outer);
    // Still inside the scope: neither inner add has left a report or run a solve. Both wait for
    // the closing brace, where the scope's destructor runs.
    EXPECT_EQ(document.pendingReport, nullptr);
    EXPECT_EQ(document.solveCount, 0);
  }
  ASSERT_NE(inner1, nullptr);
  ASSERT_NE(inner2, nullptr);
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_EQ(view.updates, 1);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Outer"}));
  // The single solve at the end satisfies both inner distances together.
  EXPECT_NEAR(Length(a, b), 2, 1e-9);
  EXPECT_NEAR(Length(a, c), 3, 1e-9);
}

TEST_F(AddConstraintTest, ACoordinateConstraintTakesAPointOrVectorValueAndRefusesAScalar) {
  const auto p = Point(1, 1);
  Settle();
  EXPECT_EQ(document.AddCoordinateConstraint(p, Number(3)), nullptr);
  EXPECT_EQ(document.AddCoordinateConstraint(p, nullptr), nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(document.solveCount, 0);
  const auto fixed = document.AddCoordinateConstraint(p, PointValue(3, 4));
  ASSERT_NE(fixed, nullptr);
  s_vector at(0, 0);
  p->GetNumericPosition(at);
  EXPECT_NEAR(at.x.value, 3, 1e-12);
  EXPECT_NEAR(at.y.value, 4, 1e-12);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Coordinate Constraint"}));
  // As with distances, an equal constraint on the same point is reused although the value asked
  // for is now (5, 6).
  EXPECT_EQ(document.AddCoordinateConstraint(p, PointValue(5, 6)), fixed);
  const auto q = Point(0, 0);
  // A vector is read as the position itself, so q, starting at the origin, must land on (-2, 7).
  const znValuePtr vector =
      MakeValueObject(SymExpression::MakeVector(SymExpression(Real(-2)), SymExpression(Real(7))));
  ASSERT_NE(document.AddCoordinateConstraint(q, vector), nullptr);
  q->GetNumericPosition(at);
  EXPECT_NEAR(at.x.value, -2, 1e-12);
  EXPECT_NEAR(at.y.value, 7, 1e-12);
  // A segment is no point.
  const auto segment = Segment(p, q);
  EXPECT_EQ(document.AddCoordinateConstraint(segment, PointValue(0, 0)), nullptr);
}

}  // namespace
