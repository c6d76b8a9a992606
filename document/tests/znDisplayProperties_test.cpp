// The display record: fall-back from own value to category default to built-in, the start-up
// defaults, pens and brushes, resolving, keys and visibility conditions.
#include "document/items/znDisplayProperties.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "document/items/znDisplayDefaults.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace {

// The defaults table built as at start-up, at the recorder's depth.
class WithDefaults : public ::testing::Test {
 protected:
  // The depth has to be set before the table is built, because the start-up colours depend on it.
  // Calling this again builds the table anew for another depth.
  void BuildAtDepth(int depth) {
    screen->depth = depth;
    znDisplayProperties::InitDefaultsTable();
  }
  void SetUp() override { BuildAtDepth(24); }
  // The table is static and outlives the fixture. Left in place, it would change the answers in
  // the plain tests here that expect the built-in values.
  void TearDown() override { znDisplayProperties::FreeDefaultsTable(); }
  ScopedScreenRecorder screen;
};

// GetDashes only points at an array belonging to the pen, so the lengths are copied out for
// comparison by value. A pen without dashes gives a count of 0 and an empty vector.
std::vector<wxDash> DashesOf(const wxPen& pen) {
  wxDash* dashes = nullptr;
  const int n = pen.GetDashes(&dashes);
  return std::vector<wxDash>(dashes, dashes + n);
}

TEST_F(WithDefaults, UnsetPropertiesFallToTheCategoryThenToTheBuiltIn) {
  const znDisplayProperties fresh;
  EXPECT_TRUE(fresh.SetMask().None());
  EXPECT_EQ(fresh.GetPointColour(0), wxColour(0, 0, 255));
  EXPECT_EQ(fresh.GetPointSize(0), 3);
  EXPECT_EQ(fresh.GetLineColour(0), wxColour(0, 0, 0));
  EXPECT_EQ(fresh.GetPointSize(1), 1);
  // Text and line colours are separate defaults: category 4 has grey lines but black text, while
  // category 3 uses one colour for both.
  EXPECT_EQ(fresh.GetLineColour(4), wxColour(140, 140, 140));
  EXPECT_EQ(fresh.GetTextColour(4), wxColour(0, 0, 0));
  EXPECT_EQ(fresh.GetLineColour(3), wxColour(130, 130, 255));
  EXPECT_EQ(fresh.GetTextColour(3), wxColour(130, 130, 255));
  // Permanent is never a table default: the built-in answers for every category.
  EXPECT_FALSE(znDisplayDefaults::Entry(5)->IsSet(MaskOf(DP_PERMANENT)));
  // A category outside the table falls straight to the built-ins.
  EXPECT_EQ(fresh.GetPointSize(37), 1);
  // The lower bound needs its own check, as a negative category must not be used as an index.
  EXPECT_EQ(fresh.GetPointSize(-1), 1);

  znDisplayProperties own;
  own.SetPointSize(7);
  EXPECT_EQ(own.GetPointSize(0), 7);
  EXPECT_EQ(own.GetPointColour(0), wxColour(0, 0, 255));
  // The change shows at once in `fresh`, which looks the default up on each call, while the record
  // with its own 7 keeps it. An own value therefore wins over any later change of the default.
  znDisplayProperties::SetDefaultPointSize(5, 0);
  EXPECT_EQ(fresh.GetPointSize(0), 5);
  EXPECT_EQ(own.GetPointSize(0), 7);
}

TEST_F(WithDefaults, ShallowScreensGetTheirOwnColours) {
  struct Case {
    int category;
    wxColour deep, shallow;
  };
  // Category 14 is the control, with the same colour at any depth. The depths 16 and 15 used below
  // lie on either side of the switch.
  const Case cases[] = {{3, {130, 130, 255}, {0, 0, 255}},  {4, {140, 140, 140}, {0, 0, 0}},
                        {13, {255, 120, 96}, {255, 0, 0}},  {20, {176, 255, 176}, {0, 255, 0}},
                        {24, {192, 165, 207}, {0, 255, 0}}, {14, {69, 235, 99}, {69, 235, 99}}};
  const znDisplayProperties fresh;
  for (int depth : {24, 16, 15, 8}) {
    BuildAtDepth(depth);
    for (const auto& c : cases)
      EXPECT_EQ(fresh.GetLineColour(c.category), depth >= 16 ? c.deep : c.shallow)
          << c.category << " at depth " << depth;
  }
}

