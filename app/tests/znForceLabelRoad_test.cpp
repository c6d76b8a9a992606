// The applied force's value label in the program's own frame: its pair of names is a column
// whose brackets stretch over both rows.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znAppliedForce.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znForceLabelRoad_test {

class ForceLabelRoadTest : public FrameFigureSession {
 protected:
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
  }
};

TEST_F(ForceLabelRoadTest, TheForcesPairOfNamesIsAColumnInBracketsOverBothRows) {
  const auto a = PointAt({300, 450});
  const auto b = PointAt({420, 450});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  Paint();
  SelectOnly({b});
  Command("MECHANICS_APPLIED_FORCE");
  ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }));
  ASSERT_TRUE(YieldUntilKeysReach(canvas));
  Screenshot("editor");
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  YieldPending();
  wxTheApp->ProcessIdle();
  YieldPending();
  const wxImage image = Paint();
  Screenshot("force");
  ScreenScreenshot("force");
  const auto force = Find<znAppliedForce>();
  ASSERT_NE(force, nullptr);
  const znItemExtentStore::Entry* drawn = view->itemExtents.Find(force);
  ASSERT_NE(drawn, nullptr);
  const wxRect label = drawn->shapes.GetKeyBounds(1).Intersect(
      wxRect(wxPoint(0, 0), wxSize(image.GetWidth(), image.GetHeight())));
  ASSERT_FALSE(label.IsEmpty()) << "no value label";
  const int line = canvas->GetCharHeight();
  // Two rows, one above the other.
  EXPECT_GT(label.height, 1.6 * line) << label.width << "x" << label.height;
  const auto dark = [&](int x, int y) {
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 450;
  };
  // The opening bracket is the label's leftmost ink; it reaches from the top row to the bottom.
  int left = -1;
  for (int x = label.x; x < label.GetRight() && left < 0; ++x)
    for (int y = label.y; y <= label.GetBottom() && left < 0; ++y)
      if (dark(x, y)) left = x;
  ASSERT_GE(left, 0) << "nothing drawn in the label";
  int top = label.GetBottom() + 1, bottom = label.y - 1;
  for (int x = left; x < left + 3 && x <= label.GetRight(); ++x)
    for (int y = label.y; y <= label.GetBottom(); ++y)
      if (dark(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GE(bottom - top + 1, 0.7 * label.height)
      << "the bracket spans " << bottom - top + 1 << " of " << label.height;
}

}  // namespace znForceLabelRoad_test
