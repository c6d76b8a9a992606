// The main frame opens under a real display with the program's title.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <wx/panel.h>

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

// The drawing views reach the frame as their view frame: its notebook holds their pages.
TEST_F(WxSession, TheFrameHoldsTheViewsPagesInItsNotebook) {
  auto* frame = new znFrame();
  wxTheApp->SetTopWindow(frame);
  EXPECT_EQ(GetMainViewFrame(), frame);
  znViewFrame* viewFrame = frame;
  auto* first = new wxPanel(viewFrame->GetNotebook());
  auto* second = new wxPanel(viewFrame->GetNotebook());
  EXPECT_TRUE(viewFrame->AddNotebookPage(first, "one", true, 0));
  EXPECT_TRUE(viewFrame->AddNotebookPage(second, "two", true, 1));
  EXPECT_EQ(viewFrame->FindNotebookPage(second), 1);
  EXPECT_TRUE(viewFrame->SelectPageOf(first));
  EXPECT_TRUE(viewFrame->SetPageTitle(first, "renamed"));
  EXPECT_TRUE(viewFrame->RemovePageOf(first));
  EXPECT_EQ(viewFrame->FindNotebookPage(first), -1);
  EXPECT_FALSE(viewFrame->SelectPageOf(first));
  EXPECT_EQ(viewFrame->FindNotebookPage(second), 0);
  viewFrame->SetStatusText("Selecting", 1);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Selecting");
  first->Destroy();
  wxTheApp->SetTopWindow(nullptr);
  frame->Destroy();
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(GetMainViewFrame(), nullptr);
}

}  // namespace
