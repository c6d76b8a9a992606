// Tests of new GUID texts: their form, their version and variant, and their distinctness.
#include "toolkit/NewGuidString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace NewGuidString_test {

TEST(NewGuidString, FormVersionAndDistinctness) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string guid = NewGuidString().ToStdString();
    ASSERT_EQ(guid.size(), 36u) << guid;
    for (std::size_t k = 0; k < guid.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23)
        EXPECT_EQ(guid[k], '-') << guid;
      else
        EXPECT_NE(std::string("0123456789abcdef").find(guid[k]), std::string::npos) << guid;
    }
    EXPECT_EQ(guid[14], '4') << guid;                                          // random version
    EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;  // RFC variant
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace NewGuidString_test
