// Help > About in the program's own frame: the box shows the program's and the engine's
// versions in its labels' one placeholder, and chosen twice it is one window, filled once.
#include <gtest/gtest.h>

#include <functional>

#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "toolkit/wxDialogEx.h"
#include "view/tests/support/YieldUntil.h"

namespace znAboutRoad_test {

class AboutRoadTest : public FrameFigureSession {
 protected:
  // Help > About chosen; `look` runs once the box is on screen, and the box is closed after.
  void ChooseAbout(const std::function<void(wxDialogEx&)>& look) {
    CallAfter([this, look] {
      ASSERT_TRUE(YieldUntil([&] {
        wxDialogEx* box = frame->GetAboutDialog();
        return box && box->IsModal() && box->IsShownOnScreen();
      })) << "no About box";
      wxDialogEx* box = frame->GetAboutDialog();
      look(*box);
      box->EndModal(wxID_OK);
    });
    wxCommandEvent choose(wxEVT_MENU, wxXmlResource::GetXRCID("HELP_ABOUT"));
    choose.SetEventObject(frame);
    frame->ProcessWindowEvent(choose);
  }
  void CallAfter(std::function<void()> work) { frame->CallAfter(std::move(work)); }
  static wxString Label(wxWindow& box, const char* name) {
    auto* label = dynamic_cast<wxStaticText*>(box.FindWindow(name));
    return label ? label->GetLabel() : wxString("(none)");
  }
};

TEST_F(AboutRoadTest, TheBoxShowsBothVersionsAndIsOneWindowFilledOnce) {
  ASSERT_NE(frame->GetMenuBar()->FindItem(wxXmlResource::GetXRCID("HELP_ABOUT")), nullptr);
  wxDialogEx* first = nullptr;
  wxString build, engine;
  ChooseAbout([&](wxDialogEx& box) {
    first = &box;
    build = Label(box, "DA_BUILD");
    engine = Label(box, "DA_ENGINE");
    EXPECT_NE(box.FindWindow("DA_SPLASH"), nullptr);
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(box.FindWindow("wxHyperLink"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->GetURL().StartsWith("https://"));
    // A moment for the window manager to map and the box to paint itself.
    YieldUntil([] { return false; }, 400);
    box.Update();
    ScreenScreenshot("about");
  });
  EXPECT_EQ(build, "Quirelle 3.3.7");
  EXPECT_EQ(engine, "Geometry engine 2.5.56");
  ChooseAbout([&](wxDialogEx& box) {
    EXPECT_EQ(&box, first);
    EXPECT_EQ(Label(box, "DA_BUILD"), build);
    EXPECT_EQ(Label(box, "DA_ENGINE"), engine);
  });
}

}  // namespace znAboutRoad_test
