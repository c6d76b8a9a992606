// Values that rebuild their relation: an angle's new value or quadrant puts the item on a new
// relation in one step, an occupied quadrant or an unchanged text changes nothing, the degree
// range of a bare symbol, the drag end's pending quadrant, and equations of lines and functions.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/RVVariable.h"
#include "geometry/symbolic/SymFunctionEquation.h"

namespace {

// The fixture has two lines, y = 0 and y = x, and an angle constraint of 0.6 between them in the
// quadrant first. A new value or quadrant does not edit the relation: the same item is put on
// another one. Tests therefore keep the old geometry handle, make the change, and compare the
// handle, the stored steps and the angle that the lines really enclose.
class SetRebuiltValueTest : public QuantityFigure {
 protected:
  void SetUp() override {
    l = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
    m = Add<znLineInfinite>(Engine().add_line(Real(-1), Real(1), Real(0), false));
    angle = std::dynamic_pointer_cast<znAngleConstraint>(
        document.AddAngleConstraint(Number(0.6), l, m, first));
    ASSERT_NE(angle, nullptr);
    Settle();
  }
  // Gives the expression form that the SetAngleConstraintValue and SetEquationConstraintValue
  // calls expect, where SetItemValue takes a value object.
  static SymExpression Parsed(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return GetValueExpression(value, 0);
  }
  // The angle is worked out from the lines by a temporary measure that is never added to the
  // document. It shows what was solved, independently of the text that the constraint displays.
  double Measured(const tqAngleQuadrant& q) {
    znAngleMeasure measure(znResultSettings::BuiltIn(), document.resultManager,
                           document.evaluateHandler, q, l, m, 1);
    return measure.ComputeNumericValue(nullptr).value;
  }

  const tqAngleQuadrant first{true, true, false};
  // Differs from first in two flags and keeps the third.
  const tqAngleQuadrant opposite{false, false, false};
  std::shared_ptr<znLineInfinite> l, m;
  std::shared_ptr<znAngleConstraint> angle;

  DefaultsTable defaults_;
};

TEST_F(SetRebuiltValueTest, AnotherQuadrantPutsTheItemOnANewRelationInOneStep) {
  const gobject_ptr before = angle->GetGeometry();
  EXPECT_TRUE(document.SetAngleConstraintQuadrant(angle, opposite, true));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Angle Constraint Value"}));
  EXPECT_NE(angle->GetGeometry(), before);
  // Looking up the new relation must lead to the same item, so the document's own lookup has to
  // follow the exchange.
  EXPECT_EQ(document.FindItem(angle->GetGeometry().Get(), false).lock(), angle);
  // Only the quadrant was asked for, so the value 0.6 has to be carried over to the new relation.
  EXPECT_EQ(angle->GetValueText(), "0.6");
  EXPECT_NEAR(Measured(opposite), 0.6, 1e-9);
  // The mark follows the relation.
  EXPECT_TRUE(SameQuadrant(angle->GetQuadrant(), opposite));
  EXPECT_TRUE(document.IsModified());
}

TEST_F(SetRebuiltValueTest, AQuadrantThatCarriesAnotherConstraintChangesNothing) {
  // A second constraint between the lines, on the same relation: the engine would refuse a
  // second angle that the first already fixes.
  const tqAngleQuadrant side{false, true, false};
  // The second item is given the first one's geometry together with the quadrant side, which makes
  // that quadrant occupied.
  document.AddItem(std::make_shared<znAngleConstraint>(side, angle->GetGeometry(), l, m));
  Settle();
  const gobject_ptr before = angle->GetGeometry();
  // The refusal has to come before anything is exchanged: the item stays on its old relation and
  // no step is stored.
  EXPECT_FALSE(document.SetAngleConstraintQuadrant(angle, side, false));
  EXPECT_EQ(angle->GetGeometry(), before);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
}

TEST_F(SetRebuiltValueTest, ANewAngleIsSolvedAndAnUnchangedTextIsNoStep) {
  const gobject_ptr before = angle->GetGeometry();
  // Unlike SetItemValue, this call answers false for an unchanged value as well as for a refused
  // one. True means that the angle was really rebuilt.
  EXPECT_FALSE(document.SetAngleConstraintValue(angle, Parsed(L"0.6"), false));
  EXPECT_EQ(angle->GetGeometry(), before);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.SetAngleConstraintValue(angle, Parsed(L"(1,2)"), false));
  EXPECT_TRUE(document.SetAngleConstraintValue(angle, Parsed(L"0.9"), false));
  EXPECT_NEAR(Measured(first), 0.9, 1e-9);
  // Three calls and one entry: neither the unchanged 0.6 nor the pair has left a step.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Angle Constraint Value"}));
  // Through the typed-value road too.
  EXPECT_TRUE(document.SetItemValue(angle, MakeValueObject(Parsed(L"0.7")), -1, false));
  EXPECT_NEAR(Measured(first), 0.7, 1e-9);
}

