// The angle adds: one constraint per quadrant of two lines, the quadrant's angle reached by the
// solve, the degree range of a bare symbol, a measure turned into its constraint, and the
// bisector line with its constraint or alone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "document/edit/znDocAddEquivalentConstraintVisitor.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "engine/nodes/RVVariable.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

class AddAngleTest : public QuantityFigure {
 protected:
  // The quadrant's angle as the angle measure of that quadrant reads it off the solved lines.
  double MeasuredAngle(const tqAngleQuadrant& q, const std::shared_ptr<znItem>& a,
                       const std::shared_ptr<znItem>& b) {
    znAngleMeasure measure(znResultSettings::BuiltIn(), document.resultManager,
                           document.evaluateHandler, q, a, b, 1);
    return measure.ComputeNumericValue(nullptr).value;
  }
  static bool HasRange(const SymScalar& variable, double low, double high) {
    const auto* node = dynamic_cast<const RVVariable*>(variable.Node());
    ZQReal lo, hi;
    return node && node->GetRange(lo, hi) && lo.value == low && hi.value == high;
  }

  DefaultsTable defaults_;
};

TEST_F(AddAngleTest, EachQuadrantGetsOneConstraintAndTheSolveReachesItsAngle) {
  const auto a = Line(0, 1, 0), b = Line(-1, 1, 0);
  Settle();
  const tqAngleQuadrant quadrants[] = {
      {true, true, false}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const tqAngleQuadrant& q : quadrants) {
    SCOPED_TRACE(testing::Message() << q.firstSide << q.secondSide);
    // A fresh pair of free lines per quadrant, crossing at 45 degrees.
    const auto l = Line(0, 1, 0), m = Line(-1, 1, 0);
    Settle();
    const auto made = document.AddAngleConstraint(Number(0.6), l, m, q);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Add Angle Constraint"}));
    EXPECT_NEAR(MeasuredAngle(q, l, m), 0.6, 1e-9);
    // The same quadrant, in either order of the lines, is the same angle.
    EXPECT_EQ(document.AddAngleConstraint(Number(1), l, m, q), made);
    EXPECT_EQ(document.AddAngleConstraint(Number(1), m, l,
                                          tqAngleQuadrant(q.secondSide, q.firstSide, false)),
              made);
    EXPECT_EQ(document.storedSteps.size(), 1u);
  }
  // Another quadrant of one pair is another constraint.
  const auto first = document.AddAngleConstraint(Number(0.5), a, b, quadrants[0]);
  ASSERT_NE(first, nullptr);
  // Whether the engine takes a second angle of one pair is its own; it is never the first.
  EXPECT_NE(document.AddAngleConstraint(Number(2.6), a, b, quadrants[1]), first);
  znDoc::FindEquivalentAngleConstraintVisitor other(&document, quadrants[1], a->GetGeometry(),
                                                    b->GetGeometry());
  document.Accept(other, false);
  EXPECT_NE(other.GetFound().lock(), first);
}

TEST_F(AddAngleTest, RefusalsComeBeforeAnyStep) {
  const auto l = Line(0, 1, 0), m = Line(-1, 1, 0);
  const auto p = Point(1, 1);
  std::weak_ptr<znItem> gone;
  {
    const auto n = Line(1, 0, 0);
    gone = n;
    document.itemSet->Remove(n);
  }
  Settle();
  const std::size_t before = document.itemSet->Size();
  const tqAngleQuadrant q(true, true, false);
  EXPECT_EQ(document.AddAngleConstraint(nullptr, l, m, q), nullptr);
  EXPECT_EQ(document.AddAngleConstraint(MakeValueObject(SymExpression()), l, m, q), nullptr);
  EXPECT_EQ(document.AddAngleConstraint(MakeValueObject(SymExpression(SymPoint(Real(1), Real(2)))),
                                        l, m, q),
            nullptr);
  EXPECT_EQ(document.AddAngleConstraint(Number(1), l, p, q), nullptr);
  EXPECT_EQ(document.AddAngleConstraint(Number(1), l, gone, q), nullptr);
  EXPECT_EQ(document.AddAngleBisectorConstraint(l, gone, m, q), nullptr);
  EXPECT_EQ(document.itemSet->Size(), before);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_EQ(document.solveCount, 0);
  EXPECT_EQ(document.undoLevel, 0);
}

