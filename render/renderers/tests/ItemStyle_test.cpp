// Tests of the item fonts and pens scaled to the view.
#include "render/renderers/ItemStyle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "render/renderers/tests/support/RendererFigure.h"

namespace ItemStyle_test {

// The defaults these tests change go through static setters on znDisplayProperties, not through
// the fixture, so a test that expects an exact size or width sets it first.
class ItemStyleTest : public RendererFigure {};

TEST_F(ItemStyleTest, FontsScaleWithTheZoomAndNeverFallBelowOnePoint) {
  znDisplayProperties::SetDefaultTextFont(wxFont(wxFontInfo(4).Family(wxFONTFAMILY_SWISS)), 0);
  const auto p = Point(0, 0);
  EXPECT_EQ(MakeItemFont(*p, nullptr).GetPointSize(), 4);
  EXPECT_EQ(MakeItemFont(*p, &geometry).GetPointSize(), 4);
  geometry.Zoom(2.6);  // 10.4 is truncated
  EXPECT_EQ(MakeItemFont(*p, &geometry).GetPointSize(), 10);
  // Zoom multiplies the current scale, so dividing by 2.6 cancels the step before and leaves 0.1
  // in total. 4 points become 0.4, which would truncate to zero without the floor of one.
  geometry.Zoom(0.1 / 2.6);  // 0.4
  EXPECT_EQ(MakeItemFont(*p, &geometry).GetPointSize(), 1);
}

TEST_F(ItemStyleTest, PensScaleWithTheZoomAndNeverFallBelowOnePixel) {
  znDisplayProperties::SetDefaultLineWidth(3, 0);
  // Carries no width of its own, so the pens below take category 0's default of 3.
  const znDisplayProperties own;
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetWidth(), 3);
  EXPECT_EQ(MakeItemPen(own, 0, nullptr).GetWidth(), 3);
  geometry.Zoom(1.5);
  // 3 * 1.5 = 4.5, truncated to 4. The next zoom compounds to 0.15, and 0.45 is held at one pixel.
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetWidth(), 4);
  geometry.Zoom(0.1);
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetWidth(), 1);
  EXPECT_EQ(MakeItemPen(own, 0, &geometry).GetColour(), own.GetLineColour(0));
}

// Everything a pen draws with.
std::string Described(const wxPen& pen) {
  std::ostringstream out;
  // An invalid pen has no attributes to read, so it returns before the getters.
  if (!pen.IsOk()) return "none";
  const wxColour c = pen.GetColour();
  out << int(c.Red()) << "," << int(c.Green()) << "," << int(c.Blue()) << "," << int(c.Alpha())
      << " width " << pen.GetWidth() << " style " << pen.GetStyle() << " cap " << pen.GetCap()
      << " join " << pen.GetJoin() << " dashes";
  // GetDashes points this at the pen's own array, so it is not freed here; with a count of zero
  // the loop never reads it.
  wxDash* dashes = nullptr;
  const int count = pen.GetDashes(&dashes);
  for (int i = 0; i < count; ++i) out << " " << int(dashes[i]);
  return out.str();
}

