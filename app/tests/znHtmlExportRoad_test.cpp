// The figure exported as an HTML page from the File menu of the real program: the dialog filled
// with the real keys and pointer, the region dragged over the triangle, and the kept page read by
// headless chromium, its notations by maxima and sympy and its markup by xmllint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "export/dialogs/znHtmlExportDialog.h"
#include "export/dialogs/znHtmlPageFileWriter.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/SourceFile.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znExportDialogs.h"
#include "view/znHtmlPageWriter.h"

namespace znHtmlExportRoad_test {

namespace fs = std::filesystem;

// The value of the angle at A at (a, b, c) = (4, 5, 6).
constexpr double kAngle = 0.7227342478134157;
const char* const kTitle = "</title><b>x</b>";
const char* const kLabel = "a\"b'c\\</script><script>window.__x=1</script>";

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run of a consumer: what it printed, and a failure when it is missing or fails.
std::string Consume(const std::string& command) {
  int status = 0;
  const std::string out = RunCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << out;
  return out;
}

// The modal dialog shown now other than `besides`, or null.
wxDialog* ShownModal(const wxDialog* besides) {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window);
        dialog && dialog != besides && dialog->IsModal())
      return dialog;
  return nullptr;
}

class HtmlExportRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    previousDialogs = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
    previousWriter = znHtmlPageWriter::Install(std::make_unique<znHtmlPageFileWriter>());
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    BuildTriangle();
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znHtmlPageWriter::Install(std::move(previousWriter));
    znExportDialogs::Install(std::move(previousDialogs));
  }
  // The main road's triangle: sides a, b, c as variables, the exact angle at A measured.
  void BuildTriangle() {
    document->GetEngine();
    SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(5.5), true),
                          SymScalar(std::wstring(L"b"), ZQReal(4.5), true),
                          SymScalar(std::wstring(L"c"), ZQReal(4), true)};
    for (const SymScalar& side : sides) document->engine->variables().variables().Add(side);
    const auto A = PointAt({420, 220}), B = PointAt({300, 420}), C = PointAt({560, 420});
    ASSERT_TRUE(A && B && C);
    const auto AB = document->AddLineSegment(A, B), AC = document->AddLineSegment(A, C);
    ASSERT_TRUE(AB && AC && document->AddLineSegment(B, C));
    const auto value = [](const SymScalar& s) { return MakeValueObject(SymExpression(s)); };
    ASSERT_NE(document->AddDistanceConstraint(B, C, value(sides[0])), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, C, value(sides[1])), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, B, value(sides[2])), nullptr);
    s_vector a(0, 0), b(0, 0), c(0, 0);
    ASSERT_TRUE(A->GetNumericPosition(a) && B->GetNumericPosition(b) && C->GetNumericPosition(c));
    const double ux = (b.x - a.x).value, uy = (b.y - a.y).value, vx = (c.x - a.x).value,
                 vy = (c.y - a.y).value;
    const double corner = std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
    // The sector whose real value is the corner's angle, found by trying as a user does.
    for (int i = 0; i < 4 && !measure; ++i) {
      const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto real = document->AddAngleMeasure(quadrant, AB, AC, 1, nullptr, nullptr, false);
      ASSERT_NE(real, nullptr);
      const SymExpression number = GetValueExpression(real->GetResult(0).GetValue(), 0);
      const double got = number.HoldsScalar() ? number.Object()->AsScalar().Value().value : -1;
      document->itemSet->Remove(real);
      if (std::fabs(got - corner) < 1e-9)
        measure = std::dynamic_pointer_cast<znAngleMeasure>(
            document->AddAngleMeasure(quadrant, AB, AC, 0, nullptr, nullptr, false));
    }
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(
        YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
    document->Modify(false);
  }

  bool PointerAt(const wxPoint& at) {
    simulator.MouseMove(at + wxPoint(1, 1));
    YieldPending();
    simulator.MouseMove(at);
    return YieldUntil([&] { return wxGetMouseState().GetPosition() == at; });
  }
  void ClickAt(wxWindow* window, const wxPoint& client) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PointerAt(window->ClientToScreen(client)));
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    YieldPending();
  }
  void Click(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    const wxSize size = window->GetClientSize();
    ClickAt(window, wxPoint(size.x / 2, size.y / 2));
  }
  // `act` runs on the modal dialog other than `besides` once `open` has brought it up; one left
  // open after a minute is cancelled, so a failure never hangs.
  bool WithDialog(const wxDialog* besides, const std::function<void()>& open,
                  const std::function<void(wxDialog&)>& act) {
    bool acted = false;
    wxDialog* shown = nullptr;
    wxTimer poll;
    int waited = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      wxDialog* dialog = ShownModal(besides);
      if (!dialog) {
        if (++waited > 600) poll.Stop();
        return;
      }
      poll.Stop();
      shown = dialog;
      if (!YieldUntil([&] { return dialog->IsShownOnScreen(); }) || !YieldUntilActive(dialog)) {
        ADD_FAILURE() << "the dialog never came up";
        dialog->EndModal(wxID_CANCEL);
        return;
      }
      acted = true;
      act(*dialog);
      if (dialog->IsModal() && !YieldUntil([&] { return !dialog->IsModal(); })) {
        ADD_FAILURE() << "the dialog stayed open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    poll.Start(100);
    open();
    const bool ended = YieldUntil([&] { return acted && ShownModal(besides) == nullptr; }, 60000);
    poll.Stop();
    YieldPending();
    return ended;
  }
  // The row clicked into and the text typed over its value with the real keys, then Enter.
  void TypeIntoRow(wxPropertyGrid* grid, const wxString& name, const wxString& text) {
    ASSERT_NE(grid, nullptr);
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr) << name;
    grid->EnsureVisible(row);
    YieldPending();
    const wxRect rect = grid->GetPropertyRect(row, row);
    const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
    ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 30, middle.y));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetEditorControl() != nullptr; }));
    YieldPending();
    if (auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl())) editor->SelectAll();
    simulator.Text(text.utf8_str());
    YieldPending();
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsString(name) == text; }))
        << name << ": " << grid->GetPropertyValueAsString(name);
  }
  // The header typed on two lines in the row's own text window, opened by its button.
  void TypeTwoLines(wxDialog& owner, wxPropertyGrid* grid, const wxString& name) {
    wxPGProperty* row = grid->GetPropertyByName(name);
    ASSERT_NE(row, nullptr);
    grid->EnsureVisible(row);
    const wxRect rect = grid->GetPropertyRect(row, row);
    const wxPoint middle = grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2));
    ClickAt(grid->GetPanel(), wxPoint(grid->GetSplitterPosition() + 30, middle.y));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetEditorControlSecondary() != nullptr; }));
    YieldPending();
    wxWindow* button = grid->GetEditorControlSecondary();
    ScreenScreenshot("header-row");
    ASSERT_TRUE(WithDialog(
        // Its left part: the grid's scroll bar may cover the rest.
        &owner, [&] { ClickAt(button, wxPoint(4, button->GetClientSize().y / 2)); },
        [&](wxDialog& text) {
          wxTextCtrl* field = nullptr;
          for (wxWindow* child : text.GetChildren())
            if (auto* control = dynamic_cast<wxTextCtrl*>(child)) field = control;
          ASSERT_NE(field, nullptr);
          Click(field);
          ASSERT_TRUE(YieldUntilKeysReach(field));
          field->SelectAll();
          simulator.Text("a");
          simulator.Char(WXK_RETURN);
          simulator.Text("b");
          ASSERT_TRUE(YieldUntil([&] { return field->GetValue() == "a\nb"; })) << field->GetValue();
          ScreenScreenshot("header-lines");
          Click(text.FindWindow(wxID_OK));
        }));
    ASSERT_TRUE(YieldUntil([&] { return grid->GetPropertyValueAsString(name) == "a\\nb"; }))
        << grid->GetPropertyValueAsString(name);
  }
  // The region dragged with the real pointer over the triangle.
  void DragRegion(const wxPoint& from, const wxPoint& to) {
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kRegionModeId; }, 10000));
    ASSERT_TRUE(YieldUntilActive(frame));
    const wxPoint a = canvas->ClientToScreen(from), b = canvas->ClientToScreen(to);
    ASSERT_TRUE(PointerAt(a));
    simulator.MouseDown();
    leftHeld = true;
    for (int step = 1; step <= 8; ++step) {
      const wxPoint at = a + (b - a) * step / 8;
      simulator.MouseMove(at);
      YieldUntil([&] { return wxGetMousePosition() == at; }, 2000);
    }
    simulator.MouseUp();
    leftHeld = false;
  }
  // The probe's findings on the page: key to JSON-encoded value, console lines under "console".
  std::multimap<std::string, std::string> Probe(const std::string& page) {
    std::string script;
    EXPECT_TRUE(SourceFile("app/tests/support/html_page_probe.py", script));
    std::multimap<std::string, std::string> found;
    std::istringstream lines(Consume("/usr/bin/python3 '" + script + "' '" + page + "'"));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t tab = line.find('\t');
      if (tab != std::string::npos) found.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return found;
  }
  // A JSON string value decoded by python.
  static std::string Decoded(const std::string& json, const std::string& folder) {
    const std::string file = folder + "/value.json";
    std::ofstream(file) << json;
    std::string text = Consume(
        "/usr/bin/python3 -c \"import json,sys;"
        "sys.stdout.write(json.load(open(sys.argv[1])))\" '" +
        file + "'");
    fs::remove(file);
    return text;
  }

  std::shared_ptr<znAngleMeasure> measure;
  std::unique_ptr<znExportDialogs> previousDialogs;
  std::unique_ptr<znHtmlPageWriter> previousWriter;
};

