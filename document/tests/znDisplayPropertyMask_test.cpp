// The 46 positions and their masks: range, complement, group masks and the settings keys.
#include "document/items/znDisplayPropertyMask.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "document/items/znDisplayPropertyKeys.h"

namespace {

// The positions fill only the low 46 bits of a 64-bit word, so a plain bitwise complement would
// also set the 18 bits above them. Count, All and None would then disagree.
TEST(znDisplayPropertyMask, ComplementStaysWithinTheFortySixPositions) {
  const znDisplayPropertyMask all = ~znDisplayPropertyMask();
  EXPECT_EQ(all.Count(), 46);
  EXPECT_EQ(all, znDisplayPropertyMask::All());
  EXPECT_TRUE((~all).None());
  const znDisplayPropertyMask some{0, 13, 45};
  EXPECT_EQ((some & all), some);
  // 46 positions less the three in the mask leave 43.
  EXPECT_EQ((~some).Count(), 43);
  EXPECT_FALSE((~some).Intersects(some));
  // FromBits drops the unused high bits as well: 64 ones go in, 46 stay.
  EXPECT_EQ(znDisplayPropertyMask::FromBits(~std::uint64_t{0}).Count(), 46);
}

TEST(znDisplayPropertyMask, PositionsOutsideTheRangeThrow) {
  znDisplayPropertyMask m;
  // 46 is the first position past the end. 47 and 63 would still fit the 64-bit word, so a check
  // against the word size alone would let them through; 64 and -1 are not valid shift counts.
  for (int bad : {46, 47, 63, 64, -1}) {
    EXPECT_THROW(m.Set(bad), std::out_of_range) << bad;
    EXPECT_THROW(static_cast<void>(m.Test(bad)), std::out_of_range) << bad;
    EXPECT_THROW(MaskOf(bad), std::out_of_range) << bad;
  }
  // The throwing Set calls must leave the mask unchanged.
  EXPECT_TRUE(m.None());
  EXPECT_NO_THROW(m.Set(45));
}

TEST(znDisplayPropertyMask, ConstantsAreDistinctAndCoverEveryPosition) {
  std::set<int> seen;
  znDisplayPropertyMask united;
// The list macro applies this one to each name and position. Two names sharing a position would
// leave the set short of 46 entries.
#define QUIRELLE_SEEN(name, position) \
  seen.insert(name);                  \
  united |= MaskOf(name);
  QUIRELLE_DISPLAY_POSITIONS(QUIRELLE_SEEN)
#undef QUIRELLE_SEEN
  EXPECT_EQ(seen.size(), 46u);
  EXPECT_EQ(united.Count(), 46);
}

struct GroupCase {
  const char* name;
  znDisplayPropertyMask mask;
  // Written as plain numbers, so renumbering a constant fails the test. Groups may overlap: 22 is
  // in fill, misc and envelope.
  std::set<int> positions;
};

TEST(znDisplayPropertyMask, GroupMasksHoldTheirPositions) {
  const GroupCase groups[] = {
      {"fill", DP_FILL_GROUP, {0, 1, 22}},
      {"line", DP_LINE_GROUP, {2, 3, 4}},
      {"arrowheads", DP_ARROWHEADS_GROUP, {5, 6, 30}},
      {"arrow", DP_ARROW_GROUP, {5, 6, 7}},
      {"point", DP_POINT_GROUP, {8, 9, 10}},
      {"text", DP_TEXT_GROUP, {11, 12}},
      {"misc", DP_MISC_GROUP, {17, 18, 21, 22, 24, 27, 28, 29, 31}},
      {"math", DP_MATH_GROUP, {16, 19, 20, 34}},
      {"envelope", DP_ENVELOPE_GROUP, {22, 23}},
      {"axis", DP_AXIS_GROUP, {15, 32, 33}},
      {"number format", DP_NUMBER_FORMAT_GROUP, {20, 34}},
  };
  for (const auto& g : groups) {
    std::set<int> got;
    // Walking the whole range catches a surplus position as well as a missing one.
    for (int p = 0; p < znDisplayPropertyMask::kPositions; ++p)
      if (g.mask.Test(p)) got.insert(p);
    EXPECT_EQ(got, g.positions) << g.name;
  }
}

// Placement is stored under "Arrowhead.Size" and size under "Arrowhead.Mode". The pairing looks
// swapped, but these are the expected keys, so straightening it would break this test.
TEST(znDisplayPropertyKeys, KeysAreTheStoredWordsWithArrowPlacementAndSizeCrossed) {
  const struct {
    int position;
    const char* key;
  } cases[] = {
      {DP_FILL_COLOUR, "Fill.Color"},
      {DP_LINE_WIDTH, "Line.Size"},
      {DP_ARROW_PLACEMENT, "Arrowhead.Size"},
      {DP_ARROW_SIZE, "Arrowhead.Mode"},
      {DP_SHOW_ARROWHEADS, "Arrowhead.Visible"},
      {DP_TEXT_FONT, "Text.Font"},
      {DP_ANGLE_MODE, "Angle.Mode"},
      {DP_LINE_EQUATION_STYLE, "LineEquation.Style"},
      {DP_SMARTBOARD_MODE, "SmartBoardMode"},
      {DP_VISIBILITY_CONDITION, ""},
      {DP_PERMANENT, ""},
      {DP_AXIS_UNITS, ""},
      {DP_TABLE_PROPERTIES, ""},
      {DP_APPROXIMATION, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(znDisplayPropertyKeys::KeyOf(c.position), c.key);
  // The number is padded to two digits: 7 gives "07", 36 stays as it is.
  EXPECT_EQ(znDisplayPropertyKeys::CategoryPath(7), "/DP_07");
  EXPECT_EQ(znDisplayPropertyKeys::CategoryPath(36), "/DP_36");
}

}  // namespace
