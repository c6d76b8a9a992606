// Tests of the label record: placement, its rectangle and the value texts of plain mode.
#include "render/drawing/tqTextLabel.h"

#include <gtest/gtest.h>

#include "engine/layout/MUIDivide.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"

namespace tqTextLabel_test {

TEST(tqTextLabel, PlacementCentresOrPutsTheCornerAtThePoint) {
  struct Case {
    int placement;
    int anchorX, anchorY, left, top;
  };
  for (const Case& c : {Case{0, 100, 50, 90, 45}, Case{1, 110, 55, 100, 50}, Case{7, 0, 0, 0, 0}}) {
    tqTextLabel label;
    label.Place(wxSize(21, 11), wxPoint(100, 50), c.placement);
    EXPECT_EQ(label.anchorX, c.anchorX) << c.placement;
    EXPECT_EQ(label.anchorY, c.anchorY) << c.placement;
    EXPECT_EQ(label.left, c.left) << c.placement;
    EXPECT_EQ(label.top, c.top) << c.placement;
    if (c.placement != 7) {
      EXPECT_EQ(label.GetRect(), wxRect(c.left, c.top, 21, 11));
    }
  }
  // Halves cut toward zero on both sides of the origin.
  tqTextLabel label;
  label.Place(wxSize(5, 3), wxPoint(-3, 0), 0);
  EXPECT_EQ(label.GetRect(), wxRect(-5, -1, 5, 3));
}

TEST(tqTextLabel, ALayoutLabelIsTheMeasuredLayoutPlusOne) {
  RecordingDC device;
  tqDC dc(&device);
  tqMath2D math(&dc, tqMathStyle());
  MathDisplaySystem outer;
  tqMathDisplayScope scope(&outer);
  const MUIObjectPtr layout(
      new MUIDivide(MUIObjectPtr(CEString(L"abcd")), MUIObjectPtr(CEString(L"x"))));
  const tqTextLabel label(&math, layout, wxPoint(100, 50), 0, tqMathStyle());
  ASSERT_TRUE(label.HasFormula());
  // 32 + 2 * 4 wide, 16 + 4 + 16 high.
  EXPECT_EQ(label.GetRect(), wxRect(100 - 41 / 2, 50 - 37 / 2, 41, 37));
  // The display was current only while the label was measured.
  EXPECT_EQ(CurrentMathDisplay(), &outer);
  label.MakeCurrent(&math);
  EXPECT_EQ(CurrentMathDisplay(), &math);

  const tqTextLabel none(nullptr, layout, wxPoint(3, 4), 0, tqMathStyle());
  EXPECT_FALSE(none.HasFormula());
  EXPECT_EQ(none.GetRect(), wxRect(3, 4, 0, 0));
}

TEST(tqTextLabel, PlainModeMeasuresTheValueText) {
  RecordingDC device;
  tqDC dc(&device);
  tqMathStyle style;
  style.mode = 1;
  tqMath2D math(&dc, style);
  const SymExpression point(SymPoint(SymScalar(1), SymScalar(ZQReal(2.5))));
  const tqTextLabel label(&math, point, wxPoint(0, 0), 1, style);
  EXPECT_EQ(label.text, L"(1,2.5)");
  EXPECT_FALSE(label.HasFormula());
  EXPECT_EQ(label.GetRect(), wxRect(0, 0, 7 * 8, 16));

  const tqTextLabel empty(&math, SymExpression(), wxPoint(5, 5), 0, style);
  EXPECT_EQ(empty.GetRect(), wxRect(5, 5, 0, 0));
}

TEST(ExpressionValueText, ScalarsVectorsAndNothing) {
  EXPECT_EQ(ExpressionValueText(SymExpression(SymScalar(ZQReal(1.0 / 3))), 7), L"0.3333333");
  EXPECT_EQ(ExpressionValueText(SymExpression(SymScalar(ZQReal(1.0 / 3))), 3), L"0.333");
  EXPECT_EQ(ExpressionValueText(SymExpression(SymScalar(ZQReal(1e-14))), 7),
            ZQReal(0.0).ToString(7));
  EXPECT_EQ(ExpressionValueText(
                SymExpression(SymVector(SymScalar(-2), SymScalar(ZQReal(0.5)), false)), 7),
            L"(-2,0.5)");
  EXPECT_EQ(ExpressionValueText(SymExpression(), 7), L"");
}

}  // namespace tqTextLabel_test