TEST_F(AddAngleTest, InDegreesABareSymbolGetsTheRangeOfATurnAndInRadiansNone) {
  const SymScalar t = UserVariable(L"t", 30), u = UserVariable(L"u", 0.5);
  const tqAngleQuadrant q(true, true, false);
  {
    const auto l = Line(0, 1, 0), m = Line(-1, 1, 0);
    SetAngleMode(1);
    ASSERT_NE(document.AddAngleConstraint(MakeValueObject(SymExpression(t), 1), l, m, q), nullptr);
    EXPECT_TRUE(HasRange(t, 0, 360));
    EXPECT_NEAR(MeasuredAngle(q, l, m), std::numbers::pi / 6, 1e-9);
    document.variables.Synchronize();
    const znVariable& record = document.variables.GetVariable("t");
    EXPECT_EQ(record.minimum.value, 0);
    EXPECT_EQ(record.maximum.value, 360);
  }
  {
    const auto l = Line(0, 1, 0), m = Line(-1, 1, 0);
    SetAngleMode(0);
    ASSERT_NE(document.AddAngleConstraint(MakeValueObject(SymExpression(u), 0), l, m, q), nullptr);
    EXPECT_FALSE(HasRange(u, 0, 360));
  }
}

TEST_F(AddAngleTest, AMeasureBecomesAConstraintOnANewSymbolThatLooksLikeIt) {
  const auto l = Line(0, 1, 0), m = Line(-1, 1, 0);
  Settle();
  const tqAngleQuadrant q(true, false, false);
  const auto measure = std::dynamic_pointer_cast<znAngleMeasure>(
      document.AddAngleMeasure(q, l, m, 0, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  znDisplayProperties look = *measure->GetDisplayProperties();
  look.SetTextColour(wxColour(10, 200, 30));
  measure->SetDisplayProperties(look);
  const double before = MeasuredAngle(q, l, m);

  znDoc::AddEquivalentConstraintVisitor convert(document.AddEditContext());
  measure->Accept(convert, measure);
  const auto constraint = std::dynamic_pointer_cast<znAngleConstraint>(convert.GetConstraint());
  ASSERT_NE(constraint, nullptr);
  EXPECT_EQ(constraint->GetQuadrant().firstSide, q.firstSide);
  EXPECT_EQ(constraint->GetQuadrant().secondSide, q.secondSide);
  EXPECT_EQ(constraint->GetDisplayProperties()->GetTextColour(constraint->GetDisplayCategory()),
            wxColour(10, 200, 30));
  const SymExpression value = GetValueExpression(constraint->GetValueObject(), 0);
  ASSERT_TRUE(value.HoldsScalar());
  EXPECT_NE(dynamic_cast<const RVVariable*>(
                static_cast<const SymExpressionScalar*>(value.Object())->Scalar().Node()),
            nullptr);
  // The new symbol takes the angle the figure had: nothing moves.
  EXPECT_NEAR(MeasuredAngle(q, l, m), before, 1e-9);
}

TEST_F(AddAngleTest, TheBisectorHalvesItsSectorAndARefusedConstraintKeepsItsLineAsOneStep) {
  const auto l = Line(0, 1, 0), m = Line(-1, 2, 0);
  Settle();
  for (const tqAngleQuadrant q :
       {tqAngleQuadrant(true, true, false), tqAngleQuadrant(false, true, false)}) {
    const std::size_t before = document.itemSet->Size();
    const auto bisector = document.AddAngleBisector(l, m, q);
    ASSERT_NE(bisector, nullptr);
    EXPECT_EQ(document.itemSet->Size(), before + 2);
    EXPECT_EQ(document.storedSteps.back(), "Add Angle Bisector");
    // Find the new line: the last infinite line added.
    std::shared_ptr<znLine> line;
    struct Last : znItemVisitor {
      std::shared_ptr<znLine>* out;
      void VisitLineInfinite(znLineInfinite& item, const znItemHandle& self) override {
        *out = std::static_pointer_cast<znLine>(self.lock());
        (void)item;
      }
    } last;
    last.out = &line;
    document.Accept(last, false);
    ASSERT_NE(line, nullptr);
    const s_vector u = ArmVector(l->GetLineGeometry()), v = ArmVector(m->GetLineGeometry()),
                   w = ArmVector(line->GetLineGeometry());
    // The bisector's direction is as far from one line as from the other.
    const auto sine = [](const s_vector& x, const s_vector& y) {
      return std::abs((x.x * y.y - x.y * y.x).value);
    };
    EXPECT_NEAR(sine(u, w), sine(w, v), 1e-9);
    EXPECT_EQ(document.AddAngleBisectorConstraint(l, m, line, q), bisector);
  }
  const std::size_t steps = document.storedSteps.size(), before = document.itemSet->Size();
  // The engine refuses a bisector of one line with itself: the line stays, as a step.
  EXPECT_EQ(document.AddAngleBisector(l, l, tqAngleQuadrant(true, true, false)), nullptr);
  EXPECT_EQ(document.itemSet->Size(), before + 1);
  EXPECT_EQ(document.storedSteps.size(), steps + 1);
  EXPECT_EQ(document.storedSteps.back(), "Add Angle Bisector");
  EXPECT_EQ(document.undoLevel, 0);
  EXPECT_FALSE(document.resultsSuspended);
}

}  // namespace
