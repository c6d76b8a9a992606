// The settings dialog's pages and what OK applies and stores, and the mechanics unit rows.
#include "dialogs/znSettingsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "dialogs/znMechanicsUnitsGrid.h"
#include "dialogs/znPropertyEditors.h"
#include "document/items/znDisplayDefaults.h"
#include "document/results/znResultSettings.h"
#include "document/results/znResultSizeLimit.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/wxOutBarItemEx.h"
#include "view/tests/support/ProgramDisplayDefaults.h"

namespace {

// The tests change process-wide defaults, so the result settings are saved in SetUp and put back
// in TearDown. Members are constructed in the order they are declared: the store comes before the
// display defaults and outlives them.
class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "owner", wxDefaultPosition, wxSize(300, 300));
    znFillStyleProperty::BuildChoices();
    znLineStyleProperty::BuildChoices();
    znLineThicknessProperty::BuildChoices();
    savedResults = znResultSettings::GetDefaults();
  }
  void TearDown() override {
    znResultSettings::SetDefaults(savedResults);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    znFillStyleProperty::ClearChoices();
    znLineStyleProperty::ClearChoices();
    znLineThicknessProperty::ClearChoices();
  }
  // The groups the store holds, of the 37 categories.
  std::vector<int> StoredCategories() const {
    std::vector<int> stored;
    // Group names carry two digits, so category 3 is looked up as /DP_03. The result is in
    // ascending order, which lets the tests compare it with a plain list.
    for (int c = 0; c < znDisplayProperties::kCategories; ++c)
      if (store->HasGroup(wxString::Format("/DP_%02d", c))) stored.push_back(c);
    return stored;
  }
  // A row is addressed by its category number and the position of the property, through the grid's
  // own naming function, so the tests do not depend on the format of the names.
  static wxString Row(int category, int position) {
    return znDisplayPropertiesGrid::RowName(category, position);
  }

  ScopedTestStore store;
  const ProgramDisplayDefaults defaults;
  wxFrame* frame = nullptr;
  znResultSettings savedResults;
};

TEST_F(SettingsDialogTest, FivePagesInOrderOpeningOnSelection) {
  znSettingsDialog dialog(frame);
  EXPECT_EQ(dialog.GetTitle(), "Preferences");
  EXPECT_EQ(dialog.GetSize(), wxSize(600, 400));
  ASSERT_EQ(dialog.GetPageCount(), 5);
  const std::vector<std::string> labels{"Selection", "Geometry", "Text & Pictures", "Math",
                                        "Grid, Axis, Page"};
  // Button ids run from 6000 to 6004 in page order.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(dialog.GetButton(i)->GetLabel(), labels[i]);
    EXPECT_EQ(dialog.GetButton(i)->GetId(), 6000 + i);
  }
  EXPECT_EQ(dialog.GetCurrentLabel(), "Selection");
  EXPECT_EQ(dialog.GetHeadline(), "Selection properties");
  // Each grid sits in a page window, so it is the parent that tells whether the page is the open
  // one.
  EXPECT_TRUE(dialog.SelectionGrid()->GetParent()->IsShown());
  EXPECT_FALSE(dialog.MathGrid()->GetParent()->IsShown());
  // Categories in the order of their names; no visibility conditions on the pages.
  std::vector<std::string> categories;
  // This iterator visits the category headings and passes over the property rows.
  for (auto it = dialog.GeometryGrid()->GetIterator(wxPG_ITERATE_CATEGORIES); !it.AtEnd(); ++it)
    categories.push_back((*it)->GetLabel().ToStdString());
  EXPECT_EQ(categories, (std::vector<std::string>{"Circle", "Conic", "Curve", "Label", "Line",
                                                  "Point", "Polygon", "Trace", "Vector"}));
  EXPECT_EQ(dialog.GeometryGrid()->GetPropertyByName(Row(0, DP_VISIBILITY_CONDITION)), nullptr);
  // Category 17 has its rows on the Math page.
  EXPECT_NE(dialog.MathGrid()->GetPropertyByName(Row(17, DP_SHOW_SYSTEM_VARIABLES)), nullptr);
}

