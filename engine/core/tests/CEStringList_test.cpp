// Tests of the list of owned engine strings.
#include "engine/core/CEStringList.h"

#include <gtest/gtest.h>

namespace {

TEST(CEStringList, FindingAndRemovingTexts) {
  CEStringList list;
  list.Append(L"alpha");
  list.Append(L"beta");
  list.Append(L"alpha");
  EXPECT_TRUE(list.Contains(L"beta"));
  EXPECT_FALSE(list.Contains(L"gamma"));
  EXPECT_EQ(list.Find(L"alpha"), list.First());
  list.RemoveText(L"alpha");
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(*static_cast<CEString*>(list.First()), L"beta");
  list.RemoveText(L"gamma");
  list.DeleteAll();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
