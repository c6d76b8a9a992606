// A result label copied from its picture looks and records as the label drawn from its parts,
// and whatever changes its look shows in the next paint.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyleKey.h"
#include "render/drawing/tqValueBufferCache.h"
#include "render/drawing/znLabelImageBuffer.h"
#include "render/drawing/znNameImageBuffer.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znResultLabel.h"
#include "toolkit/wxGCDCEx.h"

namespace ResultLabelPicture_test {

// Keeps every value and name picture as the canvas's cache does, and label pictures when asked.
class Cache : public tqValueBufferCache {
 public:
  explicit Cache(bool keepLabels) : keepLabels_(keepLabels) {}
  std::shared_ptr<znImageBuffer> Find(std::int32_t serial) override {
    const auto it = values_.find(serial);
    return it == values_.end() ? nullptr : it->second;
  }
  void Store(const std::shared_ptr<znImageBuffer>& buffer,
             const std::shared_ptr<znValueObject>& value) override {
    values_.emplace(GetValueSerial(value), buffer);
  }
  std::shared_ptr<znNameImageBuffer> FindName(const std::wstring& text,
                                              const tqMathStyle& style) override {
    for (const auto& picture : names_)
      if (picture->Matches(text, style)) return picture;
    return nullptr;
  }
  void StoreName(const std::shared_ptr<znNameImageBuffer>& picture) override {
    names_.push_back(picture);
  }
  std::shared_ptr<znLabelImageBuffer> FindLabel(const znLabelKey& key) override {
    if (!keepLabels_) return nullptr;
    ++finds;
    for (const auto& picture : labels)
      if (picture->Matches(key)) return picture;
    return nullptr;
  }
  void StoreLabel(const std::shared_ptr<znLabelImageBuffer>& picture,
                  const std::shared_ptr<znValueObject>&) override {
    if (keepLabels_) labels.push_back(picture);
  }

  std::vector<std::shared_ptr<znLabelImageBuffer>> labels;
  int finds = 0;

 private:
  bool keepLabels_;
  std::map<std::int32_t, std::shared_ptr<znImageBuffer>> values_;
  std::vector<std::shared_ptr<znNameImageBuffer>> names_;
};

struct Label {
  znResult result;
  wxColour colour = wxColour(0, 0, 160);
  int pointSize = 11;
  int flags = kLabelHasName | kLabelCentred;
};

struct Painted {
  wxImage image;
  wxRect recorded;  // key 1
  wxRect drawn;
};

// One paint as the distance renderer paints its label: through the picture when the cache
// gives one, else measured and drawn from its parts; a shape under the same key before it.
Painted Paint(const Label& label, const std::shared_ptr<Cache>& cache) {
  wxBitmap bitmap(320, 90, 24);
  Painted out;
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    wxGCDCEx graphics(memory);
    graphics.SetBlitTarget(&memory);
    tqDC dc(&graphics);
    dc.visibleRect = wxRect(0, 0, 320, 90);
    dc.SetValueBufferSet(cache);
    tqMathStyle style;
    style.SetFontCopy(wxFont(wxFontInfo(label.pointSize).FaceName(L"DejaVu Sans")));
    style.SetColour(label.colour);
    dc.BeginExtentRecording(0);
    dc.SetTargetKey(1);
    dc.RecordRect(150, 70, 4, 4);
    const s_point anchor(ZQReal(150.4), ZQReal(40.6));
    if (const auto picture = ResultLabelPicture(&dc, label.result, style, label.flags))
      out.drawn = DrawResultLabelPictureAt(&dc, *picture, label.result, anchor, style, label.flags);
    else
      out.drawn = DrawResultLabelAt(&dc, label.result, anchor, style, label.flags);
    dc.EndExtentRecording();
    out.recorded = dc.GetExtentRecorder().GetKeyBounds(1);
    memory.SelectObject(wxNullBitmap);
  }
  out.image = bitmap.ConvertToImage();
  return out;
}

// The largest difference of a channel, and the pixels that differ by more than 3.
std::pair<int, int> Difference(const wxImage& a, const wxImage& b) {
  int largest = 0, pixels = 0;
  const unsigned char* p = a.GetData();
  const unsigned char* q = b.GetData();
  for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(p[3 * i + c] - q[3 * i + c]));
    largest = std::max(largest, most);
    pixels += most > 3;
  }
  return {largest, pixels};
}

int Inked(const wxImage& image) {
  int inked = 0;
  const unsigned char* p = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
    inked += p[3 * i] < 200 || p[3 * i + 1] < 200 || p[3 * i + 2] < 200;
  return inked;
}

