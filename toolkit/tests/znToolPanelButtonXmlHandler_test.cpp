// Tests of the tool-panel button handler: greying, sizes, and which button each id becomes.
#include "toolkit/znToolPanelButtonXmlHandler.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "support/XrcTestResource.h"
#include "toolkit/awxButton.h"
#include "toolkit/awxRadioButton.h"
#include "toolkit/wxBitmapButtonEx.h"

namespace znToolPanelButtonXmlHandler_test {

// Feeds Greyed one pixel per case. The expected greys fit half the largest channel, rounded down,
// plus 96: blue 100 gives 50 + 96 = 146, and (3, 4, 0) gives 2 + 96 = 98. Red and white both end
// at 223 because only the largest channel counts.
TEST(znToolPanelButtonXmlHandler, GreyingKeepsAlpha) {
  struct Case {
    unsigned char r, g, b;
    unsigned char grey;
  };
  const Case kCases[] = {
      {255, 255, 255, 223}, {0, 0, 0, 96}, {255, 0, 0, 223}, {0, 0, 100, 146}, {3, 4, 0, 98},
  };
  wxImage image(static_cast<int>(std::size(kCases)), 1);
  // SetAlpha needs an alpha channel to write to, and a new wxImage has none.
  image.InitAlpha();
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    image.SetRGB(i, 0, kCases[i].r, kCases[i].g, kCases[i].b);
    // The alphas run 5, 15, 25, 35, 45, a different one for each pixel, so a constant or misplaced
    // alpha fails the check below.
    image.SetAlpha(i, 0, static_cast<unsigned char>(10 * i + 5));
  }
  const wxImage grey = znToolPanelButtonXmlHandler::Greyed(image);
  ASSERT_TRUE(grey.HasAlpha());
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    EXPECT_EQ(grey.GetRed(i, 0), kCases[i].grey) << i;
    EXPECT_EQ(grey.GetGreen(i, 0), kCases[i].grey) << i;
    EXPECT_EQ(grey.GetBlue(i, 0), kCases[i].grey) << i;
    EXPECT_EQ(grey.GetAlpha(i, 0), 10 * i + 5) << i;
  }
  // The source is not touched.
  EXPECT_EQ(image.GetRed(2, 0), 255);
}

// Loads a panel with three bitmap buttons that differ in name and parameters, then checks the
// class, size and bitmaps of each. Red and blue sources make it visible which bitmap ended up in
// which state.
TEST(znToolPanelButtonXmlHandler, EachIdBecomesItsKindOfButton) {
  const wxString red = MemoryBitmap(L"red24.png", 24, 24, *wxRED);
  const wxString blue = MemoryBitmap(L"blue24.png", 24, 24, *wxBLUE);
  auto resource =
      ResourceWith(Xrc(L"<object class=\"wxPanel\" name=\"TOOL_PANEL\">"
                       L"<object class=\"wxBitmapButton\" name=\"EDIT_SELECT_MODE\"><bitmap>" +
                       red +
                       L"</bitmap></object>"
                       L"<object class=\"wxBitmapButton\" name=\"wxID_PVD_PLAY\"><bitmap>" +
                       red +
                       L"</bitmap>"
                       L"<selected>" +
                       blue +
                       L"</selected></object>"
                       L"<object class=\"wxBitmapButton\" name=\"SOME_OTHER_BUTTON\"><bitmap>" +
                       red +
                       L"</bitmap>"
                       L"<size>40,30</size></object>"
                       L"</object>"));
  // Comes before LoadPanel, because the handlers in force while the panel loads decide which
  // classes its objects become.
  ASSERT_TRUE(resource->EnableNamedHandler(wxXmlResourceEx::kBitmapButtonHandler));
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"tools");
  wxPanel* panel = resource->LoadPanel(frame, L"TOOL_PANEL");
  ASSERT_NE(panel, nullptr);
  // XRCID gives the same number for a name as the loader gave the window, so the XML names serve
  // for the lookup.
  wxWindow* mode = panel->FindWindow(XRCID("EDIT_SELECT_MODE"));
  wxWindow* play = panel->FindWindow(XRCID("wxID_PVD_PLAY"));
  wxWindow* other = panel->FindWindow(XRCID("SOME_OTHER_BUTTON"));
  // Stops the test here if a button is missing, since the checks below dereference all three.
  ASSERT_TRUE(mode && play && other);
  EXPECT_TRUE(mode->IsKindOf(wxCLASSINFO(awxRadioButton)));
  EXPECT_TRUE(play->IsKindOf(wxCLASSINFO(wxBitmapButtonEx)));
  EXPECT_TRUE(other->IsKindOf(wxCLASSINFO(awxButton)));
  // The mode button is used as an awxButton further down, so the check above alone would not tell
  // a plain button from a radio one.
  EXPECT_FALSE(other->IsKindOf(wxCLASSINFO(awxRadioButton)));
  // Without a size the button is its bitmap and two pixels around it; a size is kept.
  EXPECT_EQ(mode->GetSize(), wxSize(28, 28));
  EXPECT_EQ(other->GetSize(), wxSize(40, 30));
  // The disabled state is a greyed copy of the bitmap: pure red greys to 223.
  const wxImage disabled =
      static_cast<awxButton*>(mode)->GetStateBitmap(awxButton::State::Disabled).ConvertToImage();
  // Red and blue must agree, as a grey pixel has equal channels; an ungreyed red bitmap would give
  // 255 and 0.
  EXPECT_EQ(disabled.GetRed(5, 5), 223);
  EXPECT_EQ(disabled.GetBlue(5, 5), 223);
  // The picture button pressed shows blue.
  const wxImage pressed = static_cast<wxBitmapButtonEx*>(play)->GetPressedBitmap().ConvertToImage();
  EXPECT_EQ(pressed.GetBlue(5, 5), 255);
  EXPECT_EQ(pressed.GetRed(5, 5), 0);
  frame->Destroy();
}

}  // namespace znToolPanelButtonXmlHandler_test
