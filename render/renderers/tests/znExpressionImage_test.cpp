// Tests of the formula renderers: the free-standing formula starting at its page position, the
// expression's name, definition and value left to right from it, the pin button beside a
// selected one, the targets each part makes and the pin's one step.
#include "render/renderers/znExpressionImage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/items/znDisplayProperties.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znExpressionAnnotationImage.h"
#include "render/renderers/znItemIcons.h"

namespace znExpressionImage_test {

class znExpressionImageTest : public RendererFigure {
 protected:
  znExpressionImageTest() {
    znItemIcons::ForgetLoadedIcons();
    annotation = std::dynamic_pointer_cast<znExpressionAnnotation>(
        document.AddAnnotationExpression(s_point(100, 50), MUIObjectPtr(CEString(L"a+b"))));
    expression = std::dynamic_pointer_cast<znExpression>(document.AddExpression(
        s_point(200, 150), MUIObjectPtr(CEString(L"2+3")), 0, nullptr, nullptr));
    EXPECT_TRUE(annotation && expression);
    Settle();
    document.storedSteps.clear();
  }
  ~znExpressionImageTest() override { znBackgroundEvaluate::CancelAll(); }

  wxPoint Anchor(znExpressionAnnotation& item) {
    return geometry.PageToDevice(s_point(item.pageX, item.pageY));
  }
  std::vector<std::string> Bitmaps() {
    std::vector<std::string> found;
    for (const std::string& call : Calls())
      if (call.rfind("Bitmap", 0) == 0) found.push_back(call);
    return found;
  }
  static std::string BitmapCall(const wxPoint& at) {
    return "Bitmap " + std::to_string(at.x) + " " + std::to_string(at.y) + " 16 16";
  }
  void SetHideSymbol(znItem& item, bool hide) {
    znDisplayProperties properties = *item.GetDisplayProperties();
    properties.SetHideSymbol(hide);
    item.SetDisplayProperties(properties);
  }

  std::shared_ptr<znExpressionAnnotation> annotation;
  std::shared_ptr<znExpression> expression;
  znExpressionAnnotationImage annotationImage;
  znExpressionImage expressionImage;
};

TEST_F(znExpressionImageTest, TheFormulaStartsAtItsPlaceAndASelectedOneShowsItsPinLeftOfIt) {
  ASSERT_TRUE(annotation);
  const wxPoint anchor = Anchor(*annotation);
  Calls().clear();
  tqExtentRecorder shapes = Record([&] { annotationImage.Draw(&dc, &geometry, annotation); });
  const wxRect formula = shapes.GetKeyBounds(2);
  ASSERT_FALSE(formula.IsEmpty());
  EXPECT_EQ(formula.x, anchor.x);
  EXPECT_LE(std::abs(formula.y + formula.height / 2 - anchor.y), 1);
  EXPECT_TRUE(Bitmaps().empty()) << "no pin while unselected";
  EXPECT_TRUE(shapes.GetKeyBounds(4).IsEmpty());

  // Free, then pinned: the standing pin, then the pushed-in one, one and a half widths left of
  // the label and centred on it.
  annotation->SetSelected(true);
  const wxPoint pin(formula.x - 24, (2 * formula.y + formula.height - 1) / 2 - 8);
  for (const int bitmap : {znPinnedImage::kFreeBitmap, znPinnedImage::kPinnedBitmap}) {
    SCOPED_TRACE(bitmap);
    EXPECT_EQ(znPinnedImage::PinBitmapFor(*annotation), bitmap);
    ASSERT_TRUE(annotationImage.bitmaps[bitmap].IsOk());
    Calls().clear();
    shapes = Record([&] { annotationImage.Draw(&dc, &geometry, annotation); });
    EXPECT_EQ(Bitmaps(), std::vector<std::string>{BitmapCall(pin)});
    EXPECT_EQ(shapes.GetKeyBounds(4), wxRect(pin, wxSize(16, 16)));
    std::shared_ptr<znItemTarget> target;
    annotationImage.CreateTarget(target, annotation, shapes.GetKeyBounds(4), 4);
    ASSERT_NE(target, nullptr);
    target->Activate(&document);
  }
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{L"Pin item", L"Unpin item"}));
  EXPECT_EQ(znPinnedImage::PinBitmapFor(*annotation), znPinnedImage::kFreeBitmap);
  // The button is never outlined; the formula is.
  EXPECT_FALSE(annotationImage.GetHighlightColour(annotation, 4, nullptr, nullptr));
  EXPECT_TRUE(annotationImage.GetHighlightColour(annotation, 2, nullptr, nullptr));
}

TEST_F(znExpressionImageTest, AnEmptyFormulaKeepsAPlaceOfOneCharacterAtItsAnchor) {
  // A new annotation starts empty and its editor opens where the formula is recorded.
  const auto empty = std::dynamic_pointer_cast<znExpressionAnnotation>(
      document.AddAnnotationExpression(s_point(120, 80), MUIObjectPtr(CEString(L""))));
  ASSERT_TRUE(empty);
  const wxPoint anchor = Anchor(*empty);
  tqExtentRecorder shapes = Record([&] { annotationImage.Draw(&dc, &geometry, empty); });
  const wxRect place = shapes.GetKeyBounds(2);
  ASSERT_FALSE(place.IsEmpty());
  EXPECT_EQ(place.x, anchor.x);
  EXPECT_LE(std::abs(place.y + place.height / 2 - anchor.y), 1);
  // No wider than one typed character, which is what the formula "0" takes.
  const wxRect one =
      Record([&] { annotationImage.Draw(&dc, &geometry, annotation); }).GetKeyBounds(2);
  EXPECT_LT(place.width, one.width);
  EXPECT_NEAR(place.height, one.height, 2);
}

