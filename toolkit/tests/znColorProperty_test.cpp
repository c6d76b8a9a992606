// The colour row's chooser: opened only by its editor button, offering the custom colour list
// and writing the chooser's custom colours back.
#include "toolkit/znColorProperty.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

#include "toolkit/ColorDB.h"
#include "toolkit/tests/support/ScopedTestStore.h"

namespace {

// Checks the colour and the custom colours offered, and answers OK.
class PickColour : public wxExpectModalBase<wxColourDialog, PickColour> {
 public:
  explicit PickColour(int* shown) : shown_(shown) {}

 protected:
  int OnInvoked(wxColourDialog* dialog) const override {
    ++*shown_;
    wxColourData& data = dialog->GetColourData();
    EXPECT_TRUE(data.GetChooseFull());
    EXPECT_EQ(data.GetColour(), wxColour(1, 2, 3));
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(data.GetCustomColour(i), ColorDB::Get()->GetColour(static_cast<std::size_t>(i)));
    }
    return wxID_OK;
  }

 private:
  int* shown_;
};

TEST(znColorPropertyTest, TheEditorButtonOpensTheChooserAndKeepsItsChoices) {
  ScopedTestStore store;
  wxFrame frame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(300, 300));
  auto* grid = new wxPropertyGrid(&frame, wxID_ANY, wxDefaultPosition, wxSize(300, 300));
  auto* row = new znColorProperty("Colour", "Colour", wxColour(1, 2, 3));
  grid->Append(row);
  frame.Show();
  wxTheApp->Yield();
  int shown = 0;

  // Other events, or the chooser asked for outside an editor event, open nothing.
  wxCommandEvent other(wxEVT_TEXT, wxID_ANY);
  wxTEST_DIALOG(EXPECT_FALSE(row->OnEvent(grid, nullptr, other)), PickColour(&shown).Optional());
  wxTEST_DIALOG(EXPECT_FALSE(row->ChooseColour(grid)), PickColour(&shown).Optional());
  EXPECT_EQ(shown, 0);

  ASSERT_TRUE(grid->SelectProperty(row, true));
  wxWindow* button = grid->GetEditorControlSecondary();
  ASSERT_NE(button, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  wxTEST_DIALOG(button->GetEventHandler()->ProcessEvent(click), PickColour(&shown));
  EXPECT_EQ(shown, 1);
  wxColour value;
  value << row->GetValue();
  // The GTK chooser answers with its own widget's state, which an unshown dialog keeps at the
  // colour it was given: the row holds that colour and the list keeps the colours it offered.
  EXPECT_EQ(value, wxColour(1, 2, 3));
  EXPECT_EQ(ColorDB::Get()->GetCount(), 16u);
  ColorDB::Release();
}

}  // namespace
