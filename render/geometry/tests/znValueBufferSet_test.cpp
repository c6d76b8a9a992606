// Tests of the canvas's cache of value, name and label pictures: what it keeps, what drops its
// entries, and the drawing context painting values and names through it.
#include "render/geometry/znValueBufferSet.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

#include "document/items/znDisplayProperties.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/AngleMode.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyle.h"
#include "render/drawing/znLabelImageBuffer.h"
#include "render/drawing/znMath2DImageBuffer.h"
#include "render/drawing/znNameImageBuffer.h"
#include "render/geometry/tests/support/FakeWindowGeometry.h"
#include "toolkit/wxGCDCEx.h"

namespace znValueBufferSet_test {

znValuePtr Value(const wchar_t* text) {
  AlgebraParser parser(1);
  return MakeValueObject(parser.Parse(text, false));
}

TEST(znValueBufferSet, KeepsTheFirstPictureOfASerial) {
  znValueBufferSet set;
  const znValuePtr value = Value(L"x+1");
  EXPECT_EQ(set.Find(GetValueSerial(value)), nullptr);
  const auto first = std::make_shared<znImageBuffer>();
  set.Store(first, value);
  set.Store(std::make_shared<znImageBuffer>(), value);
  EXPECT_EQ(set.Find(GetValueSerial(value)), first);
  EXPECT_EQ(set.GetCount(), 1u);
  // No value: serial -1.
  set.Store(std::make_shared<znImageBuffer>(), nullptr);
  EXPECT_NE(set.Find(-1), nullptr);
}

TEST(znValueBufferSet, OnlyThePageZoomAndTheValueGoingDropEntries) {
  FakeWindowGeometry geometry;
  auto set = std::make_shared<znValueBufferSet>(&geometry);
  znValuePtr a = Value(L"a"), b = Value(L"b");
  const std::int32_t serialA = GetValueSerial(a), serialB = GetValueSerial(b);
  set->Store(std::make_shared<znImageBuffer>(), a);
  set->Store(std::make_shared<znImageBuffer>(), b);
  geometry.Pan(s_vector(5, 5));
  geometry.SetModelScale(3);
  EXPECT_EQ(set->GetCount(), 2u);
  a.reset();
  EXPECT_EQ(set->Find(serialA), nullptr);
  EXPECT_NE(set->Find(serialB), nullptr);
  geometry.Zoom(2);
  EXPECT_EQ(set->GetCount(), 0u);

  // Without a geometry nothing clears it; a set that is gone is no longer told.
  znValueBufferSet alone;
  alone.Store(std::make_shared<znImageBuffer>(), b);
  geometry.Zoom(2);
  EXPECT_EQ(alone.GetCount(), 1u);
  set.reset();
  geometry.Zoom(0.5);
  b.reset();
  EXPECT_EQ(alone.GetCount(), 0u);
}

// Label pictures go with their value and with a page zoom; a serial keeps its latest few, and a
// key differing in any part finds none.
TEST(znValueBufferSet, LabelPicturesGoWithTheirValueAndTheZoom) {
  FakeWindowGeometry geometry;
  auto set = std::make_shared<znValueBufferSet>(&geometry);
  znValuePtr a = Value(L"a"), b = Value(L"b");
  const auto label = [](const znValuePtr& value, const wchar_t* text) {
    znLabelKey key;
    key.serial = GetValueSerial(value);
    key.text = text;
    auto picture = std::make_shared<znLabelImageBuffer>(key);
    picture->Begin(wxSize(4, 4), wxWHITE_BRUSH);
    picture->Finish();
    return picture;
  };
  const auto shown = label(a, L"d");
  set->StoreLabel(shown, a);
  set->StoreLabel(label(b, L"e"), b);
  EXPECT_EQ(set->FindLabel(shown->GetKey()), shown);
  znLabelKey other = shown->GetKey();
  other.text = L"D";
  EXPECT_EQ(set->FindLabel(other), nullptr);
  other = shown->GetKey();
  other.serial = GetValueSerial(b);
  EXPECT_EQ(set->FindLabel(other), nullptr);
  for (const wchar_t* text : {L"1", L"2", L"3", L"4"}) set->StoreLabel(label(a, text), a);
  EXPECT_EQ(set->FindLabel(shown->GetKey()), nullptr);
  EXPECT_EQ(set->GetLabelCount(), znValueBufferSet::kStylesPerName + 1);
  a.reset();
  EXPECT_EQ(set->GetLabelCount(), 1u);
  geometry.Pan(s_vector(5, 5));
  EXPECT_EQ(set->GetLabelCount(), 1u);
  geometry.Zoom(2);
  EXPECT_EQ(set->GetLabelCount(), 0u);
}

struct Paint {
  Paint() : set(std::make_shared<znValueBufferSet>(&geometry)), dc(&device) {
    znDisplayProperties::InitDefaultsTable();
    SetAngleMode(0);
    dc.SetValueBufferSet(set);
    style.SetColour(*wxBLUE);
  }
  znMath2DImageBuffer* Picture(const znValuePtr& value) {
    return dynamic_cast<znMath2DImageBuffer*>(set->Find(GetValueSerial(value)).get());
  }
  FakeWindowGeometry geometry;
  std::shared_ptr<znValueBufferSet> set;
  RecordingDC device;
  tqDC dc;
  tqMathStyle style;
};

TEST(znValueBufferSet, APaintReusesThePictureUntilTheSetDropsIt) {
  Paint p;
  znValuePtr value = Value(L"(1+sqrt(2))/3");
  p.dc.DrawValue(value, wxPoint(100, 100), p.style);
  // Held here so that its address cannot be handed to the next picture once the set drops it.
  const std::shared_ptr<znImageBuffer> first = p.set->Find(GetValueSerial(value));
  znMath2DImageBuffer* picture = p.Picture(value);
  ASSERT_NE(picture, nullptr);
  const wxBitmap* bitmap = picture->GetBitmap().get();
  p.dc.DrawValue(value, wxPoint(100, 100), p.style);
  EXPECT_EQ(p.Picture(value), picture);
  EXPECT_EQ(picture->GetBitmap().get(), bitmap);

  // A zoom empties the set: the next paint renders a new picture and stores it.
  p.geometry.Zoom(2);
  EXPECT_EQ(first.use_count(), 1) << "the set still holds the picture after a zoom";
  p.dc.DrawValue(value, wxPoint(100, 100), p.style);
  ASSERT_NE(p.Picture(value), nullptr);
  EXPECT_NE(p.Picture(value), picture);
  EXPECT_FALSE(p.Picture(value)->IsEmpty());

  // A changed value is a new object: the old one's entry goes with it.
  const std::int32_t old = GetValueSerial(value);
  SetValueExpression(value, SymExpression(AlgebraParser(1).Parse(L"2/3", false)));
  EXPECT_EQ(p.set->Find(old), nullptr);
  p.dc.DrawValue(value, wxPoint(100, 100), p.style);
  ASSERT_NE(p.Picture(value), nullptr);
  EXPECT_FALSE(p.Picture(value)->IsEmpty());
  EXPECT_EQ(p.set->GetCount(), 1u);
  int blits = 0;
  for (const std::string& call : p.device.Calls()) blits += call.rfind("Blit", 0) == 0;
  EXPECT_EQ(blits, 4);
}

// A white 200 × 100 bitmap under an anti-aliasing context, as the canvas draws on.
struct NameCanvas {
  NameCanvas() : bitmap(200, 100, 24), memory(bitmap) {
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    graphics = std::make_unique<wxGCDCEx>(memory);
    dc = std::make_unique<tqDC>(graphics.get());
    dc->BeginExtentRecording(0);
  }
  // The recorded rectangles, and the box of the pixels that are not white with their ink.
  std::vector<wxRect> Recorded() {
    dc->EndExtentRecording();
    std::vector<wxRect> out;
    const auto& filed = dc->GetExtentRecorder().GetFiled();
    if (filed.count(0))
      for (std::size_t i = 0; i < filed.at(0).GetCount(); ++i)
        out.push_back(filed.at(0)[i].Bounds());
    return out;
  }
  struct Ink {
    wxRect box;
    long darkness = 0;
    long redOverBlue = 0;
  };
  Ink Read() {
    graphics.reset();
    memory.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    Ink ink;
    int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) {
        const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
        const int dark = 3 * 255 - r - g - b;
        if (dark < 60) continue;
        ink.darkness += dark;
        ink.redOverBlue += r - b;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    if (x1 >= 0) ink.box = wxRect(wxPoint(x0, y0), wxPoint(x1, y1));
    return ink;
  }
  wxBitmap bitmap;
  wxMemoryDC memory;
  std::unique_ptr<wxGCDCEx> graphics;
  std::unique_ptr<tqDC> dc;
};

// A name's picture is typeset once per style and drawn where, and as, the name would be typeset
// directly; a highlight colour and a larger (print or export) font each get their own picture,
// and a scaled target or a style without a font is typeset directly.
TEST(znValueBufferSet, ANamePictureStandsInForTheTypesetName) {
  const ZQName name(CEString(L"d"), CEString(L"1"));
  const wxFont font(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                    "DejaVu Sans");
  tqMathStyle blue;
  blue.font = &font;
  blue.SetColour(*wxBLUE);
  const wxPoint at(40, 30);

  NameCanvas direct;
  const wxSize directSize = direct.dc->DrawNameLabel(name, at, blue, true);
  const std::vector<wxRect> directRects = direct.Recorded();
  const NameCanvas::Ink directInk = direct.Read();
  ASSERT_GT(directInk.darkness, 0);

  const auto set = std::make_shared<znValueBufferSet>();
  NameCanvas cached;
  cached.dc->SetValueBufferSet(set);
  EXPECT_EQ(cached.dc->DrawNameLabel(name, at, blue, true), directSize);
  ASSERT_EQ(set->GetNameCount(), 1u);
  const std::shared_ptr<znNameImageBuffer> picture = set->FindName(name.ToString(), blue);
  ASSERT_NE(picture, nullptr);
  // Measured and drawn again, also with drawing off: the same picture, nothing typeset anew.
  const wxBitmap* bitmap = picture->GetBitmap().get();
  cached.dc->IsDrawing = false;
  EXPECT_EQ(cached.dc->DrawNameLabel(name, wxPoint(0, 0), blue, false), directSize);
  cached.dc->DrawNameLabel(name, at, blue, true);
  cached.dc->IsDrawing = true;
  cached.dc->DrawNameLabel(name, at, blue, true);
  EXPECT_EQ(set->GetNameCount(), 1u);
  EXPECT_EQ(picture->GetBitmap().get(), bitmap);
  const std::vector<wxRect> cachedRects = cached.Recorded();
  // Typeset directly, the name records its pieces and then its whole box; the picture records
  // the box alone.
  ASSERT_FALSE(directRects.empty());
  const wxRect box = directRects.back();
  for (const wxRect& r : directRects) EXPECT_TRUE(box.Contains(r));
  ASSERT_EQ(cachedRects.size(), 3u);
  for (const wxRect& r : cachedRects) EXPECT_EQ(r, box);
  const NameCanvas::Ink cachedInk = cached.Read();
  EXPECT_NEAR(cachedInk.box.x, directInk.box.x, 1);
  EXPECT_NEAR(cachedInk.box.y, directInk.box.y, 1);
  EXPECT_NEAR(cachedInk.box.GetRight(), directInk.box.GetRight(), 1);
  EXPECT_NEAR(cachedInk.box.GetBottom(), directInk.box.GetBottom(), 1);
  // Drawn twice over itself, the picture's ink darkens somewhat; never a different shape.
  EXPECT_GT(cachedInk.darkness, directInk.darkness * 8 / 10);
  EXPECT_LT(cachedInk.redOverBlue, 0);

  // The highlight colour: its own picture, in that colour, the plain one kept.
  tqMathStyle red = blue;
  red.SetColour(*wxRED);
  NameCanvas highlighted;
  highlighted.dc->SetValueBufferSet(set);
  EXPECT_EQ(highlighted.dc->DrawNameLabel(name, at, red, true), directSize);
  EXPECT_EQ(set->GetNameCount(), 2u);
  EXPECT_EQ(set->FindName(name.ToString(), blue), picture);
  EXPECT_GT(highlighted.Read().redOverBlue, 0);

  // A larger font, as a print or an export scales it: a larger picture of its own.
  const wxFont large(28, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                     "DejaVu Sans");
  tqMathStyle big = blue;
  big.font = &large;
  NameCanvas scaledFont;
  scaledFont.dc->SetValueBufferSet(set);
  const wxSize bigSize = scaledFont.dc->DrawNameLabel(name, at, big, true);
  EXPECT_GT(bigSize.y, directSize.y * 3 / 2);
  EXPECT_EQ(set->GetNameCount(), 3u);

  // Another name is not this one's picture.
  EXPECT_EQ(set->FindName(ZQName(CEString(L"d"), CEString(L"2")).ToString(), blue), nullptr);

  // A scaled target, and a style without a font, are typeset directly: no picture is made.
  NameCanvas scaled;
  scaled.dc->SetValueBufferSet(set);
  scaled.graphics->SetUserScale(2, 2);
  scaled.dc->DrawNameLabel(ZQName(CEString(L"e")), at, blue, true);
  tqMathStyle fontless = blue;
  fontless.font = nullptr;
  scaled.graphics->SetUserScale(1, 1);
  scaled.dc->DrawNameLabel(ZQName(CEString(L"e")), at, fontless, true);
  EXPECT_EQ(set->GetNameCount(), 3u);
  EXPECT_GT(scaled.Read().darkness, 0);
}

TEST(znValueBufferSet, NamePicturesKeepTheLatestStylesAndGoWithTheZoom) {
  FakeWindowGeometry geometry;
  znValueBufferSet set(&geometry);
  const wxFont font(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                    "DejaVu Sans");
  const ZQName name(CEString(L"r"));
  std::vector<tqMathStyle> styles(znValueBufferSet::kStylesPerName + 1);
  for (std::size_t i = 0; i < styles.size(); ++i) {
    styles[i].font = &font;
    styles[i].SetColour(wxColour(static_cast<unsigned char>(40 * i), 0, 0));
    auto picture = std::make_shared<znNameImageBuffer>();
    picture->Render(name, styles[i]);
    ASSERT_FALSE(picture->IsEmpty());
    set.StoreName(picture);
  }
  EXPECT_EQ(set.GetNameCount(), znValueBufferSet::kStylesPerName);
  EXPECT_EQ(set.FindName(name.ToString(), styles.front()), nullptr);
  EXPECT_NE(set.FindName(name.ToString(), styles.back()), nullptr);
  geometry.Pan(s_vector(5, 5));
  EXPECT_EQ(set.GetNameCount(), znValueBufferSet::kStylesPerName);
  geometry.Zoom(2);
  EXPECT_EQ(set.GetNameCount(), 0u);
}

}  // namespace znValueBufferSet_test
