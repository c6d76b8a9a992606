// The HTML5 app as a person gets it: the export command of a real view, the dialog answered,
// the installed app layer writing the page, and the page opened in chromium.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "export/tests/support/BrowserRunner.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"

namespace javascript_app_road_test {

// Answers the app dialog OK with the settings the test chose.
class AnsweringDialogs : public znExportDialogs {
 public:
  // Every question but the app export is refused, with false or an empty file name, so a command
  // that ended in another dialog would get no answer to go on with.
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }
  bool AskAppExport(wxWindow*, znDrawView*, znAppExportRequest& request) override {
    request.settings.autoScale = true;
    request.settings.name = "road";
    request.settings.width = 420;
    request.settings.height = 300;
    // Pasted into the page as markup, this text would close the title element and run a script
    // that sets window.__x. The test therefore expects the same text back as title and heading,
    // and __x still undefined.
    request.settings.title = "</title><script>window.__x=1</script>";
    // The literal holds a backslash and the letter n, not a line break; the page must show it as a
    // br between the two words.
    request.settings.header = "one\\ntwo";
    request.outputPath = page;
    request.pagePath = page;
    return true;
  }
  bool OffersAppExport(int) const override { return true; }
  wxString page;
};

class JavaScriptAppRoadTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal failure in the base SetUp ends just that function, so it has to be asked for here
    // before the view is used.
    if (HasFatalFailure()) return;
    auto answering = std::make_unique<AnsweringDialogs>();
    // The plain pointer is taken before the move, because Install takes over ownership. It lets
    // the test set the page path later and holds until TearDown puts the previous dialogs back.
    dialogs = answering.get();
    previous = znExportDialogs::Install(std::move(answering));
  }
  void TearDown() override {
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }
  // The main road's figure: the triangle of three points and its sides.
  void Triangle() {
    const auto a = PointAt({250, 150}), b = PointAt({450, 150}), c = PointAt({350, 330});
    document->AddLineSegment(a, b);
    document->AddLineSegment(b, c);
    document->AddLineSegment(c, a);
    Paint();
  }

  TemporaryFolder folder;
  AnsweringDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previous;
};

TEST_F(JavaScriptAppRoadTest, ExportedPagesLoadInChromiumWithTheTitleAsText) {
  QUIRELLE_REQUIRE_BROWSER();
  // Both passes export the same document and nothing clears it between them, so the empty figure
  // has to come first.
  for (bool triangle : {false, true}) {
    SCOPED_TRACE(triangle ? "triangle" : "empty figure");
    if (triangle) Triangle();
    const std::string page = folder.File(triangle ? "triangle.html" : "empty.html");
    dialogs->page = page;
    SendCommand("FILE_EXPORT_JAVASCRIPT");
    ASSERT_TRUE(std::filesystem::exists(page));
    std::ifstream in(page, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<p>one<br/>two</p>"), std::string::npos);
    EXPECT_NE(text.find("function onMouseDownCanvas("), std::string::npos);
    const std::string shot =
        ArtifactFolderOfCurrentTest() + (triangle ? "/triangle-page.png" : "/empty-page.png");
    const BrowserReport report = RunInBrowser(page, "page.js", shot);
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "refused"), "[]");
    EXPECT_EQ(ReportField(report.json, "values.started"), "true");
    EXPECT_EQ(ReportField(report.json, "values.width"), "420");
    EXPECT_EQ(ReportField(report.json, "values.height"), "300");
    EXPECT_EQ(ReportField(report.json, "values.corner"), "[255,255,255,255]");
    EXPECT_NE(ReportField(report.json, "values.resized"), "0");
    // Report fields are compared as JSON text, so a string value carries its own quotes, while
    // numbers, booleans and lists stand bare.
    EXPECT_EQ(ReportField(report.json, "values.title"),
              "\"</title><script>window.__x=1</script>\"");
    EXPECT_EQ(ReportField(report.json, "values.heading"),
              "\"</title><script>window.__x=1</script>\"");
    EXPECT_EQ(ReportField(report.json, "values.injected"), "\"undefined\"");
  }
}

}  // namespace javascript_app_road_test
