// Tests of the item fonts and pens scaled to the view.
#include "render/renderers/ItemStyle.h"

#include <gtest/gtest.h>

#include "render/renderers/tests/support/RendererFigure.h"

namespace ItemStyle_test {

class ItemStyleTest : public RendererFigure {};

TEST_F(ItemStyleTest, FontsScaleWithTheZoomAndNeverFallBelowOnePoint) {
  znDisplayProperties::SetDefaultTextFont(wxFont(wxFontInfo(4).Family(wxFONTFAMILY_SWISS)), 0);
  const auto p = Point(0, 0);
  EXPECT_EQ(MakeItemFont(*p, nullptr).GetPointSize(), 4);
  EXPECT_EQ(MakeItemFont(*p, &geometry).GetPointSize(), 4);
  geometry.Zoom(2.6);  // 10.4 is truncated
  EXPECT_EQ(MakeItemFont(*p, &geometry).GetPointSize(), 10);
  geometry.Zoom(0.1 / 2.6);  // 0.4
  EXPECT_EQ(MakeItemFont(*p, &geometry).GetPointSize(), 1);
}

TEST_F(ItemStyleTest, PensScaleWithTheZoomAndNeverFallBelowOnePixel) {
  znDisplayProperties::SetDefaultLineWidth(3, 0);
  const znDisplayProperties own;
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetWidth(), 3);
  EXPECT_EQ(MakeItemPen(own, 0, nullptr).GetWidth(), 3);
  geometry.Zoom(1.5);
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetWidth(), 4);
  geometry.Zoom(0.1);
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetWidth(), 1);
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetColour(), own.GetLineColour(0));
}

TEST_F(ItemStyleTest, TheCharacterWidthLeavesTheContextsFontAsItWas) {
  const auto p = Point(0, 0);
  EXPECT_EQ(GetItemCharWidth(nullptr, &geometry, *p), 0);
  const wxFont before(wxFontInfo(17).Family(wxFONTFAMILY_ROMAN));
  dc.SetFont(before);
  EXPECT_EQ(GetItemCharWidth(&dc, &geometry, *p), RecordingDCImpl::kCharWidth);
  EXPECT_EQ(recording.GetFont(), before);
  // Already the item's font: answered as it stands.
  dc.SetFont(MakeItemFont(*p, &geometry));
  EXPECT_EQ(GetItemCharWidth(&dc, &geometry, *p), RecordingDCImpl::kCharWidth);
  EXPECT_EQ(recording.GetFont(), MakeItemFont(*p, &geometry));
}

TEST_F(ItemStyleTest, TheMathStyleTakesTheMathCategorysNumberFormat) {
  znDisplayProperties::SetDefaultTextFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)), 0);
  znDisplayProperties::SetDefaultTextColour(wxColour(1, 2, 3), 0);
  znDisplayProperties::SetDefaultDecimalDigits(9, 0);
  znDisplayProperties::SetDefaultDecimalDigits(4, 16);
  znDisplayProperties::SetDefaultPrecisionType(1, 16);
  const auto p = Point(0, 0);
  geometry.Zoom(2.5);
  const tqMathStyle style = MakeItemMathStyle(*p, &geometry);
  ASSERT_TRUE(style.font);
  EXPECT_EQ(style.font->GetPointSize(), 20);
  EXPECT_EQ(style.colour, wxColour(1, 2, 3));
  EXPECT_EQ(style.digits, 4 + 0x20);
  EXPECT_EQ(style.deviceScale, 2);
  EXPECT_EQ(style.mode, 0);
  EXPECT_EQ(MakeItemMathStyle(*p, nullptr).deviceScale, 1);
}

}  // namespace ItemStyle_test
