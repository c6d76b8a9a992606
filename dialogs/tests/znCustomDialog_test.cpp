// The program's message box shown for real: its buttons and answers, its HTML body, its links.
#include "dialogs/znCustomDialog.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/znConnectionHelpText.h"
#include "toolkit/BrowserLauncher.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"

namespace {

// The launcher is handed over to BrowserLauncher::Set, so the test cannot keep hold of it. Sharing
// the list instead lets the test read the opened addresses while the launcher stays installed.
// Reporting success without starting anything keeps a real browser out of the run.
class RecordingBrowser : public BrowserLauncher {
 public:
  explicit RecordingBrowser(std::shared_ptr<wxArrayString> opened) : opened_(opened) {}
  bool OpenUrl(const wxString& url) override {
    opened_->push_back(url);
    return true;
  }

 private:
  std::shared_ptr<wxArrayString> opened_;
};

class CustomDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set gives back the launcher it replaces. It is kept until TearDown puts it back, otherwise
    // later tests would go on recording into this fixture's list.
    previous_ = BrowserLauncher::Set(std::make_unique<RecordingBrowser>(opened));
  }
  void TearDown() override { BrowserLauncher::Set(std::move(previous_)); }

  // Shows the dialog and runs `act` once it is on screen and active; a dialog still open after
  // the time is ended with -1, so a failure never hangs the run.
  int ShowAnd(znCustomDialog& dialog, const std::function<void(znCustomDialog&)>& act) {
    // ShowModal blocks but runs its own event loop, and that loop delivers both this timer and the
    // queued call below. As a local, the timer dies on return and cannot fire at a dialog that is
    // already gone.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
      if (dialog.IsModal()) dialog.EndModal(-1);
    });
    guard.StartOnce(60000);
    // Queued before ShowModal and run inside its loop. If the dialog never becomes active, `act`
    // is skipped and the guard ends the showing with -1, which no caller expects as an answer.
    dialog.CallAfter([&dialog, act] {
      if (YieldUntilActive(&dialog)) act(dialog);
    });
    return dialog.ShowModal();
  }

  // Looks at direct children only and keeps their order, so an index into the result matches the
  // position in a test's label list.
  static std::vector<wxButton*> Buttons(wxWindow& dialog) {
    std::vector<wxButton*> buttons;
    for (wxWindow* child : dialog.GetChildren())
      if (auto* button = dynamic_cast<wxButton*>(child)) buttons.push_back(button);
    return buttons;
  }

  static void Click(wxWindow* window, wxPoint at) {
    wxUIActionSimulator simulator;
    // The simulator works in screen coordinates. Pending events are handled between the move and
    // the click so that the window has seen the pointer arrive before the button goes down.
    simulator.MouseMove(window->ClientToScreen(at));
    YieldPending();
    simulator.MouseClick();
  }

  static void Screenshot(const std::string& step) {
    namespace fs = std::filesystem;
    const fs::path folder = ArtifactFolderOfCurrentTest();
    fs::create_directories(folder);
    const std::string command =
        "import -window root '" + (folder / (step + ".png")).string() + "' 2>/dev/null";
    // A missing tool or display makes the command return non-zero, which fails the test but lets
    // it run on and close the dialog.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  std::shared_ptr<wxArrayString> opened = std::make_shared<wxArrayString>();

 private:
  std::unique_ptr<BrowserLauncher> previous_;
};

