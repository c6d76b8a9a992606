// Starts the toolkit once for a test program, with the user's and the machine's settings places
// moved into a temporary folder so that no test reads or writes the real ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

namespace {

class WxTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char folder[] = "/tmp/quirelle-home-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    home_ = folder;
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
    ASSERT_TRUE(wxInitialize());
    wxAppConsole::GetInstance()->SetAppName("QuirelleTests");
  }
  void TearDown() override {
    wxUninitialize();
    std::system(("rm -rf '" + home_ + "'").c_str());
  }

 private:
  std::string home_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WxTestEnvironment);

}  // namespace
