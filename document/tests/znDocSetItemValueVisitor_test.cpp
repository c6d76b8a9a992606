// The dispatch of typed values: the refusals by the figure's own results, the count rule, the
// catch-all of typed text, the answer for a value the operation refused, and the kinds whose
// typed value the figure takes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "document/edit/znDocSetItemValueVisitor.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znExpression.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znLine.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znNgon.h"
#include "document/items/znPoint.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/tests/support/DistanceFigure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/symbolic/SymFunctionEquation.h"

namespace znDocSetItemValueVisitor_test {

// The fixture puts three results on top of the joined distance figure: the length from a to b, the
// coordinates of b and the expression 2. Tests send a typed value through document.SetItemValue,
// or raw text through SetItemText, and judge it twice: by the returned bool and by what the figure
// then holds, read from Length(), point positions or the item's own geometry. A refusal has to
// leave that second reading unchanged.
class ValueDispatchTest : public DistanceFigure {
 protected:
  void SetUp() override {
    Join();
    measure = document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
    coordinates = document.AddCoordinateMeasure(b, 0, nullptr, nullptr, false);
    expression =
        document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(L"2")), 0, nullptr, nullptr);
    ASSERT_TRUE(measure && coordinates && expression);
    // Settle comes after the additions, so the steps that those additions store are not mixed up
    // with the step of a value typed later.
    Settle();
  }
  // The cast is to a reference, so an item that is not a symbolic result throws std::bad_cast
  // instead of giving an empty name.
  static wxString NameOf(const std::shared_ptr<znItem>& item) {
    return dynamic_cast<znItemSymbolicResult&>(*item).GetNameString();
  }
  std::shared_ptr<znItem> measure, coordinates, expression;
};

// Whether a result's name may be used depends on the item that receives it. The distance refuses
// the measure's name and the expression's name, while the expression takes the length's name and
// refuses the one of the coordinates.
TEST_F(ValueDispatchTest, AConstraintMayNameNoResultAndAnExpressionNoVectorResult) {
  const wxString length = NameOf(measure), point = NameOf(coordinates);
  const wxString formula = NameOf(expression);
  // The names are the document's own choice, so they are checked first. With an empty name, length
  // + "+1" would shrink to "+1", which names no result, and the refusal rows would test something
  // else.
  ASSERT_FALSE(length.empty());
  ASSERT_FALSE(point.empty());
  ASSERT_FALSE(formula.empty());
  const struct {
    // The row holds the address of the fixture's handle, which is already filled when the table is
    // built.
    std::shared_ptr<znItem>* item;
    wxString value;
    bool taken;
  } cases[] = {
      {&distance, length + "+1", false},
      {&distance, formula + "*2", false},
      {&distance, "4", true},
      {&expression, point + "+1", false},
      {&expression, length + "+1", true},
      {&expression, "x+1", true},
  };
  for (const auto& c : cases) {
    // The rows act one after another on the same figure, so a value taken in one row is still
    // there for the next.
    EXPECT_EQ(document.SetItemValue(*c.item, ParsedValue(c.value.ToStdWstring().c_str()), 0, false),
              c.taken)
        << c.value;
  }
  // Just one row gives the distance a value it takes, "4". The two refused rows before it and the
  // expression rows after it must not move the length.
  EXPECT_NEAR(Length(), 4, 1e-9);
}

// A name typed as the count brings no number with it. The polygon's present count, 6, therefore
// becomes the number of k, and k has to turn up among the document's variables with that 6.
TEST_F(ValueDispatchTest, ABareVariableForACountTakesTheCount) {
  const auto centre = Fixed(5, 5), corner = Fixed(6, 5);
  const auto ngon = std::dynamic_pointer_cast<znNgon>(document.AddNGon(centre, corner, Real(6)));
  ASSERT_NE(ngon, nullptr);
  Settle();
  // Counted after the polygon and its sides exist, so the later comparison shows what the typed
  // count alone did to the items.
  const std::size_t items = document.itemSet->Size();
  EXPECT_TRUE(document.SetItemValue(ngon, ParsedValue(L"k"), 0, false));
  // The text and the number are checked apart: the count now reads "k", yet it still evaluates to
  // 6.
  EXPECT_EQ(ngon->GetCount().AsString(15), L"k");
  EXPECT_NEAR(ngon->GetCountValue().value, 6, 0);
  // The six vertices stay; with a count that is a symbol the engine keeps the chain open, so
  // only the closing side's item goes.
  EXPECT_EQ(ngon->pointMembers.size(), 6u);
  EXPECT_EQ(document.itemSet->Size(), items - 1);
  // The list is searched by name because the figure may hold other variables and no order is
  // assumed.
  variable_array variables;
  document.GetVariableValues(variables);
  bool found = false;
  for (std::int32_t i = 0; i < variables.count(); ++i)
    if (variables.name_at(i).ToString() == L"k") {
      found = true;
      EXPECT_NEAR(variables.value_at(i).value, 6, 0);
    }
  EXPECT_TRUE(found);
  // A value of the wrong form is refused and changes nothing.
  EXPECT_FALSE(document.SetItemValue(ngon, ParsedValue(L"(1,2)"), 0, false));
  EXPECT_EQ(ngon->pointMembers.size(), 6u);
}

