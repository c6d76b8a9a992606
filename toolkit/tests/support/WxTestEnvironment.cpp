// Starts the toolkit (with its GUI, on the test run's X display) once for the whole test program.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

class WxTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    wxApp::SetInstance(new TestApp);
    int argc = 1;
    static char name[] = "toolkit_tests";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxInitAllImageHandlers();
  }
  void TearDown() override {
    wxTheApp->OnExit();
    wxEntryCleanup();
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WxTestEnvironment);

}  // namespace
