// The page writer's page text, pictures and files, through a stand-in figure.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>

#include "engine/core/tests/patterns/TextPattern.h"
#include "export/dialogs/tests/support/PageFixture.h"
#include "export/dialogs/znHtmlPage.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

class HtmlPageTest : public ::testing::Test {
 protected:
  // One result in each of the figure's two tables. Tests choose what is exported by naming outputs
  // in PageSettings, so e1 is present but not shown unless asked for.
  void SetUp() override {
    figure.measurements.emplace("d1", TriangleAngle());
    figure.expressions.emplace("e1", ParsedResult(L"a+b", L"e1"));
  }
  // The page written with the settings; its text.
  std::string Write(const znHtmlSettings& settings, bool expectWritten = true) {
    // The rectangle is the region of the view to picture; the first test checks that it reaches
    // the figure unchanged.
    znHtmlPage page(figure, settings, wxRect(10, 20, 300, 200));
    // The folder is handed over with its trailing slash.
    if (!icons.empty()) page.SetIconFolder(wxString(icons) + "/");
    EXPECT_EQ(page.Write(), expectWritten);
    return ReadFile(std::string(settings.outputFile.utf8_str()));
  }
  std::string images() const { return folder.File("figure_images"); }

  TemporaryFolder folder;
  // Empty: the icons copied beside the test program.
  std::string icons;
  FakePageFigure figure;
};

// Returns the first capture group of each match, in text order, so a pattern passed here needs a
// group.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> found;
  for (const auto& m : TextPattern(pattern).SearchAll(text)) found.push_back(m[1]);
  return found;
}

TEST_F(HtmlPageTest, TheHeadIsPlainUtf8AndThePictureOfTheRegionIsBesideThePage) {
  const std::string page = Write(PageSettings(folder.Path(), {"d1"}));
  const std::string head =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>"
      "<title>figure</title><script>\n";
  // Comparing from the very first character also rules out a byte order mark or a doctype before
  // the html tag.
  EXPECT_EQ(page.substr(0, head.size()), head);
  EXPECT_EQ(page.find("DOCTYPE"), std::string::npos);
  EXPECT_NE(page.find("<img src=\"./figure_images/screenshot.png\" />"), std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 15), "</body></html>\n");
  // The expected head ends with the opening script tag, so the search starts behind it.
  EXPECT_EQ(page.find("<script>", head.size()), std::string::npos) << "one script";
  wxImage screenshot;
  ASSERT_TRUE(screenshot.LoadFile(images() + "/screenshot.png", wxBITMAP_TYPE_PNG));
  // A width of 60 identifies the region's picture; the naming test below uses it to prove that
  // nothing has overwritten the file.
  EXPECT_EQ(screenshot.GetWidth(), 60);
  ASSERT_EQ(figure.regions.size(), 1u);
  EXPECT_EQ(figure.regions[0], wxRect(10, 20, 300, 200));
  EXPECT_GT(figure.resolutions[0], 0);
}