// The helper is called directly here, without a document. It answers true and writes the number
// into the symbol when the scalar is a bare variable, and it answers false and leaves the scalar
// alone when it is anything composed, such as 1+2.
TEST_F(ValueDispatchTest, OnlyABareVariableTakesTheReplacedNumber) {
  AlgebraParser parser(1);
  SymScalar bare = parser.Parse(L"q", false).Object()->AsScalar();
  EXPECT_TRUE(znDocSetItemValueVisitor::TakeReplacedNumber(bare, ZQReal(2.5)));
  EXPECT_EQ(bare.Value().value, 2.5);
  SymScalar sum = parser.Parse(L"1+2", false).Object()->AsScalar();
  // The sum gets its number 3 before the call. Only then can the last check tell an untouched sum
  // (3) from one that was overwritten (9).
  sum.Reevaluate();
  EXPECT_FALSE(znDocSetItemValueVisitor::TakeReplacedNumber(sum, ZQReal(9)));
  EXPECT_EQ(sum.Value().value, 3);
}

// SetItemText receives the raw text, so both the reading of the text and the dispatch by item kind
// are covered by each call.
TEST_F(ValueDispatchTest, TypedTextIsTheItemsNewValue) {
  const wxString name = NameOf(measure);
  // A measure takes no value: the catch-all answers false and renames nothing.
  EXPECT_FALSE(document.SetItemText(measure, "7", true));
  EXPECT_EQ(NameOf(measure), name);
  EXPECT_TRUE(document.SetItemText(distance, "5", true));
  EXPECT_NEAR(Length(), 5, 1e-9);
  // Both refusals follow the accepted 5, so the final length check would reveal a pair or a
  // result's name that had got through.
  EXPECT_FALSE(document.SetItemText(distance, "(1,2)", true));
  EXPECT_FALSE(document.SetItemText(distance, name, true));
  EXPECT_NEAR(Length(), 5, 1e-9);
}

