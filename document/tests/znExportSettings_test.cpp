// The export settings: records stored by name, the defaults of new settings, copies that stay
// apart.
#include "document/znExportSettings.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/tests/support/DocFigure.h"
#include "document/znAppletSettings.h"
#include "document/znHtmlSettings.h"

namespace znExportSettings_test {

TEST(ExportSettings, RecordsAreKeptOncePerNameInCodeUnitOrder) {
  // Four records are set under three names: the second "a0" replaces the first as a whole,
  // including its text, kind and flags. Case counts, so "A" and "a" stay separate.
  znAppletSettings app;
  app.SetInputSettings(znExportVariableSettings("a0", "first", 1, true, false));
  app.SetInputSettings(znExportVariableSettings("a", "", 2, true, false));
  app.SetInputSettings(znExportVariableSettings("A", "", 2, true, false));
  app.SetInputSettings(znExportVariableSettings("a0", "second", 7, false, true));
  ASSERT_EQ(app.GetInputSettings().size(), 3u);
  // Upper case comes before lower case and a prefix before the longer name, hence A, a, a0.
  auto it = app.GetInputSettings().begin();
  EXPECT_EQ((it++)->first, L"A");
  EXPECT_EQ((it++)->first, L"a");
  EXPECT_EQ(it->second, znExportVariableSettings("a0", "second", 7, false, true));
  EXPECT_EQ(it->second.timerStyle, 8);
  // A copy changes alone.
  znAppletSettings copy = app;
  // Clearing the copy and giving it an output must leave the original with its three inputs and no
  // outputs, so the two share no map.
  copy.ClearVariableSettings();
  copy.SetOutputSettings(znExportVariableSettings("d", "", 11, true, false));
  EXPECT_EQ(app.GetInputSettings().size(), 3u);
  EXPECT_TRUE(app.GetOutputSettings().empty());
}

TEST(ExportSettings, NewSettingsHoldTheirDefaults) {
  const znAppletSettings app;
  EXPECT_TRUE(app.autoScale);
  EXPECT_EQ(app.width, 350);
  EXPECT_EQ(app.height, 350);
  EXPECT_EQ(app.widgetWidth, 768);
  EXPECT_EQ(app.widgetHeight, 768);
  EXPECT_FALSE(app.simulationEnabled || app.simulationStartStop || app.simulationSpeed);
  const znHtmlSettings html;
  ASSERT_EQ(html.outputForms.size(), 8u);
  for (const auto& [form, on] : html.outputForms) EXPECT_TRUE(on) << form;
  // The first and last keys pin the order of the map as well: the capital D sorts ahead of the
  // lower case t.
  EXPECT_EQ(html.outputForms.begin()->first, L"Derive");
  EXPECT_EQ(html.outputForms.rbegin()->first, L"text");
}

TEST(ExportSettings, TheRecordsOwnFieldsKeepTheirDefaultsThroughCopies) {
  const znExportVariableSettings made("a", "A", 1, true, false);
  // Default constructed first and assigned afterwards, so that copy assignment is tested as well
  // as copy construction.
  znExportVariableSettings assigned;
  assigned = made;
  for (const znExportVariableSettings& record : {made, znExportVariableSettings(made), assigned}) {
    // The value -1 stands for no position, which the range check below rejects wherever a position
    // is required.
    EXPECT_EQ(record.variableIndex, -1);
    EXPECT_EQ(record.secondVariableIndex, -1);
    EXPECT_EQ(record.handleSize, ZQReal(0));
    EXPECT_FALSE(record.pointObject || record.pathObject || record.secondPointObject);
    EXPECT_EQ(record.timerStyle, 8);
  }
  // Which positions make a control: a drag handle needs both, every other kind its first.
  struct Case {
    std::int32_t kind, first, second;
    bool within;
  };
  // Checked against three variables, so the valid positions are 0 to 2. For kind 1 the position 2
  // passes and 3 fails, and a valid second position does not make up for a missing first. Kind 3
  // fails as soon as either one is out of range.
  const std::vector<Case> cases = {
      {1, 0, -1, true}, {1, 2, -1, true},  {1, 3, -1, false}, {1, -1, 0, false},
      {3, 0, 2, true},  {3, 0, -1, false}, {3, 0, 3, false},  {3, 4, 0, false},
  };
  for (const Case& c : cases) {
    znExportVariableSettings record("v", "", c.kind, true, false);
    record.variableIndex = c.first;
    record.secondVariableIndex = c.second;
    EXPECT_EQ(record.IndexesWithin(3), c.within) << c.kind << " " << c.first << " " << c.second;
  }
}

class ExportRecordFigure : public DocFigure {};

TEST_F(ExportRecordFigure, ARecordWhosePointWasDeletedHoldsItAndMakesNoControl) {
  const auto a = Point(0, 0), b = Point(2, 0), c = Point(1, 3);
  Settle();
  znAppletSettings settings;
  znExportVariableSettings record("x", "", znExportVariableSettings::kDragHandle, true, false);
  record.variableIndex = 0;
  record.secondVariableIndex = 1;
  // The record refers to two points, a and b, and only a is deleted later: one removed object has
  // to be enough to rule out the control.
  record.pointObject = a->GetGeometry();
  record.pathObject = b->GetGeometry();
  settings.SetInputSettings(record);
  znAppletSettings copy = settings;
  // Repoints only the copy's record to c. The records are held by value, so the original still
  // refers to b, though both share the object of a.
  copy.inputSettings.begin()->second.pathObject = c->GetGeometry();
  EXPECT_EQ(settings.inputSettings.begin()->second.pathObject.Get(), b->GetGeometry().Get());
  EXPECT_TRUE(settings.inputSettings.begin()->second.ReferencesLive());

  // Deletes a through the selection, with the document told of the change before the removal.
  document.SetItemsSelected({a}, true, true);
  document.OnSelectionChanged();
  document.RemoveSelectedItems();
  ASSERT_FALSE(Alive(a));
  // The record still holds the object, now removed, and answers that it makes no control; the
  // other records and the copy are as they were.
  const znExportVariableSettings& kept = settings.inputSettings.begin()->second;
  ASSERT_TRUE(kept.pointObject);
  EXPECT_TRUE(kept.pointObject->is_removed());
  EXPECT_FALSE(kept.ReferencesLive());
  // The copy's path object c still exists, but it shares the removed point a, so its record makes
  // no control either.
  EXPECT_FALSE(copy.inputSettings.begin()->second.ReferencesLive());
  znExportVariableSettings other("y", "", 1, true, false);
  // The point object stays null here: a reference that was never set does not count as a removed
  // one.
  other.pathObject = c->GetGeometry();
  EXPECT_TRUE(other.ReferencesLive());
}

}  // namespace znExportSettings_test
