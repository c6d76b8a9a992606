// The display-property rows: the range validator, the choice tables and their samples, the
// label tables' life and the font row that carries its colour.
#include "dialogs/znPropertyEditors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "dialogs/znDisplayPropertiesGrid.h"

namespace {

// Checks the refusal's text and title and answers OK.
class ExpectOutOfRange : public wxExpectModalBase<wxMessageDialog, ExpectOutOfRange> {
 protected:
  // The returned id stands in for the result of ShowModal, so the message box is never put on
  // screen and the test does not wait for a click.
  int OnInvoked(wxMessageDialog* dialog) const override {
    EXPECT_EQ(dialog->GetMessage(), "Value out of range");
    EXPECT_EQ(dialog->GetTitle(), "Validation conflict");
    return wxID_OK;
  }
};

// The three choice tables are static and shared by the rows of their class, so each test builds
// them in SetUp and clears them in TearDown. The grid is a child of the frame and needs no
// deletion of its own.
class PropertyEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 400));
    grid = new znDisplayPropertiesGrid(frame);
    znFillStyleProperty::BuildChoices();
    znLineStyleProperty::BuildChoices();
    znLineThicknessProperty::BuildChoices();
  }
  void TearDown() override {
    frame->Destroy();
    // Destroy merely queues a top-level window for deletion. Processing the pending events deletes
    // it, together with the grid and its rows, before the tables those rows took their choices
    // from are cleared.
    wxTheApp->ProcessPendingEvents();
    znFillStyleProperty::ClearChoices();
    znLineStyleProperty::ClearChoices();
    znLineThicknessProperty::ClearChoices();
  }
  wxFrame* frame = nullptr;
  wxPropertyGrid* grid = nullptr;
};

TEST_F(PropertyEditorsTest, TheValidatorKeepsToItsBoundsInEitherOrderAndCutsDecimals) {
  struct Case {
    int a, b;
    const char* typed;
    bool accepted;
    const char* shown;
  };
  const Case cases[] = {
      {100, 2, "2", true, "2"},           {100, 2, "100", true, "100"},
      {2, 100, "1", false, "1"},          {100, 2, "101", false, "101"},
      {0, 100, "12.9", true, "12"},       {0, 100, "-0.5", true, "0"},
      {-359, 359, "-359", true, "-359"},  {-359, 359, "359", true, "359"},
      {-359, 359, "-360", false, "-360"}, {-359, 359, "360", false, "360"},
  };
  auto* text = new wxTextCtrl(frame, wxID_ANY);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.a) + ", " + std::to_string(c.b));
    wxIntPropertyValidator validator(c.a, c.b);
    EXPECT_EQ(validator.Minimum(), std::min(c.a, c.b));
    EXPECT_EQ(validator.Maximum(), std::max(c.a, c.b));
    // wxWidgets keeps a clone of the validator it is handed, so the check runs on a clone: one
    // that lost its limits would fail here. Clone returns a new object, which the unique_ptr owns.
    std::unique_ptr<wxIntPropertyValidator> copy(
        static_cast<wxIntPropertyValidator*>(validator.Clone()));
    EXPECT_EQ(copy->Minimum(), validator.Minimum());
    EXPECT_EQ(copy->Maximum(), validator.Maximum());
    text->ChangeValue(c.typed);
    // The validator reads its text from the window it is attached to. Attaching it by hand leaves
    // ownership with the unique_ptr, whereas the control's own SetValidator would make another
    // copy.
    copy->SetWindow(text);
    bool accepted = false;
    // wxTEST_DIALOG fails when the expected box does not appear, so it wraps just the refused
    // cases.
    if (c.accepted)
      accepted = copy->Validate(frame);
    else
      wxTEST_DIALOG(accepted = copy->Validate(frame), ExpectOutOfRange());
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(text->GetValue(), c.shown);
  }
}

TEST_F(PropertyEditorsTest, TheRefusedValueLeavesTheGridRowAsItWas) {
  auto* row = grid->Append(new wxIntProperty("Angle", "angle", 30));
  row->SetValidator(wxIntPropertyValidator(-359, 359));
  frame->Show();
  grid->SelectProperty(row, true);
  // Lets the events raised by showing the frame and opening the editor run before the editor
  // control is fetched.
  wxTheApp->Yield();
  auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
  ASSERT_NE(editor, nullptr);
  // SetValue sends a text event, from which the grid learns that the editor was changed.
  // ChangeValue sends none, and the commit below would then have nothing to validate.
  editor->SetValue("-360");
  bool committed = true;
  wxTEST_DIALOG(committed = grid->CommitChangesFromEditor(), ExpectOutOfRange());
  EXPECT_FALSE(committed);
  EXPECT_EQ(row->GetValue().GetLong(), 30);
  // The editor would refuse its text again when the frame closes.
  editor->SetValue("30");
  grid->ClearSelection();
}

