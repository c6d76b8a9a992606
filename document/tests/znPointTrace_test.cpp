// Point traces: the record of positions and its bound, the text files keep it in and the reading
// of texts that no writer made, and the trace item over its point.
#include "document/items/znPointTrace.h"

#include <gtest/gtest.h>

#include "document/items/znPoint.h"
#include "document/tests/support/ItemFigure.h"

namespace znPointTrace_test {

// The offsets bracket the merge tolerance. A second position 1e-9 away on both axes is taken as
// the first one again, while 1e-7 along x, or the same step down y, is stored as a new entry.
TEST(PointTraceRecord, NearlyEqualPositionsAreStoredOnce) {
  struct Case {
    double dx, dy;
    int count;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{1e-9, 1e-9, 1}, Case{1e-7, 0, 2}, Case{0, -1e-7, 2}}) {
    znPointTraceRecord record;
    record.AddPosition(s_point(1, 2));
    // The first position is (1, 2), so the difference between the two has to survive rounding at
    // that size; 1e-7 does so easily.
    record.AddPosition(s_point(1 + c.dx, 2 + c.dy));
    EXPECT_EQ(record.GetCount(), c.count) << c.dx << " " << c.dy;
  }
}

TEST(PointTraceRecord, AFullRecordDropsItsFiveOldest) {
  znPointTraceRecord record;
  // These are 249 distinct positions one unit apart, (0, 0) to (248, 0), so none merges with the
  // one before it and the record stands exactly at its bound.
  for (int i = 0; i < 249; ++i) record.AddPosition(s_point(i, 0));
  EXPECT_EQ(record.GetCount(), 249);
  record.AddPosition(s_point(1000, 0));
  // The add that would make 250 first drops five entries and then appends: 249 - 5 + 1 = 245.
  EXPECT_EQ(record.GetCount(), 245);
  // Every surviving index moves down by five. Old entry 5 is now entry 0, old entry 248 is entry
  // 243, and the new position follows at 244.
  EXPECT_EQ(record.GetPosition(0), s_point(5, 0));
  EXPECT_EQ(record.GetPosition(243), s_point(248, 0));
  EXPECT_EQ(record.GetPosition(244), s_point(1000, 0));
  // It never holds more than 249, however many arrive.
  for (int i = 0; i < 1000; ++i) {
    // Neighbours are one unit apart, so each add stores an entry. From 245 the count climbs to 249
    // in four adds and the fifth takes it back to 245, so the loop trims the record 200 times.
    record.AddPosition(s_point(0, i));
    ASSERT_LE(record.GetCount(), 249);
  }
  record.Clear();
  record.AddPosition(s_point(3, 3));
  EXPECT_EQ(record.GetCount(), 1);
}

TEST(PointTraceRecord, TheTextFormReadsBackWhatWasWritten) {
  znPointTraceRecord record;
  // An empty record still writes its count, which keeps its text distinct from the empty string.
  EXPECT_EQ(record.WriteText(), "0");
  record.AddPosition(s_point(1, 2));
  record.AddPosition(s_point(-3.25, 4));
  // The count comes first, then x and y of each position in order, with six decimals and commas
  // between all fields.
  EXPECT_EQ(record.WriteText(), "2,1.000000,2.000000,-3.250000,4.000000");
  znPointTraceRecord read;
  ASSERT_TRUE(read.ReadText(record.WriteText()));
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_EQ(read.GetPosition(1), s_point(-3.25, 4));
  // A full record round-trips too.
  for (int i = 0; i < 300; ++i) record.AddPosition(s_point(i * 0.5, -i));
  ASSERT_TRUE(read.ReadText(record.WriteText()));
  EXPECT_EQ(read.GetCount(), record.GetCount());
  // Halves and whole numbers are exact in six decimals, so writing again gives the same text. A
  // finer coordinate would come back rounded.
  EXPECT_EQ(read.WriteText(), record.WriteText());
}

