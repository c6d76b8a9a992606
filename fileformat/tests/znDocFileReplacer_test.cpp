// Replacing a file whole or not at all: a failed write leaves the old bytes and no temporary
// file, a good one keeps the old file's permission bits.
#include "fileformat/znDocFileReplacer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDocFileReplacer_test {

std::size_t CountEntries(const std::string& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(DocFileReplacer, ACommittedFileReplacesTheOldOneWithItsMode) {
  TemporaryFolder folder;
  folder.Write("figure.vq", "old bytes");
  ::chmod(folder.File("figure.vq").c_str(), 0640);
  {
    znDocFileReplacer replacer(folder.File("figure.vq"));
    ASSERT_NE(replacer.Stream(), nullptr);
    replacer.Stream()->Write("new", 3);
    EXPECT_EQ(folder.Read("figure.vq"), "old bytes");
    ASSERT_TRUE(replacer.Commit());
  }
  EXPECT_EQ(folder.Read("figure.vq"), "new");
  EXPECT_EQ(ModeOf(folder.File("figure.vq")), 0640u);
  EXPECT_EQ(CountEntries(folder.Path()), 1u);
  // A new file gets the usual bits.
  const mode_t mask = umask(022);
  {
    znDocFileReplacer replacer(folder.File("fresh.vq"));
    replacer.Stream()->Write("x", 1);
    ASSERT_TRUE(replacer.Commit());
  }
  umask(mask);
  EXPECT_EQ(ModeOf(folder.File("fresh.vq")), 0644u);
}

TEST(DocFileReplacer, WithoutACommitOrAfterAFailedWriteNothingChanges) {
  TemporaryFolder folder;
  folder.Write("figure.vq", "old bytes");
  {
    znDocFileReplacer replacer(folder.File("figure.vq"));
    replacer.Stream()->Write("abandoned", 9);
  }
  EXPECT_EQ(folder.Read("figure.vq"), "old bytes");
  EXPECT_EQ(CountEntries(folder.Path()), 1u);
  // A folder that cannot take the temporary file.
  znDocFileReplacer nowhere("/nonexistent-folder/figure.vq");
  EXPECT_EQ(nowhere.Stream(), nullptr);
  EXPECT_FALSE(nowhere.Commit());
  EXPECT_FALSE(nowhere.Failure().empty());
}

}  // namespace znDocFileReplacer_test
