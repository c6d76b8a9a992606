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

#include "app/tests/support/ExportRoadSession.h"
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

class HtmlExportRoadTest : public ExportRoadSession {
 protected:
  void SetUp() override {
    previousDialogs = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
    previousWriter = znHtmlPageWriter::Install(std::make_unique<znHtmlPageFileWriter>());
    ExportRoadSession::SetUp();
    if (HasFatalFailure()) return;
    BuildTriangle();
  }
  void TearDown() override {
    ExportRoadSession::TearDown();
    znHtmlPageWriter::Install(std::move(previousWriter));
    znExportDialogs::Install(std::move(previousDialogs));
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

  std::unique_ptr<znExportDialogs> previousDialogs;
  std::unique_ptr<znHtmlPageWriter> previousWriter;
};

TEST_F(HtmlExportRoadTest, TheFigureBecomesAPageWhoseTextsStayTextInTheBrowser) {
  const std::string folder = fs::absolute(ArtifactFolder()).string();
  fs::remove(folder + "/page.html");
  fs::remove_all(folder + "/page_images");
  const wxString name = measure->GetNameString();
  ASSERT_TRUE(WithDialog(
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
  // A check that found nothing leaves its key out: the probe may have stopped early.
  const auto raw = [&](const std::string& key) {
    const auto it = found.find(key);
    return it == found.end() ? std::string() : it->second;
  };
  const auto value = [&](const std::string& key) {
    const auto it = found.find(key);
    return it == found.end() ? std::string() : Decoded(it->second, folder);
  };
  EXPECT_EQ(found.count("error"), 0u) << value("error");
  EXPECT_EQ(found.count("console"), 0u) << raw("console");
  EXPECT_EQ(value("title"), kTitle);
  EXPECT_EQ(value("heading"), kTitle);
  EXPECT_EQ(value("label"), kLabel);
  EXPECT_EQ(raw("x"), "\"undefined\"");
  EXPECT_EQ(raw("scripts"), "1");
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
