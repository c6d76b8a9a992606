// The envelope through the item writer and reader: its range and steps, its traced items in
// order, and the ranges and step counts that build nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/items/znEnvelope.h"
#include "document/items/znLine.h"
#include "document/tests/support/DocFigure.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/znDocFileLimits.h"

namespace DXH_Envelope_test {

using round_trip::ReadText;

std::vector<std::shared_ptr<znEnvelope>> EnvelopesOf(znDoc& document) {
  std::vector<std::shared_ptr<znEnvelope>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<znEnvelope>(item)) out.push_back(held);
  return out;
}

// Three points and two segments, then the envelope's element.
struct EnvelopeFigure {
  explicit EnvelopeFigure(const std::wstring& element) {
    dropped =
        ReadText(file.document,
                 L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
                 L"<point id=\"3\" x=\"1\" y=\"3\"/><line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
                 L"<line_segment id=\"5\" pt1=\"1\" pt2=\"3\"/>" +
                     element + L"</document>");
  }
  round_trip::Document file;
  std::map<std::wstring, int> dropped;
};

const wchar_t* const kEnvelopeVar =
    L"<symscalar name=\"var\"><![CDATA[<math><ci>t</ci></math>]]></symscalar>";

std::wstring Envelope(const std::wstring& attributes, const std::wstring& items) {
  return L"<envelope id=\"9\"" + attributes + L">" + kEnvelopeVar + items + L"</envelope>";
}

class EnvelopeFile : public DocFigure {};

TEST_F(EnvelopeFile, DefaultsAndTracedItemsInOrder) {
  EnvelopeFigure figure(Envelope(L"", L"<envelope_item id=\"5\"/><envelope_item id=\"4\"/>"));
  EXPECT_TRUE(figure.dropped.empty());
  const auto envelopes = EnvelopesOf(figure.file.document);
  ASSERT_EQ(envelopes.size(), 1u);
  SymScalar variable;
  ZQReal start, end, steps;
  envelopes[0]->GetParameters(variable, start, end, steps);
  EXPECT_EQ(start.value, 0);
  EXPECT_EQ(end.value, 1);
  EXPECT_EQ(steps.value, 10);
  EXPECT_EQ(variable.AsString(15), L"t");
  const auto& items = envelopes[0]->GetGeneratingItems();
  ASSERT_EQ(items.size(), 2u);
  // The traced items keep their order: the second segment first.
  const auto& entries = figure.file.document.itemSet->drawOrder.Entries();
  std::vector<std::shared_ptr<znItem>> segments;
  for (const auto& entry : entries)
    if (std::dynamic_pointer_cast<znLineSegment>(entry)) segments.push_back(entry);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(items.front().lock(), segments[1]);
  EXPECT_EQ(items.back().lock(), segments[0]);
}

// An unknown traced id is an empty entry, which the trace leaves out: the known ones remain.
TEST_F(EnvelopeFile, AnUnknownTracedItemLeavesTheOthers) {
  EnvelopeFigure figure(Envelope(L" start_val=\"-2\" end_val=\"3\" step_count=\"7\"",
                                 L"<envelope_item id=\"4\"/><envelope_item id=\"77\"/>"
                                 L"<envelope_item id=\"5\"/>"));
  EXPECT_TRUE(figure.dropped.empty());
  const auto envelopes = EnvelopesOf(figure.file.document);
  ASSERT_EQ(envelopes.size(), 1u);
  EXPECT_EQ(envelopes[0]->GeneratingItemCount(), 2u);
  SymScalar variable;
  ZQReal start, end, steps;
  envelopes[0]->GetParameters(variable, start, end, steps);
  EXPECT_EQ(start.value, -2);
  EXPECT_EQ(end.value, 3);
  EXPECT_EQ(steps.value, 7);
}

// Every drawing walks the steps: a count that is no number from 1 to the cap, or a range that
// is not finite, builds nothing and is counted; so do a missing variable and no traced item.
TEST_F(EnvelopeFile, UnusableRangesAndStepCountsBuildNothing) {
  const std::wstring item = L"<envelope_item id=\"4\"/>";
  const std::wstring cap = std::to_wstring(kMaxEnvelopeSteps);
  const std::wstring cases[] = {
      Envelope(L" step_count=\"1e300\"", item),
      Envelope(L" step_count=\"-1\"", item),
      Envelope(L" step_count=\"nan\"", item),
      Envelope(L" step_count=\"inf\"", item),
      Envelope(L" step_count=\"0.5\"", item),
      Envelope(L" step_count=\"" + cap + L".5\"", item),
      Envelope(L" step_count=\"ten\"", item),
      Envelope(L" start_val=\"-inf\"", item),
      Envelope(L" end_val=\"nan\"", item),
      Envelope(L" end_val=\"1e400\"", item),
      Envelope(L"", L""),
      L"<envelope id=\"9\">" + item + L"</envelope>",
  };
  for (const std::wstring& text : cases) {
    EnvelopeFigure figure(text + L"<line_segment id=\"12\" pt1=\"9\" pt2=\"2\"/>");
    EXPECT_EQ(figure.dropped[L"envelope"], 1) << text;
    EXPECT_TRUE(EnvelopesOf(figure.file.document).empty()) << text;
    EXPECT_EQ(figure.dropped[L"line_segment"], 1) << text;
  }
  for (const std::wstring& count : {std::wstring(L"1"), cap}) {
    EnvelopeFigure figure(Envelope(L" step_count=\"" + count + L"\"", item));
    EXPECT_TRUE(figure.dropped.empty()) << count;
    EXPECT_EQ(EnvelopesOf(figure.file.document).size(), 1u) << count;
  }
}

}  // namespace DXH_Envelope_test