// This is a plain test because it must begin without a table. The same getters are called before,
// during and after the table's life, and the answers of `fresh` follow the table although the
// record itself never changes.
TEST(znDisplayPropertiesBuiltIns, TableChangesFourDefaultsOfEveryCategory) {
  const znDisplayProperties fresh;
  // Arrowheads, hidden symbol, axis labels, tic count, equation style, precision, fill.
  const auto category8 = [&fresh] {
    return std::make_tuple(fresh.GetShowArrowheads(8), fresh.GetHideSymbol(8),
                           fresh.GetAxisLabels(8), fresh.GetTicCount(8),
                           fresh.GetLineEquationStyle(8), fresh.GetPrecisionType(8),
                           fresh.GetFillColour(8));
  };
  EXPECT_EQ(category8(), std::make_tuple(true, true, true, 1, 1, 1, wxColour(255, 255, 255)));
  {
    ScopedScreenRecorder screen;
    znDisplayProperties::InitDefaultsTable();
    // Axis labels are the one value of the seven that is alike with and without the table.
    EXPECT_EQ(category8(), std::make_tuple(false, false, true, 0, 0, 0, wxColour(128, 255, 255)));
    EXPECT_TRUE(fresh.GetShowArrowheads(3));  // a category that changes it
    // No fixture frees the table here, so the test does it, and the built-in answers must then
    // return.
    znDisplayProperties::FreeDefaultsTable();
  }
  EXPECT_TRUE(fresh.GetShowArrowheads(3));
  EXPECT_EQ(fresh.GetTicCount(8), 1);
  // Default setters do nothing without a table.
  znDisplayProperties::SetDefaultTicCount(4, 8);
  // The setter must not create a table either, or the built-in 1 would no longer be the answer.
  EXPECT_EQ(fresh.GetTicCount(8), 1);
}

TEST(znDisplayPropertiesRecord, TableAndSmartboardPropertiesAreSetIndependently) {
  znDisplayProperties table, smartboard;
  table.SetTableProperties(znTableDisplayProperties());
  smartboard.SetSmartBoardMode(true);
  // Both marks are checked on both records, because two properties sharing a mask position would
  // each appear set when only the other was.
  EXPECT_TRUE(table.IsSet(MaskOf(DP_TABLE_PROPERTIES)));
  EXPECT_FALSE(table.IsSet(MaskOf(DP_SMARTBOARD_MODE)));
  EXPECT_TRUE(smartboard.IsSet(MaskOf(DP_SMARTBOARD_MODE)));
  EXPECT_FALSE(smartboard.IsSet(MaskOf(DP_TABLE_PROPERTIES)));
  EXPECT_FALSE(smartboard.GetSmartBoardMode(31) && table.GetSmartBoardMode(31));
}

TEST(znDisplayPropertiesRecord, NoSetterMarksAResultSettingPosition) {
  znDisplayProperties r;
  for (int p = 0; p < znDisplayPropertyMask::kFirstResultSetting; ++p)
    r.TakeProperty(p, znDisplayProperties::BuiltIns(), 0);
  // An empty condition still counts as set, so this marks its position like the others.
  r.SetVisibilityCondition("", 0);
  // Subtracting 1 from the shifted bit sets all positions below the first result setting, and the
  // complement leaves that one and those above. The 64-bit operand is needed because the shift
  // goes beyond the width of an int.
  const znDisplayPropertyMask results = ~znDisplayPropertyMask::FromBits(
      (std::uint64_t{1} << znDisplayPropertyMask::kFirstResultSetting) - 1);
  EXPECT_EQ(results.Count(), 11);
  EXPECT_FALSE(r.IsSet(results));
  // The 35 marks and the 11 result settings together fill the mask's 46 positions.
  EXPECT_EQ(r.SetMask().Count(), 35);
}

