// The item elements' readers on hand-written texts: defaults, references, kinds not rebuilt,
// property readings and the elements counted as dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocXmlParser.h"

namespace znDocXmlItemReaders_test {

class ItemReaders : public ::testing::Test {
 protected:
  ItemReaders() { document.GetEngine(); }
  // Reads the elements inside a document element; answers the dropped counts.
  std::map<std::wstring, int> Read(const std::wstring& body) {
    znDocXmlParser reader(&document, znDocXmlParser::kLoad);
    const std::string bytes = TextToUtf16(L"<document>" + body + L"</document>");
    EXPECT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size()));
    return reader.GetDroppedCounts();
  }
  std::vector<std::shared_ptr<znItem>> Items() const {
    return {document.itemSet->drawOrder.Entries().begin(),
            document.itemSet->drawOrder.Entries().end()};
  }
  template <class Kind>
  std::vector<std::shared_ptr<Kind>> ItemsOf() const {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& item : Items())
      if (auto kind = std::dynamic_pointer_cast<Kind>(item)) found.push_back(kind);
    return found;
  }
  static std::wstring Points() {
    return L"<point name=\"A\" id=\"1\" x=\"0\" y=\"0\"/><point name=\"B\" id=\"2\" x=\"3\" "
           L"y=\"0\"/><point name=\"C\" id=\"3\" x=\"1\" y=\"2\"/>";
  }

  znDoc document;
  TestView view{document};
};

TEST_F(ItemReaders, InfiniteLineCoefficientsDefaultToTheLineXIsZero) {
  struct Case {
    const wchar_t* attributes;
    double a, b, c;
  };
  const Case cases[] = {
      {L"b=\"1\"", 1, 1, 0},
      {L"", 1, 0, 0},
      {L"a=\"2\" b=\"-1\" c=\"0.5\"", 2, -1, 0.5},
      {L"a=\"x\" c=\"3\"", 1, 0, 3},
  };
  for (const Case& c : cases) {
    document.ClearContents();
    document.GetEngine();
    Read(std::wstring(L"<line_infinite id=\"1\" ") + c.attributes + L"/>");
    const auto lines = ItemsOf<znLineInfinite>();
    ASSERT_EQ(lines.size(), 1u) << c.attributes;
    const s_line line = lines[0]->GetLineGeometry();
    // The same line whatever the scale the engine keeps it at.
    const double scale = line.normal.x.value / c.a;
    EXPECT_NEAR(line.normal.y.value, c.b * scale, 1e-12) << c.attributes;
    EXPECT_NEAR(line.c.value, c.c * scale, 1e-12) << c.attributes;
  }
}

TEST_F(ItemReaders, SegmentsVectorsAndCirclesFollowTheirReferences) {
  const auto dropped = Read(Points() +
                            L"<line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
                            L"<vector id=\"5\" pt1=\"2\" pt2=\"1\"/>"
                            L"<circle id=\"6\" center=\"1\" radius=\"3\"/>"
                            L"<circle id=\"7\" center=\"1\" radius=\"99\"/>"
                            L"<line_segment id=\"8\" pt1=\"7\" pt2=\"2\"/>");
  EXPECT_EQ(ItemsOf<znPoint>().size(), 3u);
  // The vector on the segment's points maps to the segment.
  EXPECT_EQ(ItemsOf<znLineSegment>().size(), 1u);
  EXPECT_EQ(ItemsOf<znVector>().size(), 0u);
  ASSERT_EQ(ItemsOf<znCircle>().size(), 1u);
  // The circle with an unknown point, and the segment on that circle's id, build nothing.
  EXPECT_EQ(dropped.at(L"circle"), 1);
  EXPECT_EQ(dropped.at(L"line_segment"), 1);
  EXPECT_EQ(dropped.count(L"vector"), 0u);
}

TEST_F(ItemReaders, ConicKindsBeyondTheParabolaAreCountedNotBuilt) {
  const auto dropped =
      Read(Points() +
           L"<conic id=\"4\" type=\"0\" focus0=\"1\" focus1=\"2\" perimeter0=\"3\"/>"
           L"<conic id=\"5\" type=\"1\" focus0=\"1\" focus1=\"3\" perimeter0=\"2\"/>"
           L"<conic id=\"6\" type=\"2\" vertex=\"1\" parabola_focus=\"3\"/>"
           L"<conic id=\"7\" type=\"3\" focus0=\"1\" focus1=\"2\" perimeter0=\"3\"/>"
           L"<conic id=\"8\" type=\"4\"/><conic id=\"9\" type=\"5\"/>"
           L"<conic id=\"10\" type=\"-1\"/><circle id=\"11\" center=\"7\" radius=\"1\"/>");
  const auto conics = ItemsOf<znConic>();
  ASSERT_EQ(conics.size(), 3u);
  EXPECT_EQ(conics[0]->GetStoredConicKind(), znConicKind::ellipse);
  EXPECT_EQ(conics[1]->GetStoredConicKind(), znConicKind::hyperbola);
  EXPECT_EQ(conics[2]->GetStoredConicKind(), znConicKind::parabola);
  EXPECT_EQ(dropped.at(L"conic"), 4);
  EXPECT_EQ(dropped.at(L"circle"), 1);
}

