// The relation adds: their step names, the reuse of an equal item (also across classes: a
// circle for an incidence through its point, an annotation for a perpendicular), the refused
// values of the coefficient and ratio constraints, the tangency that makes its own point, and
// the group adds' one scope per call.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znCartesianFunction.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znIncidence.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znPointProportional.h"
#include "document/items/znTangency.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Adds relations between points, lines, segments, circles and graphs, and checks the returned
// item, the stored step, the number of solves and, after the solve, the geometry itself. The
// helpers wrap engine objects as items, build symbolic values and read back solved positions.
// Tests call Settle() once the starting figure stands, so that counts of zero or one belong to the
// adds alone. A null result can mean two different things here: a request refused before any scope
// opens, with no solve, or a scope that ran and found nothing to add, with one solve.
class AddRelationTest : public QuantityFigure {
 protected:
  std::shared_ptr<znVector> Vector(const std::shared_ptr<znPoint>& p,
                                   const std::shared_ptr<znPoint>& q) {
    return Add<znVector>(
        Engine().add_vector(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
  }
  static znValuePtr Value(const SymExpression& e) { return MakeValueObject(e); }
  static znValuePtr VectorValue(double x, double y) {
    return Value(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  static s_point At(const std::shared_ptr<znItem>& item) {
    s_vector v(0, 0);
    item->GetNumericPosition(v);
    return v;
  }
};

// The rows run in order on one figure, so each relation is solved together with all those added
// before it. Starting values are slightly off, for example l2 is not quite perpendicular to l1,
// which leaves the solver something to do.
TEST_F(AddRelationTest, EachAddIsOneNamedStepSolvedOnce) {
  const auto a = Point(0, 0), b = Point(4, 0), m = Point(1, 1), p = Point(1, 2);
  const auto l1 = Line(0, 1, -3), l2 = Line(1, 0.1, -2), bisector = Line(1, 0.2, -1);
  const auto ab = Segment(a, b);
  const auto tail = Point(5, 5), head = Point(6, 6);
  const auto v = Vector(tail, head);
  Settle();
  struct Case {
    const char* step;
    std::function<std::shared_ptr<znItem>()> add;
  };
  // The lambdas capture by reference and run only inside the loop, so items they create appear
  // during their own row and not while the table is built.
  const Case cases[] = {
      {"Add Incidence", [&] { return document.AddIncidence(p, ab); }},
      {"Add Midpoint Constraint", [&] { return document.AddMidpointConstraint(a, b, m); }},
      {"Add Perpendicular Bisector Constraint",
       [&] { return document.AddPerpendicularBisectorConstraint(a, b, bisector); }},
      {"Add Perpendicular Constraint", [&] { return document.AddPerpendicularConstraint(l1, l2); }},
      {"Add Coefficient Constraint",
       [&] { return document.AddCoefficientConstraint(v, VectorValue(1, 2)); }},
      {"Add Congruence Constraint",
       [&] {
         // A new segment is built on every call. Building it through the fixture adds no step or
         // solve, otherwise the counts of one below would fail.
         return document.AddCongruenceConstraint(ab, Segment(Point(7, 0), Point(7, 1)), true);
       }},
      {"Add Parallel Constraint",
       [&] { return document.AddParallelConstraint(l1, Line(0, 1, 5), true); }},
  };
  for (const Case& c : cases) {
    // The recorders are reset per row; without this the step of the previous row would still be in
    // the list.
    document.storedSteps.clear();
    document.solveCount = 0;
    const auto item = c.add();
    ASSERT_NE(item, nullptr) << c.step;
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{c.step})) << c.step;
    EXPECT_EQ(document.solveCount, 1) << c.step;
    // The same request again returns the item and stores nothing.
    document.storedSteps.clear();
    // These two rows create a fresh segment or line each time they are called, so a second call is
    // a different request and could not return the same item.
    if (std::string(c.step) != "Add Congruence Constraint" &&
        std::string(c.step) != "Add Parallel Constraint") {
      EXPECT_EQ(c.add(), item) << c.step;
      EXPECT_TRUE(document.storedSteps.empty()) << c.step;
    }
  }
  // The solved figure holds the relations.
  const s_point mid = At(m), first = At(a), second = At(b);
  // Read after the last row, so these also show that the later solves kept the earlier relations.
  EXPECT_NEAR(mid.x.value, (first.x.value + second.x.value) / 2, 1e-9);
  EXPECT_NEAR(mid.y.value, (first.y.value + second.y.value) / 2, 1e-9);
  const s_point q = At(head), r = At(tail);
  // Head minus tail must equal the coefficients (1, 2). The vector started as (1, 1), from (5, 5)
  // to (6, 6), so the solve had to change it.
  EXPECT_NEAR((q.x - r.x).value, 1, 1e-9);
  EXPECT_NEAR((q.y - r.y).value, 2, 1e-9);
}

TEST_F(AddRelationTest, ValuesOfTheWrongFormAreRefusedBeforeAnyStep) {
  const auto a = Point(0, 0), b = Point(4, 0), p = Point(1, 1);
  const auto v = Vector(a, b);
  const auto ab = Segment(a, p);
  Settle();
  const std::size_t items = document.itemSet->Size();
  // Coefficients need a pair of values and a vector to act on: a plain 3, a null value and a
  // segment in place of the vector are each refused. The ratio is the reverse case and refuses a
  // pair.
  EXPECT_EQ(document.AddCoefficientConstraint(v, Value(SymExpression(Real(3)))), nullptr);
  EXPECT_EQ(document.AddCoefficientConstraint(v, nullptr), nullptr);
  EXPECT_EQ(document.AddCoefficientConstraint(ab, VectorValue(1, 1)), nullptr);
  EXPECT_EQ(document.AddPointProportionality(ab, b, VectorValue(1, 1)), nullptr);
  EXPECT_EQ(document.AddPointProportionality(ab, b, nullptr), nullptr);
  // A point is accepted for the coefficients; a scalar for the ratio.
  EXPECT_EQ(document.solveCount, 0);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(document.itemSet->Size(), items);
  // The same pair can come as a symbolic point, here (2, 1), instead of a symbolic vector.
  const auto coefficient =
      document.AddCoefficientConstraint(v, Value(SymExpression(SymPoint(Real(2), Real(1)))));
  ASSERT_NE(coefficient, nullptr);
  // Reuse goes by the vector and not by the value: asking for (5, 5) returns the constraint made
  // with (2, 1).
  EXPECT_EQ(document.AddCoefficientConstraint(v, VectorValue(5, 5)), coefficient);
  const auto ratio = document.AddPointProportionality(ab, b, Value(SymExpression(Real(0.5))));
  ASSERT_NE(ratio, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<znPointProportional>(ratio), nullptr);
  const s_point q = At(b), s = At(a), t = At(p);
  // A ratio of 0.5 puts b halfway between the segment's ends, so its x is the mean of the x of a
  // and p.
  EXPECT_NEAR(q.x.value, (s.x.value + t.x.value) / 2, 1e-9);
}

TEST_F(AddRelationTest, ReusesAcrossClasses) {
  const auto centre = Point(0, 0), rim = Point(2, 0);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  const auto l1 = Line(0, 1, 0), l2 = Line(1, 0, 0);
  const auto annotation = std::make_shared<znPerpendicularAnnotation>(l1, l2);
  document.AddItem(annotation);
  Settle();
  // The circle is defined through rim, so the incidence already holds and the circle itself is
  // returned in place of a new relation.
  EXPECT_EQ(document.AddIncidence(rim, circle), circle);
  // The lines are passed in the opposite order to the annotation's, so the match must not depend
  // on order.
  EXPECT_EQ(document.AddPerpendicularConstraint(l2, l1), annotation);
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(AddRelationTest, ATangencyOfAGraphAndALineMakesItsPointInTheSameStep) {
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  const auto graph = std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x));
  document.AddItem(graph);
  const auto line = Line(0.3, 1, 1);
  Settle();
  const std::size_t items = document.itemSet->Size();
  // The third argument is an empty handle: no tangency point is supplied, and the add has to
  // create one.
  const auto tangency =
      std::dynamic_pointer_cast<znTangency>(document.AddTangency(graph, line, znItemHandle()));
  ASSERT_NE(tangency, nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Tangency"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_FALSE(document.resultsSuspended);
  // More than one new item is expected, because the point comes in besides the tangency.
  EXPECT_GT(document.itemSet->Size(), items + 1);
  const auto point = tangency->extraParent.lock();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(tangency->GetTangencyPoint(), point->GetGeometry());
  // The line touches the parabola at its point: slope 2 x there.
  const s_point at = At(point);
  const s_line l = line->GetLineGeometry();
  EXPECT_NEAR(at.y.value, at.x.value * at.x.value, 1e-6);
  // The slope of a x + b y + c = 0 is -a / b. If the line kept its starting slope of -0.3, it
  // would have to touch at x = -0.15.
  EXPECT_NEAR(-l.normal.x.value / l.normal.y.value, 2 * at.x.value, 1e-6);
  // Two points are not a tangency.
  EXPECT_EQ(document.AddTangency(Point(0, 0), Point(1, 1), znItemHandle()), nullptr);
  EXPECT_FALSE(document.resultsSuspended);
}

TEST_F(AddRelationTest, GroupAddsOpenOneScopeEvenWhenNothingIsAdded) {
  const auto a = Point(0, 0), b = Point(1, 0), c = Point(0, 2), d = Point(3, 3);
  const auto ab = Segment(a, b), bc = Segment(b, c), cd = Segment(c, d);
  Settle();
  // Three segments in one call give a constraint with two edges, yet a single step.
  const auto first = document.AddCongruenceConstraintEx(ab, bc, cd, true);
  ASSERT_NE(std::dynamic_pointer_cast<znCongruenceConstraint>(first), nullptr);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Congruence Constraint"}));
  EXPECT_EQ(std::static_pointer_cast<znCongruenceConstraint>(first)->Edges().size(), 2u);
  document.storedSteps.clear();
  document.solveCount = 0;
  view.updates = 0;
  // ab and cd are already congruent through the first group, so nothing is added and null comes
  // back. The scope has still opened and closed, which accounts for one solve and one view update
  // without a step.
  EXPECT_EQ(document.AddCongruenceConstraint(ab, cd, true), nullptr);
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_EQ(view.updates, 1);
  EXPECT_TRUE(document.storedSteps.empty());
}

}  // namespace
