// The text item: HTML fragments converted to rich text (what the five tags and the span's three
// declarations set), text stored as it came, malformed fragments refused, and restyling.
#include "document/items/znText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/items/znTextHTMLParser.h"

namespace znText_test {

// Feeds HTML fragments and restyling calls to a text item and judges the outcome by what the item
// then stores. A converted fragment is stored as rich-text XML, so the tests load that XML back
// through wxWidgets and compare paragraphs, text and attributes instead of the raw string. Plain
// or refused input is compared as a string, because there the stored text must equal the trimmed
// input or the text from before the call. Each test starts from a fresh item, and the tables use a
// new one for each entry, so no case inherits another's text.
struct Run {
  wxString text;
  wxRichTextAttr character;
  wxRichTextAttr paragraph;
};

// The paragraphs of rich-text XML with their first run's attributes.
std::vector<Run> Paragraphs(const wxString& xml, wxRichTextAttr* basic = nullptr) {
  std::vector<Run> runs;
  wxRichTextBuffer buffer;
  wxRichTextXMLHandler handler;
  wxStringInputStream in(xml);
  // XML that does not load gives an empty list, which is why callers assert the size before they
  // index.
  if (!handler.LoadFile(&buffer, in)) return runs;
  if (basic) *basic = buffer.GetBasicStyle();
  for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
       node = node->GetNext()) {
    auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
    if (!paragraph) continue;
    Run run{paragraph->GetTextForRange(paragraph->GetRange()), {}, paragraph->GetAttributes()};
    // Just the first child's attributes are kept, so a paragraph of mixed styles would show its
    // opening style alone. A paragraph without children leaves the attributes at their defaults.
    if (paragraph->GetChildCount() > 0) run.character = paragraph->GetChild(0)->GetAttributes();
    runs.push_back(run);
  }
  return runs;
}

znText Item() {
  return znText(wxRealRect(0, 0, 100, 40), gobject_ptr());
}

TEST(TextItem, OnlyAFragmentBeginningWithTheLowerCaseTagIsConverted) {
  znText text = Item();
  // White space at both ends is trimmed before plain text is stored.
  EXPECT_TRUE(text.SetHtml("  plain words \n"));
  EXPECT_EQ(text.text, "plain words");
  EXPECT_TRUE(text.SetHtml("<HTML><b>x</b></HTML>"));
  EXPECT_EQ(text.text, "<HTML><b>x</b></HTML>");
  EXPECT_TRUE(text.SetHtml("x<html><b>y</b></html>"));
  EXPECT_EQ(text.text, "x<html><b>y</b></html>");
  // The leading blank and tab do not hide the tag, so this one is converted and the text becomes
  // XML.
  EXPECT_TRUE(text.SetHtml(" \t<html><b>y</b></html>"));
  const auto runs = Paragraphs(text.text);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "y");
  EXPECT_EQ(text.GetTypeName(), "text");
  EXPECT_EQ(text.GetDisplayCategory(), 6);
}

