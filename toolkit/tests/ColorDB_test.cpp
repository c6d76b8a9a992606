// The custom colour list: loading with defaults, saving at release, and its editor dialog.
#include "toolkit/ColorDB.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/wxColorChoiceDialog.h"

namespace {

const char* const kColorDBDefaults[16] = {
    "BLACK",   "BLUE",   "BROWN", "DARK GREY", "DARK GREEN", "GREY", "GREEN",      "LIGHT BLUE",
    "MAGENTA", "ORANGE", "RED",   "YELLOW",    "PURPLE",     "NAVY", "LIGHT GREY", "WHITE"};

std::vector<wxColour> ColorDBEntries() {
  std::vector<wxColour> colours;
  ColorDB* list = ColorDB::Get();
  for (std::size_t i = 0; i < list->GetCount(); ++i) colours.push_back(list->GetColour(i));
  return colours;
}

class ColorDBTest : public ::testing::Test {
 protected:
  void TearDown() override { ColorDB::Release(); }
  void Store(long count, std::initializer_list<std::pair<int, long>> entries) {
    store->Write("/Settings/ColorDB/count", count);
    for (const auto& [index, rgb] : entries) {
      store->Write(wxString::Format("/Settings/ColorDB/color%d", index), rgb);
    }
  }
  ScopedTestStore store;
};

TEST_F(ColorDBTest, AnEmptyStoreGivesTheSixteenDefaultsInOrder) {
  const auto colours = ColorDBEntries();
  ASSERT_EQ(colours.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(colours[i], wxTheColourDatabase->Find(kColorDBDefaults[i])) << kColorDBDefaults[i];
  }
  EXPECT_EQ(ColorDB::Get()->GetColourText(0), "Black");
  EXPECT_FALSE(ColorDB::Get()->GetColour(16).IsOk());
  EXPECT_FALSE(ColorDB::Get()->SetColour(16, *wxRED));
}

TEST_F(ColorDBTest, MissingEntriesMoveLaterOnesUpAndDefaultsFillTheRest) {
  Store(3, {{0, 0x010203}, {2, 0x0a0b0c}});
  const auto colours = ColorDBEntries();
  ASSERT_EQ(colours.size(), 16u);
  EXPECT_EQ(colours[0], wxColour(1, 2, 3));
  EXPECT_EQ(colours[1], wxColour(10, 11, 12));
  for (std::size_t i = 2; i < 16; ++i) {
    EXPECT_EQ(colours[i], wxTheColourDatabase->Find(kColorDBDefaults[i])) << kColorDBDefaults[i];
  }
}

TEST_F(ColorDBTest, OnlySixteenStoredColoursAreLoaded) {
  std::initializer_list<std::pair<int, long>> none = {};
  Store(20, none);
  for (int i = 0; i < 20; ++i) store->Write(wxString::Format("/Settings/ColorDB/color%d", i), i);
  const auto colours = ColorDBEntries();
  ASSERT_EQ(colours.size(), 16u);
  EXPECT_EQ(colours[15], wxColour(0, 0, 15));
}

// Changes row "2" of the dialog and presses OK or Cancel.
class EditColourList : public wxExpectModalBase<wxColorChoiceDialog, EditColourList> {
 public:
  explicit EditColourList(int answer) : answer_(answer) {}

 protected:
  int OnInvoked(wxColorChoiceDialog* dialog) const override {
    wxVariant colour;
    colour << wxColour(7, 8, 9);
    dialog->GetGrid()->GetPropertyByName("2")->SetValue(colour);
    if (answer_ == wxID_OK) {
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      dialog->GetEventHandler()->ProcessEvent(ok);
    }
    return answer_;
  }

 private:
  int answer_;
};

TEST_F(ColorDBTest, TheDialogEditsTheListWhichReachesTheStoreAtRelease) {
  {
    wxColorChoiceDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Edit Color List");
    EXPECT_EQ(dialog.GetGrid()->GetPropertyByName("16")->GetLabel(), "16");
    wxTEST_DIALOG(dialog.ShowModal(), EditColourList(wxID_CANCEL));
  }
  EXPECT_EQ(ColorDB::Get()->GetColour(1), wxTheColourDatabase->Find("BLUE"));
  {
    wxColorChoiceDialog dialog(nullptr);
    wxTEST_DIALOG(dialog.ShowModal(), EditColourList(wxID_OK));
  }
  EXPECT_EQ(ColorDB::Get()->GetColour(1), wxColour(7, 8, 9));
  ColorDB::Release();
  EXPECT_EQ(store->ReadLong("/Settings/ColorDB/count", 0), 16);
  EXPECT_EQ(store->ReadLong("/Settings/ColorDB/color1", 0), 0x070809);
  EXPECT_EQ(store->ReadLong("/Settings/ColorDB/color15", 0), 0xffffff);
  EXPECT_EQ(ColorDB::Get()->GetColour(1), wxColour(7, 8, 9));
}

TEST(FillSwatchTest, PaintsTheWholeBitmap) {
  wxBitmap bitmap(12, 8, 24);
  FillSwatch(bitmap, wxColour(200, 10, 30));
  const wxImage image = bitmap.ConvertToImage();
  for (const wxPoint p : {wxPoint(0, 0), wxPoint(11, 7), wxPoint(5, 3)}) {
    EXPECT_EQ(image.GetRed(p.x, p.y), 200);
    EXPECT_EQ(image.GetGreen(p.x, p.y), 10);
    EXPECT_EQ(image.GetBlue(p.x, p.y), 30);
  }
}

}  // namespace
