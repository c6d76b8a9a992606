// Tests of the canvas's cache of value pictures: what it keeps, what drops its entries, and the
// drawing context painting values through it.
#include "view/geometry/znValueBufferSet.h"

#include <gtest/gtest.h>

#include "document/znDisplayProperties.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/AngleMode.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyle.h"
#include "render/drawing/znMath2DImageBuffer.h"
#include "view/geometry/tests/support/FakeWindowGeometry.h"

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
  znMath2DImageBuffer* picture = p.Picture(value);
  ASSERT_NE(picture, nullptr);
  const wxBitmap* bitmap = picture->GetBitmap().get();
  p.dc.DrawValue(value, wxPoint(100, 100), p.style);
  EXPECT_EQ(p.Picture(value), picture);
  EXPECT_EQ(picture->GetBitmap().get(), bitmap);

  // A zoom empties the set: the next paint renders a new picture and stores it.
  p.geometry.Zoom(2);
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

}  // namespace znValueBufferSet_test
