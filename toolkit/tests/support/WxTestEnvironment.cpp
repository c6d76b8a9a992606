// Starts the toolkit with its GUI (on the test run's X display) once for a test program, with the
// user's and the machine's settings places moved into a temporary folder so that no test reads or
// writes the real ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "toolkit/tests/support/FailOnToolkitAssert.h"

namespace {

class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

class WxTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    InstallFailingAssertHandler();
    char folder[] = "/tmp/quirelle-home-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    home_ = folder;
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
    wxApp::SetInstance(new TestApp);
    int argc = 1;
    static char name[] = "toolkit_tests";
    char* argv[] = {name, nullptr};
    started_ = wxEntryStart(argc, argv);
    ASSERT_TRUE(started_) << "the toolkit did not start: no display?";
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxTheApp->SetAppName("QuirelleTests");
    wxInitAllImageHandlers();
    // Logged errors go to the test's output: a message box would wait for a click at exit.
    delete wxLog::SetActiveTarget(new wxLogStderr);
  }
  void TearDown() override {
    // A toolkit that could not start (no display) has cleaned up after itself: the failed
    // start-up is the report, not a crash here.
    if (started_) {
      wxTheApp->OnExit();
      wxEntryCleanup();
    }
    std::system(("rm -rf '" + home_ + "'").c_str());
  }

 private:
  std::string home_;
  bool started_ = false;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WxTestEnvironment);

}  // namespace