// Typed text is read in the program's angle mode: in degrees a rotation's "90" is a quarter
// turn, while a dilation's factor and a distance are plain numbers in either mode.
TEST_F(ValueDispatchTest, TypedTextIsReadInTheAngleModeAndOnlyARotationTakesItAsAnAngle) {
  // The defaults table is shared by the whole program. The test creates one only when there is
  // none, and at the end it frees only the one it created, so a table made elsewhere stays in
  // place.
  const bool ownTable = !znDisplayDefaults::Exists();
  if (ownTable) znDisplayDefaults::Create();
  const znItemHandle source = Fixed(0, 2);
  // The starting angle 1/10 and factor 3/2 differ from the values in the first row, so that row
  // already needs a real change.
  const auto rotation = document.AddRotation({source}, a, ParsedValue(L"1/10"));
  const auto dilation = document.AddDilation({source}, a, ParsedValue(L"3/2"));
  ASSERT_TRUE(rotation && dilation);
  Settle();
  // The images of the source are items that the test has no handles for, so all drawn items are
  // searched for a point within 1e-9 of the place in both coordinates. The source itself, at (0,
  // 2), cannot give a false hit because no row expects a point there.
  const auto pointAt = [this](double x, double y) {
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (const auto point = std::dynamic_pointer_cast<znPoint>(item)) {
        s_vector at(0, 0);
        point->GetNumericPosition(at);
        if (std::abs(at.x.value - x) < 1e-9 && std::abs(at.y.value - y) < 1e-9) return true;
      }
    return false;
  };
  // A turn by t about the origin takes (0, 2) to (-2 sin t, 2 cos t). In mode 1 the text "90" is a
  // quarter turn and gives (-2, 0). In mode 0 the same text is 90 radians and gives about (-1.79,
  // -0.90). Neighbouring rows expect different places, so a row whose text had no effect would
  // fail.
  const struct {
    int mode;
    const char* angle;
    double x, y;  // where the rotation takes (0, 2)
    // The factor must mean the same in both modes: "2" sends (0, 2) to (0, 4) under mode 1 and
    // under mode 0 alike.
    const char* factor;
    double times, length;
  } cases[] = {{1, "90", -2, 0, "2", 2, 6},
               {1, "180", 0, -2, "5/2", 2.5, 7},
               {0, "pi/2", -2, 0, "2", 2, 8},
               {0, "90", -2 * std::sin(90.0), 2 * std::cos(90.0), "3", 3, 9}};
  for (const auto& c : cases) {
    // The mode is set before any text is passed, because the text is read under the mode in force
    // at that moment.
    SetAngleMode(c.mode);
    EXPECT_TRUE(document.SetItemText(rotation, c.angle, true)) << c.angle;
    EXPECT_TRUE(pointAt(c.x, c.y)) << c.mode << " " << c.angle;
    EXPECT_TRUE(document.SetItemText(dilation, c.factor, true)) << c.factor;
    EXPECT_TRUE(pointAt(0, 2 * c.times)) << c.mode << " " << c.factor;
    // std::to_string turns 6 into "6.000000", which has to arrive as the plain length 6 even while
    // angles are in degrees.
    EXPECT_TRUE(document.SetItemText(distance, std::to_string(c.length), true));
    EXPECT_NEAR(Length(), c.length, 1e-9) << c.mode;
  }
  // The mode outlives this test, so it is put back to 0. Left at 1, it would change how later
  // tests read an angle.
  SetAngleMode(0);
  if (ownTable) znDisplayDefaults::Free();
}

// The mechanics inputs take typed values: a mass and a force their one value, a spring the part
// the index names (the length for 3, the constant kept), a motor its velocity or acceleration;
// values of the wrong form are refused.
TEST_F(ValueDispatchTest, MechanicsInputsTakeTheValueOrThePartNamed) {
  const auto mass = std::dynamic_pointer_cast<znMass>(document.AddMass(b, ParsedValue(L"1.5")));
  ASSERT_NE(mass, nullptr);
  znSpringDamperActuatorParams spring;
  // The spring starts with length 2, constant 7 and no damper. The constant is never typed below,
  // so it must read 7 after the length has changed.
  spring.SetSpring(Real(2), Real(7), true);
  const auto element = std::dynamic_pointer_cast<znSpringDamperActuator>(
      document.AddSpringDamperActuator(a, b, spring));
  ASSERT_NE(element, nullptr);
  const auto force =
      std::dynamic_pointer_cast<znAppliedForce>(document.AddAppliedForce(a, ParsedValue(L"(1,0)")));
  ASSERT_NE(force, nullptr);
  const auto text = [](const znResult& result) { return Text(result); };

  EXPECT_TRUE(document.SetItemValue(mass, ParsedValue(L"4"), 0, false));
  EXPECT_EQ(text(mass->GetValueResult()), L"4");
  // The mass holds one number, so a pair is refused and the 4 taken just before stays.
  EXPECT_FALSE(document.SetItemValue(mass, ParsedValue(L"(1,2)"), 0, false));
  EXPECT_EQ(text(mass->GetValueResult()), L"4");
  // The force has the opposite rule to the mass: it takes a pair and refuses a single number.
  EXPECT_TRUE(document.SetItemValue(force, ParsedValue(L"(3,4)"), 0, false));
  EXPECT_EQ(force->GetValueText(), "(3,4)");
  EXPECT_FALSE(document.SetItemValue(force, ParsedValue(L"2"), 0, false));
  EXPECT_EQ(force->GetValueText(), "(3,4)");

  // The parameters are read anew at each call, so every check sees the element as it is then and
  // not a copy from before the last value.
  const auto params = [&] {
    znSpringDamperActuatorParams read;
    element->GetParams(read);
    return read;
  };
  // The index chooses the part: 3 is the spring's length and 2, further down, the damper's
  // coefficient. The parts that are not named have to come through unchanged.
  EXPECT_TRUE(document.SetItemValue(element, ParsedValue(L"5"), 3, false));
  EXPECT_EQ(params().springLength.AsString(15), L"5");
  EXPECT_EQ(params().springConstant.AsString(15), L"7");
  EXPECT_FALSE(params().damperPresent);
  EXPECT_FALSE(document.SetItemValue(element, ParsedValue(L"(1,2)"), 3, false));
  EXPECT_EQ(params().springLength.AsString(15), L"5");
  // Naming the damper's coefficient adds the damper; a bare name takes the number it replaces.
  EXPECT_TRUE(document.SetItemValue(element, ParsedValue(L"c"), 2, false));
  EXPECT_TRUE(params().damperPresent);
  EXPECT_EQ(params().damperCoefficient.AsString(15), L"c");
  // The length typed two values earlier survives the arrival of the damper.
  EXPECT_EQ(params().springLength.AsString(15), L"5");

  // With 0*x + 1*y - 5 = 0 this is the line y = 5. It already has the direction 0 that the
  // constraint asks for, so nothing has to move before the motor is attached to that constraint.
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-5), false));
  Settle();
  const auto direction = document.AddDirectionConstraint(line, 1, ParsedValue(L"0"));
  ASSERT_NE(direction, nullptr);
  const auto motor = std::dynamic_pointer_cast<znVelocityAcceleration>(
      document.AddVelocityAcceleration(direction, ParsedValue(L"1"), ParsedValue(L"0")));
  ASSERT_NE(motor, nullptr);
  // Velocity and acceleration are joined into one text, so a check of the part that was typed also
  // shows that the other part kept its value.
  const auto motion = [&] {
    SymExpression velocity, acceleration;
    EXPECT_TRUE(motor->GetValues(velocity, acceleration));
    return velocity.AsString(15) + L" " + acceleration.AsString(15);
  };
  // Index 1 is the velocity and index 2 the acceleration. The text goes from "1 0" to "2 0" and
  // then to "2 3".
  EXPECT_TRUE(document.SetItemValue(motor, ParsedValue(L"2"), 1, false));
  EXPECT_EQ(motion(), L"2 0");
  EXPECT_TRUE(document.SetItemValue(motor, ParsedValue(L"3"), 2, false));
  EXPECT_EQ(motion(), L"2 3");
}

}  // namespace znDocSetItemValueVisitor_test

