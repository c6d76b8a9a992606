// Tests of the vector-coefficient renderers: labels under index 1 with the editor each role
// opens, and typed pairs checked per component, the first failing component deciding.
#include "render/renderers/znVectorCoefficientMeasureImage.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "document/items/znLine.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znVectorCoefficientAnnotationImage.h"
#include "render/renderers/znVectorCoefficientConstraintImage.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znVectorCoefficientImage_test {

// The constructor builds one vector from (0,0) to (3,4) and hangs a constraint, an annotation and
// a measure on it, so the three labels share a parent and each test can hand one role's item to
// another role's renderer.
class znVectorCoefficientImageTest : public RendererFigure {
 protected:
  znVectorCoefficientImageTest() {
    // The add calls return general handles, so each cast doubles as a type check. A failed check
    // is only recorded with EXPECT_, because the ASSERT_ macros return from the function and a
    // constructor does not allow that.
    vector = std::dynamic_pointer_cast<znVector>(document.AddVector(Point(0, 0), Point(3, 4)));
    EXPECT_NE(vector, nullptr);
    Settle();
    // The pair equals the vector's own components, 3 - 0 and 4 - 0, so the constraint agrees with
    // the points already placed.
    constraint = std::dynamic_pointer_cast<znVectorCoefficientConstraint>(
        document.AddCoefficientConstraint(vector, MakeValueObject(Pair(L"3", L"4"))));
    EXPECT_NE(constraint, nullptr);
    annotation = AddItem(std::make_shared<znVectorCoefficientAnnotation>(
        vector, MUIObjectPtr(std::wstring(L"(p,q)"))));
    measure = AddMeasure<znVectorCoefficientMeasure>(znItemHandle(vector), 1);
    Settle();
  }
  // Each component is parsed on its own, so one can be an equation such as x=1 while the other
  // stays a plain number.
  static SymExpression Pair(const wchar_t* x, const wchar_t* y) {
    return SymExpression::MakeVector(Typed(x), Typed(y));
  }

  std::shared_ptr<znVector> vector;
  std::shared_ptr<znVectorCoefficientConstraint> constraint;
  std::shared_ptr<znVectorCoefficientAnnotation> annotation;
  std::shared_ptr<znVectorCoefficientMeasure> measure;
  znVectorCoefficientMeasureImage measureImage;
  znVectorCoefficientAnnotationImage annotationImage;
  znVectorCoefficientConstraintImage constraintImage;
};

TEST_F(znVectorCoefficientImageTest, EachLabelIsDrawnUnderIndexOneAndOpensItsRolesEditor) {
  struct Case {
    znItemImage& image;
    std::shared_ptr<znItem> item;
    znEditKind kind;  // of the edit request
    // Expected from EditTargetIndex. The measure gives -1, yet its label is still drawn under
    // index 1 and still yields a request there.
    int editIndex;
  } cases[] = {{measureImage, measure, znEditKind::output_name, -1},
               {annotationImage, annotation, znEditKind::annotation, 1},
               {constraintImage, constraint, znEditKind::symbolic, 1}};
  const wxRect bounds(10, 20, 30, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const tqExtentRecorder shapes = Record([&] { c.image.Draw(&dc, &geometry, c.item); });
    EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
    EXPECT_EQ(c.image.EditTargetIndex(), c.editIndex);
    const auto request = WholeItemRequest(c.image, c.item, bounds, 1);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), c.kind);
  }
  std::shared_ptr<znItemTarget> target;
  std::shared_ptr<znEditRequest> request;
  // CreateTarget hands its result back through the first argument, and the request is then made
  // from that target and the document.
  annotationImage.CreateTarget(target, annotation, bounds, 1);
  target->CreateEditRequest(request, &document);
  EXPECT_EQ(request->text, L"(p,q)");
  constraintImage.CreateTarget(target, constraint, bounds, 1);
  target->CreateEditRequest(request, &document);
  EXPECT_EQ(request->text, constraint->GetValueText());
  // Without this, two empty strings would satisfy the comparison above.
  EXPECT_FALSE(request->text.empty());
  // Another role's item gets no editor, and nothing is drawn for it.
  constraintImage.CreateTarget(target, annotation, bounds, 1);
  // The pointer still held the constraint's target from the calls above, so null here shows that a
  // refused item also clears the caller's pointer.
  EXPECT_EQ(target, nullptr);
  annotationImage.CreateTarget(target, measure, bounds, 1);
  EXPECT_EQ(target, nullptr);
  // The loop's draws are still in the log and would hide whether the next two add anything.
  Calls().clear();
  annotationImage.Draw(&dc, &geometry, measure);
  measureImage.Draw(&dc, &geometry, vector);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(znVectorCoefficientImageTest, TypedPairsAreCheckedPerComponentTheFirstFailureDeciding) {
  const char* const equation = "Input cannot be an equation.";
  const char* const range = "Input must be between -1.0e+07 and 1.0e+07.";
  // The rows with two bad components fix the order of checking: (2e7, y=2) reports the range and
  // (x=1, 2e7) the equation, so the first component's fault wins each time. (3, y=2) shows that
  // the second is still checked when the first passes. The last row uses the measure's current
  // name instead of a fixed spelling.
  const struct {
    SymExpression value;
    const char* message;  // null: accepted
  } cases[] = {
      {Pair(L"3", L"4"), nullptr},
      {Pair(L"-2.5", L"0"), nullptr},
      {Pair(L"a", L"b+1"), nullptr},
      {Typed(L"3"), "Input must be a vector."},
      {Pair(L"x=1", L"4"), equation},
      {Pair(L"3", L"y=2"), equation},
      {Pair(L"2e7", L"y=2"), range},
      {Pair(L"x=1", L"2e7"), equation},
      {Pair(L"3", measure->GetNameString().ToStdWstring().c_str()),
       "Constraints cannot contain measurement or expression names."},
  };
  // A null message becomes the empty string, which is what Refusal must return for an accepted
  // value.
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(constraintImage, constraint, c.value), c.message ? c.message : "")
        << c.value.AsString(15);
}

}  // namespace znVectorCoefficientImage_test