TEST_F(SetRebuiltValueTest, InDegreesABareSymbolIsLimitedToAFullTurn) {
  SetAngleMode(1);
  const SymScalar alpha(std::wstring(L"alpha"), ZQReal(30), false);
  // The value is alpha converted to radians, not alpha alone. The symbol inside the conversion
  // still counts as bare, and the limits land on alpha itself, in degrees.
  EXPECT_TRUE(
      document.SetAngleConstraintValue(angle, SymExpression(DegreesToRadians(alpha)), false));
  SymScalar known;
  ASSERT_TRUE(Engine().variables().find_variable_by_text(L"alpha", known));
  const auto* node = dynamic_cast<const RVVariable*>(known.Node());
  ZQReal low, high;
  ASSERT_TRUE(node && node->GetRange(low, high));
  EXPECT_EQ(low.value, 0);
  EXPECT_EQ(high.value, 360);
}

TEST_F(SetRebuiltValueTest, TheDragEndAppliesAPendingQuadrantInsideItsStep) {
  // The two fields are set by hand to the state in which a drag has chosen a quadrant that is not
  // yet applied.
  angle->pendingQuadrant = opposite;
  angle->quadrantPending = true;
  const auto attachment =
      std::dynamic_pointer_cast<znLineLineAngleAttachment>(angle->GetAttachment());
  ASSERT_NE(attachment, nullptr);
  // The offset is an arbitrary mark, set so that a label put back to some computed place would be
  // noticed.
  attachment->angleOffset = ZQReal(0.25);
  const gobject_ptr before = angle->GetGeometry();
  document.DragSelectedItems();
  // The label was dragged where it is: it keeps its place.
  EXPECT_EQ(attachment->angleOffset.value, 0.25);
  // The quadrant change is part of the drag's step, so "Set Angle Constraint Value" does not
  // appear as a second entry.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Drag Selected Items"}));
  EXPECT_NE(angle->GetGeometry(), before);
  EXPECT_TRUE(SameQuadrant(angle->GetQuadrant(), opposite));
  tqAngleQuadrant pending;
  // The pending quadrant is used up; otherwise a later drag could apply it again.
  EXPECT_FALSE(angle->GetPendingQuadrant(pending));
  EXPECT_NEAR(Measured(opposite), 0.6, 1e-9);
}

