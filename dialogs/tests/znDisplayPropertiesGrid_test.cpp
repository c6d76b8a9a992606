// The display-properties grid and dialog: row names, the rows of each category, the output
// options, and that only the rows the user changed are written back.
#include "dialogs/znDisplayPropertiesGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include "dialogs/znDisplayPropertiesDialog.h"
#include "dialogs/znPropertyEditors.h"
#include "view/tests/support/ProgramDisplayDefaults.h"

namespace {

// Answers the dialog with OK once it would be shown.
class AnswerOk : public wxExpectModalBase<znDisplayPropertiesDialog, AnswerOk> {
 protected:
  // The modal hook hands this value to the caller of ShowModal, so the test gets wxID_OK without
  // waiting for a user.
  int OnInvoked(znDisplayPropertiesDialog*) const override { return wxID_OK; }
};

class DisplayPropertiesGridTest : public ::testing::Test {
 protected:
  // The choice lists of the three property classes are static, not part of a grid. They are built
  // here, before a test adds the first row that may need them.
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 600));
    grid = new znDisplayPropertiesGrid(frame);
    znFillStyleProperty::BuildChoices();
    znLineStyleProperty::BuildChoices();
    znLineThicknessProperty::BuildChoices();
  }
  void TearDown() override {
    // Destroy only schedules a top-level window for deletion, and handling the pending events
    // carries it out. The grid and its rows are therefore gone before the choice lists are
    // cleared.
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    znFillStyleProperty::ClearChoices();
    znLineStyleProperty::ClearChoices();
    znLineThicknessProperty::ClearChoices();
  }
  // The labels of the rows below the category row, in order.
  std::vector<std::string> Labels(const wxString& categoryName) const {
    std::vector<std::string> labels;
    wxPGProperty* category = grid->GetPropertyByName(categoryName);
    // A missing category gives an empty list, so a case that expects no rows can be compared in
    // the same way as the others.
    if (!category) return labels;
    for (unsigned i = 0; i < category->GetChildCount(); ++i)
      labels.push_back(category->Item(i)->GetLabel().ToStdString());
    return labels;
  }
  // Gives null when the row was not built, which some tests check for on purpose.
  wxPGProperty* Row(int category, int position) const {
    return grid->GetPropertyByName(znDisplayPropertiesGrid::RowName(category, position));
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so it spans any
  // change a test makes to the static display defaults.
  const ProgramDisplayDefaults defaults;
  wxFrame* frame = nullptr;
  znDisplayPropertiesGrid* grid = nullptr;
};

TEST_F(DisplayPropertiesGridTest, RowsAreNamedByCategoryAndBitLowDigitsFirst) {
  // The part before the dot is the category in two decimal digits. The part after it is the row's
  // bit as twelve hexadecimal digits, lowest first: position 5 is 0x20, written 02 and ten zeros,
  // and position 12 is 0x1000, written 0001 and eight zeros.
  EXPECT_EQ(znDisplayPropertiesGrid::RowName(0, 0), "00.100000000000");
  EXPECT_EQ(znDisplayPropertiesGrid::RowName(0, 5), "00.020000000000");
  EXPECT_EQ(znDisplayPropertiesGrid::RowName(31, 12), "31.000100000000");
  EXPECT_EQ(znDisplayPropertiesGrid::CategoryRowName(0), "00");
  EXPECT_EQ(znDisplayPropertiesGrid::CategoryRowName(16), "16");
}

TEST_F(DisplayPropertiesGridTest, CategoryNames) {
  // The table covers gaps between known categories and numbers outside the range, such as -1,
  // which must give a name too. Category 17 is "Unknown" here although the output option rows use
  // 17 as their category row.
  const std::pair<int, const char*> names[] = {
      {0, "Point"},       {4, "Calculation (Output)"},
      {16, "Math"},       {17, "Unknown"},
      {19, "Unknown"},    {24, "Unknown"},
      {26, "Conic"},      {27, "Conic"},
      {28, "Conic"},      {33, "Mechanics Input"},
      {35, "Background"}, {36, "Unknown"},
      {-1, "Unknown"},
  };
  for (const auto& [category, name] : names)
    EXPECT_EQ(znDisplayPropertiesGrid::GetCategoryName(category), name) << category;
}