TEST_F(CustomDialogTest, EachButtonAndTheCloseBoxGiveTheirAnswer) {
  struct Case {
    const char* no;
    bool cancel;
    std::vector<wxString> labels;
  };
  const std::vector<Case> cases = {
      {"", false, {"OK"}}, {"No", false, {"OK", "No"}}, {"No", true, {"OK", "No", "Cancel"}}};
  // Parallel to the labels by position: the first button answers wxID_YES although it reads "OK".
  // An empty text for the second button leaves that button out.
  const std::vector<int> answers = {wxID_YES, wxID_NO, wxID_CANCEL};
  for (const Case& c : cases) {
    // Each button clicked in its own showing, then the close box.
    for (std::size_t press = 0; press <= c.labels.size(); ++press) {
      znCustomDialog dialog(nullptr, "Question", "Go on?", "OK", c.no, c.cancel, false);
      std::vector<wxString> labels;
      const int result = ShowAnd(dialog, [&](znCustomDialog& shown) {
        for (wxButton* button : Buttons(shown)) labels.push_back(button->GetLabel());
        if (press == c.labels.size()) {
          shown.Close();
          return;
        }
        if (press == 0 && c.labels.size() == 3) Screenshot("three-buttons");
        wxButton* button = Buttons(shown).at(press);
        Click(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
      });
      EXPECT_EQ(labels, c.labels) << c.labels.size() << " buttons";
      // The loop runs one round more than there are buttons, and the extra round is the close box.
      // With the single label "OK", press 0 wants wxID_YES and press 1 wants wxID_CANCEL, even
      // though that dialog has no Cancel button.
      const int want = press == c.labels.size() ? wxID_CANCEL : answers.at(press);
      EXPECT_EQ(result, want) << c.labels.size() << " buttons, press " << press;
    }
  }
}

TEST_F(CustomDialogTest, AnHtmlBodyGetsTheDialogsBackgroundUnlessItHasItsOwn) {
  for (const bool own : {false, true}) {
    const wxString message = own ? "<body bgcolor=\"#ff0000\"><p>Red</p></body>"
                                 : "<p>A plain page, long enough to wrap at the width the page "
                                   "is laid out in, so that the dialog grows taller.</p>";
    znCustomDialog dialog(nullptr, "Page", message, "OK", "", false, true);
    wxColour page;
    wxSize size;
    const int result = ShowAnd(dialog, [&](znCustomDialog& shown) {
      auto* html = dynamic_cast<wxHtmlWindow*>(shown.FindWindow("htmlWindow"));
      // A failed ASSERT leaves just this lambda. The dialog then stays open until the guard ends
      // it with -1, and the check of the result below fails too.
      ASSERT_NE(html, nullptr);
      page = html->GetBackgroundColour();
      size = html->GetSize();
      Screenshot(own ? "own-background" : "dialog-background");
      shown.EndModal(wxID_YES);
    });
    EXPECT_EQ(result, wxID_YES);
    EXPECT_EQ(page, own ? wxColour(255, 0, 0) : dialog.GetBackgroundColour());
    EXPECT_LE(size.x, 380);
    EXPECT_GT(size.y, 0);
  }
}

TEST_F(CustomDialogTest, OnlyAClickedWebLinkReachesTheBrowserAndTheDialogStaysOpen) {
  const std::vector<std::pair<wxString, bool>> targets = {{"https://example.org/upgrade", true},
                                                          {"http://example.org/", true},
                                                          {"HTTPS://example.org/a", true},
                                                          {"javascript:alert(1)", false},
                                                          {"file:///etc/passwd", false},
                                                          {"ftp://example.org/", false},
                                                          {"quirelle://open", false},
                                                          {"", false}};
  for (const auto& row : targets) {
    const wxString target = row.first;
    const bool opens = row.second;
    // One launcher and one list serve all the rows, so an address left from the row before would
    // count as this row's.
    opened->Clear();
    const wxString message =
        "<body><a href=\"" + target + "\">AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA</a></body>";
    znCustomDialog dialog(nullptr, "Update Available", message, "OK", "", false, true);
    bool stayedOpen = false;
    const int result = ShowAnd(dialog, [&](znCustomDialog& shown) {
      auto* html = shown.FindWindow("htmlWindow");
      ASSERT_NE(html, nullptr);
      // The link is the page's first line, from its left edge.
      Click(html, wxPoint(30, 18));
      // A link that should open ends the wait as soon as its address is recorded. For a refused
      // link nothing will ever arrive, so the shorter limit is waited out in full before the list
      // is taken as empty.
      YieldUntil([&] { return !opened->IsEmpty(); }, opens ? 30000 : 300);
      stayedOpen = shown.IsModal();
      shown.EndModal(wxID_YES);
    });
    EXPECT_EQ(result, wxID_YES) << target;
    EXPECT_TRUE(stayedOpen) << target;
    // Joining the list also catches an address opened twice: the result would be the target, a
    // space and the target again, which differs from the target alone.
    EXPECT_EQ(wxJoin(*opened, ' '), opens ? target : wxString()) << target;
  }
}

TEST(ConnectionHelpText, NamesTheProgramInTheFirewallHint) {
  const wxString text = GetConnectionHelpText();
  EXPECT_TRUE(text.StartsWith("Please make sure:<br/><ul>")) << text;
  EXPECT_TRUE(text.Contains("to allow " + wxTheApp->GetAppDisplayName() + " to access")) << text;
  EXPECT_FALSE(text.Contains("%s"));
}

}  // namespace
