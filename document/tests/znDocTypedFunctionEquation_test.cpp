// A function's equation constraint taking typed values: the value it shows, typed back, changes
// nothing; a new body in the shown form or bare is taken in one step; a pair is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/tests/support/QuantityFigure.h"
#include "geometry/symbolic/SymFunctionEquation.h"

namespace {

// Puts an equation constraint on f(x) = x^2, hands it values through SetItemValue, and reads back
// the answer, the stored steps and the body of the constraint's engine object. Constraint builds a
// new function and constraint on every call, so no case sees the body left by another. Typed turns
// text into a value as if it had been entered, and Body turns the engine object back into text for
// comparison.
class TypedFunctionEquationTest : public QuantityFigure {
 protected:
  // The constraint on f(x) = x^2 in the mode given: 1 shows the equation "Y = ...".
  std::shared_ptr<znFunctionEquationConstraint> Constraint(std::int32_t mode) {
    const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
    const auto f = std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x),
                                                         ZQReal(-1), ZQReal(1));
    document.AddItem(f);
    // The equation gets the same body and the same variable x as the function, so the constraint
    // holds from the start.
    const gobject_ptr edge = Engine().add_function_equation(f->GetGeometry().Get(), x * x, x);
    EXPECT_TRUE(edge);
    const auto made =
        std::make_shared<znCartesianFunctionEquationConstraint>(edge, f, SymExpression(), mode);
    document.AddItem(made);
    Settle();
    return made;
  }
  static znValuePtr Typed(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }
  static std::wstring Body(const znFunctionEquationConstraint& item) {
    const auto* edge = dynamic_cast<const SymFunctionEquation*>(item.GetGeometry().Get());
    // If the geometry is not a function equation, the text "(no edge)" stands in for the body,
    // which avoids following a null pointer and shows in the failure message.
    return edge ? edge->Body().AsString(15) : std::wstring(L"(no edge)");
  }
};

TEST_F(TypedFunctionEquationTest, TheShownValueTypedBackChangesNothing) {
  for (const std::int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    const auto constraint = Constraint(mode);
    const gobject_ptr before = constraint->GetGeometry();
    const std::wstring body = Body(*constraint);
    const znResult shown = constraint->GetValue();
    ASSERT_TRUE(HasValue(shown.GetValue()));
    // Cleared after the constraint is built, so that the list shows what SetItemValue alone
    // stores.
    document.storedSteps.clear();
    EXPECT_TRUE(document.SetItemValue(constraint, shown.GetValue(), -1, false));
    EXPECT_TRUE(document.storedSteps.empty());
    // The same object must still be in place. An edge replaced by a new one with an equal body
    // would pass the text comparison below but fail here.
    EXPECT_EQ(constraint->GetGeometry(), before);
    EXPECT_EQ(Body(*constraint), body);
  }
}

TEST_F(TypedFunctionEquationTest, ANewBodyIsTakenInOneStepAndAPairIsRefused) {
  const struct {
    std::int32_t mode;
    const wchar_t* typed;
    bool taken;
  } cases[] = {
      {0, L"3*x + 1", true},
      {1, L"3*x + 1", true},
      {1, L"Y = 3*x + 1", true},
      {0, L"(x, 2)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.typed) + L" in mode " + std::to_wstring(c.mode));
    const auto constraint = Constraint(c.mode);
    const std::wstring before = Body(*constraint);
    document.storedSteps.clear();
    // The answer itself tells whether the value was taken. The pair (x, 2) has two components
    // where a body needs one, so it must come back false.
    EXPECT_EQ(document.SetItemValue(constraint, Typed(c.typed), -1, false), c.taken);
    if (c.taken) {
      EXPECT_EQ(document.storedSteps,
                (std::vector<wxString>{"Set Function Equation Constraint Value"}));
      // The body holds the new right side only, never the equation.
      EXPECT_EQ(Body(*constraint).find(L"="), std::wstring::npos) << Body(*constraint);
      // The name of the step alone would not show that the typed text arrived: the body must have
      // moved away from x^2.
      EXPECT_NE(Body(*constraint), before);
    } else {
      // A refusal must leave no trace, neither an empty step in the history nor a half-changed
      // body.
      EXPECT_TRUE(document.storedSteps.empty());
      EXPECT_EQ(Body(*constraint), before);
    }
  }
}

}  // namespace
