// Tests of the formula renderer and of the display defaults it keeps.
#include "render/renderers/znMath2DImage.h"

#include <gtest/gtest.h>

#include <array>
#include <typeinfo>
#include <vector>

#include "document/items/znMath2D.h"
#include "engine/nodes/SymScalar.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znMath2DImage_test {

class znMath2DImageTest : public RendererFigure {
 protected:
  // The formula, a constant 42 placed at model point (x, y), is added to the document before it is
  // returned, so each test draws an item the document already holds.
  std::shared_ptr<znMath2D> Formula(double x, double y) {
    auto formula = std::make_shared<znMath2D>(s_point(x, y), SymExpression(SymScalar(ZQReal(42))));
    document.AddItem(formula);
    return formula;
  }
};

TEST_F(znMath2DImageTest, AFormulaOutOfViewDrawsAndRecordsNothing) {
  znMath2DImage image;
  const auto far = Formula(1000, 1000);
  // The log is emptied after the item is made, so whatever it holds below came from the draw
  // alone.
  Calls().clear();
  const tqExtentRecorder missed = Record([&] { image.Draw(&dc, &geometry, far); });
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(missed.GetKeyBounds(1).IsEmpty());
  // One model unit is 10 pixels here, with y pointing up from device (400, 300), so (1, 1) lands
  // on (410, 290), the point checked below.
  const auto near = Formula(1, 1);
  const tqExtentRecorder hit = Record([&] { image.Draw(&dc, &geometry, near); });
  EXPECT_FALSE(Calls().empty());
  const wxRect bounds = hit.GetKeyBounds(1);
  ASSERT_FALSE(bounds.IsEmpty());
  EXPECT_TRUE(bounds.Contains(wxPoint(410, 290)));  // centred on the item's device position
  // Key 0 may be absent or present with empty bounds; the count guard keeps GetKeyBounds from
  // being asked for a key that was never recorded.
  EXPECT_EQ(hit.GetKeys().count(0) ? hit.GetKeyBounds(0) : wxRect(), wxRect());
}

TEST_F(znMath2DImageTest, AClickGivesThePlainTargetAndNoEditor) {
  znMath2DImage image;
  EXPECT_EQ(image.EditTargetIndex(), -1);
  const auto formula = Formula(0, 0);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, formula, wxRect(1, 1, 5, 5), 1);
  ASSERT_TRUE(target);
  // typeid on a reference to a polymorphic object gives its dynamic type, so a target of a derived
  // class would fail the comparison.
  const znItemTarget& plain = *target;
  EXPECT_EQ(typeid(plain), typeid(znItemTarget));
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_FALSE(request);
  EXPECT_EQ(image.PickRank(formula.get(), &geometry, wxRect()), 99);
  // Another kind is refused.
  const auto point = Point(0, 0);
  Calls().clear();
  image.Draw(&dc, &geometry, point);
  EXPECT_TRUE(Calls().empty());
}

// Only the text size and the caret are its own; the rest are the formula renderer's defaults.
class CaretCounter : public znMath2DImage {
 public:
  // A fixed 10 by 12 per character makes every expected width plain arithmetic, with no font
  // involved.
  void TextExtent(const CEString& text, std::int32_t, std::int32_t* width,
                  std::int32_t* height) override {
    *width = 10 * static_cast<std::int32_t>(text.length());
    *height = 12;
  }
  void DrawCaret(std::int32_t x, std::int32_t top, std::int32_t bottom) override {
    carets.push_back({x, top, bottom});
  }
  std::vector<std::array<std::int32_t, 3>> carets;
};

TEST(znMath2DImageDisplay, PrefixesMeasureNothingAtZeroAndTheWholeTextBeyondIt) {
  CaretCounter display;
  // Counts are clamped to the text's length: for the five letters of abcde, 2 gives 20, while 5, 6
  // and 1000 all give 50 and -3 gives 0.
  const struct {
    int count, width;
  } cases[] = {{0, 0}, {-3, 0}, {2, 20}, {5, 50}, {6, 50}, {1000, 50}};
  for (const auto& c : cases) {
    // Starting from -1, which no case expects, shows up a call that leaves its outputs unwritten.
    std::int32_t width = -1, height = -1;
    display.TextPrefixExtent(CEString(L"abcde"), c.count, 0, &width, &height);
    EXPECT_EQ(width, c.width) << c.count;
    EXPECT_EQ(height, 12) << c.count;
  }
}

TEST(znMath2DImageDisplay, HidingAndMovingTheCaretGoThroughDrawCaret) {
  CaretCounter display;
  display.HideCaret(1, 2, 3);
  EXPECT_EQ(display.carets.size(), 1u);
  // A move calls DrawCaret twice, first with the old position and then with the new one, so
  // entries 1 and 2 follow the entry HideCaret left at 0.
  display.MoveCaret(1, 2, 3, 4, 5, 6);
  ASSERT_EQ(display.carets.size(), 3u);
  EXPECT_EQ(display.carets[1], (std::array<std::int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(display.carets[2], (std::array<std::int32_t, 3>{4, 5, 6}));
}

}  // namespace znMath2DImage_test
