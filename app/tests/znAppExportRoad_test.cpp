// The figure exported as an app from the File menu of the real program: the app dialogs filled
// with the real keys and pointer, and the kept files read by their real consumers (chromium for
// the page, luac5.1 and lua5.1 for the Lua script, javac for the Java applet).
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/propgrid/propgrid.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/ExportRoadSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/znDoc.h"
#include "export/dialogs/znAppInputRows.h"
#include "export/dialogs/znJavaAppletGeneratorDialog.h"
#include "export/dialogs/znJavaScriptGeneratorDialog.h"
#include "export/dialogs/znLuaGeneratorDialog.h"
#include "export/dialogs/znMathematicaAppletGeneratorDialog.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "export/dialogs/znWidgetGeneratorDialog.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/MathematicaReader.h"
#include "export/tests/support/ProgramRunner.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/RunCommand.h"
#include "view/modes/znModeId.h"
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

// The bytes of the text in lower-case hexadecimal, as the Mathematica reader names labels.
std::string Hex(const std::string& text) {
  static const char* const digits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// Every row of the grid with its value, and "(hidden)" after the value of a hidden one.
std::map<std::string, std::string> Rows(wxPropertyGrid* grid) {
  std::map<std::string, std::string> rows;
  for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
    const wxPGProperty* row = *it;
    if (row->IsCategory()) continue;
    rows[std::string(row->GetName().utf8_str())] =
        std::string(row->GetValueAsString().utf8_str()) +
        (row->HasFlag(wxPG_PROP_HIDDEN) ? " (hidden)" : "");
  }
  return rows;
}

