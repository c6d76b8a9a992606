// Typed values for valued constraints: the new value solved in place as one named step, an equal
// value taking no step, the refusals (wrong form, a result's name, an item the document does not
// hold) and a new symbol that becomes a user variable at the figure's number.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znCircle.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znNgon.h"
#include "document/items/znPoint.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/model/znDocUndo.h"
#include "document/tests/support/DistanceFigure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/variable_array.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

using SetItemValueTest = DistanceFigure;

// The figure starts with length 3 between a and b. One accepted value leaves several traces, and
// each is checked: the solved length, one step with the constraint's name, one solve, the modified
// mark and at least one update of the view.
TEST_F(SetItemValueTest, ANewValueIsSolvedInPlaceAsOneNamedStep) {
  EXPECT_TRUE(document.SetItemValue(distance, ParsedValue(L"5"), -1, true));
  EXPECT_NEAR(Length(), 5, 1e-9);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Distance Constraint Value"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_TRUE(document.IsModified());
  EXPECT_GE(view.updates, 1);
  // The item shows the new value.
  EXPECT_EQ(std::dynamic_pointer_cast<znDistanceConstraint>(distance)->GetValueText(), "5");

  // The same text again is taken, stores nothing and still solves once.
  Settle();
  // 10/2 comes to the 5 that the constraint already has, so the call succeeds without counting as
  // a change.
  EXPECT_TRUE(document.SetItemValue(distance, ParsedValue(L"10/2"), -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  // Settle has cleared the counter, so this 1 is the solve of the second call alone.
  EXPECT_EQ(document.solveCount, 1);
}

TEST_F(SetItemValueTest, RefusedValuesChangeNothingAndStoreNoStep) {
  // A pair for a length, an empty value, a point (no value of its own) and a value that names
  // one of the document's results.
  const auto measure = document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  const wxString name = std::dynamic_pointer_cast<znDistanceMeasure>(measure)->GetNameString();
  ASSERT_FALSE(name.empty());
  // Adding the measure is a change in itself. Settling here makes the empty step list and the
  // unmodified document below speak for the refused values only.
  Settle();
  EXPECT_FALSE(document.SetItemValue(distance, ParsedValue(L"(1,2)"), -1, false));
  EXPECT_FALSE(document.SetItemValue(distance, znValuePtr(), -1, false));
  EXPECT_FALSE(document.SetItemValue(a, ParsedValue(L"4"), -1, false));
  // The value is built from the measure's real name. The sum could be evaluated, so the refusal
  // rests on the name and not on the form.
  EXPECT_FALSE(document.SetItemValue(distance, ParsedValue((name + "+1").ToStdWstring().c_str()),
                                     -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_NEAR(Length(), 3, 1e-9);
  // An item the document does not hold.
  const auto stray = std::make_shared<znDistanceConstraint>(
      std::dynamic_pointer_cast<znDistanceConstraint>(distance)->GetGeometry(), a, b);
  // The stray item shares the geometry of the constraint that the document does hold. The refusal
  // therefore depends on the item being the document's own, not on its relation being known.
  EXPECT_FALSE(document.SetDistanceConstraintValue(stray, SymExpression(Real(4)), false));
  EXPECT_NEAR(Length(), 3, 1e-9);
}

// The symbol s has no number when it is typed. It takes the present length 3, so the constraint is
// met at once and the figure does not move.
TEST_F(SetItemValueTest, ANewSymbolBecomesAUserVariableAtTheFiguresLength) {
  ASSERT_TRUE(document.SetItemValue(distance, ParsedValue(L"s"), -1, true));
  EXPECT_NEAR(Length(), 3, 1e-9);
  variable_array variables;
  document.GetVariableValues(variables);
  bool found = false;
  for (std::int32_t i = 0; i < variables.count(); ++i) {
    if (variables.name_at(i).ToString() != L"s") continue;
    found = true;
    EXPECT_NEAR(variables.variable_at(i).Value().value, 3, 1e-9);
  }
  EXPECT_TRUE(found);
}

// The point already stands at (1, 2). The last value keeps x and changes only y from 2 to 5, so a
// comparison that stopped at the first component would miss it.
TEST_F(SetItemValueTest, ACoordinatePairChangesWhenEitherComponentDoes) {
  const auto p = Point(1, 2);
  const auto fixed = document.AddCoordinateConstraint(p, ParsedValue(L"(1,2)"));
  ASSERT_NE(fixed, nullptr);
  Settle();
  // An equal pair is answered with true, as a value that is taken, but it stores no step.
  EXPECT_TRUE(document.SetItemValue(fixed, ParsedValue(L"(1,2)"), -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.SetItemValue(fixed, ParsedValue(L"7"), -1, false));
  EXPECT_TRUE(document.SetItemValue(fixed, ParsedValue(L"(1,5)"), -1, false));
  s_vector at(0, 0);
  p->GetNumericPosition(at);
  EXPECT_NEAR(at.x.value, 1, 1e-9);
  EXPECT_NEAR(at.y.value, 5, 1e-9);
  // Of the three values typed after Settle only (1,5) is both accepted and new, hence the single
  // entry.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Coordinate Constraint Value"}));
}

TEST_F(SetItemValueTest, InsideAnOuterStepTheOuterNameIsStored) {
  {
    // This step is open while the value is set, so the inner change joins it and "Set Distance
    // Constraint Value" does not appear in the list.
    znDocUndo outer(&document, "Edit Symbolic Value");
    EXPECT_TRUE(document.SetItemValue(distance, ParsedValue(L"4"), -1, false));
    // Cleared once the value is in, so that the step is kept when outer ends at the closing brace.
    // The list is therefore examined after the block.
    outer.discard = 0;
  }
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Edit Symbolic Value"}));
  EXPECT_NEAR(Length(), 4, 1e-9);
}

// The vector runs from p to q and starts as (1,1), which already agrees with the first pair.
TEST_F(SetItemValueTest, ACoefficientPairComparesXFirstThenY) {
  const auto p = Point(0, 0), q = Point(1, 1);
  const auto vector =
      Add<znVector>(Engine().add_vector(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
  const auto coefficient = document.AddCoefficientConstraint(vector, ParsedValue(L"(1,1)"));
  ASSERT_NE(coefficient, nullptr);
  Settle();
  // An equal x with a different y is a change; the same pair again is none.
  EXPECT_TRUE(document.SetItemValue(coefficient, ParsedValue(L"(1,3)"), -1, false));
  EXPECT_TRUE(document.SetItemValue(coefficient, ParsedValue(L"(1,3)"), -1, false));
  EXPECT_FALSE(document.SetItemValue(coefficient, ParsedValue(L"2"), -1, false));
  // One entry for three calls: the first changes y, the second repeats the pair and the third is
  // refused.
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Coefficient Value"}));
  s_vector from(0, 0), to(0, 0);
  p->GetNumericPosition(from);
  q->GetNumericPosition(to);
  // Neither point is fixed and the constraint speaks only of their difference, so q minus p is
  // tested and not the two positions.
  EXPECT_NEAR((to.x - from.x).value, 1, 1e-9);
  EXPECT_NEAR((to.y - from.y).value, 3, 1e-9);
}

TEST_F(SetItemValueTest, ARatioAlongAPathMovesThePoint) {
  const auto segment = Segment(a, b);
  // On the segment of length 3 from a to b, (1, 0) stands at one third, so the ratio 1/3 holds
  // from the start. With 2/3 the point must reach x = 3 * 2/3 = 2.
  const auto p = Point(1, 0);
  const auto ratio = document.AddPointProportionality(segment, p, ParsedValue(L"1/3"));
  ASSERT_NE(ratio, nullptr);
  Settle();
  EXPECT_TRUE(document.SetItemValue(ratio, ParsedValue(L"1/3"), -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetItemValue(ratio, ParsedValue(L"2/3"), -1, false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Point Proportional Value"}));
  s_vector at(0, 0);
  p->GetNumericPosition(at);
  EXPECT_NEAR(at.x.value, 2, 1e-9);
  EXPECT_FALSE(document.SetItemValue(ratio, ParsedValue(L"(1,2)"), -1, false));
}

TEST_F(SetItemValueTest, ATransformValueIsAStepAndMarksTheDocumentModified) {
  const auto centre = Fixed(0, 0);
  const auto rotation = std::make_shared<znRotation>(
      Engine().add_rotation(centre->GetGeometry().Get(), Real(1.5)), centre, nullptr);
  document.AddItem(rotation);
  Settle();
  // The angle equals the present one: the answer is true, with no step and no modified mark. The
  // later 0.5 is a change and leaves both.
  EXPECT_TRUE(document.SetTransformValue(rotation, SymExpression(Real(1.5)), 0, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(document.SetTransformValue(rotation, SymExpression(Real(0.5)), 0, true));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Transform Value"}));
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(rotation->GetValueText(), "0.5");
  // An empty expression offers no angle, and the call refuses it.
  EXPECT_FALSE(document.SetTransformValue(rotation, SymExpression(), 0, false));
}

TEST_F(SetItemValueTest, AnNgonCountRebuildsItsVerticesAsItemsOfTheStep) {
  const auto centre = Fixed(0, 0), corner = Fixed(1, 0);
  const auto ngon = std::dynamic_pointer_cast<znNgon>(document.AddNGon(centre, corner, Real(4)));
  ASSERT_NE(ngon, nullptr);
  Settle();
  const std::size_t before = document.itemSet->Size();
  // Four is the count already in use, so the call succeeds and nothing is rebuilt as a step.
  EXPECT_TRUE(document.SetNGonValue(ngon, SymExpression(Real(4)), false));
  EXPECT_TRUE(document.storedSteps.empty());
  // Two more vertices and their sides become the polygon's items inside the one step.
  EXPECT_TRUE(document.SetItemValue(ngon, ParsedValue(L"6"), -1, false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set N-gon Value"}));
  // Going from 4 to 6 adds two vertices and two sides, which makes four items.
  EXPECT_EQ(document.itemSet->Size(), before + 4);
  EXPECT_EQ(ngon->pointMembers.size(), 6u);
  EXPECT_NEAR(ngon->GetCountValue().value, 6, 0);
  // Fewer vertices: their items go.
  EXPECT_TRUE(document.SetItemValue(ngon, ParsedValue(L"5"), -1, false));
  // Going from 6 to 5 removes one vertex and one side, so of the four added items two remain:
  // before + 4 - 2.
  EXPECT_EQ(document.itemSet->Size(), before + 2);
  EXPECT_FALSE(document.SetItemValue(ngon, ParsedValue(L"(1,2)"), -1, false));
}

TEST_F(SetItemValueTest, AnNgonCountOfTheSameTextButAnotherNumberIsAChange) {
  const auto centre = Fixed(0, 0), corner = Fixed(1, 0);
  const SymScalar n(std::wstring(L"n"), ZQReal(4), false);
  const auto ngon = std::dynamic_pointer_cast<znNgon>(document.AddNGon(centre, corner, n));
  ASSERT_NE(ngon, nullptr);
  Settle();
  const SymScalar moved(std::wstring(L"n"), ZQReal(7), false);
  // This secures the premise of the test: both counts read "n", and only their numbers, 4 and 7,
  // differ. A comparison of texts alone would find no change in the next call.
  ASSERT_EQ(moved.AsString(15), ngon->GetCount().AsString(15));
  EXPECT_TRUE(document.SetNGonValue(ngon, SymExpression(moved), false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set N-gon Value"}));
}

TEST_F(SetItemValueTest, InDegreesADirectionAngleLimitsABareSymbolAndASlopeDoesNot) {
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  SetAngleMode(1);
  const auto p = Point(0, 0), q = Point(1, 1), r = Point(0, 2), s = Point(1, 4);
  // Index 1 makes the value an angle and index 0 a slope. The points already fit both: (0, 0) to
  // (1, 1) lies at 45 degrees, and (0, 2) to (1, 4) rises by 2.
  const auto angled = document.AddDirectionConstraint(Segment(p, q), 1, ParsedValue(L"45"));
  const auto sloped = document.AddDirectionConstraint(Segment(r, s), 0, ParsedValue(L"2"));
  ASSERT_NE(angled, nullptr);
  ASSERT_NE(sloped, nullptr);
  Settle();
  // This finds the variable by name and reads the limits kept in its node. It answers false,
  // leaving low and high as they were, when the name is unknown, the node is not a variable or no
  // range is set.
  const auto range = [&](const wchar_t* name, double& low, double& high) {
    SymScalar known;
    if (!Engine().variables().find_variable_by_text(name, known)) return false;
    const auto* node = dynamic_cast<const RVVariable*>(known.Node());
    ZQReal lo, hi;
    if (!node || !node->GetRange(lo, hi)) return false;
    low = lo.value;
    high = hi.value;
    return true;
  };
  // Typed in degrees, as the editor gives a value in degrees mode.
  znValuePtr degrees;
  MakeValueObjectFromText(degrees, CEString(L"u"), 1);
  EXPECT_TRUE(document.SetItemValue(angled, degrees, -1, false));
  // The -1 lies outside the expected range, so limits that were not written cannot pass for 0 and
  // 360.
  double low = -1, high = -1;
  ASSERT_TRUE(range(L"u", low, high));
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 360);
  znValuePtr slope;
  MakeValueObjectFromText(slope, CEString(L"w"), 1);
  EXPECT_TRUE(document.SetItemValue(sloped, slope, -1, false));
  low = high = -1;
  // The slope's symbol may have no range at all or some other range; only 0 to 360 would be wrong.
  // The call stands first in the condition because it fills low and high before they are compared.
  EXPECT_FALSE(range(L"w", low, high) && low == 0 && high == 360);
  SetAngleMode(0);
  if (ownTable) znDisplayDefaults::Free();
}

TEST_F(SetItemValueTest, ACurveApproximationCountRebuildsItsControlPoints) {
  const auto centre = Fixed(5, 5), rim = Fixed(6, 5);
  const auto circle = Add<znCircle>(
      Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  Settle();
  const auto approximation = std::dynamic_pointer_cast<znCurveApproximation>(
      document.AddCurveApproximation(circle, ZQReal(0), ZQReal(3), Real(4), nullptr, nullptr));
  ASSERT_NE(approximation, nullptr);
  Settle();
  const std::size_t before = document.itemSet->Size();
  // The number of point members is noted and not assumed to equal the count 4, so the later check
  // concerns the growth alone.
  const std::size_t members = approximation->pointMembers.size();
  // The same count again is accepted without a step, as with the polygon.
  EXPECT_TRUE(document.SetCurveApproximationValue(approximation, SymExpression(Real(4)), false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetItemValue(approximation, ParsedValue(L"6"), -1, false));
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Curve Approximation Value"}));
  // Two more control points, each with its segment.
  EXPECT_EQ(document.itemSet->Size(), before + 4);
  EXPECT_EQ(approximation->pointMembers.size(), members + 2);
  EXPECT_EQ(approximation->GetCountValue().value, 6);
}

}  // namespace
