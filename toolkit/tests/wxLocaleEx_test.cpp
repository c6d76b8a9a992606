// Tests of the available languages, from a catalog folder away from the current directory.
#include "toolkit/wxLocaleEx.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/RunCommand.h"

namespace wxLocaleEx_test {

namespace fs = std::filesystem;

class wxLocaleExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = TempPath("locale_root");
    fs::create_directories(root_ / "locale");
    fs::create_directories(root_ / "elsewhere");
    previous_ = fs::current_path();
    // Run from another folder: the catalogs must be found where the folder says.
    fs::current_path(root_ / "elsewhere");
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "catalog";
  }
  std::map<wxString, int> Languages() {
    wxLocaleEx locale;
    locale.FindAvailableLanguages((root_ / "locale").string());
    return locale.GetAvailableLanguages();
  }
  fs::path root_, previous_;
};

TEST_F(wxLocaleExTest, ALanguageNeedsBothCatalogs) {
  const int english = wxLANGUAGE_ENGLISH;
  const wxString french = wxLocale::GetLanguageInfo(wxLANGUAGE_FRENCH)->Description;
  // No sub-folder: English only.
  EXPECT_EQ(Languages(), (std::map<wxString, int>{{L"English", english}}));
  Touch(root_ / "locale" / "fr" / "wx.mo");
  EXPECT_EQ(Languages().count(french), 0u);
  Touch(root_ / "locale" / "fr" / "KX.mo");
  EXPECT_EQ(Languages().count(french), 1u);
  // A folder that names no language is ignored, whatever it holds.
  Touch(root_ / "locale" / "not_a_language" / "wx.mo");
  Touch(root_ / "locale" / "not_a_language" / "KX.mo");
  EXPECT_EQ(Languages().size(), 2u);
  // The same layout in the current directory is not looked at.
  Touch(root_ / "elsewhere" / "locale" / "de" / "wx.mo");
  Touch(root_ / "elsewhere" / "locale" / "de" / "KX.mo");
  EXPECT_EQ(Languages().size(), 2u);
  // A missing folder lists nothing.
  wxLocaleEx none;
  none.FindAvailableLanguages((root_ / "missing").string());
  EXPECT_TRUE(none.GetAvailableLanguages().empty());
}

TEST(wxLocaleEx, LanguageCodes) {
  EXPECT_EQ(wxLocaleEx::GetLanguageCode(wxLANGUAGE_ENGLISH_UK), L"en");
  EXPECT_EQ(wxLocaleEx::GetLanguageCode(wxLocale::FindLanguageInfo(L"de")->Language), L"de");
  EXPECT_EQ(wxLocaleEx::GetLanguageCode(wxLANGUAGE_PORTUGUESE_BRAZILIAN), L"pt");
}

}  // namespace wxLocaleEx_test