TEST_F(HtmlPageTest, EachShownOutputIsARowWithOneCellPerFormInNameOrder) {
  struct Case {
    bool formsOn;
    std::string header;
    std::vector<std::string> cells;
    std::string panel;
  };
  // Cell ids are the form's name followed by the row number, here 0. The forms sort by character
  // code, capitals first: MathML precedes Mathematica because M comes before e, and text follows
  // TI-Nspire. The image cell stands after the forms, outside that order.
  const std::vector<std::string> all = {"Derive0",      "Maple0",  "MathML0",
                                        "Mathematica0", "Maxima0", "Mupad0",
                                        "TI-Nspire0",   "text0",   "image0"};
  // The panel spans the form cells plus the name and the image: 8 + 2 = 10 with the forms on, 0 +
  // 2 = 2 with them off. The image cell remains even when no form is wanted.
  const Case cases[] = {
      {true, "<tr><th>Name</th><th colspan=\"8\">Input</th></tr>", all, "colspan=\"10\""},
      {false, "<tr><th>Name</th><th colspan=\"0\">Input</th></tr>", {"image0"}, "colspan=\"2\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formsOn);
    znHtmlSettings settings = PageSettings(folder.Path(), {"d1"});
    for (auto& form : settings.outputForms) form.second = c.formsOn;
    const std::string page = Write(settings);
    EXPECT_NE(page.find(c.header), std::string::npos);
    EXPECT_NE(page.find("<td width=\"100\" class=\"name\">d1</td>"), std::string::npos);
    EXPECT_EQ(Matches(page,
                      "<td width=\"[0-9]+\" valign=\"top\" class=\"unSelected\" "
                      "id=\"([^\"]+)\">"),
              c.cells);
    EXPECT_NE(page.find("<td width=\"800\" " + c.panel +
                        "><input type=\"hidden\" "
                        "id=\"row0_hidden\"/><div class=\"NoExpression\" id=\"row0\"></div>"),
              std::string::npos);
    EXPECT_EQ(page.find("e1"), std::string::npos) << "an output not shown has no row";
  }
}

TEST_F(HtmlPageTest, HeaderAndFooterKeepTheirMarkupAndTheirLineBreaksBecomeBreaks) {
  struct Case {
    wxString header;
    std::string written;
  };
  // The pair of backslash and n becomes a break in plain text. Where the text holds tags the pair
  // is dropped and no break is written, as the second case shows. Header and footer are not
  // escaped, so the ampersand passes through.
  const Case cases[] = {
      {"a\\nb", "<div>a<br/>b</div>"},
      {"<i>a</i>\\nb", "<div><i>a</i>b</div>"},
      {"x & y", "<div>x & y</div>"},
  };
  for (const Case& c : cases) {
    znHtmlSettings settings = PageSettings(folder.Path(), {});
    settings.header = c.header;
    settings.footer = c.header;
    const std::string page = Write(settings);
    const std::size_t header = page.find(c.written);
    ASSERT_NE(header, std::string::npos) << c.written;
    // Both hold the same text, so the footer is the second occurrence, searched for from just past
    // the start of the first.
    EXPECT_NE(page.find(c.written, header + 1), std::string::npos) << "the footer";
  }
}

TEST_F(HtmlPageTest, TitleAndLabelsStayTextAndValuesStayInsideTheirScriptString) {
  znHtmlSettings settings = PageSettings(folder.Path(), {"d1"});
  // Unescaped, this title would close the title element early and start bold text. It has to be
  // escaped in both places where it is written, the head and the heading.
  settings.title = "</title><b>x</b> & co";
  settings.SetOutputSettings(
      znExportVariableSettings("d1", "a\"b'c\\</script><script>x=1</script>", 0, true, false));
  const std::string page = Write(settings);
  const std::string title = "&lt;/title&gt;&lt;b&gt;x&lt;/b&gt; &amp; co";
  EXPECT_NE(page.find("<title>" + title + "</title>"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"Heading\">" + title + "</div>"), std::string::npos);
  // In the name cell the label is HTML text, so quotes become entities while the backslash stays
  // single.
  EXPECT_NE(page.find("class=\"name\">a&quot;b&#39;c\\&lt;/script&gt;&lt;script&gt;x=1&lt;/"
                      "script&gt;</td>"),
            std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  // Looks for a second closing script tag after the first; one that came from the label would end
  // up there.
  EXPECT_EQ(page.find("</script>", page.find("</script>") + 1), std::string::npos);
}

TEST(HtmlPageEscape, ScriptTextsAreEscapedForTheScriptStringThenForTheAttribute) {
  struct Case {
    const wchar_t* text;
    const wchar_t* escaped;
  };
  // The browser decodes the attribute first and then the script string, so the escapes go on in
  // the opposite order. A quote becomes \" for the script and then \&quot; for the attribute. In
  // the closing script tag the slash gets a backslash before the angle brackets become entities.
  // U+2028 is written as an escape because older JavaScript treats it as a line end inside a
  // string.
  const Case cases[] = {
      {L"a<b", L"a&lt;b"},
      {L"say \"x\"", L"say \\&quot;x\\&quot;"},
      {L"it's", L"it\\&#39;s"},
      {L"back\\\"slash", L"back\\\\\\&quot;slash"},
      {L"&lt;", L"&amp;lt;"},
      {L"</script>", L"&lt;\\/script&gt;"},
      {L"one\ntwo\u2028", L"one\\ntwo\\u2028"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(znHtmlPage::EscapeForScript(c.text), wxString(c.escaped)) << wxString(c.text);
}

TEST_F(HtmlPageTest, WithoutAShownOutputOrItsResultThereIsNoRow) {
  struct Case {
    std::vector<wxString> shown;
    bool heading;
  };
  // The heading and the table depend on an output being shown, the row on its result being found.
  // The output "gone" is shown but has no result, so it gets a table without a row.
  const Case cases[] = {{{}, false}, {{"gone"}, true}};
  for (const Case& c : cases) {
    const std::string page = Write(PageSettings(folder.Path(), c.shown));
    EXPECT_EQ(page.find("Expressions") != std::string::npos, c.heading);
    EXPECT_EQ(page.find("<table") != std::string::npos, c.heading);
    EXPECT_EQ(page.find("<tr align"), std::string::npos);
  }
  // Without a document even d1, which is shown and has a result, brings no heading.
  figure.hasDocument = false;
  EXPECT_EQ(Write(PageSettings(folder.Path(), {"d1"})).find("Expressions"), std::string::npos);
}

TEST_F(HtmlPageTest, PicturesGetSafeDistinctNamesInsideTheImagesFolder) {
  figure.measurements.clear();
  figure.expressions.clear();
  // Two names try to leave the images folder, "a/b" and "a_b" meet after replacement, and the last
  // two are file names the page itself uses for the region's picture and the Maple icon.
  const wchar_t* names[] = {L"../evil", L"a/b", L"a_b", L"screenshot", L"maple"};
  std::vector<wxString> shown;
  for (const wchar_t* name : names) {
    figure.measurements.emplace(name, ParsedResult(L"x+1", name));
    shown.push_back(name);
  }
  const std::string page = Write(PageSettings(folder.Path(), shown));
  EXPECT_FALSE(fs::exists(folder.File("evil.png")));
  EXPECT_FALSE(fs::exists(folder.File("a/b.png")));
  std::vector<std::string> pictures = Matches(page, "\"\\./figure_images/([^\"]+)\", \"prerow");
  // Dots and slashes become underscores, so "../evil" turns into "___evil". A name already taken
  // gets a number: one of "a/b" and "a_b" is a_b.png and the other a_b-2.png, while screenshot and
  // maple start at 2 because the page's own files hold the plain names.
  const std::vector<std::string> expected = {"___evil.png", "a_b.png", "a_b-2.png",
                                             "screenshot-2.png", "maple-2.png"};
  // Both lists are sorted because the order of the rows is not what is being tested.
  std::sort(pictures.begin(), pictures.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(pictures, sorted);
  for (const std::string& picture : expected) {
    wxImage image;
    EXPECT_TRUE(image.LoadFile(images() + "/" + picture, wxBITMAP_TYPE_PNG)) << picture;
  }
  wxImage screenshot;
  ASSERT_TRUE(screenshot.LoadFile(images() + "/screenshot.png", wxBITMAP_TYPE_PNG));
  EXPECT_EQ(screenshot.GetWidth(), 60) << "no result overwrites the region's picture";
  wxImage icon;
  ASSERT_TRUE(icon.LoadFile(images() + "/maple.png", wxBITMAP_TYPE_PNG));
  // The icon is 32 wide, which tells it from the picture of the result named maple.
  EXPECT_EQ(icon.GetWidth(), 32) << "nor an icon";
}

TEST_F(HtmlPageTest, AFileIsNeverWrittenThroughALinkInTheImagesFolder) {
  fs::create_directories(images());
  const std::string outside = folder.File("outside.png");
  { std::ofstream(outside) << "kept"; }
  // One link stands where a result's picture goes and the other where an icon goes, since both
  // kinds of file must be covered. Simply opening either name for writing would follow the link
  // and replace the text outside.
  fs::create_symlink(outside, images() + "/d1.png");
  fs::create_symlink(outside, images() + "/maple.png");
  Write(PageSettings(folder.Path(), {"d1"}));
  EXPECT_EQ(ReadFile(outside), "kept");
}

TEST_F(HtmlPageTest, MissingIconsStillWriteThePageAndAnUnwritableFolderFails) {
  // This folder does not exist, so no icon can be copied. The page is still written and still
  // refers to the icon.
  icons = folder.File("no-icons");
  std::string page = Write(PageSettings(folder.Path(), {"d1"}));
  EXPECT_NE(page.find("src=\"./figure_images/maple.png\""), std::string::npos);
  EXPECT_FALSE(fs::exists(images() + "/maple.png"));

  { std::ofstream(folder.File("blocked")) << "a file"; }
  znHtmlSettings settings = PageSettings(folder.Path(), {"d1"});
  // A regular file stands where a folder is needed, so creating the path fails even for a user
  // whom permissions would not stop.
  settings.outputFile = wxString(folder.File("blocked")) + "/inside/figure.html";
  // Silences wxWidgets' error log until the end of the test, as the failure is expected.
  wxLogNull quiet;
  Write(settings, false);
}

TEST_F(HtmlPageTest, TheNotationTextsArePrintedPerFormAndTheMathMLInThreeKinds) {
  const znResult angle = TriangleAngle();
  // A position of 0 means that the text begins with the function, so nothing may be printed before
  // it.
  EXPECT_EQ(znHtmlPage::GetNotationText(angle, L"Maxima").find("acos("), 0u);
  EXPECT_EQ(znHtmlPage::GetNotationText(angle, L"Mathematica").find("ArcCos["), 0u);
  // An unknown form gives an empty text and no error.
  EXPECT_TRUE(znHtmlPage::GetNotationText(angle, L"Fortran").empty());
  // The order is fixed: content markup at 0, presentation markup at 1, and at 2 the form wrapped
  // in a semantics element.
  const std::array<wxString, 3> mathml = znHtmlPage::GetMathMLTexts(angle);
  EXPECT_NE(mathml[0].find("<apply>"), wxString::npos);
  EXPECT_EQ(mathml[0].find("<mrow>"), wxString::npos);
  EXPECT_NE(mathml[1].find("<mrow>"), wxString::npos);
  EXPECT_NE(mathml[2].find("<semantics>"), wxString::npos);
}

}  // namespace