TEST(TextItem, EveryFlushIsAParagraphInTheStyleThenOpen) {
  znText text = Item();
  ASSERT_TRUE(text.SetHtml(
      "<html><body>before <b>bold</b> after<i>slant</i><u>under</u>"
      "<p align=\"center\">mid</p><p align=\"right\">right</p><p align=\"justify\">none</p>"
      "<p>one\ntwo</p></body></html>"));
  const auto runs = Paragraphs(text.text);
  // An opening or closing tag ends the text gathered so far, which is why unstyled words get
  // paragraphs of their own and lose their outer blanks. The line break inside the last paragraph
  // vanishes without leaving a space: one, two becomes onetwo.
  const std::vector<wxString> texts = {"before", "bold",  "after", "slant", "under",
                                       "mid",    "right", "none",  "onetwo"};
  ASSERT_EQ(runs.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(runs[i].text, texts[i]) << i;
  EXPECT_NE(runs[0].character.GetFontWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(runs[1].character.GetFontWeight(), wxFONTWEIGHT_BOLD);
  // The weight must end with its tag and not leak into the text that follows.
  EXPECT_NE(runs[2].character.GetFontWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(runs[3].character.GetFontStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_TRUE(runs[4].character.GetFontUnderlined());
  EXPECT_EQ(runs[5].paragraph.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
  EXPECT_EQ(runs[6].paragraph.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
  // An alignment value that is not supported leaves the attribute unset; it does not fall back to
  // left.
  EXPECT_FALSE(runs[7].paragraph.HasAlignment());
}

TEST(TextItem, TheSpanTakesAFaceASizeAndAColour) {
  // A size of 0 or an empty face means the attribute must be absent. Six hex digits count as a
  // colour when quoted without a hash: FF, 80, 00 gives 255, 128, 0. With the hash the declaration
  // sets nothing.
  const struct {
    const char* style;
    bool colour;
    wxColour expected;
    int size;
    const char* face;
  } cases[] = {
      {"color: red", true, wxColour(255, 0, 0), 0, ""},
      {"color: 'FF8000'", true, wxColour(255, 128, 0), 0, ""},
      {"color:#FF8000", false, wxColour(), 0, ""},
      {"color: aqua; font-size: 12pt", true, wxColour(0, 255, 255), 12, ""},
      {"font-size: 0pt", false, wxColour(), 0, ""},
      {"font-size: twelvept", false, wxColour(), 0, ""},
      {"font-family: 'DejaVu Sans'", false, wxColour(), 0, "DejaVu Sans"},
      {"nonsense; ; color", false, wxColour(), 0, ""},
  };
  for (const auto& c : cases) {
    znText text = Item();
    // Declarations that cannot be used are skipped, so the call still succeeds and the text is
    // still converted.
    ASSERT_TRUE(text.SetHtml(wxString::Format("<html><span style=\"%s\">x</span></html>", c.style)))
        << c.style;
    const auto runs = Paragraphs(text.text);
    ASSERT_EQ(runs.size(), 1u) << c.style;
    const wxRichTextAttr& a = runs[0].character;
    EXPECT_EQ(a.HasTextColour(), c.colour) << c.style;
    if (c.colour) {
      EXPECT_EQ(a.GetTextColour(), c.expected) << c.style;
    }
    EXPECT_EQ(a.HasFontPointSize() ? a.GetFontSize() : 0, c.size) << c.style;
    EXPECT_EQ(a.HasFontFaceName() ? a.GetFontFaceName() : wxString(), c.face) << c.style;
  }
}

TEST(TextItem, AMalformedOrUnboundedFragmentIsRefusedAndTheTextStays) {
  using namespace std::string_literals;
  std::string deep = "<html>";
  // A hundred properly closed levels: the fragment is well formed and is refused for its depth
  // alone.
  for (int i = 0; i < 100; ++i) deep += "<b>";
  deep += "x";
  for (int i = 0; i < 100; ++i) deep += "</b>";
  deep += "</html>";
  // The tags add 13 characters to a body that already has the maximum length, so the whole is over
  // the limit.
  const std::string huge = "<html>" + std::string(znText::HTMLParser::kMaxLength, 'a') + "</html>";
  // The entries with an embedded zero carry the s suffix, because a plain literal would end at
  // that zero and test a shorter fragment.
  const std::vector<std::string> refused = {
      "<html><b>open",
      "<html><b>x</i></b></html>",
      "<html>x</b></html>",
      "<html><b>x</html>",
      "<html>&#0;</html>",
      "<html>&#x110000;</html>",
      "<html>&#xd800;</html>",
      "<html>&#7;</html>",
      "<html>&#xFFFE;</html>",
      "<html><!-- open</html>",
      "<html><b x</html>",
      "<html>a\0b</html>"s,
      "<html>a\x01b</html>",
      "<html><span style=\"font-family:'a\0'\">c</span></html>"s,
      "<html><span style=\"font-family:'a&#x4;'\">c</span></html>",
      "<html><span style=\"font-family:'Sans &amp; &#x4'\">c</span></html>",
      "<html><span style=\"font-family:'&#31;'\">c</span></html>",
      deep,
      huge};
  for (const std::string& fragment : refused) {
    znText text = Item();
    text.text = "kept";
    // The size is passed along so that an embedded zero does not cut the fragment short.
    EXPECT_FALSE(text.SetHtml(wxString::FromUTF8(fragment.data(), fragment.size())))
        << fragment.substr(0, 40);
    EXPECT_EQ(text.text, "kept") << fragment.substr(0, 40);
  }
  // Entities, void elements, comments and unknown tags read through.
  znText text = Item();
  // The void tags and the comment do not break the paragraph, so everything joins into one run,
  // with character 41 hex read as A.
  ASSERT_TRUE(text.SetHtml("<html><font>a &amp; b&#x41;<br><!-- c --><hr/>d</font></html>"));
  const auto runs = Paragraphs(text.text);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "a & bAd");
}

TEST(TextItem, RestylingChangesTheBasicStyleAndKeepsTheParagraphs) {
  znText text = Item();
  text.Restyle(*wxNORMAL_FONT, *wxRED);
  // With no text there is nothing to restyle, and no empty XML document may appear in its place.
  EXPECT_TRUE(text.text.empty());
  text.text = "not rich text";
  text.Restyle(*wxNORMAL_FONT, *wxRED);
  EXPECT_EQ(text.text, "not rich text");
  ASSERT_TRUE(text.SetHtml("<html>one<b>two</b></html>"));
  wxFont font(wxFontInfo(17).FaceName("DejaVu Serif"));
  text.Restyle(font, wxColour(0, 0, 255));
  wxRichTextAttr basic;
  const auto runs = Paragraphs(text.text, &basic);
  // The new font goes into the basic style, while the bold weight belongs to the run itself and so
  // survives.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].text, "two");
  EXPECT_EQ(runs[1].character.GetFontWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(basic.GetFontSize(), 17);
  EXPECT_EQ(basic.GetTextColour(), wxColour(0, 0, 255));
}

}  // namespace znText_test
