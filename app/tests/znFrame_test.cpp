// The main frame opens under a real display with the program's title.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/znFrame.h"

namespace {

class WxSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wxApp::SetInstance(new wxApp());
    int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run the GUI tests under xvfb-run";
    ASSERT_TRUE(wxTheApp->CallOnInit());
  }
  static void TearDownTestSuite() { wxEntryCleanup(); }
};

TEST_F(WxSession, MainFrameIsTitledQuirelle) {
  auto* frame = new znFrame();
  EXPECT_EQ(frame->GetTitle(), "Quirelle");
  frame->Show();
  EXPECT_TRUE(frame->IsShown());
  frame->Destroy();
  wxTheApp->ProcessPendingEvents();
}

}  // namespace