TEST_F(znExpressionImageTest, TheFormulasTargetOpensItsEditorWithItsText) {
  ASSERT_TRUE(annotation && expression);
  EXPECT_EQ(annotationImage.EditTargetIndex(), 2);
  EXPECT_EQ(expressionImage.EditTargetIndex(), 1);
  const wxRect bounds(3, 4, 5, 6);
  const struct {
    znItemImage* image;
    std::shared_ptr<znItem> item;
    int index;
    bool editable;  // false: a target without an editor
    znEditKind kind;
  } cases[] = {
      {&annotationImage, annotation, 2, true, znEditKind::annotation},
      {&annotationImage, annotation, 1, false, znEditKind::plain_text},
      {&expressionImage, expression, 1, true, znEditKind::expression},
      {&expressionImage, expression, 2, true, znEditKind::output_name},
      {&expressionImage, expression, 3, false, znEditKind::plain_text},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    std::shared_ptr<znItemTarget> target;
    c.image->CreateTarget(target, c.item, bounds, c.index);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->index, -1);
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    if (!c.editable) {
      EXPECT_EQ(request, nullptr);
      continue;
    }
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), c.kind);
    EXPECT_EQ(request->rect, bounds);
    EXPECT_EQ(request->item.lock(), c.item);
    EXPECT_EQ(request->text, c.index == 2 && c.kind == znEditKind::annotation ? L"a+b" : L"2+3");
  }
  // Another item's, or a gone one's, is no target.
  std::shared_ptr<znItemTarget> target;
  expressionImage.CreateTarget(target, znItemHandle(), bounds, 1);
  EXPECT_EQ(target, nullptr);
  annotationImage.CreateTarget(target, znItemHandle(), bounds, 4);
  EXPECT_EQ(target, nullptr);
}

TEST_F(znExpressionImageTest, TheNameEndsAtTheAnchorAndTheDefinitionShowsUnlessTheSymbolIsHidden) {
  ASSERT_TRUE(expression);
  const wxPoint anchor = Anchor(*expression);
  const tqExtentRecorder shown = Record([&] { expressionImage.Draw(&dc, &geometry, expression); });
  const wxRect name = shown.GetKeyBounds(2), whole = shown.GetKeyBounds(1);
  ASSERT_FALSE(name.IsEmpty());
  // The name part ends at the anchor: only its 1 by 1 start lies right of it.
  EXPECT_LT(name.x, anchor.x);
  EXPECT_EQ(name.GetRight(), anchor.x);
  EXPECT_TRUE(whole.Contains(name));
  EXPECT_TRUE(shown.GetKeyBounds(3).IsEmpty()) << "the value is drawn, never recorded";

  SetHideSymbol(*expression, true);
  const tqExtentRecorder hidden = Record([&] { expressionImage.Draw(&dc, &geometry, expression); });
  EXPECT_EQ(hidden.GetKeyBounds(2), name);
  // Without the definition the label is narrower by the definition's width, and the value
  // starts at the anchor.
  EXPECT_LT(hidden.GetKeyBounds(1).width, whole.width);
  EXPECT_EQ(hidden.GetKeyBounds(1).x, whole.x);

  // A result that hides its name records the anchor's 1 by 1 rectangle as the name part.
  expression->generator.settings.name = 0;
  expression->generator.settings.output = 0;
  ASSERT_FALSE(expression->GetExpressionResult().settings.IsShowName());
  const tqExtentRecorder nameless =
      Record([&] { expressionImage.Draw(&dc, &geometry, expression); });
  EXPECT_EQ(nameless.GetKeyBounds(2), wxRect(anchor, wxSize(1, 1)));
  EXPECT_EQ(nameless.GetKeyBounds(1).x, anchor.x);
}

TEST_F(znExpressionImageTest, ASelectedExpressionShowsItsPinAndNothingDrawsWithoutItsParts) {
  ASSERT_TRUE(expression);
  expression->SetSelected(true);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { expressionImage.Draw(&dc, &geometry, expression); });
  const wxRect label = shapes.GetKeyBounds(1);
  const wxPoint pin(label.x - 24, (2 * label.y + label.height - 1) / 2 - 8);
  EXPECT_EQ(Bitmaps(), std::vector<std::string>{BitmapCall(pin)});
  EXPECT_FALSE(expressionImage.GetHighlightColour(expression, 4, nullptr, nullptr));

  // Without a context, a geometry or its item nothing is drawn; an annotation is not an
  // expression, and an annotation without a formula draws nothing.
  Calls().clear();
  expressionImage.Draw(nullptr, &geometry, expression);
  expressionImage.Draw(&dc, nullptr, expression);
  expressionImage.Draw(&dc, &geometry, znItemHandle());
  annotation->SetFormula(MUIObjectPtr());
  annotationImage.Draw(&dc, &geometry, annotation);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(znExpressionImageTest, AMissingPinBitmapRecordsAnEmptyRectangleAtItsPlace) {
  znExpressionAnnotationImage image;
  image.bitmaps[0] = wxBitmap();
  Calls().clear();
  const tqExtentRecorder shapes =
      Record([&] { image.DrawPinIcon(&dc, wxRect(100, 50, 40, 21), 0, 4); });
  EXPECT_TRUE(Bitmaps().empty());
  EXPECT_EQ(shapes.GetKeys().count(4), 1u) << "the button's part is still filed";
  EXPECT_FALSE(shapes.HitKey(wxRect(76, 52, 16, 16), 4)) << "but has no size to hit";
  // A bitmap index other than 0 and 1 draws nothing.
  Calls().clear();
  image.DrawPinIcon(&dc, wxRect(100, 50, 40, 21), 2, 4);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znExpressionImage_test
