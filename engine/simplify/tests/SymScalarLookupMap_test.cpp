// Tests of the registered user variables' map: the first registration of a text stays, and the
// hashed membership test answers as the map.
#include "engine/simplify/SymScalarLookupMap.h"

#include <gtest/gtest.h>

#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using variable_test::UserVariable;

TEST(SymScalarLookupMap, ContainsAnswersAsFindForEveryTextAsTheMapGrows) {
  SymScalarLookupMap map;
  const SymScalar first = UserVariable(L"d5_1", 2.0);
  const wchar_t* const added[] = {L"d5_1", L"a", L"u_1", L"d10_2"};
  // Present, absent, prefixes and extensions of present texts, and the empty text.
  const wchar_t* const asked[] = {L"d5_1", L"a", L"u_1", L"d10_2", L"d5", L"d5_10",
                                  L"u_",   L"b", L"A",   L"",      L"d10_2 "};
  for (const wchar_t* name : added) {
    ASSERT_TRUE(map.Add(name == added[0] ? first : UserVariable(name, 1.0))) << name;
    for (const wchar_t* text : asked) {
      SymScalar found;
      EXPECT_EQ(map.Contains(text), map.Find(text, found)) << name << " / " << text;
    }
  }
  // A second variable of a taken text is not registered; the first one stays.
  EXPECT_FALSE(map.Add(UserVariable(L"d5_1", 7.0)));
  EXPECT_EQ(map.Count(), 4);
  SymScalar found;
  ASSERT_TRUE(map.Find(L"d5_1", found));
  EXPECT_EQ(found.Node(), first.Node());
  EXPECT_TRUE(map.Contains(L"d5_1"));
}

}  // namespace
