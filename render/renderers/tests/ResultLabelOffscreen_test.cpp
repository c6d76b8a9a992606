// An offscreen check of a constraint's result label with its icon: the icon's pixels lie right
// of the text and inside the one rectangle recorded for the label.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "document/tests/support/FakeItem.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znItemIcons.h"
#include "render/renderers/znResultLabel.h"

namespace ResultLabelOffscreen_test {

// Draws one label twice on a small white bitmap, without and with the markup icon, and compares
// the two pictures pixel by pixel. The fake constraint reports the valued kind and is the item
// whose icon DrawIconBeside is asked for. The plain picture tells where the text ends; the marked
// one is searched for the icon's colour. Both runs use the same text, font and place, so the
// markup switch is the only difference between them.
class Constraint : public FakeItem {
 public:
  Constraint() : FakeItem(znItemClass::constraint) {}
  znConstraintKind GetConstraintKind() const override { return znConstraintKind::valued; }
};

struct Drawn {
  wxImage image;
  wxRect label;
  wxRect recorded;
};

// The label of the constraint drawn on white, as a renderer draws it: icon first, then label.
Drawn DrawLabel(bool markup) {
  // The switch is static and outlives this call, so it is turned off again below before other code
  // can see it.
  znItemIcons::SetMarkupShown(markup);
  wxBitmap bitmap(300, 80, 24);
  Drawn drawn;
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    tqDC dc(&memory);
    dc.visibleRect = wxRect(0, 0, 300, 80);
    tqMathStyle style;
    style.SetFontCopy(wxFont(wxFontInfo(12).FaceName(L"DejaVu Sans")));
    style.SetColour(*wxBLACK);
    znResult result(znResult::kComplete);
    result.text = CEString(L"5.00");
    Constraint constraint;
    dc.BeginExtentRecording(0);
    dc.SetTargetKey(1);
    // Measured first because the icon is placed by this rectangle; the text is then drawn at the
    // same point with the same flags.
    drawn.label = MeasureResultLabel(&dc, result, wxPoint(20, 20), style, 0);
    TestPointImage().DrawIconBeside(&dc, &constraint, drawn.label);
    DrawResultLabel(&dc, result, wxPoint(20, 20), style, 0);
    dc.EndExtentRecording();
    drawn.recorded = dc.GetExtentRecorder().GetKeyBounds(1);
    // The bitmap has to be released from the context before it is converted to an image.
    memory.SelectObject(wxNullBitmap);
  }
  znItemIcons::SetMarkupShown(false);
  drawn.image = bitmap.ConvertToImage();
  return drawn;
}

TEST(ResultLabelOffscreen, TheIconsPixelsLieRightOfTheTextInsideTheLabel) {
  const Drawn plain = DrawLabel(false), marked = DrawLabel(true);
  // Starts at -1 so that a picture without dark pixels fails the check against 20, the x at which
  // the label begins.
  int textRight = -1;
  for (int y = 0; y < plain.image.GetHeight(); ++y)
    for (int x = 0; x < plain.image.GetWidth(); ++x)
      if (plain.image.GetRed(x, y) < 128) textRight = std::max(textRight, x);
  ASSERT_GT(textRight, 20);
  const wxRect& label = marked.label;
  // The record is one pixel narrower than the label: a label 60 wide at x = 20 would be recorded
  // from 20 to 78.
  EXPECT_EQ(marked.recorded, wxRect(label.x, label.y, label.width - 1, label.height));
  EXPECT_EQ(marked.label.width, plain.label.width + 18);
  int iconPixels = 0, iconLeft = 1000;
  // Only exact matches of the colour count, so blended edge pixels are left out.
  for (int y = 0; y < marked.image.GetHeight(); ++y)
    for (int x = 0; x < marked.image.GetWidth(); ++x)
      if (marked.image.GetRed(x, y) == 200 && marked.image.GetGreen(x, y) == 160 &&
          marked.image.GetBlue(x, y) == 40) {  // the closed padlock's body
        ++iconPixels;
        iconLeft = std::min(iconLeft, x);
        EXPECT_TRUE(marked.recorded.Contains(x, y)) << x << " " << y;
      }
  EXPECT_GT(iconPixels, 20);
  EXPECT_GT(iconLeft, textRight);
}

}  // namespace ResultLabelOffscreen_test
