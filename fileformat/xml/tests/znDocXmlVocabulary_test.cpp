// Tests of the figure document vocabulary: one block per element, names a real XML parser takes.
#include "fileformat/xml/znDocXmlVocabulary.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "fileformat/xml/znXMLParser.h"

namespace znDocXmlVocabulary_test {

TEST(znDocXmlVocabulary, EachElementOnceWithUniqueNames) {
  std::set<std::wstring_view> elements;
  int handled = 0;
  for (const auto& e : znDocXmlVocabulary::Elements()) {
    EXPECT_TRUE(elements.insert(e.name).second) << std::wstring(e.name);
    if (e.role == znDocXmlRole::Handled) ++handled;
    std::set<std::wstring_view> attributes, children;
    for (const auto& a : e.attributes) {
      EXPECT_TRUE(attributes.insert(a.name).second)
          << std::wstring(e.name) << " " << std::wstring(a.name);
      // Only listed words carry a list, and a list has no empty word.
      EXPECT_EQ(a.form == znDocXmlForm::Word, !a.words.empty())
          << std::wstring(e.name) << " " << std::wstring(a.name);
      EXPECT_EQ(a.words.find(L"  "), std::wstring_view::npos);
    }
    for (const auto& c : e.children)
      EXPECT_TRUE(children.insert(c.name).second) << std::wstring(e.name);
    EXPECT_EQ(znDocXmlVocabulary::Find(e.name), &e);
  }
  // The reader has one handler per element of its table, and nothing else.
  EXPECT_EQ(handled, 116);
  EXPECT_EQ(znDocXmlVocabulary::Find(L"no_such_element"), nullptr);
}

// The blocks the writer names and the table the reader walks are the same texts.
TEST(znDocXmlVocabulary, BlocksAndTableAgree) {
  const auto* html = znDocXmlVocabulary::Find(znDocXml::html_settings::tag);
  ASSERT_NE(html, nullptr);
  bool found = false;
  for (const auto& a : html->attributes) found |= a.name == znDocXml::html_settings::TI_Nspire;
  EXPECT_TRUE(found);
  EXPECT_EQ(std::wstring(znDocXml::html_settings::TI_Nspire), L"TI-Nspire");
  EXPECT_EQ(std::wstring(znDocXml::expression::values::expression), L"expression");
  EXPECT_EQ(std::wstring(znDocXml::coordinate_measure::values::value_x), L"value_x");
  EXPECT_EQ(std::wstring(znDocXml::plot_properties::title_font_name), L"title_font_name");
  const auto* point = znDocXmlVocabulary::Find(L"point");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->role, znDocXmlRole::Handled);
  EXPECT_EQ(znDocXmlVocabulary::Find(L"zn")->role, znDocXmlRole::NoHandler);
  EXPECT_EQ(znDocXmlVocabulary::Find(L"grid")->role, znDocXmlRole::ViewState);
}

TEST(znDocXmlVocabulary, ListedWords) {
  const auto* angle = znDocXmlVocabulary::Find(znDocXml::angle_measure::tag);
  ASSERT_NE(angle, nullptr);
  struct Case {
    const wchar_t* attribute;
    const wchar_t* word;
    bool listed;
  };
  const Case kCases[] = {
      {L"attach_mode", L"constant_clearance", true},
      {L"attach_mode", L"constant_distance", true},
      {L"attach_mode", L"constant", false},
      {L"attach_mode", L"", false},
      {L"line0_side", L"invalid", true},
      {L"line0_side", L"positive negative", false},
      {L"name", L"anything", false},
  };
  for (const auto& c : kCases) {
    const znDocXmlVocabulary::Attribute* attribute = nullptr;
    for (const auto& a : angle->attributes)
      if (a.name == c.attribute) attribute = &a;
    ASSERT_NE(attribute, nullptr) << c.attribute;
    EXPECT_EQ(znDocXmlVocabulary::IsListedWord(*attribute, c.word), c.listed)
        << c.attribute << " " << c.word;
  }
}

// The writer writes names unchanged, so each must be a name an XML parser accepts as written.
TEST(znDocXmlVocabulary, EveryNameIsAnXmlName) {
  struct Names : znXMLHandler {
    void StartElement(const std::wstring&, znXMLAttributeMap& attributes) override {
      count = attributes.size();
    }
    std::size_t count = 0;
  };
  for (const auto& e : znDocXmlVocabulary::Elements()) {
    std::wstring text = L"<" + std::wstring(e.name);
    for (const auto& a : e.attributes) text += L" " + std::wstring(a.name) + L"=\"1\"";
    text += L"/>";
    auto names = std::make_shared<Names>();
    znXMLParser parser;
    parser.RegisterHandler(std::wstring(e.name), names);
    EXPECT_TRUE(parser.ParseText(text)) << text;
    EXPECT_EQ(names->count, e.attributes.size()) << std::wstring(e.name);
  }
}

}  // namespace znDocXmlVocabulary_test
