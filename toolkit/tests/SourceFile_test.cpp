// A test's look-up of a checkout file names the file when it is missing.
#include "toolkit/tests/support/SourceFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(SourceFile, FindsTheCheckoutsFilesAndNamesAMissingOne) {
  std::string path;
  ASSERT_TRUE(SourceFile("res/spring.svg", path));
  EXPECT_EQ(path.substr(path.size() - 15), "/res/spring.svg");
  path.clear();
  const ::testing::AssertionResult missing = SourceFile("res/no-such-dialog.xrc", path);
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("missing source file res/no-such-dialog.xrc"),
            std::string::npos)
      << missing.message();
  EXPECT_TRUE(path.empty());
}