// Each choice row: its entries' labels and stored integers, and its sample's size.
TEST_F(PropertyEditorsTest, EachChoiceRowOffersItsTableAndSampleSize) {
  struct Case {
    // A factory instead of a finished row: each row is made inside the loop and handed to the
    // grid, which owns it from then on.
    std::function<znSampleChoiceProperty*()> make;
    std::vector<std::string> labels;
    std::vector<int> values;
    wxSize sample;
  };
  const Case cases[] = {
      {[] { return new znFillStyleProperty("Fill", "fill", 106); },
       {"Solid", "None", "Backward diagonal hatch", "Cross-diagonal hatch",
        "Forward diagonal hatch", "Cross hatch", "Horizontal hatch", "Vertical hatch"},
       {100, 106, 111, 112, 113, 114, 115, 116},
       wxSize(48, 16)},
      {[] { return new znLineThicknessProperty("Width", "width", 2); },
       {"1", "2", "3", "4", "5"},
       {1, 2, 3, 4, 5},
       wxSize(48, 16)},
      {[] { return new znLineStyleProperty("Style", "style", 101); },
       {"Solid", "Dot", "Long dash", "Short dash", "Dot dash"},
       {100, 101, 102, 103, 104},
       wxSize(48, 16)},
      {[] { return new znPointSizeProperty("Size", "size", 3); },
       {"1", "2", "3", "4", "5", "6"},
       {1, 2, 3, 4, 5, 6},
       wxSize(17, 17)},
  };
  for (const Case& c : cases) {
    znSampleChoiceProperty* row = c.make();
    grid->Append(row);
    SCOPED_TRACE(row->GetName().ToStdString());
    const wxPGChoices& choices = row->GetChoices();
    // Stops the test on a wrong count, since the loop below indexes labels and values by the row's
    // own count.
    ASSERT_EQ(choices.GetCount(), c.labels.size());
    for (unsigned i = 0; i < choices.GetCount(); ++i) {
      EXPECT_EQ(choices.GetLabel(i), c.labels[i]);
      // The stored integer is not the position in the list: in the fill table, position 1 stores
      // 106 and position 2 stores 111.
      EXPECT_EQ(choices.GetValue(i), c.values[i]);
    }
    EXPECT_EQ(row->GetSampleSize(), c.sample);
    EXPECT_EQ(row->OnMeasureImage(0), c.sample);
    // The closed row shows its label without a sample.
    EXPECT_EQ(row->OnMeasureImage(-1), wxSize(0, c.sample.y));
  }
  // Choosing "None" stores the transparent brush style.
  auto* fill = grid->GetPropertyByName("fill");
  // The row was created with 106, so it is moved to 100 first. That makes the next step a real
  // change, and shows that values are matched by stored integer and not by index.
  grid->ChangePropertyValue(fill, 100L);
  EXPECT_EQ(fill->GetValueAsString(), "Solid");
  grid->ChangePropertyValue(fill, 106L);
  EXPECT_EQ(fill->GetValue().GetLong(), 106);
  EXPECT_EQ(fill->GetValueAsString(), "None");
}

TEST_F(PropertyEditorsTest, TheStyleTablesLiveFromBuildToClear) {
  // SetUp has already built the tables, so they are emptied to start from a known state.
  znFillStyleProperty::ClearChoices();
  znLineStyleProperty::ClearChoices();
  znLineThicknessProperty::ClearChoices();
  // Makes new rows on every call, because a row takes its choices when it is constructed. They are
  // never appended to a grid and go away when the lambda returns.
  const auto counts = [] {
    znFillStyleProperty fill("Fill", "fill", 100);
    znLineStyleProperty style("Style", "style", 100);
    znLineThicknessProperty width("Width", "width", 1);
    return std::vector<unsigned>{fill.GetChoices().GetCount(), style.GetChoices().GetCount(),
                                 width.GetChoices().GetCount()};
  };
  EXPECT_EQ(counts(), (std::vector<unsigned>{0, 0, 0}));
  znFillStyleProperty::BuildChoices();
  znLineStyleProperty::BuildChoices();
  znLineThicknessProperty::BuildChoices();
  // A second build keeps the table as it is.
  znFillStyleProperty::BuildChoices();
  // The fill table was built twice and still has 8 entries, not 16.
  EXPECT_EQ(counts(), (std::vector<unsigned>{8, 5, 5}));
  znFillStyleProperty::ClearChoices();
  znLineStyleProperty::ClearChoices();
  znLineThicknessProperty::ClearChoices();
  // TearDown clears the tables once more after this, so ClearChoices has to accept a table that is
  // already empty.
  EXPECT_EQ(counts(), (std::vector<unsigned>{0, 0, 0}));
}