TEST_F(HtmlExportRoadTest, TheFigureBecomesAPageWhoseTextsStayTextInTheBrowser) {
  const std::string folder = fs::absolute(ArtifactFolder()).string();
  fs::remove(folder + "/page.html");
  fs::remove_all(folder + "/page_images");
  const wxString name = measure->GetNameString();
  ASSERT_TRUE(WithDialog(
      nullptr,
      [&] {
        MenuKeys menu(*frame, simulator);
        ASSERT_TRUE(menu.Choose(wxXmlResource::GetXRCID("FILE_EXPORT_HTML")));
      },
      [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<znHtmlExportDialog*>(&shown);
        ASSERT_NE(dialog, nullptr) << "another dialog came up";
        wxPropertyGrid* grid = dialog->GetGrid();
        TypeIntoRow(grid, "Output Directory", folder);
        TypeIntoRow(grid, "File Name", "page");
        TypeIntoRow(grid, "Webpage Title", kTitle);
        TypeTwoLines(shown, grid, "Webpage Header Text");
        TypeIntoRow(grid, name + ".Label", wxString::FromUTF8(kLabel));
        ScreenScreenshot("html-dialog");
        Click(dialog->FindWindow(wxID_OK));
      }));
  EXPECT_EQ(document->htmlSettings.outputFile, wxString(folder + "/page.html"));
  DragRegion({260, 180}, {600, 450});
  const std::string pagePath = folder + "/page.html";
  ASSERT_TRUE(
      YieldUntil([&] { return fs::exists(pagePath) && fs::file_size(pagePath) > 0; }, 20000));
  YieldPending();
  ScreenScreenshot("html-exported");

  // The page's text: the title and label as text, the header's two lines, every form.
  const std::string page = Read(pagePath);
  EXPECT_NE(page.find("<title>&lt;/title&gt;&lt;b&gt;x&lt;/b&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<div>a<br/>b</div>"), std::string::npos);
  EXPECT_NE(page.find("<img src=\"./page_images/screenshot.png\" />"), std::string::npos);
  EXPECT_NE(page.find("colspan=\"10\""), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);

  // The pictures: the region's holds ink, and so does the angle's typeset value.
  std::string picture = Consume(
      "/usr/bin/python3 -c \"import sys; from PIL import Image; im = "
      "Image.open(sys.argv[1]).convert('L'); print(im.size[0], im.size[1], "
      "sum(1 for p in im.getdata() if p < 128))\" '" +
      folder + "/page_images/screenshot.png'");
  std::istringstream size(picture);
  int width = 0, height = 0, ink = 0;
  size >> width >> height >> ink;
  EXPECT_GT(width, 100);
  EXPECT_GT(height, 100);
  EXPECT_GT(ink, 50) << "the triangle's sides";

  // xmllint reads the page as HTML without an error.
  Consume("xmllint --html --noout '" + pagePath + "'");

  // Chromium: no error, the texts shown as text, the panel filled and emptied by the clicks.
  // A missing reader fails the test: CI has them all.
  for (const char* check :
       {"command -v chromium", "command -v maxima", "/usr/bin/python3 -c 'import sympy, PIL'"})
    ASSERT_EQ(std::system((std::string(check) + " >/dev/null 2>&1").c_str()), 0) << check;
  const auto found = Probe(pagePath);
  const auto value = [&](const std::string& key) {
    const auto it = found.find(key);
    return it == found.end() ? std::string() : Decoded(it->second, folder);
  };
  EXPECT_EQ(found.count("error"), 0u) << value("error");
  EXPECT_EQ(found.count("console"), 0u) << found.find("console")->second;
  EXPECT_EQ(value("title"), kTitle);
  EXPECT_EQ(value("heading"), kTitle);
  EXPECT_EQ(value("label"), kLabel);
  EXPECT_EQ(found.find("x")->second, "\"undefined\"");
  EXPECT_EQ(found.find("scripts")->second, "1");
  EXPECT_NE(value("maple").find("cos("), std::string::npos) << value("maple");
  EXPECT_EQ(value("mapleClass"), "selectedExpression");
  EXPECT_EQ(value("mapleAgain"), "");
  EXPECT_EQ(value("content").rfind("<math>", 0), 0u) << value("content");
  EXPECT_NE(value("picture").find("page_images/"), std::string::npos);

  // The panel's Maxima text evaluated by maxima, its Mathematica text read by sympy.
  const std::string maxima = value("maxima");
  const std::string evaluated = Consume(
      "maxima --very-quiet --batch-string='display2d:false$ "
      "print(\"VALUE\", float(subst([a=4,b=5,c=6], " +
      maxima + ")))$'");
  // The last mark: maxima echoes the batch line first.
  const std::size_t mark = evaluated.rfind("VALUE");
  ASSERT_NE(mark, std::string::npos) << evaluated;
  EXPECT_NEAR(std::stod(evaluated.substr(mark + 5)), kAngle, 1e-12) << maxima << "\n" << evaluated;
  const std::string file = folder + "/mathematica.txt";
  std::ofstream(file) << value("mathematica");
  const std::string read = Consume(
      "/usr/bin/python3 -c \"import sys; from sympy.parsing.mathematica import parse_mathematica; "
      "from sympy import symbols; a, b, c = symbols('a b c'); "
      "e = parse_mathematica(open(sys.argv[1]).read()); "
      "print(repr(float(e.subs({a: 4, b: 5, c: 6}))))\" '" +
      file + "'");
  EXPECT_NEAR(std::stod(read), kAngle, 1e-12) << value("mathematica") << "\n" << read;
}