// The rows of the first map whose names start with one of the prefixes.
std::map<std::string, std::string> Only(const std::map<std::string, std::string>& rows,
                                        const std::vector<std::string>& prefixes) {
  std::map<std::string, std::string> kept;
  for (const auto& [name, value] : rows)
    for (const std::string& prefix : prefixes)
      if (name.rfind(prefix, 0) == 0) kept[name] = value;
  return kept;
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

  // A point on a circle at the ratio t, a point held at two new variables, and f(x) = a x.
  void AddInputsBesideTheTriangle() {
    const SymScalar t(std::wstring(L"t"), ZQReal(0.25), true);
    document->engine->variables().variables().Add(t);
    const auto centre = PointAt({150, 150}), rim = PointAt({220, 150}), moved = PointAt({150, 220});
    ASSERT_TRUE(centre && rim && moved);
    const auto circle = document->AddCircle(centre, rim);
    ASSERT_TRUE(circle);
    ASSERT_NE(document->AddPointProportionality(circle, moved, MakeValueObject(SymExpression(t))),
              nullptr);
    const wxPoint at(640, 260);
    const auto held = PointAt(at);
    ASSERT_TRUE(held);
    std::vector<ZQName> names(2);
    document->GetEngine()->name_array(4, names);
    const s_point where = view->GetGeometry()->DeviceToModel(at);
    const SymVector pair(SymScalar(names[0], where.x, false), SymScalar(names[1], where.y, false),
                         false);
    ASSERT_NE(
        document->AddCoordinateConstraint(
            held, MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)))),
        nullptr);
    ASSERT_TRUE(document->functions.DefineFromText("f", "a*x"));
    YieldPending();
    document->Modify(false);
  }
  // A choice row's entry picked as its editor picks it: the row selected, the entry's code
  // given to the grid as a user's change, so the dialog hears of it as of a pick.
  void ChooseInRow(wxPropertyGrid* grid, const wxString& name, const wxString& entry) {
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr) << name;
    grid->EnsureVisible(row);
    grid->SelectProperty(row, false);
    const int index = row->GetChoices().Index(entry);
    ASSERT_NE(index, wxNOT_FOUND) << name << ": " << entry;
    ASSERT_TRUE(grid->ChangePropertyValue(row, row->GetChoices().GetValue(index))) << name;
    YieldPending();
    ASSERT_EQ(row->GetValueAsString(), entry) << name;
  }
  // A check box row clicked with the real pointer until it holds `on`.
  void TickRow(wxPropertyGrid* grid, const wxString& name, bool on) {
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr) << name;
    grid->EnsureVisible(row);
    YieldPending();
    const wxRect rect = grid->GetPropertyRect(row, row);
    const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
    ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 10, middle.y));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsBool(name) == on; })) << name;
  }
  // The figure saved with the File menu's Save, closed, and opened again from its file.
  void SaveCloseAndReopen(const std::string& file) {
    fs::remove(file);
    document->SetFilename(wxString::FromUTF8(file), false);
    document->SetDocumentSaved(true);
    document->Modify(true);
    Command("wxID_SAVE");
    ASSERT_TRUE(fs::exists(file));
    ASSERT_FALSE(document->IsModified());
    ASSERT_TRUE(manager->CloseDocuments(false));
    document = nullptr;
    view = nullptr;
    measure = nullptr;
    document =
        dynamic_cast<znDoc*>(manager->CreateDocument(wxString::FromUTF8(file), wxDOC_SILENT));
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<znDrawView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    canvas = view->GetCanvas();
    ASSERT_TRUE(YieldUntil([&] { return canvas->IsShownOnScreen(); }));
    Paint();
    measure = Find<znAngleMeasure>();
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(
        YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
    ASSERT_TRUE(YieldUntilActive(frame));
  }
  // The dialog of the command opened from its menu, read and acted on by `act`, which ends it.
  template <class Dialog>
  void Open(const char* command, const std::function<void(Dialog&)>& act) {
    ASSERT_TRUE(WithDialog(
        [&] {
          MenuKeys menu(*frame, simulator);
          ASSERT_TRUE(menu.Choose(wxXmlResource::GetXRCID(command)));
        },
        [&](wxDialog& shown) {
          auto* dialog = dynamic_cast<Dialog*>(&shown);
          ASSERT_NE(dialog, nullptr) << "another dialog came up";
          act(*dialog);
          if (dialog->IsModal()) Click(dialog->FindWindow(wxID_CANCEL));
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

// Each kind of input chosen in the JavaScript dialog, the figure saved, closed and opened again:
// the dialog opened afresh shows every choice as it was made, and writes the same page.
TEST_F(AppExportRoadTest, EveryChoiceComesBackAfterTheFigureIsSavedAndOpenedAgain) {
  AddInputsBesideTheTriangle();
  if (HasFatalFailure()) return;
  const wxString output = measure->GetNameString();
  const std::string page = folder + "/Choices.html", again = folder + "/Reopened.html";
  for (const std::string& file : {page, again}) fs::remove(file);
  std::map<std::string, std::string> chosen;
  wxString handle;
  Export<znJavaScriptGeneratorDialog>(
      "FILE_EXPORT_JAVASCRIPT", "Applet Name", "Choices", [&](znJavaScriptGeneratorDialog& d) {
        wxPropertyGrid* grid = d.GetGrid();
        ASSERT_EQ(d.GetHandleRows().size(), 1u);
        handle = d.GetHandleRows()[0]->GetName();
        TypeIntoRow(grid, "Width", "420");
        TypeIntoRow(grid, "Webpage Title", "Sides and angle");
        ChooseInRow(grid, "b.UI Type", "Slider");
        ChooseInRow(grid, "c.UI Type", "Timer");
        ChooseInRow(grid, "c.Timer Style", "1 minute period, continuous");
        TypeIntoRow(grid, "c.Label", "side c");
        // t moves a point along its circle, so it is offered as a point to drag.
        EXPECT_EQ(grid->GetPropertyValueAsString("t.UI Type"), "Text Box");
        ChooseInRow(grid, "t.UI Type", "Draggable");
        // The held point as its two coordinates, the first a slider.
        TickRow(grid, handle + ".Draggable", false);
        const wxString x = d.GetHandleRows()[0]->GetXRow()->GetName();
        ChooseInRow(grid, x + ".UI Type", "Slider");
        ChooseInRow(grid, "f.UI Type", "Multiline Text Box");
        TypeIntoRow(grid, "f.Label", "f of x");
        ChooseInRow(grid, output + ".UI Type", "Show/Hide Button");
        TypeIntoRow(grid, output + ".Label", "angle A");
        chosen = Rows(grid);
      });
  ASSERT_TRUE(fs::exists(page));
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(chosen[std::string((handle + ".Draggable").utf8_str())], "False");

  SaveCloseAndReopen(folder + "/Choices.vq");
  if (HasFatalFailure()) return;
  Open<znJavaScriptGeneratorDialog>("FILE_EXPORT_JAVASCRIPT", [&](znJavaScriptGeneratorDialog& d) {
    ScreenScreenshot("reopened-dialog");
    const std::map<std::string, std::string> shown = Rows(d.GetGrid());
    for (const auto& [name, value] : chosen) {
      const auto found = shown.find(name);
      ASSERT_NE(found, shown.end()) << name;
      EXPECT_EQ(found->second, value) << name;
    }
    EXPECT_EQ(shown.size(), chosen.size());
    TypeIntoRow(d.GetGrid(), "Applet Name", "Reopened");
    Click(d.FindWindow(wxID_OK));
  });
  ASSERT_TRUE(fs::exists(again));
  // The same controls: the control table and the reading of the inputs. (The figure solved
  // afresh may place its points otherwise; that is the figure's, not the dialog's.)
  const std::pair<std::string, std::string> kParts[] = {{"<div id=\"vqInputOutput\">", "</div>"},
                                                        {"function updateInputs()", "\n}\n"}};
  for (const auto& bounds : kParts) {
    const auto part = [&](const std::string& text) {
      const std::size_t start = text.find(bounds.first);
      const std::size_t end = text.find(bounds.second, start);
      return start == std::string::npos || end == std::string::npos
                 ? std::string()
                 : text.substr(start, end - start);
    };
    EXPECT_FALSE(part(Read(page)).empty()) << bounds.first;
    EXPECT_EQ(part(Read(again)), part(Read(page)));
  }
}

// What the Lua dialog chose, and what it leaves to the page's dialog, both come back from the
// saved file.
TEST_F(AppExportRoadTest, TheLuaDialogsChoicesAndThePagesOwnSettingsComeBackFromTheFile) {
  AddInputsBesideTheTriangle();
  if (HasFatalFailure()) return;
  const std::string page = folder + "/Kept.html", script = folder + "/Sides.lua";
  for (const std::string& file : {page, script}) fs::remove(file);
  Export<znJavaScriptGeneratorDialog>("FILE_EXPORT_JAVASCRIPT", "Applet Name", "Kept",
                                      [&](znJavaScriptGeneratorDialog& d) {
                                        TypeIntoRow(d.GetGrid(), "Width", "420");
                                        TypeIntoRow(d.GetGrid(), "Webpage Title", "Kept title");
                                      });
  ASSERT_TRUE(fs::exists(page));
  std::map<std::string, std::string> chosen;
  Export<znLuaGeneratorDialog>("FILE_EXPORT_LUA", "Applet Name", "Sides",
                               [&](znLuaGeneratorDialog& d) {
                                 wxPropertyGrid* grid = d.GetGrid();
                                 EXPECT_EQ(grid->GetPropertyByName("Width"), nullptr);
                                 ChooseInRow(grid, "a.UI Type", "Advance Button");
                                 TypeIntoRow(grid, "a.Label", "side a");
                                 ChooseInRow(grid, "t.UI Type", "Draggable");
                                 ChooseInRow(grid, "f.UI Type", "Multiline Text Box");
                                 chosen = Rows(grid);
                               });
  ASSERT_TRUE(fs::exists(script));
  ASSERT_FALSE(chosen.empty());

  SaveCloseAndReopen(folder + "/Sides.vq");
  if (HasFatalFailure()) return;
  EXPECT_EQ(document->appletSettings.width, 420);
  EXPECT_EQ(document->appletSettings.title, "Kept title");
  Open<znLuaGeneratorDialog>("FILE_EXPORT_LUA", [&](znLuaGeneratorDialog& d) {
    ScreenScreenshot("reopened-lua-dialog");
    EXPECT_EQ(Rows(d.GetGrid()), chosen);
  });
  // The page's dialog shows the Lua dialog's inputs and its own settings as they were typed.
  Open<znJavaScriptGeneratorDialog>("FILE_EXPORT_JAVASCRIPT", [&](znJavaScriptGeneratorDialog& d) {
    wxPropertyGrid* grid = d.GetGrid();
    EXPECT_EQ(grid->GetPropertyValueAsString("Width"), "420");
    EXPECT_EQ(grid->GetPropertyValueAsString("Webpage Title"), "Kept title");
    const std::vector<std::string> inputs = {"a.", "b.", "c.", "t.", "f."};
    EXPECT_EQ(Only(Rows(grid), inputs), Only(chosen, inputs));
  });
}

// The widget dialog from File > Export: Cancel writes nothing; after OK its bundle's Info.plist
// is read by python's plistlib and its page opened by chromium, where 4, 5, 6 show the angle.
TEST_F(AppExportRoadTest, TheWidgetsBundleReadsBackInPlistlibAndChromium) {
  QUIRELLE_REQUIRE_BROWSER();
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3");
  const std::string bundle = folder + "/TriWidget.wdgt";
  fs::remove_all(bundle);
  const std::size_t steps = Steps();
  Export<znWidgetGeneratorDialog>(
      "FILE_EXPORT_WIDGET", "Widget Name", "TriWidget",
      [&](znWidgetGeneratorDialog& d) { TypeIntoRow(d.GetGrid(), "Widget Width", "300"); },
      wxID_CANCEL);
  EXPECT_FALSE(fs::exists(bundle));
  EXPECT_EQ(Steps(), steps);
  EXPECT_NE(document->appletSettings.widgetWidth, 300);
  Export<znWidgetGeneratorDialog>(
      "FILE_EXPORT_WIDGET", "Widget Name", "TriWidget", [&](znWidgetGeneratorDialog& d) {
        TypeIntoRow(d.GetGrid(), "Widget Title", "Sides & angle");
        TypeIntoRow(d.GetGrid(), "Widget Width", "300");
        for (const char* side : {"a", "b", "c"})
          EXPECT_EQ(d.GetGrid()->GetPropertyValueAsString(wxString(side) + ".UI Type"), "Text Box");
      });
  ASSERT_TRUE(fs::is_directory(bundle));
  const ProgramRun plist =
      RunProgram({"/usr/bin/python3", "-c",
                  "import plistlib,sys; p = plistlib.load(open(sys.argv[1], 'rb')); "
                  "print(p['CFBundleName'], p['MainHTML'], p['Width'])",
                  bundle + "/Info.plist"});
  ASSERT_EQ(plist.status, 0) << plist.output;
  EXPECT_EQ(plist.output, "TriWidget TRIWIDGET.html 300\n");
  const std::string probed = bundle + "/probed.html";
  fs::copy_file(bundle + "/TRIWIDGET.html", probed, fs::copy_options::overwrite_existing);
  std::ofstream(probed, std::ios::app)
      << "<script>window.__typing = [['#UIa','4'],['#UIb','5'],['#UIc','6']];</script>\n";
  const BrowserReport report = RunInBrowser(probed, "typing.js", folder + "/TriWidget.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  EXPECT_NE(ReportField(report.json, "values.spans2").find("0.72273"), std::string::npos)
      << report.json;
}

// The Mathematica app from the File > Export entry on the selected angle: the module its dialog
// confirms reaches the clipboard, where sympy values it at 4, 5, 6; Cancel leaves the clipboard.
TEST_F(AppExportRoadTest, TheMathematicaModuleOnTheClipboardValuesTheAngle) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3", "/usr/bin/xclip");
  SelectOnly({measure});
  ASSERT_EQ(view->GetCurrentModeId(), kSelectModeId);
  const wxString output = measure->GetNameString();
  const auto clipboard = [&] {
    std::atomic<bool> done{false};
    std::string text;
    int status = -1;
    // Another program reads it while this one, its owner, answers.
    std::thread reader([&] {
      text = RunCommand("timeout 20 xclip -selection clipboard -o 2>/dev/null", &status);
      done = true;
    });
    YieldUntil([&] { return done.load(); }, 30000);
    reader.join();
    return status == 0 ? text : std::string();
  };
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject("before"));
  wxTheClipboard->Close();
  Open<znMathematicaAppletGeneratorDialog>("COPY_MATHEMATICA_APPLET",
                                           [&](znMathematicaAppletGeneratorDialog& d) {
                                             TypeIntoRow(d.GetGrid(), output + ".Label", "angle A");
                                             ScreenScreenshot("mathematica-cancel");
                                             Click(d.FindWindow(wxID_CANCEL));
                                           });
  EXPECT_EQ(clipboard(), "before");
  Open<znMathematicaAppletGeneratorDialog>("COPY_MATHEMATICA_APPLET",
                                           [&](znMathematicaAppletGeneratorDialog& d) {
                                             TypeIntoRow(d.GetGrid(), output + ".Label", "angle A");
                                             ScreenScreenshot("mathematica-dialog");
                                             Click(d.FindWindow(wxID_OK));
                                           });
  const std::string module = clipboard();
  WriteTextFile(folder + "/TriModule.m", module);
  ASSERT_FALSE(module.empty());
  std::vector<std::string> rows;
  const std::vector<std::string> read =
      ReadMathematica("values", {module}, {"a=4", "b=5", "c=6"})[0];
  for (const std::string& line : read) {
    EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line << "\n" << module;
    if (line.rfind("row ", 0) == 0) rows.push_back(line);
  }
  // The three sides, then the angle under its label.
  ASSERT_EQ(rows.size(), 4u) << module;
  const std::string prefix = "row " + Hex("angle A ") + " ";
  ASSERT_EQ(rows[3].rfind(prefix, 0), 0u) << rows[3];
  EXPECT_NEAR(std::stod(rows[3].substr(prefix.size())), std::acos(0.75), 1e-12);
  EXPECT_EQ(document->appletSettings.GetOutputSettings().at(output.ToStdWstring()).label,
            "angle A");
}

}  // namespace znAppExportRoad_test