// Samples painted into a bitmap: the widest line lies two pixels below the middle, and the
// closed row paints nothing.
TEST_F(PropertyEditorsTest, SamplesAreDrawnWhereTheirEntriesSayAndTheClosedRowHasNone) {
  auto* width = new znLineThicknessProperty("Width", "width", 5);
  grid->Append(width);
  const wxRect rect(0, 0, 48, 16);
  wxBitmap bitmap(rect.width, rect.height, 24);
  wxPGPaintData paint;
  paint.m_parent = grid;
  paint.m_drawnWidth = rect.width;
  paint.m_drawnHeight = rect.height;
  {
    // The inner block ends the DC's life, which releases the bitmap. Its pixels can then be read,
    // and the second DC below can select it.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // This is the index of the entry, counted from zero, so 4 selects the thickness 5.
    paint.m_choiceItem = 4;
    width->OnCustomPaint(dc, rect, paint);
  }
  const wxImage image = bitmap.ConvertToImage();
  // For this rectangle it is (0 + 16 - 1) / 2 = 7, so the sample line is centred on row 9. Five
  // pixels thick, it covers rows 7 to 11; rows 9 and 11 are tested as black, rows 6 and 12 as not
  // black.
  const int middle = (2 * rect.y + rect.height - 1) / 2;
  EXPECT_EQ(znLineThicknessProperty::SampleLineY(rect, 5), middle + 2);
  // Column 24 is the middle of the 48 pixel sample, away from the line's ends. The limit of 64
  // allows for a black that is not exact.
  const auto black = [&](int y) { return image.GetRed(24, y) < 64 && image.GetGreen(24, y) < 64; };
  EXPECT_TRUE(black(middle + 2));
  EXPECT_TRUE(black(middle + 4));
  EXPECT_FALSE(black(middle - 1));
  EXPECT_FALSE(black(middle + 5));

  paint.m_choiceItem = -1;
  wxMemoryDC closed(bitmap);
  width->OnCustomPaint(closed, rect, paint);
  // The drawn width is both input and output: it went in as the sample's width, and zero tells the
  // grid that no image was painted.
  EXPECT_EQ(paint.m_drawnWidth, 0);
}

TEST_F(PropertyEditorsTest, TheFontRowKeepsItsColourThroughFontEditsAndTheOtherWayRound) {
  wxFontData data;
  wxFont font(wxFontInfo(11));
  data.SetChosenFont(font);
  data.SetColour(wxColour(10, 120, 30));
  auto* row = new znFontDataProperty("Font", "font", data);
  grid->Append(row);
  // Items 0 to 5 belong to the font and item 6 is the added colour. The later steps address the
  // rows by these positions.
  ASSERT_EQ(row->GetChildCount(), 7u);
  EXPECT_EQ(row->Item(6)->GetLabel(), "Colour");
  EXPECT_EQ(row->Item(5)->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool(), true);

  // Unpacks the row's value anew on each call, so every check sees the state after the latest
  // edit.
  const auto held = [&] {
    wxFontData out;
    EXPECT_TRUE(wxFontDataVariantData::From(row->GetValue(), out));
    return out;
  };
  grid->ChangePropertyValue(row->Item(0), 19L);
  EXPECT_EQ(held().GetChosenFont().GetPointSize(), 19);
  EXPECT_EQ(held().GetColour(), wxColour(10, 120, 30));
  // The closed row describes its font.
  EXPECT_TRUE(row->GetValueAsString().Contains("19")) << row->GetValueAsString();

  wxPGProperty* weight = nullptr;
  // Searches the six font rows by the end of the name, so neither the row's position nor a
  // parent's name in front of it matters.
  for (unsigned i = 0; i < 6; ++i)
    if (row->Item(i)->GetName().EndsWith("Weight")) weight = row->Item(i);
  ASSERT_NE(weight, nullptr);
  grid->ChangePropertyValue(weight, long(wxFONTWEIGHT_BOLD));
  EXPECT_EQ(held().GetChosenFont().GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(held().GetColour(), wxColour(10, 120, 30));

  // wxVariant has no constructor for a colour, so the value is put in with the stream operator and
  // taken out the same way below.
  wxVariant red;
  red << wxColour(200, 30, 30);
  grid->ChangePropertyValue(row->Item(6), red);
  EXPECT_EQ(held().GetColour(), wxColour(200, 30, 30));
  // The size of 19 set earlier must survive the colour edit, as the colour survived the two font
  // edits.
  EXPECT_EQ(held().GetChosenFont().GetPointSize(), 19);
  wxColour child;
  child << row->Item(6)->GetValue();
  EXPECT_EQ(child, wxColour(200, 30, 30));

  // Font data without a colour shows black.
  wxFontData plain;
  plain.SetChosenFont(font);
  // A default-constructed wxColour is not a valid colour, which is the case the row has to replace
  // with black.
  plain.SetColour(wxColour());
  auto* black = new znFontDataProperty("Plain", "plain", plain);
  grid->Append(black);
  wxFontData shown;
  ASSERT_TRUE(wxFontDataVariantData::From(black->GetValue(), shown));
  EXPECT_EQ(shown.GetColour(), *wxBLACK);
}

TEST_F(PropertyEditorsTest, TheCheckBoxRowUsesACheckBox) {
  auto* row = new znBoolProperty("Visible", "visible", true);
  grid->Append(row);
  // This attribute makes a boolean row edit with a tick box instead of a True/False list.
  EXPECT_TRUE(row->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool());
  EXPECT_TRUE(row->GetValue().GetBool());
}

}  // namespace
