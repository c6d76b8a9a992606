// Values written as symscalar elements and read back: content MathML by value, the hexadecimal
// form only with its length and checksum.
#include "fileformat/DXH_SymExpression.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <string>

#include "document/results/znValueObject.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "fileformat/znDocXmlParser.h"

namespace DXH_SymExpression_test {

class SymScalarElements : public ::testing::Test {
 protected:
  SymScalarElements() { document.GetEngine(); }
  // The values written inside an element the reader has no handler for, then read.
  std::unique_ptr<znDocXmlParser> WriteAndRead(
      const std::vector<std::pair<std::wstring, SymExpression>>& values) {
    wxMemoryOutputStream bytes;
    {
      wxUnicodeOutputStream text(bytes, wxConvAuto(), true);
      wxXmlOutputStream out(text, L"1.0", L"UTF-16");
      out.BeginElement(L"document");
      out.CloseStartTag();
      out.BeginElement(L"holder");
      out.CloseStartTag();
      znDocXmlOutputVisitor visitor(&document, out, false, false);
      for (const auto& [name, value] : values) visitor.WriteSymScalar(name, value, true);
      out.EndElement();
      out.EndElement();
    }
    std::string data(bytes.GetLength(), '\0');
    bytes.CopyTo(data.data(), data.size());
    auto reader = std::make_unique<znDocXmlParser>(&document, znDocXmlParser::kLoad);
    EXPECT_TRUE(reader->ReadBuffer(data.data(), data.size()));
    return reader;
  }
  static SymExpression Parse(const wchar_t* text) { return AlgebraParser(0).Parse(text, true); }
  static std::wstring Printed(const SymExpression& value) {
    return value.IsEmpty() ? std::wstring() : value.Object()->AsString(15);
  }

  znDoc document;
  TestView view{document};
};

TEST_F(SymScalarElements, ValuesComeBackByName) {
  const wchar_t* texts[] = {L"x+2", L"sqrt(a^2+b^2)", L"-3/7", L"sin(t)*cos(t)", L"exp(-u)/(1+u)"};
  std::vector<std::pair<std::wstring, SymExpression>> values;
  for (const wchar_t* text : texts) values.emplace_back(text, Parse(text));
  values.emplace_back(L"empty", SymExpression());
  const auto reader = WriteAndRead(values);
  for (const auto& [name, value] : values) {
    if (value.IsEmpty()) {
      EXPECT_FALSE(reader->HasExpression(name));
      continue;
    }
    ASSERT_TRUE(reader->HasExpression(name)) << name;
    EXPECT_EQ(Printed(reader->GetValueExpression(name)), Printed(value)) << name;
  }
}

TEST_F(SymScalarElements, AHexadecimalFormWithAWrongCheckIsStoredEmpty) {
  const std::string text = TextToUtf16(
      L"<document><holder><symscalar name=\"v\" length=\"2\" crc=\"1\">0a0b</symscalar>"
      L"<symscalar name=\"w\" length=\"x\">not math</symscalar></holder></document>");
  znDocXmlParser reader(&document, znDocXmlParser::kLoad);
  ASSERT_TRUE(reader.ReadBuffer(text.data(), text.size()));
  EXPECT_TRUE(reader.HasExpression(L"v"));
  EXPECT_TRUE(reader.GetValueExpression(L"v").IsEmpty());
  EXPECT_TRUE(reader.GetValueExpression(L"w").IsEmpty());
}

TEST_F(SymScalarElements, AValueWritesEachFormItHolds) {
  struct Case {
    const wchar_t* radian;
    const wchar_t* degree;
  };
  const Case cases[] = {{L"pi/2", nullptr}, {nullptr, L"90"}, {L"a+1", L"b-1"}, {nullptr, nullptr}};
  for (const Case& c : cases) {
    const znValueObject value(c.radian ? Parse(c.radian) : SymExpression(),
                              c.degree ? Parse(c.degree) : SymExpression());
    wxMemoryOutputStream bytes;
    {
      wxUnicodeOutputStream text(bytes, wxConvAuto(), false);
      wxXmlOutputStream out(text, L"1.0", L"UTF-16");
      znDocXmlOutputVisitor visitor(&document, out, false, false);
      visitor.WriteValue(L"value", value, true);
    }
    std::string data(bytes.GetLength(), '\0');
    bytes.CopyTo(data.data(), data.size());
    const std::wstring text = Utf16ToText(data);
    EXPECT_EQ(text.find(L"name=\"value\"") != std::wstring::npos, c.radian != nullptr);
    EXPECT_EQ(text.find(L"name=\"value_in_degrees\"") != std::wstring::npos, c.degree != nullptr);
  }
}

}  // namespace DXH_SymExpression_test
