// Figures made by the document's adds, written, read into fresh documents and written again:
// the second and third writes are byte-identical, the first differs only in coordinates within
// 1e-12 of the figure's extent.
#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/mstream.h>
#include <wx/string.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/tests/support/TestView.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "fileformat/znDocXmlParser.h"
#include "geometry/numeric/s_line.h"
#include "toolkit/wxUnicodeOutputStream.h"
#include "toolkit/wxXmlOutputStream.h"

namespace znDocXmlRoundTrip_test {

using round_trip::Document;
using round_trip::ExpectRoundTrip;
using round_trip::Read;
using round_trip::ReadText;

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
    const std::wstring text =
        L"<document><point name=\"A\" id=\"1\" x=\"1\" y=\"2\" "
        L"object_exists=\"" +
        flag + L"\"/></document>";
    std::string utf16;
    for (const wchar_t c : text) {
      utf16.push_back(static_cast<char>(c & 0xff));
      utf16.push_back(static_cast<char>(c >> 8));
    }
    Read(read.document, "\xff\xfe" + utf16);
    ASSERT_EQ(read.document.itemSet->Size(), 1u);
    const auto point = read.document.itemSet->drawOrder.Entries().front();
    EXPECT_EQ(point->GetGeometry()->is_known(), flag != L"0") << flag;
    EXPECT_NE(WriteItemsText(&read.document)
                  .find(L"object_exists=\"" + std::wstring(flag == L"0" ? L"0" : L"1")),
              std::wstring::npos);
  }
}

// The figure's infinite line.
s_line LineOf(znDoc& document) {
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto* line = dynamic_cast<znLineInfinite*>(item.get())) return line->GetLineGeometry();
  ADD_FAILURE() << "no infinite line";
  return s_line();
}

// A free line is not moved by the solves that follow: each must leave its numbers as they are,
// or the file's coefficients go back only after some counts of them.
TEST(DocXmlRoundTrip, ALineReadKeepsItsCoefficientsAcrossLaterSolves) {
  const std::wstring points =
      L"<point id=\"1\" x=\"-0.161610961497617\" y=\"0.077633464213246\"/>"
      L"<point id=\"2\" x=\"0.036305096788482\" y=\"-0.814398379384808\"/>";
  const std::wstring coefficients[] = {
      L"a=\"9.353358515318586\" b=\"-5.364830728905130\" c=\"-0.422564334301265\"",
      L"a=\"2.961408670408897\" b=\"-4.379225437249805\" c=\"-0.007153113049879\""};
  for (const std::wstring& abc : coefficients) {
    const std::wstring line = L"<line_infinite id=\"3\" " + abc + L"/>";
    // After the free points, alone, and as the first free object of the figure.
    for (const std::wstring& body : {points + line, line, line + points}) {
      for (int solves = 0; solves <= 2; ++solves) {
        Document read;
        ReadText(read.document, L"<document>" + body + L"</document>");
        const s_line before = LineOf(read.document);
        for (int i = 0; i < solves; ++i) read.document.Resolve();
        const s_line after = LineOf(read.document);
        EXPECT_TRUE(after.normal == before.normal && after.c == before.c) << solves << body;
        const std::wstring once = WriteItemsText(&read.document);
        EXPECT_NE(once.find(abc), std::wstring::npos) << solves << "\n" << once;
        Document again;
        ReadText(again.document, once);
        for (int i = 0; i < solves; ++i) again.document.Resolve();
        EXPECT_EQ(WriteItemsText(&again.document), once) << solves;
      }
    }
  }
}

namespace znDocXmlRoundTripGenerated {

// A random figure of the basic kinds as a file would hold it: points at places of one scale,
// lines, circles and conics between them, each item with a random share of its properties.
// The parts of an element are drawn through Cat's braced list, which evaluates them in order: in
// a chain of + the compilers draw them in different orders, and so make different figures.
class FigureText {
 public:
  explicit FigureText(unsigned seed) : random_(seed) {}