// Which rows each mask and category gives, in the fixed build order.
TEST_F(DisplayPropertiesGridTest, EachCategoryShowsItsRowsInTheFixedOrder) {
  struct Case {
    int category;
    znDisplayPropertyMask mask;
    std::vector<std::string> labels;
  };
  // The mask is a set, so the order in which a case lists its bits has no effect: the first case
  // names the line colour first and still gets the point colour row first. One bit can be labelled
  // differently by category, as the arrow placement is in 11 and 1. The transparency label also
  // depends on the rest of the mask: "Fill Transparency" beside a fill style, plain "Transparency"
  // beside a fill colour.
  const Case cases[] = {
      {1, {DP_LINE_COLOUR, DP_POINT_COLOUR}, {"Point Color", "Line Color"}},
      {11, {DP_ARROW_PLACEMENT}, {"Axis Arrow"}},
      {1, {DP_ARROW_PLACEMENT}, {"Segment Arrow Heads"}},
      {33, {DP_POINT_SIZE}, {"Symbol Size"}},
      {5, {DP_HIDE_SYMBOL}, {"Hide Expression"}},
      {6, {DP_HIDE_SYMBOL}, {"Hide Symbol"}},
      {2, {DP_TRANSPARENCY, DP_FILL_STYLE}, {"Fill Style", "Fill Transparency (0% to 100%)"}},
      {2, {DP_TRANSPARENCY, DP_FILL_COLOUR}, {"Fill Color", "Transparency (0% to 100%)"}},
      {6, {DP_TEXT_COLOUR}, {"Font"}},
      {25, {DP_ANGLE_DEGREES}, {"Angle In Degrees (-359 to 359)"}},
      {16,
       DP_MATH_GROUP,
       {"Angle Mode", "Intermediate Variable Complexity (2 to 100)", "Precision Type",
        "Decimal Digits (0 to 8)"}},
      {0,
       znDisplayProperties::GetApplicableProperties(0),
       {"Point Color", "Point Size", "Point Trace", "Visibility Condition"}},
      {4,
       znDisplayProperties::GetApplicableProperties(4),
       {"Line Color", "Line Style", "Line Thickness", "Font", "Line Equation Style"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Several cases use the same category, and rows left from an earlier one would turn up in the
    // labels of the next.
    grid->Clear();
    EXPECT_TRUE(grid->AddCategoryRows(znDisplayProperties(), c.category, c.mask));
    EXPECT_EQ(Labels(znDisplayPropertiesGrid::CategoryRowName(c.category)), c.labels);
  }
  // A mask of none of the rows leaves no category row.
  grid->Clear();
  // The false result tells the caller that nothing was added, and no empty heading may stay behind
  // in the grid.
  EXPECT_FALSE(grid->AddCategoryRows(znDisplayProperties(), 17, znDisplayPropertyMask()));
  EXPECT_EQ(grid->GetPropertyByName("17"), nullptr);
}

TEST_F(DisplayPropertiesGridTest, ChoiceRowsOfferTheirEntries) {
  znDisplayProperties record;
  // The row is expected to show 999 as "Auto" rather than as a number.
  record.SetAxisSubdivisions(999);
  grid->AddCategoryRows(record, 11, {DP_ARROW_PLACEMENT, DP_AXIS_SUBDIVISIONS});
  grid->AddCategoryRows(record, 16, {DP_DECIMAL_DIGITS});
  grid->AddCategoryRows(record, 1, {DP_ARROW_PLACEMENT, DP_TIC_COUNT});
  // Digits 0 to 8 make nine entries whose value equals their index. The singular label ends in a
  // space, and the comparison is exact.
  const wxPGChoices& digits = Row(16, DP_DECIMAL_DIGITS)->GetChoices();
  ASSERT_EQ(digits.GetCount(), 9u);
  EXPECT_EQ(digits.GetLabel(0), "0 Digits");
  EXPECT_EQ(digits.GetLabel(1), "1 Digit ");
  EXPECT_EQ(digits.GetLabel(8), "8 Digits");
  EXPECT_EQ(digits.GetValue(8), 8);
  EXPECT_EQ(Row(11, DP_ARROW_PLACEMENT)->GetChoices().GetCount(), 3u);
  EXPECT_EQ(Row(1, DP_ARROW_PLACEMENT)->GetChoices().GetCount(), 5u);
  EXPECT_EQ(Row(11, DP_AXIS_SUBDIVISIONS)->GetValueAsString(), "Auto");
  const wxPGChoices& tics = Row(1, DP_TIC_COUNT)->GetChoices();
  ASSERT_EQ(tics.GetCount(), 5u);
  EXPECT_EQ(tics.GetLabel(0), "1");
  grid->Clear();
  // Set before the row is built again, since the test reads the choices the row is built with. The
  // entries then run from 0 to 5 instead of 1 to 5, six instead of five.
  grid->ticCountFromZero = true;
  grid->AddCategoryRows(record, 1, {DP_TIC_COUNT});
  ASSERT_EQ(Row(1, DP_TIC_COUNT)->GetChoices().GetCount(), 6u);
  EXPECT_EQ(Row(1, DP_TIC_COUNT)->GetChoices().GetLabel(0), "0");
}

TEST_F(DisplayPropertiesGridTest, TheNumberFormatRowsShowTheMathDefaults) {
  // The second argument is the category. Category 4 gets its own default of 2, yet its row must
  // show 6, the default of category 16.
  znDisplayProperties::SetDefaultDecimalDigits(6, 16);
  znDisplayProperties::SetDefaultDecimalDigits(2, 4);
  grid->AddCategoryRows(znDisplayProperties(), 4, {DP_DECIMAL_DIGITS});
  EXPECT_EQ(Row(4, DP_DECIMAL_DIGITS)->GetValue().GetLong(), 6);
}

TEST_F(DisplayPropertiesGridTest, WithoutTheConditionFlagNoConditionRowIsBuilt) {
  grid->showVisibilityCondition = false;
  // The mask still holds the condition bit, which gives a condition row for category 0 when the
  // flag is left alone. The point size row shows that the flag drops that one row and not the
  // whole category.
  grid->AddCategoryRows(znDisplayProperties(), 0, znDisplayProperties::GetApplicableProperties(0));
  EXPECT_EQ(Row(0, DP_VISIBILITY_CONDITION), nullptr);
  EXPECT_NE(Row(0, DP_POINT_SIZE), nullptr);
}

// The dialog's read-back: nothing untouched becomes set, an edit sets exactly its bit.
TEST_F(DisplayPropertiesGridTest, TheDialogWritesBackOnlyTheChangedRows) {
  znDisplayProperties record;
  // The record starts with one property set, so the checks can tell a bit that was kept from a bit
  // that was added.
  record.SetLineWidth(3);
  const znDisplayPropertyMask offered = znDisplayProperties::GetApplicableProperties(1);
  {
    // These flags make the dialog build output rows as well, so the read-back of untouched output
    // options is covered by the same showing.
    znDisplayPropertiesDialog dialog(frame, record, 1, offered, znResultSettings(), 0x7f | 0x1800,
                                     false);
    EXPECT_EQ(dialog.GetTitle(), "Display Properties");
    const znDisplayProperties same = dialog.GetDisplayProperties();
    EXPECT_EQ(same.SetMask(), record.SetMask());
    EXPECT_EQ(same.GetLineWidth(1), 3);
    EXPECT_TRUE(dialog.GetOutputOptions() == znResultSettings());
  }
  {
    znDisplayPropertiesDialog dialog(frame, record, 1, offered, znResultSettings(), 0, false);
    // This is the dialog's own grid, not the fixture's. ChangePropertyValue acts as an edit by the
    // user would and so marks the row as changed, which the read-back relies on.
    znDisplayPropertiesGrid& g = dialog.Grid();
    wxVariant red;
    red << wxColour(200, 30, 30);
    g.ChangePropertyValue(znDisplayPropertiesGrid::RowName(1, DP_LINE_COLOUR), red);
    const znDisplayProperties edited = dialog.GetDisplayProperties();
    EXPECT_EQ(edited.SetMask(), record.SetMask() | MaskOf(DP_LINE_COLOUR));
    EXPECT_EQ(edited.GetLineColour(1), wxColour(200, 30, 30));
  }
  {
    // Changed and changed back is still a change; a changed row outside the mask is not read.
    znDisplayPropertiesDialog dialog(frame, record, 1, offered, znResultSettings(), 0, false);
    znDisplayPropertiesGrid& g = dialog.Grid();
    const wxString style = znDisplayPropertiesGrid::RowName(1, DP_LINE_STYLE);
    const long first = g.GetPropertyByName(style)->GetValue().GetLong();
    g.ChangePropertyValue(style, 101L);
    g.ChangePropertyValue(style, first);
    znDisplayProperties read = record;
    // The style row is changed, but the mask asks for the line colour alone. Nothing is read, the
    // result is false and the record keeps its bits.
    EXPECT_FALSE(g.ReadChangedRows(read, 1, MaskOf(DP_LINE_COLOUR)));
    EXPECT_EQ(read.SetMask(), record.SetMask());
    // The dialog reads with the full offered mask, so the style bit is set although the value
    // equals the one the row started with.
    EXPECT_EQ(dialog.GetDisplayProperties().SetMask(), record.SetMask() | MaskOf(DP_LINE_STYLE));
  }
}

TEST_F(DisplayPropertiesGridTest, ShowingTheDialogKeepsTheSplitterClearOfTheLeftEdge) {
  const znDisplayPropertyMask offered = znDisplayProperties::GetApplicableProperties(0);
  znDisplayPropertiesDialog dialog(frame, znDisplayProperties(), 0, offered, znResultSettings(), 0,
                                   false);
  // The hook answers the call, and the macro itself fails the test if no such dialog was about to
  // be shown.
  wxTEST_DIALOG(EXPECT_EQ(dialog.ShowModal(), wxID_OK), AnswerOk());
  EXPECT_GE(dialog.Grid().GetSplitterPosition(), 120);
}

TEST_F(DisplayPropertiesGridTest, AFontSizeEditWritesFontAndColourBack) {
  znDisplayProperties record;
  const wxColour colour(10, 120, 30);
  record.SetTextColour(colour);
  const znDisplayPropertyMask before = record.SetMask();
  grid->AddCategoryRows(record, 6, DP_TEXT_GROUP);
  znDisplayProperties untouched = record;
  // Reading before any edit must report false and leave the mask alone, or opening the editor
  // would be enough to set the font.
  EXPECT_FALSE(grid->ReadTextFont(untouched, 6));
  EXPECT_EQ(untouched.SetMask(), before);
  wxPGProperty* font = Row(6, DP_TEXT_FONT);
  ASSERT_NE(font, nullptr);
  // Item(0) is the font row's point size. The edit is made on this child, and the parent row must
  // count as changed for the font to be read back.
  grid->ChangePropertyValue(font->Item(0), 23L);
  EXPECT_TRUE(grid->IsChanged(font));
  ASSERT_TRUE(grid->ReadChangedRows(record, 6, DP_TEXT_GROUP));
  // The colour was set beforehand and the font was not. After the edit the whole text group is
  // set, with the colour keeping its earlier value.
  EXPECT_EQ(record.SetMask(), before | DP_TEXT_GROUP);
  EXPECT_EQ(record.GetTextFont(6).GetPointSize(), 23);
  EXPECT_EQ(record.GetTextColour(6), colour);
}

// Output options: which rows the flags give, and in which order.
TEST_F(DisplayPropertiesGridTest, TheFlagsChooseTheOutputRows) {
  struct Case {
    unsigned flags;
    std::vector<std::string> labels;
  };
  // The bits of 0x7f each give a row. 0x18f is 0x0f with 0x80 and 0x100: the first four rows, the
  // maximum size and the system variables. The system variables row stands before the size row
  // although its bit is higher, so the order is not simply that of the flags. 0x1800 adds no row,
  // and without rows there is no category row either.
  const Case cases[] = {
      {0, {}},
      {0x1800, {}},
      {0x7f,
       {"Use Assumptions", "Use Intermediate Variables", "Show Intermediate Variables", "Show Name",
        "Show On Diagram", "Show In Output Window", "Too Big for Diagram"}},
      {0x18f,
       {"Use Assumptions", "Use Intermediate Variables", "Show Intermediate Variables", "Show Name",
        "Show System Variables", "Maximum Size Allowed On Diagram"}},
      {0x80, {"Maximum Size Allowed On Diagram"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    grid->Clear();
    EXPECT_EQ(grid->AddOutputOptionRows(znResultSettings(), c.flags), !c.labels.empty());
    EXPECT_EQ(Labels("17"), c.labels);
    EXPECT_EQ(grid->GetPropertyByName("17") != nullptr, !c.labels.empty());
  }
  // The grid still holds the last case, flag 0x80. In the name, the digit 4 has ten zeros before
  // it, so the row's position is 10 * 4 + 2 = 42.
  const wxPGChoices& sizes = grid->GetPropertyByName("17.000000000040")->GetChoices();
  ASSERT_EQ(sizes.GetCount(), 7u);
  EXPECT_EQ(sizes.GetLabel(0), "0 (Small)");
  EXPECT_EQ(sizes.GetLabel(6), "6 (Large)");
}

TEST_F(DisplayPropertiesGridTest, OutputRowsShowTheOptionsAndKeepEachOther) {
  znResultSettings options;
  // With substitution on, the row for using intermediate variables is off, and the row for showing
  // them is disabled because it depends on it. The too-big option likewise turns off and disables
  // the row for showing on the diagram.
  options.substitute = 1;
  options.tooBig = 1;
  options.name = 0;
  grid->AddOutputOptionRows(options, 0x7f);
  const auto row = [&](int position) { return Row(17, position); };
  // The intermediate row shows the substitution flag inverted.
  EXPECT_FALSE(row(DP_USE_INTERMEDIATE_VARIABLES)->GetValue().GetBool());
  EXPECT_FALSE(row(DP_SHOW_INTERMEDIATE_VARIABLES)->IsEnabled());
  EXPECT_FALSE(row(DP_SHOW_ON_DIAGRAM)->GetValue().GetBool());
  EXPECT_FALSE(row(DP_SHOW_ON_DIAGRAM)->IsEnabled());
  // The name row shows true and is disabled although the option is 0. That is display only: the
  // read-back at the end still expects 0.
  EXPECT_TRUE(row(DP_SHOW_NAME)->GetValue().GetBool());
  EXPECT_FALSE(row(DP_SHOW_NAME)->IsEnabled());

  std::vector<wxString> order;
  for (unsigned i = 0; i < grid->GetPropertyByName("17")->GetChildCount(); ++i)
    order.push_back(grid->GetPropertyByName("17")->Item(i)->GetName());
  grid->ChangePropertyValue(row(DP_USE_INTERMEDIATE_VARIABLES), true);
  EXPECT_TRUE(row(DP_SHOW_INTERMEDIATE_VARIABLES)->IsEnabled());
  // Turning the intermediate variables on must turn the substitution off, as the two are
  // opposites.
  EXPECT_EQ(grid->GetOutputOptions().substitute, 0);
  grid->ChangePropertyValue(row(DP_USE_INTERMEDIATE_VARIABLES), false);
  EXPECT_FALSE(row(DP_SHOW_INTERMEDIATE_VARIABLES)->IsEnabled());
  grid->ChangePropertyValue(row(DP_TOO_BIG_FOR_DIAGRAM), false);
  EXPECT_TRUE(row(DP_SHOW_ON_DIAGRAM)->IsEnabled());
  // A refresh keeps the rows where they were.
  for (unsigned i = 0; i < order.size(); ++i)
    EXPECT_EQ(grid->GetPropertyByName("17")->Item(i)->GetName(), order[i]);

  // Starts as a copy of the options, so what the read does not touch keeps its value. The
  // intermediate row went on and off again and gives substitute 1 as before, while the too-big
  // edit gives 0.
  znResultSettings out = options;
  ASSERT_TRUE(grid->ReadOutputOptionRows(out));
  EXPECT_EQ(out.substitute, 1);
  EXPECT_EQ(out.tooBig, 0);
  EXPECT_EQ(out.name, 0);
}

}  // namespace