TEST(znDisplayPropertiesRecord, AngleDegreesOutsideAFullTurnAreIgnored) {
  znDisplayProperties r;
  for (int v : {360, -360, 1000}) r.SetAngleDegrees(v);
  EXPECT_FALSE(r.IsSet(MaskOf(DP_ANGLE_DEGREES)));
  r.SetAngleDegrees(-359);
  // An angle outside the range is dropped, neither wrapped to 40 nor clamped to 359, so the
  // earlier -359 remains. Before any valid angle was set, a refused one left the property
  // unmarked.
  r.SetAngleDegrees(400);
  EXPECT_EQ(r.GetAngleDegrees(0), -359);
  r.SetAngleDegrees(359);
  EXPECT_EQ(r.GetAngleDegrees(0), 359);
}

TEST(znDisplayPropertiesRecord, LineStylesBecomeTheirDashes) {
  const struct {
    int style;
    wxPenStyle penStyle;
    std::vector<wxDash> dashes;
  } cases[] = {{100, wxPENSTYLE_SOLID, {}},
               {101, wxPENSTYLE_USER_DASH, {3, 3}},
               {102, wxPENSTYLE_USER_DASH, {18, 7}},
               {103, wxPENSTYLE_USER_DASH, {10, 3}},
               {104, wxPENSTYLE_USER_DASH, {10, 7, 3, 7}},
               {106, wxPENSTYLE_TRANSPARENT, {}}};
  for (const auto& c : cases) {
    znDisplayProperties r;
    r.SetLineStyle(c.style);
    r.SetLineColour(wxColour(1, 2, 3));
    r.SetLineWidth(4);
    EXPECT_EQ(r.GetLineStyle(0), c.style);
    const wxPen pen = r.MakePen(0);
    EXPECT_EQ(pen.GetStyle(), c.penStyle) << c.style;
    EXPECT_EQ(pen.GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(pen.GetWidth(), 4);
    // Styles 100 and 106 list no dashes, and for them the pen style alone is checked.
    if (!c.dashes.empty()) {
      EXPECT_EQ(DashesOf(pen), c.dashes) << c.style;
    }
  }
}

TEST(znDisplayPropertiesRecord, TransparencyAndAlpha) {
  // Alpha is 255 × (100 − percent) / 100 with the fraction cut off: 40 gives 153, 1 gives 252 from
  // 252.45, and 99 gives 2 from 2.55. Percentages outside 0 to 100 count as the nearer end.
  const struct {
    int percent, alpha;
  } cases[] = {{40, 153}, {0, 255}, {100, 0}, {1, 252}, {99, 2}, {-20, 255}, {250, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(znDisplayProperties::TransparencyToAlpha(c.percent), c.alpha) << c.percent;
  EXPECT_EQ(znDisplayProperties::AlphaToTransparency(153), 40);
  EXPECT_EQ(znDisplayProperties::AlphaToTransparency(255), 0);
  EXPECT_EQ(znDisplayProperties::AlphaToTransparency(0), 100);
  for (int percent = 0; percent <= 100; ++percent) {
    const int back =
        znDisplayProperties::AlphaToTransparency(znDisplayProperties::TransparencyToAlpha(percent));
    // Cutting off the fraction loses a little, so a percentage may come back one step away but no
    // further.
    EXPECT_LE(std::abs(back - percent), 1) << percent;
  }
  znDisplayProperties r;
  r.SetFillColour(wxColour(10, 20, 30));
  r.SetTransparency(40);
  r.SetFillStyle(znDisplayProperties::kTransparent);
  const wxBrush brush = r.MakeBrush(0);
  // The transparency reaches the brush as the alpha of its fill colour, and the transparent style
  // leaves that colour in place.
  EXPECT_EQ(brush.GetColour(), wxColour(10, 20, 30, 153));
  EXPECT_EQ(brush.GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
}

TEST(znDisplayPropertiesRecord, PropertyKeysSpellCategoryAndMaskFromBitZeroUp) {
  // Each hexadecimal digit holds four positions, the lowest worth 1, and digits run from position
  // 0 rightwards. Position 45 is 4 × 11 + 1, so the twelfth digit is 2. Positions 0 to 3 give f
  // and position 7 gives 8, hence "f8". The full mask ends in 3 because only positions 44 and 45
  // are left for the last digit.
  const struct {
    int category;
    znDisplayPropertyMask mask;
    const char* key;
  } cases[] = {{5, MaskOf(DP_VISIBILITY_CONDITION), "05.000400000000"},
               {36, MaskOf(45), "36.000000000002"},
               {0, znDisplayPropertyMask::All(), "00.fffffffffff3"},
               {12, znDisplayPropertyMask{0, 1, 2, 3, 7}, "12.f80000000000"},
               {7, znDisplayPropertyMask(), "07.000000000000"}};
  for (const auto& c : cases)
    EXPECT_EQ(znDisplayProperties::PropertyKey(c.category, c.mask), c.key);
  EXPECT_EQ(znDisplayProperties::PropertyKey(5, MaskOf(DP_VISIBILITY_CONDITION), "Row"),
            "05.000400000000.Row");
}

TEST_F(WithDefaults, ResolvingKeepsExactlyTheApplicableProperties) {
  znDisplayProperties item;
  item.SetPointSize(6);
  item.SetLineWidth(9);  // not applicable to points
  const znDisplayProperties point(item, 0);
  // Resolving works both ways: properties that apply but were unset are filled in from the
  // category, and the line width, which does not apply, is dropped.
  EXPECT_EQ(point.SetMask(), (znDisplayPropertyMask{8, 9, 10, 14}));
  EXPECT_EQ(point.GetPointSize(0), 6);
  EXPECT_EQ(point.GetPointColour(0), wxColour(0, 0, 255));
  EXPECT_FALSE(point.GetPointTrace(0));
  // The copy answers alike after the table has gone.
  znDisplayProperties::FreeDefaultsTable();
  // Asking as category 1 still gives the point's blue, since the value now belongs to the copy.
  // The line width below is the built-in 1 and not the 9 that was dropped.
  EXPECT_EQ(point.GetPointColour(1), wxColour(0, 0, 255));
  EXPECT_EQ(point.GetLineWidth(1), 1);
  // The table was freed above, and the remaining checks resolve against category defaults again.
  BuildAtDepth(24);

  znDisplayProperties plot;
  plot.SetSmartBoardMode(true);
  plot.Resolve(30);
  EXPECT_EQ(plot.SetMask(), MaskOf(DP_PLOT_PROPERTIES));
  for (int c = 0; c < znDisplayProperties::kCategories; ++c) {
    const znDisplayProperties resolved(znDisplayProperties(), c);
    EXPECT_EQ(resolved.SetMask(), znDisplayProperties::GetApplicableProperties(c)) << c;
  }
  // Category 17 lies inside the table but no property applies to it; 37 lies outside, and gets the
  // same empty answer.
  EXPECT_TRUE(znDisplayProperties::GetApplicableProperties(17).None());
  EXPECT_TRUE(znDisplayProperties::GetApplicableProperties(37).None());
  EXPECT_EQ(znDisplayProperties::GetApplicableProperties(31), MaskOf(DP_TABLE_PROPERTIES));
}

TEST_F(WithDefaults, StoringAsCategoryDefaultsLeavesTheMarksOfOneItemOut) {
  znDisplayProperties item;
  item.SetLineColour(wxColour(1, 1, 1));
  item.SetTicCount(5);
  item.SetShowArrowheads(true);
  item.SetPermanent(true);
  item.StoreAsCategoryDefaults(1);
  const znDisplayProperties fresh;
  EXPECT_EQ(fresh.GetLineColour(1), wxColour(1, 1, 1));
  EXPECT_EQ(fresh.GetLineWidth(1), 2);  // the category's own, passed on
  // The item's 5 is not taken over. The table's 0 also differs from the built-in 1, so the default
  // was neither replaced nor cleared; the arrowheads below show the same.
  EXPECT_EQ(fresh.GetTicCount(1), 0);
  EXPECT_FALSE(fresh.GetShowArrowheads(1));
  EXPECT_FALSE(fresh.GetPermanent(1));
}

TEST(znDisplayPropertiesRecord, NumberFormatAndDifferences) {
  znDisplayProperties a, b;
  a.SetDecimalDigits(6);
  a.SetPrecisionType(1);
  // The digit count sits in the low bits, and precision type 1 adds 0x20, so 6 digits give 38.
  EXPECT_EQ(a.GetNumberFormatFlags(16), 6 + 0x20);
  a.SetPrecisionType(0);
  EXPECT_EQ(a.GetNumberFormatFlags(16), 6);
  EXPECT_FALSE(a.LineEquationStyleDiffers(b));
  b.SetLineEquationStyle(0);
  // One record has the style set and the other does not; the comparison uses the values they
  // answer with, 0 against the built-in 1.
  EXPECT_TRUE(a.LineEquationStyleDiffers(b));
  EXPECT_FALSE(a.TransparencyDiffers(b));
  a.SetTransparency(10);
  EXPECT_TRUE(a.TransparencyDiffers(b));
}

TEST(znDisplayPropertiesCondition, ConditionsThatDoNotParseAreRefusedWithTheirText) {
  ScopedScreenRecorder screen;
  znDisplayProperties r;
  ASSERT_TRUE(r.SetVisibilityCondition("x>1", 0).accepted);
  EXPECT_EQ(r.GetVisibilityCondition(0, 0), "x>1");
  // Two of these contain braces that would pair up if the text were placed inside a list: 1},{2
  // would become {1},{2}. A condition has to parse on its own, and a refusal hands the text back
  // unchanged.
  for (const char* bad : {"x>", "1},{2", "(x", "x>1}),({0"}) {
    const znVisibilityConditionStatus status = r.SetVisibilityCondition(bad, 0);
    EXPECT_FALSE(status.accepted) << bad;
    EXPECT_EQ(status.rejectedText, bad);
    EXPECT_EQ(r.GetVisibilityCondition(0, 0), "x>1") << bad;
  }
  // A refusal is only returned to the caller. The message box comes from the separate
  // ReportRejectedCondition call below.
  EXPECT_TRUE(screen->messages.empty());
  znDisplayProperties unset;
  EXPECT_FALSE(unset.SetVisibilityCondition("x>", 0).accepted);
  EXPECT_FALSE(unset.IsSet(MaskOf(DP_VISIBILITY_CONDITION)));
  // An empty condition is accepted and marks the property, whereas the refused one just before
  // left it unmarked.
  EXPECT_TRUE(unset.SetVisibilityCondition("", 0).accepted);
  EXPECT_TRUE(unset.IsSet(MaskOf(DP_VISIBILITY_CONDITION)));

  znDisplayProperties::ReportRejectedCondition();
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Input Error");
  EXPECT_EQ(screen->messages[0].text, "There was a syntax error with your input.");
  EXPECT_EQ(screen->messages[0].style, wxOK | wxCANCEL | wxICON_ERROR);
}

TEST(znDisplayPropertiesCondition, DegreeFormIsStoredInRadians) {
  znDisplayProperties degrees, radians;
  ASSERT_TRUE(degrees.SetVisibilityCondition("sin(x)>0.5", 1).accepted);
  ASSERT_TRUE(radians.SetVisibilityCondition("sin(x)>0.5", 0).accepted);
  const wxString stored = degrees.GetVisibilityCondition(0, 0);
  EXPECT_NE(stored, "sin(x)>0.5");
  // The π comes from converting degrees to radians, so both records were given the same text but
  // hold different conditions. The second argument of the getter chooses the form for reading,
  // independently of the form used for setting.
  EXPECT_NE(stored.Find(wxString(L"\u03c0")), wxNOT_FOUND) << stored;
  // Read back in degree form it is the condition the user gave; the radian one is not.
  EXPECT_EQ(degrees.GetVisibilityCondition(0, 1), "sin(x)>0.5");
  EXPECT_NE(radians.GetVisibilityCondition(0, 1), "sin(x)>0.5");
  EXPECT_EQ(radians.GetVisibilityCondition(0, 0), "sin(x)>0.5");
  EXPECT_EQ(znDisplayProperties().GetVisibilityCondition(0, 1), "");
}

}  // namespace
