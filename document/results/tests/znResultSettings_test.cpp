// Tests of result settings, the size limit and the registry of complete results.
#include "document/results/znResultSettings.h"

#include <gtest/gtest.h>

#include "document/results/znResultRegistry.h"
#include "document/results/znResultSizeLimit.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"

namespace {

// Each field of the loaded settings that loading overrides starts at the opposite of what is read
// back, so a plain copy of them would fail here. outputIfTooBig goes in as 0 and comes out as 1,
// keepName goes in as 1 and comes out as 0, and the hint "h" comes out empty, while system and
// approximationOrder survive.
TEST(ResultSettings, DefaultsAreCopiedWholeAndTheLoadedOnesKeepOutputIfTooBigOn) {
  // The defaults are shared by the whole process, so they are kept here and put back at the end.
  // Otherwise settings made by later tests would start from the values installed below.
  const znResultSettings before = znResultSettings::GetDefaults();
  znResultSettings loaded = znResultSettings::BuiltIn();
  loaded.system = 0;
  loaded.approximationOrder = 3;
  loaded.outputIfTooBig = 0;
  loaded.keepName = 1;
  loaded.nameHint = ZQName(CEString(L"h"));
  znResultSettings::InstallLoadedDefaults(loaded);
  EXPECT_TRUE(znResultSettings::DefaultsLoaded());
  const znResultSettings fresh;
  EXPECT_EQ(fresh.system, 0);
  EXPECT_EQ(fresh.approximationOrder, 3);
  EXPECT_EQ(fresh.outputIfTooBig, 1);
  EXPECT_EQ(fresh.keepName, 0);
  EXPECT_EQ(fresh.nameHint.ToString(), L"");
  // The symbolic flag and the hint do not take part in equality; every other field does.
  znResultSettings other = fresh;
  other.symbolic = 0;
  other.nameHint = ZQName(CEString(L"p"));
  EXPECT_TRUE(other == fresh);
  other.tooBig = 1;
  EXPECT_FALSE(other == fresh);
  znResultSettings::SetDefaults(before);
  EXPECT_TRUE(znResultSettings::GetDefaults() == before);
}

// tooBig selects which rule the readers follow: the same settings go from diagram to output once
// it is set, and the name is then shown even though name is 0.
TEST(ResultSettings, TheReadersFollowTooBigAndTheDisplayFlag) {
  znResultSettings s = znResultSettings::BuiltIn();
  EXPECT_TRUE(s.IsShownInDiagram());
  EXPECT_FALSE(s.IsShownInOutput());
  EXPECT_TRUE(s.IsDiagramOnly());
  s.name = 0;
  EXPECT_FALSE(s.IsShowName());
  s.tooBig = 1;
  EXPECT_FALSE(s.IsShownInDiagram());
  EXPECT_TRUE(s.IsShownInOutput());
  EXPECT_TRUE(s.IsShowName());
  s.SetDisplayFlag(false);
  EXPECT_EQ(s.outputIfTooBig, 0);
  EXPECT_EQ(s.output, 0);
  s.tooBig = 0;
  // outputIfTooBig is 0 before the call, so the 1 read below must come from the setter, which
  // writes both fields even while tooBig is 0.
  s.outputIfTooBig = 0;
  s.SetDisplayFlag(true);
  EXPECT_EQ(s.output, 1);
  EXPECT_EQ(s.outputIfTooBig, 1);
  znResultSettings t = s;
  EXPECT_FALSE(t.SimplificationDiffers(s));
  t.assumptions = 1;
  EXPECT_TRUE(t.SimplificationDiffers(s));
}

TEST(ResultSettings, AVariableNamesTheHintAndOtherScalarsLeaveIt) {
  znResultSettings s = znResultSettings::BuiltIn();
  s.SetNameHintFromValue(
      SymExpression(SymScalar(new RVVariable(ZQName(CEString(L"r")), ZQReal(1)))));
  EXPECT_EQ(s.nameHint.ToString(), L"r");
  // The hint already reads "r" here, so a number or an empty expression that cleared or replaced
  // it would be noticed.
  s.SetNameHintFromValue(SymExpression(SymScalar(3)));
  EXPECT_EQ(s.nameHint.ToString(), L"r");
  s.SetNameHintFromValue(SymExpression());
  EXPECT_EQ(s.nameHint.ToString(), L"r");
}

// Levels outside 0 to 6 are clamped before the table is indexed: -2 reads entry 0 and 8 reads
// entry 6, so Clamp must stay within the seven entries.
TEST(ResultSizeLimit, LevelsMapToLimitsAndTooBigIsStrictlyAbove) {
  const std::int32_t limits[] = {0, 16, 32, 64, 128, 256, 2147483647};
  for (int level = -2; level <= 8; ++level)
    EXPECT_EQ(znResultSizeLimit::LimitOf(level), limits[znResultSizeLimit::Clamp(level)]) << level;
  // The current level is static state, restored below once the limits have been tried.
  const std::int32_t saved = znResultSizeLimit::CurrentLevel();
  znResultSizeLimit::SetCurrentLevel(3);
  EXPECT_FALSE(znResultSizeLimit::IsTooBig(64));
  EXPECT_TRUE(znResultSizeLimit::IsTooBig(65));
  znResultSizeLimit::SetCurrentLevel(0);
  EXPECT_TRUE(znResultSizeLimit::IsTooBig(1));
  znResultSizeLimit::SetCurrentLevel(6);
  // The limit of level 6 is the largest 32-bit integer, so no size can be strictly above it.
  EXPECT_FALSE(znResultSizeLimit::IsTooBig(2147483647));
  znResultSizeLimit::SetCurrentLevel(saved);

  EXPECT_TRUE(SetDialogResultSizeLevel(6));
  // The dialog's setter refuses a level out of range instead of clamping it: after 7 and -1 the
  // level still reads 6.
  EXPECT_FALSE(SetDialogResultSizeLevel(7));
  EXPECT_FALSE(SetDialogResultSizeLevel(-1));
  EXPECT_EQ(GetDialogResultSizeLevel(), 6);
  EXPECT_TRUE(SetDialogResultSizeLevel(0));
  EXPECT_EQ(GetDialogResultSizeLevel(), 0);
}

TEST(ResultRegistry, OnlyKnownSerialsWithValuesGiveCompleteResults) {
  znResultRegistry registry;
  const znValuePtr value = MakeValueObject(SymExpression(SymScalar(7)));
  registry.Store(-1, value->Snapshot());
  EXPECT_EQ(registry.Size(), 0u);
  registry.Store(4, MakeValueObject(SymExpression(SymScalar(1)))->Snapshot());
  // A second store under the same serial replaces the first, so the lookup below finds 7 and not
  // 1.
  registry.Store(4, value->Snapshot());
  registry.Store(5, znValueSnapshot());
  // Bytes that are no blob at all.
  znValueSnapshot damaged;
  damaged.radian = RefCountPtr<ZQBufObject>(new ZQBufObject("junk", 4));
  registry.Store(6, damaged);
  const znResult found = registry.Lookup(4);
  EXPECT_EQ(found.state, znResult::kComplete);
  EXPECT_EQ(found.serial, 4);
  EXPECT_EQ(GetValueExpression(found.GetValue()).AsString(15), L"7");
  EXPECT_EQ(found.GetOriginalValue(), found.GetValue());
  // Four ways to have no result: -1 was refused, 3 was never stored, 5 has an empty snapshot and 6
  // has bytes that cannot be read. The caller gets the same empty answer for each.
  for (std::int32_t serial : {-1, 3, 5, 6}) {
    const znResult none = registry.Lookup(serial);
    EXPECT_EQ(none.state, znResult::kNone) << serial;
    EXPECT_EQ(none.serial, -1) << serial;
    EXPECT_FALSE(HasValue(none.GetValue())) << serial;
  }
}

}  // namespace