namespace znDocSetItemValueVisitor_test {

TEST_F(ValueDispatchTest, AFunctionEquationsRefusedValueIsReportedAndItsOwnTextTaken) {
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  const auto f =
      std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x), ZQReal(-1), ZQReal(1));
  document.AddItem(f);
  // The relation says that f equals x*x. The constraint item below ties this relation to the
  // function's item and carries the typed form x^2 as its value.
  const gobject_ptr edge = Engine().add_function_equation(f->GetGeometry().Get(), x * x, x);
  ASSERT_TRUE(edge);
  const auto constraint = std::make_shared<znCartesianFunctionEquationConstraint>(
      edge, f, ParsedValue(L"x^2")->GetExpression(0), 1);
  document.AddItem(constraint);
  Settle();
  // The text is about to be parsed back as a typed value, which needs something to read.
  ASSERT_FALSE(constraint->GetValueText().empty());
  EXPECT_TRUE(document.SetItemValue(
      constraint, ParsedValue(constraint->GetValueText().ToStdWstring().c_str()), 0, false));
  EXPECT_FALSE(document.SetItemValue(constraint, ParsedValue(L"(x, 2)"), 0, false));
  // This covers both calls above: the item's own text is answered with true and the pair with
  // false, and neither leaves a step.
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_TRUE(document.SetItemValue(constraint, ParsedValue(L"3*x+1"), 0, false));
  EXPECT_EQ(document.storedSteps.size(), 1u);
}

}  // namespace znDocSetItemValueVisitor_test

