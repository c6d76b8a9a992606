// Help > Check for Updates in the program's own frame against a stub service on 127.0.0.1: the
// answer's box comes up for real and the keys close it; Yes to an offer opens the web site in
// the browser, and the frame stays open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "app/tests/support/ToolkitDialogAnswer.h"
#include "services/znUpdateChecker.h"
#include "toolkit/BrowserLauncher.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "view/tests/support/YieldUntil.h"

namespace znUpdateCheckRoad_test {

constexpr const char* kWebSite = "https://www.quirelle.example/download";

// The message boxes as they come up, left to show.
class BoxWatch : public wxModalDialogHook {
 public:
  BoxWatch() { Register(); }
  ~BoxWatch() override { Unregister(); }
  std::vector<wxString> seen;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
      seen.push_back(box->GetTitle() + ": " + box->GetMessage());
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

class RecordingBrowser : public BrowserLauncher {
 public:
  explicit RecordingBrowser(std::vector<wxString>* opened) : opened_(opened) {}
  bool OpenUrl(const wxString& url) override {
    opened_->push_back(url);
    return true;
  }

 private:
  std::vector<wxString>* opened_;
};

class UpdateCheckRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    // The boxes of this suite are the program's real ones, closed with the keys.
    messageBoxes.Unregister();
    previousScreen_ = ScreenServices::Install(std::make_unique<ToolkitScreenServices>());
    previousBrowser_ = BrowserLauncher::Set(std::make_unique<RecordingBrowser>(&opened));
    ASSERT_NE(stub.Port(), 0);
    store->Write(znUpdateChecker::kServiceKey, wxString(stub.Url("")));
    store->Write(znUpdateChecker::kWebSiteKey, kWebSite);
  }
  void TearDown() override {
    BrowserLauncher::Set(std::move(previousBrowser_));
    ScreenServices::Install(std::move(previousScreen_));
    messageBoxes.Watch();
    FrameFigureSession::TearDown();
  }

  // Help > Check for Updates chosen with the keys; its box, once it has the keys, is
  // photographed and answered with Enter (its default button).
  bool CheckFromTheMenu(const std::string& shot) {
    bool chosen = false;
    const bool answered = AnswerToolkitDialog(
        *frame, simulator,
        [&] {
          MenuKeys menu(*frame, simulator);
          chosen = menu.Choose(wxXmlResource::GetXRCID("HELP_CHECK_UPDATES"));
        },
        {[this] { simulator.Char(WXK_RETURN); }}, [shot] { ScreenScreenshot(shot); });
    return chosen && answered;
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> targets;
    for (const auto& request : stub.Requests()) targets.push_back(request.target);
    return targets;
  }

  LoopbackHttpServer stub;
  ScopedTestStore store;
  BoxWatch boxes;
  std::vector<wxString> opened;

 private:
  std::unique_ptr<ScreenServices> previousScreen_;
  std::unique_ptr<BrowserLauncher> previousBrowser_;
};

const std::vector<std::string> kOneCheck = {
    "/updates/checkForUpdates.php?major=3&minor=3&build=7&platform=1"};

TEST_F(UpdateCheckRoadTest, TheHelpMenusCheckShowsUpToDateAndTheKeysCloseIt) {
  stub.Serve("/updates/checkForUpdates.php", "<znupdate_result result=\"1\"/>");
  ASSERT_TRUE(CheckFromTheMenu("up-to-date"));
  EXPECT_EQ(boxes.seen, std::vector<wxString>{"Up to Date: You are currently using the most "
                                              "recent version of Quirelle."});
  EXPECT_EQ(Requests(), kOneCheck);
  EXPECT_TRUE(opened.empty());
  // The contact is recorded with the month counted from 0.
  EXPECT_EQ(store->ReadLong("/Updates/Month", -1), wxDateTime::Now().GetMonth());
}

TEST_F(UpdateCheckRoadTest, YesToAnOfferOpensTheWebSiteAndTheFrameStaysOpen) {
  stub.Serve("/files/setup.run", "#!/bin/sh\n");
  stub.Serve("/updates/checkForUpdates.php",
             "<znupdate_result result=\"2\" url=\"" + stub.Url("/files/setup.run") + "\"/>");
  ASSERT_TRUE(CheckFromTheMenu("offer"));
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_TRUE(boxes.seen[0].StartsWith("Update Available: There is a new update of Quirelle"))
      << boxes.seen[0];
  EXPECT_EQ(opened, std::vector<wxString>{kWebSite});
  // Only the check was asked for: the installer the reply names was never fetched.
  EXPECT_EQ(Requests(), kOneCheck);
  YieldPending();
  EXPECT_TRUE(frame->IsShown());
  EXPECT_FALSE(wxPendingDelete.Member(frame));
  Screenshot("after-yes");
}

}  // namespace znUpdateCheckRoad_test