// Texts no writer makes are refused and leave an empty trace; an empty text changes nothing.
TEST(PointTraceRecord, TextsThatDoNotHoldWhatTheirCountSaysAreRefused) {
  // Two texts whose pairs match their count stand on either side of the bound. The one with 249 is
  // accepted, and the one with 250 can be refused for its size alone.
  std::string fullCount = "249";
  for (int i = 0; i < 249; ++i) fullCount += ",1,2";
  std::string tooMany = "250";
  for (int i = 0; i < 250; ++i) tooMany += ",1,2";
  struct Case {
    std::string text;
    bool accepted;
    int count;
  };
  // The refused texts fail in different ways: more pairs announced than present ("3,1,2,3,4" holds
  // two), half a pair at the end, a field that is empty or not a finite number, and a count that
  // is negative, fractional or too large for an integer.
  const Case cases[] = {
      {"0", true, 0},
      {"x", false, 0},
      {"250", false, 0},
      {tooMany, false, 0},
      {fullCount, true, 249},
      {"3,1,2,3,4", false, 0},
      {"2,1,2,3", false, 0},
      {"-1", false, 0},
      {"1,1,y", false, 0},
      {"1,,2", false, 0},
      {"1,nan,2", false, 0},
      {"1,0.5,-2", true, 1},
      {"99999999999999999999", false, 0},
      {"2.5,1,2,3,4", false, 0},
  };
  for (const Case& c : cases) {
    znPointTraceRecord record;
    // A position is stored beforehand so that a refused text must be seen to clear the record: the
    // count has to go from 1 to 0, not just stay at 0.
    record.AddPosition(s_point(7, 7));
    EXPECT_EQ(record.ReadText(c.text), c.accepted) << c.text.substr(0, 20);
    EXPECT_EQ(record.GetCount(), c.count) << c.text.substr(0, 20);
  }
  znPointTraceRecord kept;
  kept.AddPosition(s_point(7, 7));
  // The empty text counts as success, yet unlike "0" it leaves the stored position in place.
  EXPECT_TRUE(kept.ReadText(""));
  EXPECT_EQ(kept.GetCount(), 1);
}

using PointTraces = ItemFigure;

TEST_F(PointTraces, ATraceFollowsItsPointAndSwitchesItsTracePropertyOff) {
  const auto point = Make<znPoint>(Point(2, -1));
  // This is a second point item. Its geometry serves below as the object that replaces the trace's
  // handle.
  const auto circle = Make<znPoint>(Point(0, 0));
  const gobject_ptr handle = Point(9, 9);
  Solve();
  znPointTrace trace(handle);
  EXPECT_EQ(trace.GetGeometry(), handle);
  EXPECT_EQ(trace.GetDisplayCategory(), 18);
  EXPECT_EQ(trace.GetItemClass(), znItemClass::other);
  EXPECT_EQ(trace.GetTypeName(), "point trace");
  // Without a parent there is no traced object, and the position falls back to the origin instead
  // of failing.
  EXPECT_EQ(trace.GetTracedPointObject(), nullptr);
  EXPECT_EQ(trace.GetTracedPosition(), s_point(0, 0));
  trace.SetParent(point, 0);
  EXPECT_EQ(trace.GetTracedPointObject(), point->GetGeometry().Get());
  EXPECT_EQ(trace.GetTracedPosition(), s_point(2, -1));
  trace.SetSelected(true);
  EXPECT_TRUE(trace.IsSelected());
  // The trace keeps its selection itself: its graph object's flag stays clear, whereas a point
  // item sets that flag.
  EXPECT_FALSE(handle->has_c(gobject::c_flagged));
  // A null object is refused and the old handle stays in place, so the trace is not left without
  // geometry.
  EXPECT_FALSE(trace.ReplaceGeometry(gobject_ptr()));
  EXPECT_EQ(trace.GetGeometry(), handle);
  EXPECT_TRUE(trace.ReplaceGeometry(circle->GetGeometry()));
  EXPECT_EQ(trace.GetGeometry(), circle->GetGeometry());

  znDisplayProperties traced;
  traced.SetPointTrace(true);
  // Visibility is switched off as a second property, to show that clearing the trace flag leaves
  // the others as they were.
  traced.SetVisible(false);
  point->SetDisplayProperties(traced);
  trace.ClearPointTraceFlag();
  const znDisplayProperties* after = point->GetDisplayProperties();
  EXPECT_FALSE(after->GetPointTrace(point->GetDisplayCategory()));
  // The property is still set, now with the value off. It is overridden on the point and not
  // removed from its properties.
  EXPECT_TRUE(after->IsSet(MaskOf(DP_POINT_TRACE)));
  EXPECT_FALSE(after->GetVisible(point->GetDisplayCategory()));
}

}  // namespace znPointTrace_test
