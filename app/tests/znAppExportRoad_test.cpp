// The figure exported as an app from the File menu of the real program: the app dialogs filled
// with the real keys and pointer, and the kept files read by their real consumers (chromium for
// the page, luac5.1 and lua5.1 for the Lua script, javac for the Java applet).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <wx/propgrid/propgrid.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/ExportRoadSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/znDoc.h"
#include "export/dialogs/znJavaAppletGeneratorDialog.h"
#include "export/dialogs/znJavaScriptGeneratorDialog.h"
#include "export/dialogs/znLuaGeneratorDialog.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "view/znExportDialogs.h"

namespace znAppExportRoad_test {

namespace fs = std::filesystem;

const char* const kLabel = "a\"b</script><script>window.__x=1</script>";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AppExportRoadTest : public ExportRoadSession {
 protected:
  void SetUp() override {
    previousDialogs = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
    ExportRoadSession::SetUp();
    if (HasFatalFailure()) return;
    BuildTriangle();
    folder = fs::absolute(ArtifactFolder()).string();
  }
  void TearDown() override {
    ExportRoadSession::TearDown();
    znExportDialogs::Install(std::move(previousDialogs));
  }
  // The command chosen from its menu, the dialog's folder and name typed, then OK or Cancel.
  template <class Dialog>
  void Export(const char* command, const char* nameRow, const std::string& name,
              const std::function<void(Dialog&)>& fill, int button = wxID_OK) {
    ASSERT_TRUE(WithDialog(
        [&] {
          MenuKeys menu(*frame, simulator);
          ASSERT_TRUE(menu.Choose(wxXmlResource::GetXRCID(command)));
        },
        [&](wxDialog& shown) {
          auto* dialog = dynamic_cast<Dialog*>(&shown);
          ASSERT_NE(dialog, nullptr) << "another dialog came up";
          TypeIntoRow(dialog->GetGrid(), "Output Directory", folder);
          TypeIntoRow(dialog->GetGrid(), nameRow, name);
          if (fill) fill(*dialog);
          ScreenScreenshot(name + "-dialog");
          Click(dialog->FindWindow(button));
        }));
    YieldPending();
  }

  std::unique_ptr<znExportDialogs> previousDialogs;
  std::string folder;
};

// The page, the Lua script and the Java applet of one figure, kept together.
TEST_F(AppExportRoadTest, TheFigureBecomesAPageALuaScriptAndAJavaAppletTheirConsumersRead) {
  QUIRELLE_REQUIRE_BROWSER();
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1", "/usr/bin/javac");
  const std::string page = folder + "/JsApp.html", script = folder + "/LuaApp.lua",
                    source = folder + "/JavaApp.java";
  for (const std::string& file : {page, script, source}) fs::remove(file);
  const wxString output = measure->GetNameString();
  Export<znJavaScriptGeneratorDialog>(
      "FILE_EXPORT_JAVASCRIPT", "Applet Name", "JsApp", [&](znJavaScriptGeneratorDialog& dialog) {
        wxPropertyGrid* grid = dialog.GetGrid();
        TypeIntoRow(grid, output + ".Label", wxString::FromUTF8(kLabel));
        // The sides offer their text boxes first in this family.
        for (const char* side : {"a", "b", "c"})
          EXPECT_EQ(grid->GetPropertyValueAsString(wxString(side) + ".UI Type"), "Text Box");
        EXPECT_TRUE(grid->GetPropertyValueAsBool("Auto-scale"));
      });
  ASSERT_TRUE(fs::exists(page));
  // The label reaches the record as typed; the page's writer escapes it.
  const auto& outputs = document->appletSettings.GetOutputSettings();
  ASSERT_EQ(outputs.count(output.ToStdWstring()), 1u);
  EXPECT_EQ(outputs.at(output.ToStdWstring()).label, wxString::FromUTF8(kLabel));
  EXPECT_EQ(document->appletSettings.GetInputSettings().size(), 3u);
  EXPECT_EQ(document->appletSettings.name, "JsApp");

  // Chromium types 4, 5, 6 and reads the angle; the panel's text and window.__x after each step.
  const std::string probed = folder + "/JsApp-probed.html";
  fs::copy_file(page, probed, fs::copy_options::overwrite_existing);
  std::ofstream(probed, std::ios::app)
      << "<script>window.__typing = [['#UIa','4'],['#UIb','5'],['#UIc','6']];"
         "window.__globals = ['__x', '__panel'];"
         "Object.defineProperty(window, '__panel', {get: () => "
         "document.getElementById('vqInputOutput').textContent});</script>\n";
  const BrowserReport report = RunInBrowser(probed, "typing.js", folder + "/JsApp.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  const std::string last = ReportField(report.json, "values.globals2");
  EXPECT_EQ(last.rfind("[null,", 0), 0u) << "window.__x was set: " << last;
  EXPECT_NE(last.find("a\\\"b</script><script>window.__x=1</script>"), std::string::npos) << last;
  EXPECT_NE(ReportField(report.json, "values.spans2").find("0.72273"), std::string::npos)
      << report.json;

  // The Lua dialog: the settings it does not show stay as the page's export left them.
  const znAppletSettings before = document->appletSettings;
  Export<znLuaGeneratorDialog>("FILE_EXPORT_LUA", "Applet Name", "LuaApp", nullptr);
  ASSERT_TRUE(fs::exists(script));
  EXPECT_EQ(document->appletSettings.width, before.width);
  EXPECT_EQ(document->appletSettings.title, before.title);
  EXPECT_EQ(document->appletSettings.cssFile, before.cssFile);
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", script});
  EXPECT_EQ(luac.status, 0) << luac.output;
  const std::string harness = folder + "/LuaApp-harness.lua";
  WriteTextFile(harness,
                "dofile(arg[1])\naddControls()\ninit()\n"
                "for k, s in ipairs({4, 5, 6}) do controlArray[k].objValue:setText(tostring(s)) "
                "end\nonAnimate()\nprint(controlArray[4].objValue:getText())\n");
  const ProgramRun run = RunProgram({"/usr/bin/lua5.1", harness, script});
  ASSERT_EQ(run.status, 0) << run.output;
  // The read-out in the figure's number format, eight decimals.
  EXPECT_EQ(run.output, "0.72273425\n");

  Export<znJavaAppletGeneratorDialog>("FILE_EXPORT_JAVA_APPLET", "Applet Name", "JavaApp", nullptr);
  ASSERT_TRUE(fs::exists(source));
  EXPECT_NE(Read(source).find("class JavaApp "), std::string::npos);
  const ProgramRun javac =
      RunProgram({"/usr/bin/javac", "-encoding", "UTF-8", "-Xlint:-removal", "-Xlint:-deprecation",
                  "-d", folder + "/JavaApp-classes", source});
  EXPECT_EQ(javac.status, 0) << javac.output;
  EXPECT_TRUE(fs::exists(folder + "/JavaApp-classes/JavaApp.class"));
}

// A script the figure file names is embedded only once the user ticks its "Use" box.
TEST_F(AppExportRoadTest, AScriptTheFigureNamesIsEmbeddedOnlyOnceTheUserTicksUse) {
  const std::string marker = folder + "/marker.js", page = folder + "/MarkerApp.html";
  fs::remove(page);
  WriteTextFile(marker, "window.__marker = 'MARKER-7f3a';\n");
  // As the figure file gave it.
  document->appletSettings.jsFile = wxString::FromUTF8(marker);
  const wxString row = "Additional JS file (optional)";
  Export<znJavaScriptGeneratorDialog>(
      "FILE_EXPORT_JAVASCRIPT", "Applet Name", "MarkerApp", [&](znJavaScriptGeneratorDialog& d) {
        EXPECT_EQ(d.GetGrid()->GetPropertyValueAsString(row), wxString::FromUTF8(marker));
        EXPECT_NE(d.GetGrid()->GetProperty(row)->GetLabel().Find("(from the figure file)"),
                  wxNOT_FOUND);
      });
  ASSERT_TRUE(fs::exists(page));
  EXPECT_EQ(Read(page).find("MARKER-7f3a"), std::string::npos);
  EXPECT_TRUE(document->appletSettings.jsFile.empty());

  const std::string used = folder + "/MarkerUsedApp.html";
  fs::remove(used);
  document->appletSettings.jsFile = wxString::FromUTF8(marker);
  Export<znJavaScriptGeneratorDialog>(
      "FILE_EXPORT_JAVASCRIPT", "Applet Name", "MarkerUsedApp",
      [&](znJavaScriptGeneratorDialog& d) {
        wxPropertyGrid* grid = d.GetGrid();
        wxPGProperty* use = grid->GetPropertyByName(row + ".Use");
        ASSERT_NE(use, nullptr);
        grid->EnsureVisible(use);
        YieldPending();
        const wxRect rect = grid->GetPropertyRect(use, use);
        const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
        ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 10, middle.y));
        ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsBool(row + ".Use"); }));
        ScreenScreenshot("marker-use");
      });
  ASSERT_TRUE(fs::exists(used));
  EXPECT_NE(Read(used).find("MARKER-7f3a"), std::string::npos);
  EXPECT_EQ(document->appletSettings.jsFile, wxString::FromUTF8(marker));
}

TEST_F(AppExportRoadTest, CancelWritesNothingAndLeavesTheFigureAsItWas) {
  const std::string page = folder + "/Cancelled.html";
  fs::remove(page);
  const std::size_t steps = Steps();
  const znAppletSettings before = document->appletSettings;
  Export<znJavaScriptGeneratorDialog>("FILE_EXPORT_JAVASCRIPT", "Applet Name", "Cancelled", nullptr,
                                      wxID_CANCEL);
  EXPECT_FALSE(fs::exists(page));
  EXPECT_EQ(Steps(), steps);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->appletSettings.name, before.name);
  EXPECT_EQ(document->appletSettings.GetInputSettings().size(), before.GetInputSettings().size());
}

}  // namespace znAppExportRoad_test
