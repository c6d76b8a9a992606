// The export settings: records stored by name, the defaults of new settings, copies that stay
// apart.
#include "document/znExportSettings.h"

#include <gtest/gtest.h>

#include "document/znAppletSettings.h"
#include "document/znHtmlSettings.h"

namespace znExportSettings_test {

TEST(ExportSettings, RecordsAreKeptOncePerNameInCodeUnitOrder) {
  znAppletSettings app;
  app.SetInputSettings(znExportVariableSettings("a0", "first", 1, true, false));
  app.SetInputSettings(znExportVariableSettings("a", "", 2, true, false));
  app.SetInputSettings(znExportVariableSettings("A", "", 2, true, false));
  app.SetInputSettings(znExportVariableSettings("a0", "second", 7, false, true));
  ASSERT_EQ(app.GetInputSettings().size(), 3u);
  auto it = app.GetInputSettings().begin();
  EXPECT_EQ((it++)->first, L"A");
  EXPECT_EQ((it++)->first, L"a");
  EXPECT_EQ(it->second, znExportVariableSettings("a0", "second", 7, false, true));
  EXPECT_EQ(it->second.timerStyle, 8);
  // A copy changes alone.
  znAppletSettings copy = app;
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
  EXPECT_EQ(html.outputForms.begin()->first, L"Derive");
  EXPECT_EQ(html.outputForms.rbegin()->first, L"text");
}

}  // namespace znExportSettings_test
