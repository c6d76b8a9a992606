// The pre-scan of a figure file's angle mode, plain, compressed and hostile, and the choice
// between the file's mode and the program's.
#include "fileformat/znDocAngleModeScan.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/WrittenItems.h"
#include "fileformat/znDocIO.h"

namespace znDocAngleModeScan_test {

std::wstring Settings(const wchar_t* index, const wchar_t* mode) {
  return std::wstring(L"<settings index=\"") + index + L"\"><math_properties angle_mode=\"" + mode +
         L"\"/></settings>";
}

TEST(znDocAngleModeScan, OnlyTheAngleCategorysExactWordIsFound) {
  const struct {
    std::wstring text;
    bool parsed;
    bool found;
    int mode;
  } cases[] = {
      {L"<document>" + Settings(L"16", L"degrees") + L"</document>", true, true, 1},
      {L"<document>" + Settings(L"16", L"radians") + L"</document>", true, true, 0},
      {L"<document>" + Settings(L"16", L"Degrees") + L"</document>", true, false, 0},
      {L"<document>" + Settings(L"16", L"") + L"</document>", true, false, 0},
      {L"<document>" + Settings(L"15", L"degrees") + L"</document>", true, false, 0},
      {L"<document><math_properties angle_mode=\"degrees\"/>" + Settings(L"3", L"degrees") +
           L"</document>",
       true, false, 0},
      // The last element of the section decides.
      {L"<document>" + Settings(L"16", L"degrees") + Settings(L"16", L"radians") + L"</document>",
       true, true, 0},
      {L"<document>" + Settings(L"16", L"degrees") +
           L"<math_properties angle_mode=\"radians\"/>"
           L"</document>",
       true, true, 1},
      {L"<document><point id=\"1\"/></document>", true, false, 0},
      {L"<document>" + Settings(L"16", L"degrees"), false, false, 0},
  };
  for (const auto& c : cases) {
    znDocAngleModeScan scan;
    const std::string bytes = TextToUtf16(c.text);
    EXPECT_EQ(scan.ScanBuffer(bytes.data(), bytes.size()), c.parsed) << c.text;
    EXPECT_EQ(scan.found, c.found) << c.text;
    EXPECT_EQ(scan.mode, c.mode) << c.text;
  }
}

TEST(znDocAngleModeScan, AWrittenFiguresModeIsFound) {
  round_trip::Document made;
  const std::vector<std::uint8_t> bytes =
      znDocIO::WriteText(made.document, znDocIO::kFileVariant, true);
  znDocAngleModeScan scan;
  ASSERT_TRUE(scan.ScanBuffer(bytes.data(), bytes.size()));
  EXPECT_TRUE(scan.found);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(scan.mode, text.find(TextToUtf16(L"angle_mode=\"degrees\"")) != std::string::npos);
}

TEST(znDocAngleModeScan, ACompressedFileIsInflatedAndADamagedOneFails) {
  const std::string bytes =
      TextToUtf16(L"<document>" + Settings(L"16", L"degrees") + L"</document>");
  std::vector<unsigned char> packed(compressBound(bytes.size()));
  uLongf size = packed.size();
  ASSERT_EQ(compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                      bytes.size(), 9),
            Z_OK);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "znDocAngleModeScan_test.zn";
  const auto write = [&](std::size_t count) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(count));
  };
  write(size);
  znDocAngleModeScan scan;
  EXPECT_TRUE(scan.ScanFile(path, true));
  EXPECT_TRUE(scan.found);
  EXPECT_EQ(scan.mode, 1);
  write(size / 2);
  EXPECT_FALSE(scan.ScanFile(path, true));
  EXPECT_FALSE(scan.found);
  std::filesystem::remove(path);
  EXPECT_FALSE(scan.ScanFile(path, false));
}

TEST(znDocAngleModeScan, TheChoiceFollowsTheStandingAnswersAndTheAsking) {
  using Choice = std::optional<znFileAngleModeChoice>;
  const struct {
    const char* what;
    int fileMode;
    znFileAngleModeAnswers before;
    Choice answer;
    bool same;
    bool asked;
    znFileAngleModeAnswers after;
  } cases[] = {
      {"equal modes", 1, {false, false}, Choice{{true, true}}, true, false, {false, false}},
      {"don't ask, keep", 0, {false, true}, Choice{{true, false}}, false, false, {false, true}},
      {"don't ask, change", 0, {true, true}, std::nullopt, true, false, {true, true}},
      {"asked, keep", 0, {true, false}, Choice{{false, false}}, false, true, {false, false}},
      {"asked, change always", 0, {false, false}, Choice{{true, true}}, true, true, {true, true}},
      {"asked, keep always", 0, {true, false}, Choice{{false, true}}, false, true, {false, true}},
      {"cancelled", 0, {true, false}, std::nullopt, false, true, {true, false}},
  };
  for (const auto& c : cases) {
    znFileAngleModeAnswers answers = c.before;
    bool asked = false;
    const bool same = ResolveFileAngleMode(c.fileMode, 1, answers, [&] {
      asked = true;
      return c.answer;
    });
    EXPECT_EQ(same, c.same) << c.what;
    EXPECT_EQ(asked, c.asked) << c.what;
    EXPECT_EQ(answers.changeToFileMode, c.after.changeToFileMode) << c.what;
    EXPECT_EQ(answers.dontAskAgain, c.after.dontAskAgain) << c.what;
  }
}

}  // namespace znDocAngleModeScan_test
