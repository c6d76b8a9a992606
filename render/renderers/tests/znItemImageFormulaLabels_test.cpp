// Tests of the formula labels placed at a device point.
#include "render/renderers/znItemImage.h"

#include <gtest/gtest.h>

#include "engine/layout/MUIDivide.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znItemImageFormulaLabels_test {

// Checks where a formula label lands and what it leaves behind, with one layout and the figure's
// logging context shared by the tests. Measuring and drawing are given the same point, style and
// flags, so their rectangles can be compared directly, while the call log and the extent recorder
// show which of the two has side effects. The remaining tests cover missing input and fractional
// points.
class FormulaLabels : public RendererFigure {
 protected:
  // 41 x 37 on the logging context (see the label tests of the drawing layer).
  const MUIObjectPtr layout{
      new MUIDivide(MUIObjectPtr(CEString(L"abcd")), MUIObjectPtr(CEString(L"x")))};
};

TEST_F(FormulaLabels, FlagTwoCentresTheLabelAndOtherwiseItHangsFromThePoint) {
  // With the value 2 set in the flags, half the size, truncated, is taken off the point: 100 - 20
  // = 80 and 50 - 18 = 32. The value 1 changes nothing here.
  const struct {
    int flags;
    wxRect rect;
  } cases[] = {
      {2, wxRect(80, 32, 41, 37)},
      {3, wxRect(80, 32, 41, 37)},
      {0, wxRect(100, 50, 41, 37)},
      {1, wxRect(100, 50, 41, 37)},
  };
  for (const auto& c : cases) {
    tqMathStyle style;
    // Both values start away from 0 and 15, so the checks below show that measuring overwrites the
    // caller's style.
    style.mode = 1;
    style.digits = 3;
    wxRect rect;
    znItemImage::MeasureFormulaLabel(rect, &dc, layout, wxPoint(100, 50), style, c.flags);
    EXPECT_EQ(rect, c.rect) << c.flags;
    EXPECT_EQ(style.mode, 0);
    EXPECT_EQ(style.digits, 15);
  }
  wxSize size;
  tqMathStyle style;
  znItemImage::FormulaLabelSize(size, &dc, layout, style);
  EXPECT_EQ(size, wxSize(41, 37));
}

TEST_F(FormulaLabels, MeasuringRecordsNothingAndDrawingRecordsTheRectangle) {
  tqMathStyle style;
  wxRect measured, drawn;
  Calls().clear();
  const tqExtentRecorder none = Record([&] {
    dc.SetTargetKey(2);
    znItemImage::MeasureFormulaLabel(measured, &dc, layout, wxPoint(100, 50), style, 2);
  });
  EXPECT_TRUE(none.GetKeyBounds(2).IsEmpty());
  EXPECT_TRUE(Calls().empty());
  const tqExtentRecorder some = Record([&] {
    dc.SetTargetKey(2);
    znItemImage::DrawFormulaLabel(drawn, &dc, layout, wxPoint(100, 50), style, 2);
  });
  EXPECT_EQ(drawn, measured);
  EXPECT_TRUE(some.GetKeyBounds(2).Contains(wxRect(drawn.x + 1, drawn.y + 1, 30, 30)));
  EXPECT_FALSE(Calls().empty());
}

TEST_F(FormulaLabels, AnEmptyLayoutOrNoContextGivesTheEmptyRectangle) {
  tqMathStyle style;
  // Starts non-empty, so a call that returned without writing the rectangle would fail.
  wxRect rect(1, 2, 3, 4);
  znItemImage::DrawFormulaLabel(rect, &dc, MUIObjectPtr(), wxPoint(100, 50), style, 2);
  EXPECT_EQ(rect, wxRect(0, 0, 0, 0));
  rect = wxRect(1, 2, 3, 4);
  znItemImage::DrawFormulaLabel(rect, nullptr, layout, wxPoint(100, 50), style, 2);
  EXPECT_EQ(rect, wxRect(0, 0, 0, 0));
}

TEST_F(FormulaLabels, APointIsRoundedHalfAwayFromZero) {
  tqMathStyle style;
  wxRect atPoint, atDevice;
  // 10.5 becomes 11 and -2.5 becomes -3; rounding halves upwards would give -2 for the second.
  znItemImage::DrawFormulaLabelAtPoint(atPoint, &dc, layout, s_point(10.5, -2.5), style, 2);
  znItemImage::MeasureFormulaLabel(atDevice, &dc, layout, wxPoint(11, -3), style, 2);
  EXPECT_EQ(atPoint, atDevice);
}

}  // namespace znItemImageFormulaLabels_test
