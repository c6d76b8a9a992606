// Typed values for valued constraints: the new value solved in place as one named step, an equal
// value taking no step, the refusals (wrong form, a result's name, an item the document does not
// hold) and a new symbol that becomes a user variable at the figure's number.
#include <gtest/gtest.h>

#include <cmath>

#include "document/tests/support/QuantityFigure.h"
#include "document/znCoordinateConstraint.h"
#include "document/znDistanceConstraint.h"
#include "document/znDistanceMeasure.h"
#include "document/znDocUndo.h"
#include "engine/nodes/variable_array.h"
#include "geometry/symbolic/SymPoint.h"

namespace {

class SetItemValueTest : public QuantityFigure {
 protected:
  void SetUp() override {
    a = Fixed(0, 0);
    b = Point(3, 0);
    distance = document.AddDistanceConstraint(a, b, Value(L"3"));
    ASSERT_NE(distance, nullptr);
    Settle();
  }
  static znValuePtr Value(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }
  double Length() const {
    s_vector p(0, 0), q(0, 0);
    a->GetNumericPosition(p);
    b->GetNumericPosition(q);
    return std::hypot((q.x - p.x).value, (q.y - p.y).value);
  }
  std::shared_ptr<znPoint> a, b;
  std::shared_ptr<znItem> distance;
};

TEST_F(SetItemValueTest, ANewValueIsSolvedInPlaceAsOneNamedStep) {
  EXPECT_TRUE(document.SetItemValue(distance, Value(L"5"), -1, true));
  EXPECT_NEAR(Length(), 5, 1e-9);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Distance Constraint Value"}));
  EXPECT_EQ(document.solveCount, 1);
  EXPECT_TRUE(document.IsModified());
  EXPECT_GE(view.updates, 1);
  // The item shows the new value.
  EXPECT_EQ(std::dynamic_pointer_cast<znDistanceConstraint>(distance)->GetValueText(), "5");

  // The same text again is taken, stores nothing and still solves once.
  Settle();
  EXPECT_TRUE(document.SetItemValue(distance, Value(L"10/2"), -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.solveCount, 1);
}

TEST_F(SetItemValueTest, RefusedValuesChangeNothingAndStoreNoStep) {
  // A pair for a length, an empty value, a point (no value of its own) and a value that names
  // one of the document's results.
  const auto measure = document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  const wxString name = std::dynamic_pointer_cast<znDistanceMeasure>(measure)->GetNameString();
  ASSERT_FALSE(name.empty());
  Settle();
  EXPECT_FALSE(document.SetItemValue(distance, Value(L"(1,2)"), -1, false));
  EXPECT_FALSE(document.SetItemValue(distance, znValuePtr(), -1, false));
  EXPECT_FALSE(document.SetItemValue(a, Value(L"4"), -1, false));
  EXPECT_FALSE(
      document.SetItemValue(distance, Value((name + "+1").ToStdWstring().c_str()), -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_NEAR(Length(), 3, 1e-9);
  // An item the document does not hold.
  const auto stray = std::make_shared<znDistanceConstraint>(
      std::dynamic_pointer_cast<znDistanceConstraint>(distance)->GetGeometry(), a, b);
  EXPECT_FALSE(document.SetDistanceConstraintValue(stray, SymExpression(Real(4)), false));
  EXPECT_NEAR(Length(), 3, 1e-9);
}

TEST_F(SetItemValueTest, ANewSymbolBecomesAUserVariableAtTheFiguresLength) {
  ASSERT_TRUE(document.SetItemValue(distance, Value(L"s"), -1, true));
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

TEST_F(SetItemValueTest, ACoordinatePairChangesWhenEitherComponentDoes) {
  const auto p = Point(1, 2);
  const auto fixed = document.AddCoordinateConstraint(p, Value(L"(1,2)"));
  ASSERT_NE(fixed, nullptr);
  Settle();
  EXPECT_TRUE(document.SetItemValue(fixed, Value(L"(1,2)"), -1, false));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.SetItemValue(fixed, Value(L"7"), -1, false));
  EXPECT_TRUE(document.SetItemValue(fixed, Value(L"(1,5)"), -1, false));
  s_vector at(0, 0);
  p->GetNumericPosition(at);
  EXPECT_NEAR(at.x.value, 1, 1e-9);
  EXPECT_NEAR(at.y.value, 5, 1e-9);
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Set Coordinate Constraint Value"}));
}

TEST_F(SetItemValueTest, InsideAnOuterStepTheOuterNameIsStored) {
  {
    znDocUndo outer(&document, "Edit Symbolic Value");
    EXPECT_TRUE(document.SetItemValue(distance, Value(L"4"), -1, false));
    outer.discard = 0;
  }
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{"Edit Symbolic Value"}));
  EXPECT_NEAR(Length(), 4, 1e-9);
}

}  // namespace