  std::wstring Make() {
    const double scale = std::pow(10.0, Int(-3, 3));
    const int points = Int(2, 8);
    std::vector<int> ids;
    for (int i = 0; i < points; ++i) {
      const int id = NextId();
      ids.push_back(id);
      body_ += Cat({L"<point name=\"", Name(i), L"\" id=\"", Number(id), L"\" x=\"", Real(scale),
                    L"\" y=\"", Real(scale), L"\"", DrawIndex(), L">", Properties(), L"</point>"});
    }
    const int others = Int(0, 10);
    for (int i = 0; i < others; ++i) {
      const int a = ids[Int(0, points - 1)], b = ids[Int(0, points - 1)],
                c = ids[Int(0, points - 1)];
      if (a == b || b == c || a == c) continue;
      const std::wstring id = Number(NextId());
      switch (Int(0, 6)) {
        case 0:
          body_ += Cat({L"<line_segment id=\"", id, L"\" pt1=\"", Number(a), L"\" pt2=\"",
                        Number(b), L"\"", DrawIndex(), L">", Properties(), L"</line_segment>"});
          break;
        case 1:
          body_ += Cat({L"<vector id=\"", id, L"\"", DrawIndex(), L" pt1=\"", Number(a),
                        L"\" pt2=\"", Number(b), L"\">", Properties(), L"</vector>"});
          break;
        case 2:
          body_ += Cat({L"<circle id=\"", id, L"\"", DrawIndex(), L" center=\"", Number(a),
                        L"\" radius=\"", Number(b), L"\">", Properties(), L"</circle>"});
          break;
        case 3:
        case 4:
          body_ += Cat({L"<conic id=\"", id, L"\" type=\"", Number(Int(0, 1)), L"\" focus0=\"",
                        Number(a), L"\" focus1=\"", Number(b), L"\" perimeter0=\"", Number(c),
                        L"\"", DrawIndex(), L">", Properties(), L"</conic>"});
          break;
        case 5:
          body_ += Cat({L"<conic id=\"", id, L"\" type=\"2\" parabola_focus=\"", Number(a),
                        L"\" vertex=\"", Number(b), L"\"", DrawIndex(), L">", Properties(),
                        L"</conic>"});
          break;
        default:
          body_ +=
              Cat({L"<line_infinite id=\"", id, L"\"", DrawIndex(), L" a=\"", Real(1), L"\" b=\"",
                   Real(1), L"\" c=\"", Real(scale), L"\">", Properties(), L"</line_infinite>"});
      }
    }
    return L"<document>" + body_ + L"</document>";
  }

 private:
  static std::wstring Cat(std::initializer_list<std::wstring> parts) {
    std::wstring out;
    for (const std::wstring& part : parts) out += part;
    return out;
  }
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Coin() { return Int(0, 1) == 1; }
  static std::wstring Number(int v) { return std::to_wstring(v); }
  std::wstring Real(double scale) {
    const double v = std::uniform_real_distribution<double>(-10, 10)(random_) * scale;
    return wxString::Format(L"%.15f", v).ToStdWstring();
  }
  std::wstring Name(int i) { return std::wstring(1, static_cast<wchar_t>(L'A' + (i * 7) % 26)); }
  int NextId() { return ++lastId_; }
  std::wstring DrawIndex() {
    return Coin() ? Cat({L" draw_index=\"", Number(Int(0, 20)), L"\""}) : std::wstring();
  }
  std::wstring Colour() {
    return wxString::Format(L"%06x", static_cast<unsigned>(Int(0, 0xffffff))).ToStdWstring();
  }
  std::wstring Properties() {
    std::wstring out;
    if (Coin())
      out += Cat({L"<fill_properties color=\"", Colour(), L"\" style=\"",
                  Number(Coin() ? 100 : 106), L"\"/>"});
    if (Coin())
      out += Cat({L"<line_properties color=\"", Colour(), L"\" style=\"", Number(Int(100, 104)),
                  L"\" width=\"", Number(Int(1, 6)), L"\"/>"});
    if (Coin())
      out +=
          Cat({L"<arrow_properties arrow_placement=\"", Number(Int(0, 4)), L"\" show_arrowheads=\"",
               Number(Int(0, 1)), L"\" arrow_size=\"", Number(Int(1, 5)), L"\"/>"});
    if (Coin())
      out +=
          Cat({L"<point_properties color=\"", Colour(), L"\" size=\"", Number(Int(1, 9)), L"\"/>"});
    if (Coin()) out += Cat({L"<text_properties color=\"", Colour(), L"\"/>"});
    if (Coin()) out += Cat({L"<visible_properties visible=\"", Number(Int(0, 1)), L"\"/>"});
    if (Coin())
      out += Cat({L"<misc_properties pinned=\"", Number(Int(0, 1)), L"\" permanent=\"",
                  Number(Int(0, 1)), L"\" angle_degrees=\"", Number(Int(-359, 359)),
                  L"\" tic_count=\"", Number(Int(0, 9)), L"\" hide_symbol=\"", Number(Int(0, 1)),
                  L"\"/>"});
    if (Coin())
      out += Cat({L"<envelope_properties hide_during_drag=\"", Number(Int(0, 1)), L"\"/>"});
    if (Coin())
      out += Cat({L"<math_properties angle_mode=\"", Coin() ? L"radians" : L"degrees",
                  L"\" iv_complexity=\"", Number(Int(0, 9)), L"\"/>"});
    return out;
  }

