// Tests of the function-equation constraint's renderer: the equation drawn and inked while its
// curve has an anchor, picked under its label, its symbolic editor marking a parametric curve's
// pair, and the vector a parametric curve's equation must be.
#include "render/renderers/znFunctionEquationConstraintImage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymVector.h"
#include "render/renderers/tests/support/OffscreenPng.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znFunctionEquationConstraintImage_test {

// Builds a function graph, a polar curve or a parametric curve in the fixture's document, attaches
// an equation to it, and checks what the renderer makes of the result. Constrained does the
// building for both Graph and Curve, and solves after each addition so that the renderer meets a
// settled figure. The tests then draw into a recording context or a PNG, ask for an edit target,
// or offer a new value for validation. They all share the document, drawing context and geometry
// inherited from RendererFigure.
class znFunctionEquationConstraintImageTest : public RendererFigure {
 protected:
  // This body runs before the base fixture is destroyed, so background evaluations are cancelled
  // while the document still exists.
  ~znFunctionEquationConstraintImageTest() override { znBackgroundEvaluate::CancelAll(); }

  // A graph of the form (0 Cartesian, 1 polar, 2 parametric) held to the typed value.
  std::shared_ptr<znFunctionEquationConstraint> Constrained(int form, const SymExpression& held) {
    znFunctionRequest request;
    request.form = form;
    request.variable = SymScalar(std::wstring(form == 0 ? L"X" : L"T"), ZQReal(0), false);
    request.first = Parsed(form == 2 ? L"cos(T)" : L"1").Object()->AsScalar();
    // Only the parametric form has a second expression; for the other two the variable itself
    // fills the field.
    request.second = form == 2 ? Parsed(L"sin(T)").Object()->AsScalar() : request.variable;
    // A Cartesian graph gets an end of 0, while the polar and parametric curves run to 3.
    request.end = ZQReal(form == 0 ? 0 : 3);
    const auto curve = document.AddFunction(request);
    Settle();
    znValuePtr value = MakeValueObject(held);
    // The cast gives null if the document returns nothing or another kind of item, which is why
    // the tests assert the pointer before using it.
    const auto constraint = std::dynamic_pointer_cast<znFunctionEquationConstraint>(
        document.AddFunctionEquationConstraint(curve, value, form));
    Settle();
    // Drops the steps stored while building, so that a test starts with an empty list.
    document.storedSteps.clear();
    return constraint;
  }
  std::shared_ptr<znFunctionEquationConstraint> Graph() { return Constrained(0, Parsed(L"x/2")); }
  std::shared_ptr<znFunctionEquationConstraint> Curve() {
    // The two components make the held value a vector, the shape that form 2 needs.
    return Constrained(2, SymExpression(SymVector(Parsed(L"2*cos(t)").Object()->AsScalar(),
                                                  Parsed(L"sin(t)").Object()->AsScalar(), false)));
  }

  znFunctionEquationConstraintImage image;
};

TEST_F(znFunctionEquationConstraintImageTest, TheEquationHangsLeftAlignedFromTheCurvesAnchor) {
  EXPECT_EQ(image.EditTargetIndex(), 1);
  EXPECT_EQ(image.GetLabelFlags(), 0);
  // All three constraints are built in the one document before the first is drawn, and each is
  // then recorded on its own.
  for (const auto& constraint : {Graph(), Constrained(1, Parsed(L"2")), Curve()}) {
    ASSERT_TRUE(constraint);
    SCOPED_TRACE(constraint->GetTypeName().ToStdString());
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, constraint); });
    const wxRect label = shapes.GetKeyBounds(1);
    ASSERT_FALSE(label.IsEmpty());
    // The label is recorded under key 1, the same number as EditTargetIndex, and nothing may fall
    // under key 0.
    EXPECT_TRUE(shapes.GetKeyBounds(0).IsEmpty());
    // The label's top-left corner is the item's position.
    const wxPoint at = geometry.ModelToDevice(constraint->GetPosition(false));
    // One pixel is allowed for rounding the model position to the device.
    EXPECT_LE(std::abs(label.x - at.x), 1);
    EXPECT_LE(std::abs(label.y - at.y), 1);
    // A click on the label picks it; one beside it does not.
    const wxPoint middle(label.x + label.width / 2, label.y + label.height / 2);
    EXPECT_TRUE(shapes.HitKey(wxRect(middle.x - 1, middle.y - 1, 3, 3), 1));
    EXPECT_FALSE(shapes.HitKey(wxRect(label.GetRight() + 20, middle.y, 3, 3), 1));
  }
}

