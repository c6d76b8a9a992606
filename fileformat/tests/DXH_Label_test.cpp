// Labels: the reader restores the state of the label its point brought, in both attach modes,
// and a figure with labels writes the same text after a read.
#include "fileformat/DXH_Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/items/znLabel.h"
#include "document/items/znPoint.h"
#include "document/items/znPointOffsetAttachment.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "fileformat/DXH_Point.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocXmlParser.h"

namespace DXH_Label_test {

// Gives each point its label, as the point's add does once labels come with points.
std::shared_ptr<znLabel> GiveLabel(znDoc& document, const std::shared_ptr<znItem>& point) {
  auto label = std::make_shared<znLabel>();
  label->SetParent(point, 0);
  label->SetAttachment(std::make_shared<znPointOffsetAttachment>());
  label->SetPosition(point->GetAnchorPoint() + s_vector(0.25, 0.5), true);
  document.AddItem(label);
  return label;
}

class LabelledPointHandler : public DXH_Point {
 public:
  using DXH_Point::DXH_Point;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override {
    DXH_Point::StartElement(name, attributes);
    if (const auto point = Reader().GetLastItem().lock())
      if (Document()->FindLabelForPoint(point).expired()) GiveLabel(*Document(), point);
  }
};

struct Document {
  Document() { document.GetEngine(); }
  std::map<std::wstring, int> Read(const std::string& bytes) {
    znDocXmlParser reader(&document, znDocXmlParser::kLoad);
    reader.RegisterHandler(L"point", std::make_shared<LabelledPointHandler>(reader));
    EXPECT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size()));
    return reader.GetDroppedCounts();
  }
  std::shared_ptr<znLabel> LabelOf(int pointNumber) {
    int n = 0;
    for (const auto& item : document.itemSet->drawOrder.Entries())
      if (dynamic_cast<znPoint*>(item.get()) && n++ == pointNumber)
        return std::dynamic_pointer_cast<znLabel>(document.FindLabelForPoint(item).lock());
    return nullptr;
  }
  znDoc document;
  TestView view{document};
};

TEST(DocXmlLabel, TheLabelTakesItsModePlacePropertiesAndDrawingIndex) {
  Document read;
  const auto dropped = read.Read(TextToUtf16(
      L"<document><point id=\"1\" x=\"1\" y=\"1\" draw_index=\"0\"/>"
      L"<point id=\"2\" x=\"5\" y=\"1\" draw_index=\"3\"/>"
      L"<label attach_mode=\"constant_distance\" x=\"1.5\" y=\"2\" draw_index=\"2\">"
      L"<parent id=\"1\"/><text_properties color=\"0000ff\"/></label>"
      L"<label x=\"5.5\" y=\"0\" draw_index=\"1\"><parent id=\"2\"/></label>"
      L"<label x=\"9\" y=\"9\"><parent id=\"2\"/><parent id=\"1\"/></label></document>"));
  EXPECT_EQ(dropped.at(L"label"), 1);
  const auto first = read.LabelOf(0), second = read.LabelOf(1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetAttachMode(), znAttachMode::constant_distance);
  EXPECT_EQ(second->GetAttachMode(), znAttachMode::constant_clearance);
  EXPECT_NEAR(first->GetPosition(true).x.value, 1.5, 1e-12);
  EXPECT_NEAR(first->GetPosition(true).y.value, 2, 1e-12);
  EXPECT_NEAR(second->GetPosition(true).x.value, 5.5, 1e-12);
  EXPECT_EQ(first->displayProperties.GetTextColour(8), wxColour(0, 0, 255));
  EXPECT_FALSE(second->displayProperties.SetMask().Any());
  // Drawing order: point 1, the second label, the first label, point 2.
  std::vector<const znItem*> order;
  for (const auto& item : read.document.itemSet->drawOrder.Entries()) order.push_back(item.get());
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[1], second.get());
  EXPECT_EQ(order[2], first.get());
}

TEST(DocXmlLabel, ALabelledFigureWritesTheSameTextAfterARead) {
  Document made;
  const auto a = made.document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = made.document.AddPoint(s_point(2, 1), 0, ZQReal(0));
  GiveLabel(made.document, a);
  GiveLabel(made.document, b)->SetAttachMode(znAttachMode::constant_distance, true);
  made.document.FindLabelForPoint(b).lock()->displayProperties.SetTextColour(wxColour(9, 8, 7));
  ASSERT_TRUE(made.document.AddLineSegment(a, b));
  const std::string first = WriteItemsBytes(&made.document);
  Document second;
  EXPECT_TRUE(second.Read(first).empty());
  const std::string again = WriteItemsBytes(&second.document);
  EXPECT_EQ(Utf16ToText(first), Utf16ToText(again));
  Document third;
  EXPECT_TRUE(third.Read(again).empty());
  EXPECT_EQ(Utf16ToText(again), Utf16ToText(WriteItemsBytes(&third.document)));
}

}  // namespace DXH_Label_test