  std::mt19937 random_;
  std::wstring body_;
  int lastId_ = 0;
};

TEST(DocXmlRoundTrip, GeneratedFiguresReadAndWrittenTwiceGiveTheSameText) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::wstring text = FigureText(seed).Make();
    Document first;
    Read(first.document, TextToUtf16(text));
    const std::string once = WriteItemsBytes(&first.document);
    Document second;
    EXPECT_TRUE(Read(second.document, once).empty()) << seed;
    const std::string twice = WriteItemsBytes(&second.document);
    ASSERT_EQ(Utf16ToText(once), Utf16ToText(twice)) << "seed " << seed << "\n" << text;
  }
}

// The items written by a walk of the document per group, as the writer once walked them.
std::string WrittenWalkingPerGroup(znDoc& document, bool selectionOnly) {
  wxMemoryOutputStream bytes;
  {
    wxUnicodeOutputStream text(bytes, wxConvAuto(), false);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    out.BeginElement(L"document");
    out.CloseStartTag();
    znDocXmlOutputVisitor visitor(&document, out, false, selectionOnly);
    do {
      visitor.WriteGroupComment();
      document.Accept(visitor, 0);
    } while (visitor.NextPhase());
    out.EndElement();
  }
  std::string result(bytes.GetLength(), '\0');
  bytes.CopyTo(result.data(), result.size());
  return result;
}

// The whole document through a memory stream of the toolkit's.
std::vector<std::uint8_t> WrittenThroughMemory(znDoc& document, const znDocIO::Variant& variant,
                                               bool bom) {
  wxMemoryOutputStream memory;
  {
    wxUnicodeOutputStream text(memory, wxConvAuto(), bom);
    wxXmlOutputStream out(text, znDocXml::kVersion, znDocXml::kEncoding);
    znDocIO::WriteDocument(document, out, variant.selectionOnly, variant.settings, variant.save,
                           variant.viewStates);
  }
  std::vector<std::uint8_t> bytes(memory.GetLength());
  if (!bytes.empty()) memory.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// One walk for all groups, and the text gathered in a byte vector, against the plain forms: the
// generated figures whole and as selection copies (every third item selected), byte for byte.
TEST(DocXmlRoundTrip, OneWalkForAllGroupsWritesWhatAWalkPerGroupWrites) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Document figure;
    Read(figure.document, TextToUtf16(FigureText(seed).Make()));
    ASSERT_EQ(WriteItemsBytes(&figure.document), WrittenWalkingPerGroup(figure.document, false))
        << seed;
    struct EveryThird : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override { item.SetSelected(n++ % 3 == 0); }
      int n = 0;
    } select;
    figure.document.Accept(select, 0);
    figure.document.OnSelectionChanged();
    ASSERT_EQ(WriteItemsBytes(&figure.document, true),
              WrittenWalkingPerGroup(figure.document, true))
        << seed;
    for (const auto* variant :
         {&znDocIO::kSnapshotVariant, &znDocIO::kFileVariant, &znDocIO::kClipboardVariant})
      for (bool bom : {false, true})
        ASSERT_EQ(znDocIO::WriteText(figure.document, *variant, bom),
                  WrittenThroughMemory(figure.document, *variant, bom))
            << seed;
  }
}

}  // namespace znDocXmlRoundTripGenerated

TEST(DocXmlRoundTrip, APackedLineStyleIsWrittenBackUnpacked) {
  Document read;
  Read(read.document, TextToUtf16(L"<document><point id=\"1\" x=\"0\" y=\"0\"><line_properties "
                                  L"style=\"12389\"/></point></document>"));
  EXPECT_NE(WriteItemsText(&read.document).find(L"<line_properties style=\"101\" width=\"3\"/>"),
            std::wstring::npos);
}

}  // namespace znDocXmlRoundTrip_test