TEST_F(znFunctionEquationConstraintImageTest, NothingIsDrawnWithoutACurveAnchorOrOfAnotherItem) {
  const auto constraint = Graph();
  ASSERT_TRUE(constraint);
  const auto graph =
      std::dynamic_pointer_cast<znCartesianFunction>(constraint->GetParent(0).lock());
  ASSERT_TRUE(graph);
  // A held anchor that is not valid: the graph has no point to hang the label from.
  graph->anchorFixed = true;
  graph->anchorValid = false;
  Calls().clear();
  image.Draw(&dc, &geometry, constraint);
  EXPECT_TRUE(Calls().empty());
  // Releasing the anchor is enough to bring the equation back, though the test leaves anchorValid
  // false.
  graph->anchorFixed = false;
  image.Draw(&dc, &geometry, constraint);
  EXPECT_FALSE(Calls().empty());
  // Another item, or no context: nothing.
  Calls().clear();
  image.Draw(&dc, &geometry, graph);
  // The null context comes with a valid constraint, so this case differs from the wrong item above
  // it.
  image.Draw(nullptr, &geometry, constraint);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(znFunctionEquationConstraintImageTest, TheEquationsDigitsAreInkedInsideItsLabel) {
  const auto constraint = Graph();
  ASSERT_TRUE(constraint);
  TemporaryFolder folder;
  const std::string path = folder.File("function-equation.png");
  wxRect label;
  ASSERT_TRUE(PaintToPng(path, [&](tqDC& paint) {
    // Recording has to start before the drawing and end before the bounds are read, and all of it
    // happens inside the callback that receives the context.
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, constraint);
    paint.EndExtentRecording();
    label = paint.GetExtentRecorder().GetKeyBounds(1);
  }));
  ASSERT_FALSE(label.IsEmpty());
  const PilInk ink = PilInk::Read(path, PilInk::kDark);
  ASSERT_TRUE(ink.read) << ink.output;
  // The halves are only added together here, giving the dark pixels within the whole label.
  const auto [left, right] = ink.Halves(label);
  EXPECT_GT(left + right, 20);
  // Dark pixels outside the label would mean that its recorded bounds are smaller than the text
  // drawn.
  EXPECT_EQ(ink.Outside({label}), 0);
}

TEST_F(znFunctionEquationConstraintImageTest, AClickOpensTheSymbolicEditorOnTheHeldValue) {
  // Four different numbers, so that swapped coordinates would show in the comparison with the
  // request's rectangle.
  const wxRect bounds(3, 4, 5, 6);
  const struct {
    std::shared_ptr<znFunctionEquationConstraint> constraint;
    bool pair;
  } cases[] = {{Graph(), false}, {Constrained(1, Parsed(L"2")), false}, {Curve(), true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(c.constraint);
    SCOPED_TRACE(c.constraint->GetTypeName().ToStdString());
    // The label's own index, no index and an unrelated one must all give the same target, whose
    // index is -1.
    for (const int index : {1, -1, 2}) {
      std::shared_ptr<znItemTarget> target;
      image.CreateTarget(target, c.constraint, bounds, index);
      ASSERT_TRUE(std::dynamic_pointer_cast<znFunctionEquationConstraintTarget>(target));
      EXPECT_EQ(target->index, -1);
      EXPECT_TRUE(target->AllowsValueEdit());
      std::shared_ptr<znEditRequest> request;
      target->CreateEditRequest(request, &document);
      ASSERT_NE(request, nullptr);
      EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
      EXPECT_EQ(request->rect, bounds);
      EXPECT_EQ(request->item.lock(), c.constraint);
      EXPECT_EQ(request->text, c.constraint->GetValueText());
      // Without this, two empty strings would satisfy the comparison above.
      EXPECT_FALSE(request->text.empty());
      // Only the parametric curve's request is marked as a vector, matching the pair it holds.
      EXPECT_EQ(request->isVector, c.pair);
      EXPECT_FALSE(request->isAngle);
    }
  }
  std::shared_ptr<znItemTarget> target;
  // A point is not an equation constraint, so the target stays null.
  image.CreateTarget(target, Point(0, 0), bounds, 1);
  EXPECT_EQ(target, nullptr);
}

TEST_F(znFunctionEquationConstraintImageTest, AParametricCurvesEquationMustBeAVector) {
  const auto graph = Graph(), curve = Curve();
  ASSERT_TRUE(graph && curve);
  const SymExpression scalar = Parsed(L"3*x");
  const SymExpression pair(
      SymVector(Parsed(L"t").Object()->AsScalar(), Parsed(L"t^2").Object()->AsScalar(), false));
  const struct {
    std::shared_ptr<znFunctionEquationConstraint> constraint;
    const SymExpression& value;
    // 0 accepts the value and 1 refuses it. The one refusal is a scalar offered to the parametric
    // curve; a pair offered to the Cartesian graph still gets 0 here.
    int answer;
  } cases[] = {{curve, pair, 0}, {curve, scalar, 1}, {graph, scalar, 0}, {graph, pair, 0}};
  for (const auto& c : cases) {
    // The pointer difference is the row's index, which names the failing case.
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(image.ValidateEdit(&document, c.constraint, &c.value, false), c.answer);
  }
}

}  // namespace znFunctionEquationConstraintImage_test