TEST_F(ItemReaders, APointsNameIsTakenOnlyWhenFree) {
  Read(
      L"<point name=\"P\" id=\"1\" x=\"0\" y=\"0\"/><point name=\"P\" id=\"2\" x=\"1\" y=\"0\"/>"
      L"<point id=\"3\" x=\"2\" y=\"0\"/>");
  const auto points = ItemsOf<znPoint>();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0]->GetGeometry()->name().ToString(), L"P");
  EXPECT_NE(points[1]->GetGeometry()->name().ToString(), L"P");
  EXPECT_FALSE(points[2]->GetGeometry()->name().ToString().empty());
}

TEST_F(ItemReaders, PropertyElementsSetWhatTheyCarry) {
  Read(
      L"<point id=\"1\" x=\"0\" y=\"0\"><line_properties style=\"12389\" width=\"0\"/>"
      L"<point_properties color=\"00FF80\" size=\"x\"/>"
      L"<misc_properties transparency=\"25\" pinned=\"t\" hide_symbol=\"yes\" "
      L"line_eq_style=\"slope_intercept\"/>"
      L"<math_properties angle_mode=\"Degrees\" precision_type=\"decimal_places\"/>"
      L"<visible_properties visible=\"true\" visibility_condition=\"\"/></point>"
      L"<point id=\"2\" x=\"1\" y=\"0\"><line_properties style=\"12389\"/></point>");
  const auto points = ItemsOf<znPoint>();
  ASSERT_EQ(points.size(), 2u);
  const znDisplayProperties& p = points[0]->displayProperties;
  const int category = points[0]->GetDisplayCategory();
  EXPECT_EQ(p.GetLineStyle(category), 101);
  EXPECT_EQ(p.GetLineWidth(category), 1);
  EXPECT_EQ(points[1]->displayProperties.GetLineWidth(category), 3);
  EXPECT_EQ(p.GetPointColour(category), wxColour(0, 255, 128));
  EXPECT_FALSE(p.SetMask().Test(DP_POINT_SIZE));
  EXPECT_EQ(p.GetTransparency(category), 25);
  EXPECT_TRUE(p.GetPinned(category));
  EXPECT_TRUE(p.SetMask().Test(DP_HIDE_SYMBOL));
  EXPECT_FALSE(p.GetHideSymbol(category));
  EXPECT_EQ(p.GetLineEquationStyle(category), 1);
  // Words are compared exactly.
  EXPECT_FALSE(p.SetMask().Test(DP_ANGLE_MODE));
  EXPECT_EQ(p.GetPrecisionType(category), 1);
  EXPECT_TRUE(p.GetVisible(category));
  EXPECT_FALSE(p.SetMask().Test(DP_VISIBILITY_CONDITION));
}

TEST_F(ItemReaders, FlagsReadTrueForOneTrueAndT) {
  const std::pair<const wchar_t*, bool> cases[] = {{L"1", true},    {L"true", true}, {L"t", true},
                                                   {L"yes", false}, {L"0", false},   {L"T", false}};
  for (const auto& [text, expected] : cases) {
    document.ClearContents();
    document.GetEngine();
    Read(std::wstring(L"<point id=\"1\" x=\"0\" y=\"0\"><visible_properties visible=\"") + text +
         L"\"/></point>");
    const auto points = ItemsOf<znPoint>();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->displayProperties.GetVisible(points[0]->GetDisplayCategory()), expected)
        << text;
  }
}

TEST_F(ItemReaders, AConditionThatDoesNotParseIsCountedAndLeftOut) {
  const auto dropped = Read(
      L"<point id=\"1\" x=\"0\" y=\"0\"><visible_properties "
      L"visibility_condition=\"x &gt;&gt;&gt; (\"/></point>");
  EXPECT_EQ(dropped.at(L"visibility_condition"), 1);
  const auto points = ItemsOf<znPoint>();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0]->displayProperties.GetVisibilityCondition(0, 0).empty());
}

TEST_F(ItemReaders, LabelsWithoutTheirPointAreCounted) {
  const auto dropped =
      Read(L"<label x=\"1\" y=\"1\"/><label x=\"1\" y=\"1\"><parent id=\"9\"/></label>");
  EXPECT_EQ(dropped.at(L"label"), 2);
}

}  // namespace znDocXmlItemReaders_test
