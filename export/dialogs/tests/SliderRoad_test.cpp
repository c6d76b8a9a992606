// The main road's triangle exported with its sides as sliders chosen in the export grid: in
// chromium the angle read-out at A equals acos((b² + c² - a²) / 2bc) at the sides the sliders
// show, while they are moved and while a plays on the page's own clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <wx/propgrid/propgrid.h>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/results/znValueObject.h"
#include "export/appui/tests/support/MainRoadTriangle.h"
#include "export/dialogs/znExportDialog.h"
#include "export/tests/support/BrowserRunner.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"

namespace slider_road_test {

class GridDialog : public znExportDialog {
 public:
  using znExportDialog::znExportDialog;
  wxString GetDialogTitle() const override { return "App"; }
  wxString GetDialogName() const override { return "AppDialog"; }
};

// Answers the app dialog with the export grid over the request's settings: every side a slider
// (the grid's first choice), the angle shown, OK.
class GridDialogs : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }
  bool AskAppExport(wxWindow* parent, znDrawView* view, znAppExportRequest& request) override {
    GridDialog dialog(parent, view, &request.settings, "App");
    dialog.AddSettingsProperties();
    dialog.AddInputs();
    dialog.AddOutputs();
    for (const char* side : {"a", "b", "c"})
      kinds.push_back(dialog.GetGrid()->GetPropertyValueAsString(wxString(side) + ".UI Type"));
    dialog.StoreGridIntoSettings(true);
    request.settings.name = "sliders";
    request.settings.width = 400;
    request.settings.height = 300;
    request.outputPath = page;
    request.pagePath = page;
    return true;
  }
  bool OffersAppExport(int) const override { return true; }
  wxString page;
  std::vector<wxString> kinds;
};

class SliderRoadTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    auto dialogs = std::make_unique<GridDialogs>();
    grid = dialogs.get();
    previous = znExportDialogs::Install(std::move(dialogs));
    BuildTriangle();
  }
  void TearDown() override {
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }
  // BC = a, CA = b, AB = c, and the exact angle at A.
  void BuildTriangle() {
    MainRoadTriangle built;
    BuildMainRoadTriangle(
        *document, [&](const wxPoint& at) { return PointAt(at); }, built);
    if (HasFatalFailure()) return;
    measure = built.measure;
  }

  TemporaryFolder folder;
  GridDialogs* grid = nullptr;
  std::unique_ptr<znExportDialogs> previous;
  std::shared_ptr<znAngleMeasure> measure;
};

std::string Read(const std::string& key, const std::string& expr) {
  return "{read:'" + key + "',expr:'" + expr + "'}";
}

// The sides and the angle as the page shows them after step n.
std::string ReadShown(int n) {
  std::string steps;
  for (const char* side : {"a", "b", "c"})
    steps +=
        "," + Read(side + std::to_string(n), std::string("Number(UIINUI") + side + ".textContent)");
  return steps + "," +
         Read("angle" + std::to_string(n),
              "Number(document.querySelector(\"span[id^=UIOUT]\").textContent)");
}

double Value(const std::string& json, const std::string& key) {
  const std::string text = ReportField(json, "values." + key);
  return text.empty() || text == "null" ? NAN : std::stod(text);
}

TEST_F(SliderRoadTest, TheAngleFollowsTheSlidersShownSidesWhileTheyMoveAndPlay) {
  QUIRELLE_REQUIRE_BROWSER();
  const std::string page = folder.File("sliders.html");
  grid->page = page;
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  ASSERT_TRUE(std::filesystem::exists(page));
  EXPECT_EQ(grid->kinds, (std::vector<wxString>{"Slider", "Slider", "Slider"}));
  // The sliders at several places, then a played for twelve ticks.
  const double places[][3] = {{4, 5, 6}, {3, 3, 3}, {6.5, 4, 3}, {2, 5.5, 4.5}};
  std::string steps = "[" + ReadShown(0).substr(1);
  int n = 1;
  for (const auto& place : places) {
    for (int k = 0; k < 3; ++k)
      steps += ",{input:'#UI" + std::string(1, static_cast<char>('a' + k)) + "',value:'" +
               std::to_string(place[k]) + "'}";
    steps += ReadShown(n++);
  }
  const int played = n;
  steps += ",{click:'#UIaButton'}";
  for (int tick = 0; tick < 12; ++tick) steps += ",{run:100}" + ReadShown(n++);
  steps += "]";
  std::ofstream(page, std::ios::app)
      << "<script>window.__steps = " << steps << "; window.__time = 1700000000000;</script>\n";
  const BrowserReport report =
      RunInBrowser(page, "steps.js", ArtifactFolderOfCurrentTest() + "/sliders.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  std::set<double> playedSides;
  int checked = 0;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const double a = Value(report.json, "a" + std::to_string(i)),
                 b = Value(report.json, "b" + std::to_string(i)),
                 c = Value(report.json, "c" + std::to_string(i));
    ASSERT_FALSE(std::isnan(a) || std::isnan(b) || std::isnan(c)) << report.json;
    if (i >= played) playedSides.insert(a);
    // Only a triangle has the angle.
    if (!(a < b + c - 0.01 && b < a + c - 0.01 && c < a + b - 0.01)) continue;
    const double want = std::acos((b * b + c * c - a * a) / (2 * b * c));
    // Eight decimals shown on each side and on the angle.
    EXPECT_NEAR(Value(report.json, "angle" + std::to_string(i)), want, 1e-7);
    ++checked;
  }
  EXPECT_GE(checked, n - 3);
  EXPECT_GE(playedSides.size(), 10u) << "a moved at every tick";
}

}  // namespace slider_road_test
