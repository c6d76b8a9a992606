// Text box elements: plain and rich texts round-trip unchanged, fragments are converted on
// reading, and a box without a usable rectangle builds nothing and is counted.
#include "fileformat/DXH_Text.h"

#include <gtest/gtest.h>

#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPoint.h"
#include "document/items/znText.h"
#include "fileformat/tests/support/RoundTrip.h"

namespace DXH_Text_test {

std::vector<std::shared_ptr<znText>> Texts(znDoc& document) {
  std::vector<std::shared_ptr<znText>> texts;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto text = std::dynamic_pointer_cast<znText>(item)) texts.push_back(text);
  return texts;
}

TEST(DocXmlText, PlainAndRichTextsComeBackAsTheyWere) {
  round_trip::Document made;
  const wxString rich =
      wxString::FromUTF8("<html>a ]]&gt; b &amp; c\td<b>bold</b> \xF0\x9D\x90\x80</html>");
  const wxString texts[] = {"plain words", rich, "says <html> later", "line\none"};
  double x = 0;
  for (const wxString& t : texts) {
    znTextSettings settings;
    settings.rectangle = wxRealRect(x, 2, 30.5, 10.25);
    settings.text = t;
    ASSERT_NE(made.document.AddText(settings), nullptr);
    x += 40;
  }
  round_trip::ExpectRoundTrip(made.document, 200);
  round_trip::Document read;
  EXPECT_TRUE(round_trip::Read(read.document, WriteItemsBytes(&made.document)).empty());
  const auto original = Texts(made.document), back = Texts(read.document);
  ASSERT_EQ(back.size(), original.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i]->text, original[i]->text) << i;
    EXPECT_EQ(back[i]->GetRect(), original[i]->GetRect()) << i;
  }
  EXPECT_TRUE(back[1]->text.StartsWith("<?xml")) << back[1]->text;
  wxRichTextBuffer buffer;
  wxRichTextXMLHandler handler;
  wxStringInputStream in(back[1]->text);
  ASSERT_TRUE(handler.LoadFile(&buffer, in));
  EXPECT_TRUE(buffer.GetText().Contains("c\td")) << buffer.GetText();
  EXPECT_TRUE(buffer.GetText().Contains(wxString::FromUTF8("\xF0\x9D\x90\x80")))
      << buffer.GetText();
  EXPECT_EQ(back[2]->text, "says <html> later");
}

TEST(DocXmlText, AFragmentIsConvertedAndABoxWithoutAPlaceIsDropped) {
  round_trip::Document read;
  const auto dropped = round_trip::ReadText(
      read.document,
      L"<document><text x=\"1\" y=\"2\" width=\"3\" height=\"4\"><![CDATA[ <html><i>x</i></html>"
      L"]]></text><text x=\"1\" y=\"2\" width=\"3\"><![CDATA[lost]]></text>"
      L"<text x=\"1\" y=\"inf\" width=\"3\" height=\"4\"/>"
      L"<text x=\"1\" y=\"2\" width=\"3\" height=\"4\"><![CDATA[<html><b>open</html>]]></text>"
      L"</document>");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped.at(L"text"), 2);
  const auto texts = Texts(read.document);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0]->text.StartsWith("<?xml"));
  EXPECT_EQ(texts[0]->GetRect(), wxRealRect(1, 2, 3, 4));
  // A fragment the reader refuses stays as the user's plain text.
  EXPECT_EQ(texts[1]->text, "<html><b>open</html>");
}

}  // namespace DXH_Text_test

namespace DXH_Text_test {

TEST(DocXmlText, ATypesetFormulasPropertiesReachNoItem) {
  round_trip::Document read;
  const auto dropped = round_trip::ReadText(
      read.document,
      L"<document><text x=\"1\" y=\"2\" width=\"3\" height=\"4\"><![CDATA[a]]>"
      L"<line_properties color=\"00ff00\"/></text>"
      L"<math2d><line_properties color=\"ff0000\"/></math2d>"
      L"<point id=\"1\" x=\"0\" y=\"0\"><line_properties color=\"0000ff\"/></point>"
      L"<math2d><line_properties color=\"ff0000\"/></math2d></document>");
  EXPECT_TRUE(dropped.empty());
  const auto texts = Texts(read.document);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->displayProperties.GetLineColour(6), wxColour(0, 255, 0));
  for (const auto& item : read.document.itemSet->drawOrder.Entries())
    if (std::dynamic_pointer_cast<znPoint>(item)) {
      EXPECT_EQ(item->displayProperties.GetLineColour(item->GetDisplayCategory()),
                wxColour(0, 0, 255));
    }
}

}  // namespace DXH_Text_test