TEST_F(HtmlExportRoadTest, CancelLeavesTheFigureAsItWasAndWritesNothing) {
  const std::string folder = fs::absolute(ArtifactFolder()).string() + "/cancelled";
  fs::remove_all(folder);
  const std::size_t steps = Steps();
  const wxString before = document->htmlSettings.title;
  ASSERT_TRUE(WithDialog(
      nullptr,
      [&] {
        MenuKeys menu(*frame, simulator);
        ASSERT_TRUE(menu.Choose(wxXmlResource::GetXRCID("FILE_EXPORT_HTML")));
      },
      [&](wxDialog& shown) {
        auto* dialog = dynamic_cast<znHtmlExportDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        TypeIntoRow(dialog->GetGrid(), "Output Directory", folder);
        TypeIntoRow(dialog->GetGrid(), "File Name", "page");
        ScreenScreenshot("html-cancel");
        Click(dialog->FindWindow(wxID_CANCEL));
      }));
  YieldPending();
  EXPECT_NE(view->GetCurrentModeId(), kRegionModeId);
  EXPECT_EQ(Steps(), steps);
  EXPECT_FALSE(document->IsModified());
  EXPECT_EQ(document->htmlSettings.title, before);
  EXPECT_TRUE(document->htmlSettings.outputFile.empty());
  EXPECT_FALSE(fs::exists(folder));
}

}  // namespace znHtmlExportRoad_test
