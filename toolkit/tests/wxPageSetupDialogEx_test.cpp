// Tests of the page setup: the measurement choice, the paper of a new document, the inch
// conversions, the normalised paper kinds and the printable rectangle.
#include "toolkit/wxPageSetupDialogEx.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/testing.h>

#include <array>
#include <clocale>
#include <filesystem>
#include <memory>
#include <string>

#include "support/RunCommand.h"
#include "toolkit/wxConfigEx.h"
#include "toolkit/wxInchMarginsDialog.h"

namespace wxPageSetupDialogEx_test {

// Sets the measurement system's locale for one test and a settings file holding `stored`.
class PageSetup : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = std::setlocale(LC_MEASUREMENT, nullptr); }
  void TearDown() override {
    std::setlocale(LC_MEASUREMENT, saved_.c_str());
    delete wxConfigEx::Set(nullptr);
    for (const char* name : {"page_setup.conf", "page_setup_global.conf"})
      std::filesystem::remove(TempPath(name));
  }
  bool UseLocale(const char* name) { return std::setlocale(LC_MEASUREMENT, name) != nullptr; }
  // The program's store over a user's file holding `text`, with a machine-wide file behind it
  // holding `machine`.
  wxConfigBase* Settings(const wxString& text, const wxString& machine = L"") {
    const wxString user = TempPath("page_setup.conf").string();
    const wxString global = TempPath("page_setup_global.conf").string();
    wxFile(user, wxFile::write).Write(text);
    wxFile(global, wxFile::write).Write(machine);
    auto* settings = new wxConfigEx(L"quirelle", wxEmptyString, user, global,
                                    wxConfigEx::kProgramStyle & ~wxCONFIG_USE_SUBDIR);
    delete wxConfigEx::Set(settings);
    return settings;
  }
  std::string saved_;
};

TEST_F(PageSetup, TheStoredChoiceOrElseTheLocale) {
  ASSERT_TRUE(UseLocale("en_US.UTF-8"));
  ASSERT_TRUE(UseLocale("de_DE.UTF-8"));
  struct Case {
    const char* locale;
    const wchar_t* stored;
    bool imperial;
  };
  const Case kCases[] = {
      {"en_US.UTF-8", L"Imperial=0\n", false},
      {"en_US.UTF-8", L"", true},
      {"de_DE.UTF-8", L"", false},
      {"de_DE.UTF-8", L"Imperial=1\n", false},
      {"en_US.UTF-8", L"Imperial=1\n", true},
      {"en_US.UTF-8", L"Imperial=zero\n", true},
  };
  // The store itself answers from the machine-wide file for what the user's lacks.
  long merged = -1;
  EXPECT_TRUE(Settings(L"", L"Imperial=0\n")->Read(L"/Imperial", &merged));
  EXPECT_EQ(merged, 0);
  for (const auto& c : kCases) {
    ASSERT_TRUE(UseLocale(c.locale));
    // The machine-wide file's choice never counts.
    Settings(c.stored, L"Imperial=0\n");
    EXPECT_EQ(IsImperial(), c.imperial) << c.locale << " " << c.stored;
    // A new document's paper follows.
    EXPECT_EQ(wxPageSetupDialogDataEx().GetPaperId(), c.imperial ? wxPAPER_LETTER : wxPAPER_A4);
  }
}

TEST_F(PageSetup, PaperKindsAndThePrintableRectangle) {
  wxPageSetupDialogDataEx data(false);
  EXPECT_EQ(data.GetPaperSize(), wxSize(210, 297));
  data.SetMarginTopLeft(wxPoint(10, 20));
  data.SetMarginBottomRight(wxPoint(30, 40));
  EXPECT_EQ(data.GetPrintableRect(), wxRect(10, 20, 210 - 30 - 10, 297 - 40 - 20));
  data.GetPrintData().SetOrientation(wxLANDSCAPE);
  EXPECT_EQ(data.GetOrientedPaperSize(), wxSize(297, 210));
  EXPECT_EQ(data.GetPrintableRect(), wxRect(10, 20, 297 - 30 - 10, 210 - 40 - 20));
  const std::pair<wxPaperSize, wxPaperSize> kKinds[] = {
      {wxPAPER_A4SMALL, wxPAPER_A4},
      {wxPAPER_A5_TRANSVERSE, wxPAPER_A5},
      {wxPAPER_A3_TRANSVERSE, wxPAPER_A3},
      {wxPAPER_LETTER, wxPAPER_LETTER},
  };
  for (const auto& [chosen, stored] : kKinds) {
    data.SetPaperId(chosen);
    data.NormaliseFromMillimetres();
    EXPECT_EQ(data.GetPaperId(), stored) << chosen;
  }
  EXPECT_DOUBLE_EQ(data.GetMarginInches(wxPageSetupDialogDataEx::kLeft), 10 / 25.4);
  EXPECT_DOUBLE_EQ(data.GetMarginInches(wxPageSetupDialogDataEx::kBottom), 40 / 25.4);
}

// Enters the margins in the inch dialog and confirms it.
class EnterMargins : public wxExpectModalBase<wxInchMarginsDialog, EnterMargins> {
 public:
  explicit EnterMargins(std::array<int, 4> values, int answer = wxID_OK)
      : values_(values), answer_(answer) {}

 protected:
  int OnInvoked(wxInchMarginsDialog* dialog) const override {
    dialog->SetThousandths(values_.data());
    return answer_;
  }

 private:
  std::array<int, 4> values_;
  int answer_;
};

TEST_F(PageSetup, InchesAreKeptExactlyAndMillimetresTruncated) {
  ASSERT_TRUE(UseLocale("en_US.UTF-8"));
  Settings(L"");
  wxPageSetupDialogDataEx start(true);
  wxPageSetupDialogEx dialog(nullptr, &start);
  int result = 0;
  wxTEST_DIALOG(result = dialog.ShowModal(), EnterMargins({1000, 4350, 250, 1}));
  EXPECT_EQ(result, wxID_OK);
  const wxPageSetupDialogDataEx& data = dialog.GetPageSetupDialogData();
  EXPECT_EQ(data.GetMarginTopLeft(), wxPoint(25, 110));  // 25.4 and 110.49 truncated
  EXPECT_EQ(data.GetMarginBottomRight(), wxPoint(6, 0));
  EXPECT_EQ(data.GetMarginInches(wxPageSetupDialogDataEx::kLeft), 1.0);
  EXPECT_EQ(data.GetMarginInches(wxPageSetupDialogDataEx::kTop), 4.35);
  EXPECT_EQ(data.GetMarginInches(wxPageSetupDialogDataEx::kBottom), 0.001);
  // The paper is not touched by the inch dialog.
  EXPECT_EQ(data.GetPaperSize(), start.GetPaperSize());
  // Shown again, the dialog offers the same thousandths.
  int back[4];
  data.GetMarginsInThousandths(back);
  EXPECT_EQ(back[1], 4350);
  EXPECT_EQ(back[3], 1);
  // Cancel changes nothing.
  wxPageSetupDialogEx again(nullptr, &data);
  wxTEST_DIALOG(result = again.ShowModal(), EnterMargins({1, 2, 3, 4}, wxID_CANCEL));
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(again.GetPageSetupDialogData().GetMarginInches(wxPageSetupDialogDataEx::kTop), 4.35);
}

}  // namespace wxPageSetupDialogEx_test
