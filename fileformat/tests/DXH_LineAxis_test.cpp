// Axes read from files: the two axes made once each, their properties kept.
#include "fileformat/DXH_LineAxis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocXmlParser.h"

namespace DXH_LineAxis_test {

class AxisReaders : public ::testing::Test {
 protected:
  AxisReaders() { document.GetEngine(); }
  std::map<std::wstring, int> Read(const std::wstring& body) {
    document.ClearContents();
    document.GetEngine();
    znDocXmlParser reader(&document, znDocXmlParser::kLoad);
    const std::string bytes = TextToUtf16(L"<document>" + body + L"</document>");
    EXPECT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size()));
    return reader.GetDroppedCounts();
  }
  template <class Kind>
  std::vector<std::shared_ptr<Kind>> ItemsOf() const {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (auto kind = std::dynamic_pointer_cast<Kind>(item)) found.push_back(kind);
    return found;
  }
  static std::wstring TwoPoints() {
    return L"<point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"1\" y=\"0\"/>";
  }

  znDoc document;
  TestView view{document};
};

TEST_F(AxisReaders, EachAxisIsMadeOnce) {
  const auto dropped = Read(
      L"<line_axis id=\"1\" type=\"0\"/><line_axis id=\"2\" type=\"0\"/>"
      L"<line_axis id=\"3\" type=\"x\"/><line_axis id=\"4\" type=\"1\"/>"
      L"<line_axis id=\"5\" type=\"2\"/><line_axis id=\"6\"/>");
  const auto axes = ItemsOf<znLineAxis>();
  ASSERT_EQ(axes.size(), 2u);
  // One of each, whichever the document made first.
  EXPECT_EQ(axes[0]->GetAxis() + axes[1]->GetAxis(), 1);
  EXPECT_EQ(dropped.at(L"line_axis"), 1);
}

TEST_F(AxisReaders, AxesWriteTheSameTextAfterARead) {
  Read(
      L"<line_axis id=\"1\" type=\"1\"><axis_properties units=\"radians\" subdivisions=\"4\" "
      L"labels=\"1\"/></line_axis><line_axis id=\"2\" type=\"0\"/>" +
      TwoPoints());
  const std::string first = WriteItemsBytes(&document);
  EXPECT_NE(Utf16ToText(first).find(L"<axis_properties units=\"radians\" subdivisions=\"4\" "
                                    L"labels=\"1\"/>"),
            std::wstring::npos);
  znDoc again;
  again.GetEngine();
  TestView againView{again};
  {
    znDocXmlParser reader(&again, znDocXmlParser::kLoad);
    ASSERT_TRUE(reader.ReadBuffer(first.data(), first.size()));
    EXPECT_TRUE(reader.GetDroppedCounts().empty());
  }
  EXPECT_EQ(Utf16ToText(first), Utf16ToText(WriteItemsBytes(&again)));
}

}  // namespace DXH_LineAxis_test