class ResultLabelPictureTest : public RendererFigure {
 protected:
  static znValuePtr Value(double value) {
    return std::make_shared<znValueObject>(SymExpression(SymScalar(ZQReal(value))), 0, false);
  }
  static Label Labelled(double value, const wchar_t* name) {
    Label label;
    label.result = znResult(Value(value), znResult::kComplete);
    label.result.name = ZQName(CEString(name));
    return label;
  }
  // Painted from its parts, then twice through a cache keeping label pictures: the second
  // copies the first's picture.
  void ExpectCopiesLikeParts(const Label& label, const char* what) {
    const Painted parts = Paint(label, std::make_shared<Cache>(false));
    auto keeping = std::make_shared<Cache>(true);
    Paint(label, keeping);
    ASSERT_EQ(keeping->labels.size(), 1u) << what;
    const Painted copied = Paint(label, keeping);
    EXPECT_EQ(keeping->labels.size(), 1u) << what;
    EXPECT_GT(Inked(parts.image), 15) << what;
    const auto [largest, pixels] = Difference(parts.image, copied.image);
    EXPECT_LE(largest, 6) << what;
    EXPECT_LE(pixels, 2) << what;
    EXPECT_EQ(copied.recorded, parts.recorded) << what;
    EXPECT_EQ(copied.drawn, parts.drawn) << what;
  }
};

TEST_F(ResultLabelPictureTest, ACopiedLabelLooksAndRecordsAsItsParts) {
  ExpectCopiesLikeParts(Labelled(12.5, L"d"), "named value");
  ExpectCopiesLikeParts(Labelled(0.375, L"length_12"), "subscripted name");
  Label flagged = Labelled(7, L"d");
  flagged.flags = kLabelCentred;
  ExpectCopiesLikeParts(flagged, "no name part");
  Label corner = Labelled(7, L"d");
  corner.flags = kLabelHasName;
  ExpectCopiesLikeParts(corner, "top-left at the anchor");
  Label waiting = Labelled(3, L"d");
  waiting.result = znResult(znResult::kEvaluating);
  waiting.result.name = ZQName(CEString(L"d"));
  ExpectCopiesLikeParts(waiting, "still calculating");
  Label texted = Labelled(3, L"r");
  texted.result.text = CEString(L"3.0000");
  ExpectCopiesLikeParts(texted, "a stored text");
  Label nameless = Labelled(3, L"d");
  nameless.result.settings.name = 0;
  ExpectCopiesLikeParts(nameless, "the name not shown");
}

// Each change of what the label shows, made after a paint stored its picture: the next paint
// is the new label drawn from its parts, and differs from the old one.
TEST_F(ResultLabelPictureTest, EachChangeShowsInTheNextPaint) {
  const struct Change {
    const char* what;
    std::function<void(Label&)> apply;
  } changes[] = {
      {"value", [](Label& l) { l.result.latestValue = l.result.originalValue = Value(98.25); }},
      {"name", [](Label& l) { l.result.name = ZQName(CEString(L"w_2")); }},
      {"colour", [](Label& l) { l.colour = wxColour(200, 0, 0); }},
      {"font size", [](Label& l) { l.pointSize = 15; }},
      {"name shown", [](Label& l) { l.result.settings.name = 0; }},
      {"value hidden", [](Label& l) { l.result.settings.diagram = 0; }},
      {"stored text", [](Label& l) { l.result.text = CEString(L"about 12"); }},
      {"state",
       [](Label& l) {
         l.result = znResult(znResult::kNone);
         l.result.name = ZQName(CEString(L"d"));
       }},
      {"flags", [](Label& l) { l.flags = kLabelCentred; }},
  };
  for (const Change& change : changes) {
    const Label before = Labelled(12.5, L"d");
    Label after = before;
    change.apply(after);
    auto keeping = std::make_shared<Cache>(true);
    const Painted old = Paint(before, keeping);
    const Painted next = Paint(after, keeping);
    const Painted truth = Paint(after, std::make_shared<Cache>(false));
    EXPECT_GT(Difference(old.image, truth.image).second, 10) << change.what;
    const auto [largest, pixels] = Difference(truth.image, next.image);
    EXPECT_LE(largest, 6) << change.what;
    EXPECT_LE(pixels, 2) << change.what;
    EXPECT_EQ(next.recorded, truth.recorded) << change.what;
  }
}

// The cache keeps its pictures and never the other way round: a canvas dropping its cache drops
// it, even while a picture is out on a paint.
TEST_F(ResultLabelPictureTest, APictureDoesNotKeepItsCache) {
  auto cache = std::make_shared<Cache>(true);
  const std::weak_ptr<Cache> held = cache;
  Paint(Labelled(4, L"d"), cache);
  ASSERT_EQ(cache->labels.size(), 1u);
  const std::shared_ptr<znLabelImageBuffer> kept = cache->labels.front();
  cache.reset();
  EXPECT_TRUE(held.expired());
}

// A picture copied onto a scaled target would be a scaled bitmap: there the label is typeset.
TEST_F(ResultLabelPictureTest, AScaledTargetGetsNoPicture) {
  wxBitmap bitmap(40, 40, 24);
  wxMemoryDC memory(bitmap);
  wxGCDCEx graphics(memory);
  tqDC target(&graphics);
  target.SetValueBufferSet(std::make_shared<Cache>(true));
  tqMathStyle style;
  style.SetFontCopy(wxFont(wxFontInfo(11).FaceName(L"DejaVu Sans")));
  const Label label = Labelled(4, L"d");
  EXPECT_NE(ResultLabelPicture(&target, label.result, style, label.flags), nullptr);
  target.SetUserScale(2, 2);
  EXPECT_EQ(ResultLabelPicture(&target, label.result, style, label.flags), nullptr);
}

}  // namespace ResultLabelPicture_test
