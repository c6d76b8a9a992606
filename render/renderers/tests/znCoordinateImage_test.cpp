// Tests of the coordinate renderers: where each role's label sits, the annotation that has no
// formula, the pair editors and the per-component checks of typed pairs.
#include "render/renderers/znCoordinateImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymPoint.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znCoordinateAnnotationImage.h"
#include "render/renderers/znCoordinateConstraintImage.h"
#include "render/renderers/znCoordinateMeasureImage.h"
#include "render/renderers/znItemIcons.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znCoordinateImage_test {

// Checks the coordinate images by the bounds of their label, the edit requests they make and the
// messages with which they refuse typed values. Paint() gives the shapes of one drawing by hit
// key, where key 1 is the label, and leaves the matching device calls in Calls(). Points are
// settled before constraints, measures or annotations are built on them. The switch for markup
// icons is static and shared by all tests, so the fixture turns it off when it is destroyed.
class znCoordinateImageTest : public RendererFigure {
 protected:
  ~znCoordinateImageTest() override { znItemIcons::SetMarkupShown(false); }

  // Takes the two components separately, so that a test can put an equation or a measurement name
  // in just one of them.
  static SymExpression Pair(const wchar_t* x, const wchar_t* y) {
    return SymExpression::MakeVector(Typed(x), Typed(y));
  }
  // Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failure
  // the caller therefore goes on with a null item.
  std::shared_ptr<znCoordinateConstraint> Constraint(const std::shared_ptr<znPoint>& p, double x,
                                                     double y) {
    auto item = std::dynamic_pointer_cast<znCoordinateConstraint>(document.AddCoordinateConstraint(
        p, MakeValueObject(SymExpression(SymPoint(Real(x), Real(y))))));
    EXPECT_NE(item, nullptr);
    return item;
  }
  tqExtentRecorder Paint(znItemImage& image, const std::shared_ptr<znItem>& item) {
    Calls().clear();
    return Record([&] { image.Draw(&dc, &geometry, item); });
  }
};

TEST_F(znCoordinateImageTest, EachRolesLabelSitsAtItsPointByItsFlags) {
  const auto p = Point(3, 4);
  Settle();
  const auto constraint = Constraint(p, 3, 4);
  const auto measure = document.AddCoordinateMeasure(p, 1, nullptr, nullptr, false);
  ASSERT_NE(measure, nullptr);
  znCoordinateConstraintImage constraintImage;
  znCoordinateMeasureImage measureImage;
  znCoordinateImage plain;
  // The third case draws the same constraint through the base image, which shows that centring
  // comes from the derived image and not from the item.
  struct Case {
    znItemImage& image;
    std::shared_ptr<znItem> item;
    bool centred;
  } cases[] = {{constraintImage, constraint, true},
               {measureImage, measure, true},
               {plain, constraint, false}};
  for (const Case& c : cases) {
    const tqExtentRecorder shapes = Paint(c.image, c.item);
    EXPECT_TRUE(shapes.GetKeyBounds(0).IsEmpty());
    const wxRect label = shapes.GetKeyBounds(1);
    ASSERT_FALSE(label.IsEmpty());
    const wxPoint at =
        geometry.ModelToDevice(std::static_pointer_cast<znCoordinate>(c.item)->GetPosition(false));
    if (c.centred) {
      // Half of an odd width or height falls between pixels, so the centre may be off by one. The
      // uncentred label has its top left corner exactly on the point.
      EXPECT_NEAR(label.x + label.width / 2.0, at.x, 1);
      EXPECT_NEAR(label.y + label.height / 2.0, at.y, 1);
    } else {
      EXPECT_EQ(label.GetTopLeft(), at);
    }
  }
  // The measure's label carries the name, so it is wider than the constraint's.
  EXPECT_GT(Paint(measureImage, measure).GetKeyBounds(1).width,
            Paint(constraintImage, constraint).GetKeyBounds(1).width);
}

TEST_F(znCoordinateImageTest, AnAnnotationWithoutAFormulaDrawsNothingNotEvenItsIcon) {
  const auto p = Point(1, 1);
  Settle();
  const bool markup = znItemIcons::IsMarkupShown();
  // Icons are switched on so that the blank annotation has one to leave out. With them off, its
  // empty drawing would prove nothing about the icon.
  znItemIcons::SetMarkupShown(true);
  const auto blank = AddItem(std::make_shared<znCoordinateAnnotation>(p, MUIObjectPtr()));
  const auto typed =
      AddItem(std::make_shared<znCoordinateAnnotation>(p, MUIObjectPtr(std::wstring(L"(a,b)"))));
  znCoordinateAnnotationImage image;
  EXPECT_TRUE(Paint(image, blank).GetFiled().empty());
  EXPECT_TRUE(Calls().empty());
  const tqExtentRecorder shapes = Paint(image, typed);
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  int bitmaps = 0;
  // rfind with position 0 matches only at the start of the call, and each match adds 1 to the
  // count.
  for (const std::string& call : Calls()) bitmaps += call.rfind("Bitmap", 0) == 0;
  EXPECT_EQ(bitmaps, 1);
  znItemIcons::SetMarkupShown(markup);
}

