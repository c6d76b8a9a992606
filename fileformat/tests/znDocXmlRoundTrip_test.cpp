// Figures made by the document's adds, written, read into fresh documents and written again:
// the second and third writes are byte-identical, the first differs only in coordinates within
// 1e-12 of the figure's extent.
#include <gtest/gtest.h>

#include <wx/colour.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "document/znLine.h"
#include "document/znPoint.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocXmlParser.h"
#include "geometry/numeric/s_line.h"

namespace znDocXmlRoundTrip_test {

// A fresh document with its windowless view.
struct Document {
  Document() { document.GetEngine(); }
  znDoc document;
  TestView view{document};
};

// Reads the bytes into the document; the reader's dropped counts come back.
std::map<std::wstring, int> Read(znDoc& document, const std::string& bytes) {
  znDocXmlParser reader(&document, znDocXmlParser::kLoad);
  EXPECT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size())) << reader.GetStatus();
  return reader.GetDroppedCounts();
}

// The numbers of a text, and the text with each number replaced by "#".
std::wstring Skeleton(const std::wstring& text, std::vector<double>& numbers) {
  std::wstring out;
  for (std::size_t i = 0; i < text.size();) {
    const wchar_t c = text[i];
    const bool starts = (c >= L'0' && c <= L'9') ||
                        (c == L'-' && i + 1 < text.size() && text[i + 1] >= L'0' && text[i + 1] <= L'9');
    if (!starts) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && ((text[end] >= L'0' && text[end] <= L'9') || text[end] == L'.')) ++end;
    numbers.push_back(std::stod(text.substr(i, end - i)));
    out.push_back(L'#');
    i = end;
  }
  return out;
}

// Writes the figure, reads it into a fresh document and writes twice more; checks the rule and
// answers the second document's text.
void ExpectRoundTrip(znDoc& made, double extent) {
  const std::string first = WriteItemsBytes(&made);
  Document second;
  EXPECT_TRUE(Read(second.document, first).empty());
  const std::string secondText = WriteItemsBytes(&second.document);
  Document third;
  EXPECT_TRUE(Read(third.document, secondText).empty());
  const std::string thirdText = WriteItemsBytes(&third.document);
  EXPECT_EQ(Utf16ToText(secondText), Utf16ToText(thirdText));
  std::vector<double> a, b;
  const std::wstring skeletonA = Skeleton(Utf16ToText(first), a);
  const std::wstring skeletonB = Skeleton(Utf16ToText(secondText), b);
  ASSERT_EQ(skeletonA, skeletonB);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-12 * extent) << i;
}

TEST(DocXmlRoundTrip, AFigureOfPointsLinesCirclesAndConics) {
  Document made;
  znDoc& d = made.document;
  const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = d.AddPoint(s_point(4, 0), 0, ZQReal(0));
  const auto c = d.AddPoint(s_point(1, 3), 0, ZQReal(0));
  const auto e = d.AddPoint(s_point(-2, 5), 0, ZQReal(0));
  const auto f = d.AddPoint(s_point(7, -1), 0, ZQReal(0));
  ASSERT_TRUE(a && b && c && e && f);
  d.SetObjectName(a->GetGeometry().Get(), L"Start", false);
  ASSERT_TRUE(d.AddLineSegment(a, b));
  ASSERT_TRUE(d.AddVector(b, c));
  ASSERT_TRUE(d.AddCircle(a, c));
  ASSERT_TRUE(d.AddLineInfinite(s_line(ZQReal(1), ZQReal(2), ZQReal(-3)), {}));
  ASSERT_TRUE(d.AddEllipse(a, b, e));
  ASSERT_TRUE(d.AddHyperbola(a, b, f));
  ASSERT_TRUE(d.AddParabola(c, e));
  b->displayProperties.SetPointColour(wxColour(0, 255, 128));
  b->displayProperties.SetPointSize(5);
  c->displayProperties.SetTransparency(30);
  c->displayProperties.SetVisible(false);
  e->displayProperties.SetAngleMode(1);
  ExpectRoundTrip(d, 10);
}

TEST(DocXmlRoundTrip, NamesExistsFlagsAndTheDrawingOrderComeBack) {
  Document made;
  znDoc& d = made.document;
  const auto a = d.AddPoint(s_point(1, 1), 0, ZQReal(0));
  const auto b = d.AddPoint(s_point(2, 1), 0, ZQReal(0));
  d.SetObjectName(a->GetGeometry().Get(), L"Q", false);
  const auto segment = d.AddLineSegment(a, b);
  // The segment goes below the points.
  d.itemSet->drawOrder.MoveToBack(segment.get());
  Document read;
  Read(read.document, WriteItemsBytes(&d));
  std::vector<std::shared_ptr<znItem>> order(read.document.itemSet->drawOrder.Entries().begin(),
                                             read.document.itemSet->drawOrder.Entries().end());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_NE(dynamic_cast<znLineSegment*>(order[0].get()), nullptr);
  EXPECT_EQ(order[1]->GetGeometry()->name().ToString(), L"Q");
  EXPECT_NE(order[2]->GetGeometry()->name().ToString(), L"Q");
}

// The flag is the solver's: the reader sets it as the file says, and the next solve decides.
TEST(DocXmlRoundTrip, AnExistsFlagOfZeroIsSetOnThePointRead) {
  const std::wstring texts[] = {L"0", L"1", L"", L"yes"};
  for (const std::wstring& flag : texts) {
    Document read;
    const std::wstring text = L"<document><point name=\"A\" id=\"1\" x=\"1\" y=\"2\" "
                              L"object_exists=\"" + flag + L"\"/></document>";
    std::string utf16;
    for (const wchar_t c : text) {
      utf16.push_back(static_cast<char>(c & 0xff));
      utf16.push_back(static_cast<char>(c >> 8));
    }
    Read(read.document, "\xff\xfe" + utf16);
    ASSERT_EQ(read.document.itemSet->Size(), 1u);
    const auto point = read.document.itemSet->drawOrder.Entries().front();
    EXPECT_EQ(point->GetGeometry()->is_known(), flag != L"0") << flag;
    EXPECT_NE(WriteItemsText(&read.document).find(L"object_exists=\"" +
                                                  std::wstring(flag == L"0" ? L"0" : L"1")),
              std::wstring::npos);
  }
}

}  // namespace znDocXmlRoundTrip_test