// The pen handed out again is the pen made anew, through changes of each thing it is made
// from (colour, style with and without dashes, width, category, the view's scale or none) and
// back, repeated.
TEST_F(ItemStyleTest, ThePenHandedOutAgainIsThePenMadeAnew) {
  // Read only by the step with width -1 and category 1, which tells that category's default apart
  // from a pen kept for another category.
  znDisplayProperties::SetDefaultLineWidth(2, 1);
  znDisplayProperties own;
  const znDisplayProperties plain;
  // Order matters: the first two rows are equal, so the second can be answered with the pen
  // already made, and several neighbours differ in a single field, so a reuse check that ignores
  // that field hands back a stale pen.
  const struct {
    wxColour colour;
    int style, width, category;
    double zoom;
    bool scaled;
  } steps[] = {
      {*wxBLACK, wxPENSTYLE_SOLID, 1, 0, 1, true},
      {*wxBLACK, wxPENSTYLE_SOLID, 1, 0, 1, true},
      {*wxRED, wxPENSTYLE_SOLID, 1, 0, 1, true},
      {wxColour(255, 0, 0, 128), wxPENSTYLE_SOLID, 1, 0, 1, true},
      {*wxRED, znDisplayProperties::kDot, 1, 0, 1, true},
      {*wxRED, znDisplayProperties::kLongDash, 1, 0, 1, true},
      {*wxRED, wxPENSTYLE_SOLID, 3, 0, 1, true},
      {*wxRED, wxPENSTYLE_SOLID, 3, 0, 1.5, true},
      {*wxRED, wxPENSTYLE_SOLID, 3, 0, 1.5, false},
      {*wxRED, wxPENSTYLE_SOLID, -1, 0, 1, true},
      {*wxRED, wxPENSTYLE_SOLID, -1, 1, 1, true},
      {*wxRED, wxPENSTYLE_SOLID, -1, 7, 1, true},
      {*wxRED, wxPENSTYLE_SOLID, 3, 2, 1, true},
      {*wxBLACK, wxPENSTYLE_SOLID, 1, 0, 1, true},
  };
  // The last row equals the first, so round two opens with an unchanged request and then asks
  // again for every earlier state.
  for (int round = 0; round < 2; ++round)
    for (const auto& step : steps) {
      // A negative width reads the category's defaults, a record of no values of its own.
      const bool defaults = step.width < 0;
      own.SetLineColour(step.colour);
      own.SetLineStyle(step.style);
      // The 1 is only a placeholder: when the defaults are wanted, plain is passed on instead of
      // own.
      own.SetLineWidth(defaults ? 1 : step.width);
      const znDisplayProperties& properties = defaults ? plain : own;
      // A new view for each step keeps the zooms from compounding.
      FakeWindowGeometry zoomed;
      ASSERT_TRUE(zoomed.SetModelScale(10));
      zoomed.Zoom(step.zoom);
      const znViewGeometry* scaledView = step.scaled ? &zoomed : nullptr;
      EXPECT_EQ(Described(MakeItemPen(properties, step.category, scaledView)),
                Described(MakeItemPenAfresh(properties, step.category, scaledView)))
          << round << " " << step.style << " " << step.width << " " << step.zoom;
    }
}

// The solid ink is a new pen and brush of the colour and width, through changes and back.
TEST_F(ItemStyleTest, TheSolidInkIsOfTheColourAndWidthAsked) {
  // The sixth step differs from the fifth only in alpha, so a comparison of red, green and blue
  // alone would return the wrong ink.
  const std::pair<wxColour, int> steps[] = {{*wxRED, 2}, {*wxRED, 2}, {*wxBLUE, 2},
                                            {*wxRED, 2}, {*wxRED, 3}, {wxColour(255, 0, 0, 9), 3},
                                            {*wxBLUE, 2}};
  for (const auto& [colour, width] : steps) {
    const SolidInk& ink = MakeSolidInk(colour, width);
    EXPECT_EQ(Described(ink.pen), Described(wxPen(colour, width, wxPENSTYLE_SOLID)));
    EXPECT_EQ(ink.brush.GetColour(), colour);
    EXPECT_EQ(ink.brush.GetStyle(), wxBRUSHSTYLE_SOLID);
  }
}

TEST_F(ItemStyleTest, TheCharacterWidthLeavesTheContextsFontAsItWas) {
  const auto p = Point(0, 0);
  EXPECT_EQ(GetItemCharWidth(nullptr, &geometry, *p), 0);
  // Set so that a measurement which leaves the item's font selected shows up in the recording
  // context.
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
  // Differs from category 0's 9 digits, so the expected 4 + 0x20 shows which category was read,
  // while font and colour still come from category 0.
  znDisplayProperties::SetDefaultDecimalDigits(4, 16);
  znDisplayProperties::SetDefaultPrecisionType(1, 16);
  const auto p = Point(0, 0);
  // The 8 point font becomes 8 * 2.5 = 20, while the device scale drops the fraction and is 2.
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