TEST_F(SettingsDialogTest, OkWithoutEditsChangesAndStoresNothing) {
  // Copies the entry instead of keeping the pointer, which would show any later change as well and
  // make the comparison below pass regardless.
  const znDisplayProperties before = *znDisplayDefaults::Entry(0);
  znSettingsDialog dialog(frame);
  // ApplyDefaults is called directly, so no modal loop is needed.
  dialog.ApplyDefaults();
  EXPECT_TRUE(StoredCategories().empty());
  EXPECT_EQ(znDisplayDefaults::Entry(0)->GetPointSize(0), before.GetPointSize(0));
  EXPECT_FALSE(dialog.OutputOptionsChanged());
  EXPECT_FALSE(dialog.IsLineEquationStyleChanged());
}

TEST_F(SettingsDialogTest, OnlyTheChangedCategoriesGetNewDefaultsAndAreStored) {
  // The second argument is the result size level the dialog starts with. With no edit to that row,
  // GetResultSizeLevel gives the same 4 back at the end.
  znSettingsDialog dialog(frame, 4);
  // A newly constructed record carries the current defaults. The new value is picked to differ
  // from them: a default of 6 gives 5, anything else gives 6. Without that, an edit could leave
  // the value as it was and nothing would be stored.
  const int size = znDisplayProperties().GetPointSize(0) == 6 ? 5 : 6;
  const long width = znDisplayProperties().GetLineWidth(26) == 5 ? 4 : 5;
  const int lineWidth = znDisplayProperties().GetLineWidth(1);
  dialog.GeometryGrid()->ChangePropertyValue(Row(0, DP_POINT_SIZE), long(size));
  // The Conic heading has one set of rows, addressed by category 26, but stands for 26, 27 and 28.
  // One edit here must reach all three.
  dialog.GeometryGrid()->ChangePropertyValue(Row(26, DP_LINE_WIDTH), width);
  // A row of another category on the Math page.
  dialog.MathGrid()->ChangePropertyValue(Row(3, DP_LINE_WIDTH), width);
  dialog.ApplyDefaults();
  EXPECT_EQ(znDisplayProperties().GetPointSize(0), size);
  for (int conic : {26, 27, 28}) EXPECT_EQ(znDisplayProperties().GetLineWidth(conic), width);
  // Category 1 was not edited and must keep its width, though its page was.
  EXPECT_EQ(znDisplayProperties().GetLineWidth(1), lineWidth);
  EXPECT_EQ(StoredCategories(), (std::vector<int>{0, 3, 26, 27, 28}));
  EXPECT_FALSE(dialog.IsLineEquationStyleChanged());
  EXPECT_EQ(dialog.GetResultSizeLevel(), 4);
}

TEST_F(SettingsDialogTest, TheOutputOptionsAndTheLevelComeBackOnlyThroughTheDialog) {
  // Gives the options known starting values before the dialog is built. With the name option at 1,
  // switching its row off is sure to be a change.
  znResultSettings start = znResultSettings::GetDefaults();
  start.name = 1;
  start.diagram = 1;
  start.tooBig = 0;
  start.output = 0;
  znResultSettings::SetDefaults(start);
  znResultSizeLimit::SetCurrentLevel(4);
  znSettingsDialog dialog(frame, 4);
  dialog.MathGrid()->ChangePropertyValue(Row(17, DP_SHOW_NAME), false);
  // The level row belongs to the same category as the output options, but its value is returned
  // through GetResultSizeLevel and not written by ApplyDefaults.
  dialog.MathGrid()->ChangePropertyValue(Row(17, DP_MAX_SIZE_ON_DIAGRAM), 2L);
  dialog.MathGrid()->ChangePropertyValue(Row(4, DP_LINE_EQUATION_STYLE), 1L);
  // Nothing is stored before OK, and the level never by the dialog: the caller applies it.
  EXPECT_EQ(znResultSettings::GetDefaults().name, 1);
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 4);
  dialog.ApplyDefaults();
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 4);
  EXPECT_EQ(znResultSettings::GetDefaults().name, 0);
  EXPECT_TRUE(dialog.OutputOptionsChanged());
  // The dialog reports the chosen 2 while the current level is still 4.
  EXPECT_EQ(dialog.GetResultSizeLevel(), 2);
  EXPECT_TRUE(dialog.IsLineEquationStyleChanged());
  // The edits in category 17 go to the result settings, so they leave no display group. The
  // equation style in category 4 is a display property and does.
  EXPECT_EQ(StoredCategories(), (std::vector<int>{4}));
}

class MechanicsUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "units", wxDefaultPosition, wxSize(400, 400));
    grid = new znMechanicsUnitsGrid(frame);
  }
  void TearDown() override {
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
  }
  // The grid holds two sets of rows with the same ids; the flag tells which set is meant. A name
  // that is not found gives null.
  wxPGProperty* Row(bool current, const char* id) const {
    return grid->GetPropertyByName(znMechanicsUnitsGrid::RowName(current, id));
  }
  wxFrame* frame = nullptr;
  znMechanicsUnitsGrid* grid = nullptr;
};

// System 2 fills in gravity 32.174 and unit choice 1 and locks both rows. System 4 unlocks them
// and keeps what they hold, so the user can start from the last named system. System 0 then
// overwrites them with 9.80665 and 0.
TEST_F(MechanicsUnitsTest, ANamedSystemFillsAndLocksItsGroupAndCustomUnlocksIt) {
  ASSERT_NE(Row(true, "SYSTEM"), nullptr);
  EXPECT_EQ(Row(false, "ANGLE")->GetLabel(), "Angle To Horizontal");
  // Remembered to show that a change of system in the other group leaves this group's value and
  // its enabled state alone.
  const double current = Row(true, "GRAVITY_VALUE")->GetValue().GetDouble();
  grid->ChangePropertyValue(znMechanicsUnitsGrid::RowName(false, "SYSTEM"), 2L);
  EXPECT_DOUBLE_EQ(Row(false, "GRAVITY_VALUE")->GetValue().GetDouble(), 32.174);
  EXPECT_EQ(Row(false, "UNITS")->GetValue().GetLong(), 1);
  EXPECT_FALSE(Row(false, "GRAVITY_VALUE")->IsEnabled());
  EXPECT_FALSE(Row(false, "UNITS")->IsEnabled());
  EXPECT_DOUBLE_EQ(Row(true, "GRAVITY_VALUE")->GetValue().GetDouble(), current);
  EXPECT_TRUE(Row(true, "GRAVITY_VALUE")->IsEnabled());

  grid->ChangePropertyValue(znMechanicsUnitsGrid::RowName(false, "SYSTEM"), 4L);
  EXPECT_TRUE(Row(false, "GRAVITY_VALUE")->IsEnabled());
  EXPECT_TRUE(Row(false, "UNITS")->IsEnabled());
  // Still the value of system 2: switching to the custom system resets nothing.
  EXPECT_DOUBLE_EQ(Row(false, "GRAVITY_VALUE")->GetValue().GetDouble(), 32.174);
  EXPECT_EQ(Row(false, "UNITS")->GetValue().GetLong(), 1);

  grid->ChangePropertyValue(znMechanicsUnitsGrid::RowName(false, "SYSTEM"), 0L);
  EXPECT_DOUBLE_EQ(Row(false, "GRAVITY_VALUE")->GetValue().GetDouble(), 9.80665);
  EXPECT_EQ(Row(false, "UNITS")->GetValue().GetLong(), 0);
}

}  // namespace
