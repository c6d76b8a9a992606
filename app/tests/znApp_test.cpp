// Start-up and shut-down of the settings: the store in the user's configuration folder, the
// display defaults read from it at start and written to it at exit.
#include "app/znApp.h"

#include "app/tests/support/AppTestSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znDisplayProperties.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxConfigEx.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The toolkit's own creation of a store stays off after shut-down, so the test with the store
// is alone in its suite.
class znAppSettings : public AppTestSession {};

TEST_F(znAppSettings, StartUpReadsTheUserFileAndShutDownWritesIt) {
  char folder[] = "/tmp/quirelle-app-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string config = std::string(folder) + "/config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const std::string file = config + "/Quirelle/Quirelle.conf";
  // The first start makes the folder and the file.
  znApp::InstallSettings();
  EXPECT_EQ(AsConfigEx(wxConfigEx::Get(false))->UserFile(), file);
  znApp::ReleaseSettings();
  EXPECT_NE(ReadAll(file).find("[DP_00]"), std::string::npos);

  std::ofstream(file) << "[DP_00]\nPoint.Size=7\n[Settings]\nKept=1\n";
  znApp::InstallSettings();
  wxConfigEx* store = AsConfigEx(wxConfigEx::Get(false));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(wxConfigBase::Get(false), store);
  EXPECT_EQ(store->UserFile(), file);
  EXPECT_TRUE(znDisplayDefaults::Exists());
  const znDisplayProperties fresh;
  EXPECT_EQ(fresh.GetPointSize(0), 7);
  EXPECT_EQ(fresh.GetPointColour(0), wxColour(0, 0, 255));
  znDisplayProperties::SetDefaultPointSize(4, 0);

  znApp::ReleaseSettings();
  EXPECT_EQ(wxConfigEx::Get(false), nullptr);
  EXPECT_EQ(wxConfigEx::Get(true), nullptr);
  EXPECT_EQ(wxConfigBase::Get(false), nullptr);
  EXPECT_FALSE(znDisplayDefaults::Exists());
  const std::string written = ReadAll(file);
  EXPECT_NE(written.find("Point.Size=4\n"), std::string::npos) << written;
  EXPECT_NE(written.find("Kept=1\n"), std::string::npos) << written;
  EXPECT_NE(written.find("[DP_36]"), std::string::npos) << written;
  std::system(("rm -rf '" + std::string(folder) + "'").c_str());
  ScreenServices::Install(nullptr);
}

// A test that installs a store of its own through the toolkit deletes the program's: start-up
// and shut-down then replace and delete that store, not the one already gone.
TEST_F(znAppSettings, AStoreReplacedThroughTheToolkitIsTheOneStartUpAndShutDownDelete) {
  char folder[] = "/tmp/quirelle-app-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  setenv("XDG_CONFIG_HOME", (std::string(folder) + "/config").c_str(), 1);
  const wxString own = wxString(folder) + L"/own.conf";
  for (bool startAgain : {true, false}) {
    znApp::InstallSettings();
    auto* replacement = new wxFileConfig(L"", L"", own, L"", wxCONFIG_USE_LOCAL_FILE);
    delete wxConfigBase::Set(replacement);
    EXPECT_EQ(wxConfigEx::Get(false), replacement);
    if (startAgain) {
      znApp::InstallSettings();
      EXPECT_NE(AsConfigEx(wxConfigEx::Get(false)), nullptr);
    }
    znApp::ReleaseSettings();
    EXPECT_EQ(wxConfigEx::Get(false), nullptr);
    EXPECT_EQ(wxConfigBase::Get(false), nullptr);
  }
  std::system(("rm -rf '" + std::string(folder) + "'").c_str());
  ScreenServices::Install(nullptr);
}

}  // namespace

namespace znApp_test {

TEST(znAppResources, TheResourcePathIsTheToolkitOne) {
  const ResourcePathHook previous =
      SetResourcePathHook([](const wxString& name) { return L"memory:" + name; });
  EXPECT_EQ(znApp::GetResourcePath(L"art_annotation.png"), L"memory:art_annotation.png");
  SetResourcePathHook(previous);
  EXPECT_EQ(znApp::GetResourcePath(L"x.png"), GetResourcePath(L"x.png"));
}

}  // namespace znApp_test
