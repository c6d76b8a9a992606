// The reader's element table against the shared vocabulary.
#include "fileformat/znDocXmlElementTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlParser.h"

namespace znDocXmlElementTable_test {

TEST(znDocXmlElementTable, TheReaderHandlesExactlyTheVocabularysHandledElements) {
  std::set<std::wstring> table;
  for (const auto& entry : znDocXmlElementTable::Entries())
    EXPECT_TRUE(table.insert(entry.name).second) << "twice: " << std::wstring(entry.name);
  znDocXmlParser reader(nullptr, znDocXmlParser::kLoad);
  std::set<std::wstring> handled;
  for (const auto& element : znDocXmlVocabulary::Elements()) {
    const std::wstring name(element.name);
    const bool expected = element.role == znDocXmlRole::Handled;
    if (expected) handled.insert(name);
    EXPECT_EQ(reader.HasHandler(name), expected) << name;
  }
  EXPECT_EQ(table, handled);
  EXPECT_EQ(handled.size(), 116u);
  // Names are matched exactly.
  for (const wchar_t* other : {L"Document", L"POINT", L"point ", L"", L"zn"})
    EXPECT_FALSE(reader.HasHandler(other)) << other;
}

TEST(znDocXmlElementTable, EveryHandlerOfAReaderWithoutADocumentDoesNothing) {
  // Each registered element once, with the attributes its family reads, through a reader
  // without a document: the read fails at once and no handler is reached.
  std::string text = "<zn>";
  for (const auto& element : znDocXmlVocabulary::Elements()) {
    if (element.role != znDocXmlRole::Handled) continue;
    text += "<" + std::string(element.name.begin(), element.name.end());
    for (const auto& attribute : element.attributes)
      text += " " + std::string(attribute.name.begin(), attribute.name.end()) + "=\"1\"";
    text += ">t</" + std::string(element.name.begin(), element.name.end()) + ">";
  }
  text += "</zn>";
  znDocXmlParser reader(nullptr, znDocXmlParser::kLoad);
  EXPECT_FALSE(reader.ReadBuffer(text.data(), text.size()));
  EXPECT_EQ(reader.GetStatus(), znDocXmlParser::kNoDocument);
  // The same text with the reader's own dispatch straight through its base: every handler
  // meets a reader without a document and leaves it alone.
  EXPECT_TRUE(reader.ParseBuffer(text.data(), text.size()));
}

}  // namespace znDocXmlElementTable_test