TEST_F(SetRebuiltValueTest, ALineEquationIsRebuiltAndItsOwnTextAsksNothing) {
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(1), Real(-1), Real(0), false));
  const SymExpression start = Parsed(L"y = 2*x + 1");
  const gobject_ptr relation =
      Engine().add_line_equation(line->GetGeometry().Get(), start.Object()->AsScalar());
  ASSERT_TRUE(relation);
  const auto equation = std::make_shared<znEquationConstraint>(relation, line, 1);
  document.AddItem(equation);
  Settle();
  const SymExpression current = GetValueExpression(equation->value, 0);
  ASSERT_FALSE(current.IsEmpty());
  // The equation that the constraint already holds gives false and keeps the relation, so an
  // unchanged text costs no rebuild.
  EXPECT_FALSE(document.SetEquationConstraintValue(equation, current, false));
  EXPECT_EQ(equation->GetGeometry(), relation);
  EXPECT_TRUE(document.storedSteps.empty());
  // Neither a pair nor a circle's equation is a line's.
  EXPECT_FALSE(document.SetEquationConstraintValue(equation, Parsed(L"(1,2)"), false));
  EXPECT_FALSE(document.SetEquationConstraintValue(equation, Parsed(L"x^2 + y^2 = 1"), false));
  EXPECT_EQ(equation->GetGeometry(), relation);
  // Typed: the own text is taken without a step, a circle's equation is refused, not taken.
  EXPECT_TRUE(document.SetItemValue(equation, MakeValueObject(current), -1, false));
  EXPECT_FALSE(
      document.SetItemValue(equation, MakeValueObject(Parsed(L"x^2 + y^2 = 1")), -1, false));
  EXPECT_EQ(equation->GetGeometry(), relation);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetEquationConstraintValue(equation, Parsed(L"y = 3*x - 2"), false));
  EXPECT_NE(equation->GetGeometry(), relation);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Equation Constraint Value"}));
  const s_line solved = line->GetLineGeometry();
  // On y = 3x - 2: 3a' + b'... the normal is proportional to (3, -1).
  EXPECT_NEAR((solved.normal.x * ZQReal(-1) - solved.normal.y * ZQReal(3)).value, 0, 1e-9);
  // The point (0, -2) must lie on the line. Together with the direction tested above, this settles
  // the whole line and not just its slope.
  EXPECT_NEAR((solved.normal.x * ZQReal(0) + solved.normal.y * ZQReal(-2) + solved.c).value, 0,
              1e-9);
}

TEST_F(SetRebuiltValueTest, AFunctionEquationTakesANewBodyAndRefusesAPair) {
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  const auto f =
      std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x), ZQReal(-1), ZQReal(1));
  document.AddItem(f);
  const gobject_ptr edge = Engine().add_function_equation(f->GetGeometry().Get(), x * x, x);
  ASSERT_TRUE(edge);
  const auto constraint =
      std::make_shared<znCartesianFunctionEquationConstraint>(edge, f, SymExpression(), 1);
  document.AddItem(constraint);
  Settle();
  const auto* stored = dynamic_cast<const SymFunctionEquation*>(edge.Get());
  ASSERT_NE(stored, nullptr);
  // The body is taken from the relation itself, so it is certainly unchanged, and the answer is
  // false.
  EXPECT_FALSE(document.SetFunctionEquationConstraintValue(
      constraint, SymExpression(stored->Body()), znFunction::kCartesian, false));
  EXPECT_FALSE(document.SetFunctionEquationConstraintValue(constraint, Parsed(L"(x, 2)"),
                                                           znFunction::kCartesian, false));
  // The body x+1 would do for this function, but the kind passed does not match the Cartesian
  // constraint, so the call is refused.
  EXPECT_FALSE(document.SetFunctionEquationConstraintValue(constraint, Parsed(L"x+1"),
                                                           znFunction::kParametric, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetFunctionEquationConstraintValue(constraint, Parsed(L"3*x + 1"),
                                                          znFunction::kCartesian, false));
  EXPECT_EQ(document.storedSteps,
            (std::vector<wxString>{"Set Function Equation Constraint Value"}));
  // The relation is fetched again from the item, because stored still refers to the one held by
  // edge.
  const auto* body = dynamic_cast<const SymFunctionEquation*>(constraint->GetGeometry().Get());
  ASSERT_NE(body, nullptr);
  EXPECT_NE(constraint->GetGeometry(), edge);
  // The item's text must be that of the new relation's body, so text and geometry cannot drift
  // apart after the rebuild.
  EXPECT_EQ(constraint->GetValueText(), wxString(body->Body().AsString(15).c_str()));
}

}  // namespace