TEST_F(znCoordinateImageTest, TheLabelsOpenPairEditorsAndTheMeasuresItsName) {
  const auto p = Point(3, 4);
  Settle();
  const auto constraint = Constraint(p, 3, 4);
  const auto annotation =
      AddItem(std::make_shared<znCoordinateAnnotation>(p, MUIObjectPtr(std::wstring(L"P"))));
  const auto measure = document.AddCoordinateMeasure(p, 1, nullptr, nullptr, false);
  znCoordinateConstraintImage constraintImage;
  znCoordinateAnnotationImage annotationImage;
  znCoordinateMeasureImage measureImage;
  // editKey is what EditTargetIndex() must return. The measure gives -1, yet a request made for
  // its key 1 still edits the output name, as a single text and not as a pair.
  struct Case {
    znItemImage& image;
    std::shared_ptr<znItem> item;
    znEditKind kind;
    bool pair;
    int editKey;
  } cases[] = {{constraintImage, constraint, znEditKind::symbolic, true, 1},
               {annotationImage, annotation, znEditKind::annotation, true, 1},
               {measureImage, measure, znEditKind::output_name, false, -1}};
  const wxRect bounds(10, 20, 30, 40);
  for (const Case& c : cases) {
    EXPECT_EQ(c.image.EditTargetIndex(), c.editKey);
    const auto request = WholeItemRequest(c.image, c.item, bounds, 1);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), c.kind);
    EXPECT_EQ(request->isVector, c.pair);
  }
  std::shared_ptr<znItemTarget> target;
  constraintImage.CreateTarget(target, constraint, bounds, 1);
  std::shared_ptr<znEditRequest> request;
  // The request opens with the item's present content: the value text for the constraint, and
  // below, the typed formula for the annotation.
  target->CreateEditRequest(request, &document);
  EXPECT_EQ(request->text, constraint->GetValueText());
  EXPECT_FALSE(request->text.empty());
  annotationImage.CreateTarget(target, annotation, bounds, 1);
  target->CreateEditRequest(request, &document);
  EXPECT_EQ(request->text, L"P");
  // Another family's item gets no pair editor.
  constraintImage.CreateTarget(target, annotation, bounds, 1);
  // The pointer still held the annotation's own target from above, so null here shows that the
  // call clears it and does not merely leave it alone.
  EXPECT_EQ(target, nullptr);
}

TEST_F(znCoordinateImageTest, TypedPairsAreCheckedPerComponentTheConstraintAlsoForNames) {
  const auto p = Point(3, 4), q = Point(0, 0);
  Settle();
  const auto constraint = Constraint(p, 3, 4);
  const auto annotation =
      AddItem(std::make_shared<znCoordinateAnnotation>(p, MUIObjectPtr(std::wstring(L"P"))));
  const auto measure = std::dynamic_pointer_cast<znDistanceMeasure>(
      document.AddDistanceMeasure(p, q, 1, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  // The name is read from the measure, so the rows below hold whatever name the document gave it.
  const std::wstring name = measure->GetNameString().ToStdWstring();
  const char* const pairMessage = "Input must be a coordinate pair.";
  const char* const nameMessage = "Constraints cannot contain measurement or expression names.";
  // Both images refuse a lone 3, which is no pair, and 2e7, which is beyond 1e7. Only the
  // constraint refuses an equation in one component or a measurement name, even inside a product
  // such as the name times 2. The last row shows that ordinary letters like a and b pass in both.
  struct Case {
    SymExpression value;
    const char* constraintMessage;  // null: accepted
    const char* annotationMessage;
  } cases[] = {
      {Pair(L"3", L"4"), nullptr, nullptr},
      {Typed(L"3"), pairMessage, pairMessage},
      {Pair(L"3", L"x=2"), "Input cannot be an equation.", nullptr},
      {Pair(L"3", name.c_str()), nameMessage, nullptr},
      {Pair((name + L"*2").c_str(), L"1"), nameMessage, nullptr},
      {Pair(L"2e7", L"1"), "Input must be between -1.0e+07 and 1.0e+07.",
       "Input must be between -1.0e+07 and 1.0e+07."},
      {Pair(L"a", L"b+1"), nullptr, nullptr},
  };
  znCoordinateConstraintImage constraintImage;
  znCoordinateAnnotationImage annotationImage;
  for (Case& c : cases) {
    // Refusal() gives an empty text for an accepted value, so a null message in the table is
    // compared as "".
    EXPECT_EQ(Refusal(constraintImage, constraint, c.value),
              c.constraintMessage ? c.constraintMessage : "")
        << c.value.AsString(15);
    EXPECT_EQ(Refusal(annotationImage, annotation, c.value),
              c.annotationMessage ? c.annotationMessage : "")
        << c.value.AsString(15);
  }
  // A cancelled message ends the edit.
  ScopedScreenRecorder screen;
  // The recorder stands in for the screen and answers the message with Cancel. The value used next
  // is the lone 3 from the table, which is refused, and the result 2 means that the edit ends.
  screen->messageAnswer = wxCANCEL;
  EXPECT_EQ(constraintImage.ValidateEdit(&document, constraint, &cases[1].value, true), 2);
}

}  // namespace znCoordinateImage_test