namespace znDocSetItemValueVisitor_test {

// A typed value reaches the operation of the item's class, whose figure or object then holds it:
// the kinds the tests above leave out.
TEST_F(ValueDispatchTest, EachKindTakesItsTypedValueIntoTheFigure) {
  // For the circle this distance is the radius, because rim is the point that the circle passes
  // through.
  const auto gap = [](const std::shared_ptr<znPoint>& p, const std::shared_ptr<znPoint>& q) {
    s_vector from(0, 0), to(0, 0);
    p->GetNumericPosition(from);
    q->GetNumericPosition(to);
    return std::hypot((to.x - from.x).value, (to.y - from.y).value);
  };
  // The slope divides by the difference in x, so it suits only points that do not stand one above
  // the other.
  const auto slope = [](const std::shared_ptr<znPoint>& p, const std::shared_ptr<znPoint>& q) {
    s_vector from(0, 0), to(0, 0);
    p->GetNumericPosition(from);
    q->GetNumericPosition(to);
    return ((to.y - from.y) / (to.x - from.x)).value;
  };
  // Each row makes its item and says what in the figure shows its value.
  struct Made {
    // The loop keeps the item together with a function that reads the figure. Each kind can then
    // show its value in its own way, as a distance, a slope or a stored quantity.
    std::shared_ptr<znItem> item;
    std::function<double()> shown;
  };
  const struct {
    const char* kind;
    // Making the item is put off until the row's turn in the loop. Items of earlier rows stay in
    // the document, which is why the rows use separate points and lines.
    std::function<Made()> make;
    const wchar_t* typed;
    double expected;
  } cases[] = {
      {"circle radius constraint",
       [&] {
         // The centre is fixed and the rim is free, so a new radius has to show as a move of the
         // rim, from distance 1 to distance 2.
         const auto centre = Fixed(5, 5), rim = Point(6, 5);
         const auto circle = Add<znCircle>(
             Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
         Settle();
         // The reader copies the handles with [=]. centre and rim are locals of the making
         // function and are gone by the time the loop calls the reader.
         return Made{document.AddCircleRadiusConstraint(circle, ParsedValue(L"1")),
                     [=] { return gap(centre, rim); }};
       },
       L"2", 2},
      {"direction constraint",
       [&] {
         // The free point q starts at slope (6 - 5) / (1 - 0) = 1, which satisfies the first
         // value. Index 0 makes the typed number a slope and not an angle.
         const auto p = Fixed(0, 5), q = Point(1, 6);
         return Made{document.AddDirectionConstraint(Segment(p, q), 0, ParsedValue(L"1")),
                     [=] { return slope(p, q); }};
       },
       L"3", 3},
      {"equation constraint",
       [&] {
         // The line starts as x - y = 0 with slope 1. The relation first asks for slope 2 and the
         // typed equation for slope 3, so the expected 3 can come only from the typed value.
         const auto line =
             Add<znLineInfinite>(Engine().add_line(Real(1), Real(-1), Real(0), false));
         const SymExpression start = ParsedValue(L"y = 2*x + 1")->GetExpression(0);
         const auto made = std::make_shared<znEquationConstraint>(
             Engine().add_line_equation(line->GetGeometry().Get(), start.Object()->AsScalar()),
             line, 1);
         document.AddItem(made);
         // The line's slope, -a/b of a*x + b*y + c = 0.
         return Made{made, [=] {
                       // The geometry is fetched when the reader runs, after the new equation is
                       // solved. For y = 3*x - 2 the normal is proportional to (3, -1), and -3 /
                       // -1 gives 3.
                       const s_line solved = line->GetLineGeometry();
                       return (-solved.normal.x / solved.normal.y).value;
                     }};
       },
       L"y = 3*x - 2", 3},
      {"applied torque",
       [&] {
         const auto line =
             Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-7), false));
         // Should the cast fail, the row returns a null item and the assertion in the loop stops
         // the test before the reader uses the pointer.
         const auto torque = std::dynamic_pointer_cast<znAppliedTorque>(
             document.AddAppliedTorque(line, ParsedValue(L"3")));
         return Made{torque, [=] { return torque->AsAppliedTorque()->Torque().Value().value; }};
       },
       L"-4", -4},
      {"moment",
       [&] {
         const auto line =
             Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-8), false));
         const auto moment =
             std::dynamic_pointer_cast<znMoment>(document.AddMoment(line, ParsedValue(L"1")));
         return Made{moment, [=] { return moment->GetMomentObject()->Moment().Value().value; }};
       },
       L"6", 6},
  };
  for (const auto& c : cases) {
    const Made made = c.make();
    ASSERT_NE(made.item, nullptr) << c.kind;
    Settle();
    EXPECT_TRUE(document.SetItemValue(made.item, ParsedValue(c.typed), 0, false)) << c.kind;
    Settle();
    // The reader runs last, after the typed value is in and the document has settled, so it shows
    // the final state.
    EXPECT_NEAR(made.shown(), c.expected, 1e-9) << c.kind;
  }
}

}  // namespace znDocSetItemValueVisitor_test
