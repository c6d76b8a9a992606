// Tests of MD5 digests: fixed texts, files against md5sum, and seeded texts against Python.
#include "toolkit/MD5Digest.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <random>
#include <string>
#include <vector>

#include "support/RunCommand.h"
#include "toolkit/Base64Codec.h"

namespace MD5Digest_test {

TEST(MD5Digest, FixedTexts) {
  struct Case {
    const wchar_t* text;
    const wchar_t* digest;
  };
  const Case kCases[] = {
      {L"abc", L"900150983cd24fb0d6963f7d28e17f72"},
      {L"", L"d41d8cd98f00b204e9800998ecf8427e"},
      {L"\u00e9", L"66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // the bytes C3 A9
      {L"The quick brown fox jumps over the lazy dog", L"9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& c : kCases) EXPECT_EQ(MD5OfString(c.text), c.digest) << c.text;
}

TEST(MD5Digest, FilesAgreeWithMd5sum) {
  const auto missing = TempPath("md5_missing");
  EXPECT_EQ(MD5OfFile(missing.string()), L"");
  const auto empty = TempPath("md5_empty");
  std::ofstream(empty).close();
  EXPECT_EQ(MD5OfFile(empty.string()), L"");
  // Two full blocks of the stream's reads and three bytes more.
  std::mt19937 random(1321);
  std::string bytes(102400 * 2 + 3, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  const auto file = TempPath("md5_random");
  std::ofstream(file, std::ios::binary) << bytes;
  int status = -1;
  const std::string sum = RunCommand("md5sum " + file.string(), &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(MD5OfFile(file.string()).ToStdString(), sum.substr(0, 32));
  wxMemoryInputStream memory(bytes.data(), bytes.size());
  EXPECT_EQ(MD5OfStream(memory).ToStdString(), sum.substr(0, 32));
  std::filesystem::remove(empty);
  std::filesystem::remove(file);
}

// Seeded texts over the whole of Unicode: our digest is Python's of the UTF-8 bytes, and the
// base64 of the text is Python's too.
TEST(MD5Digest, RandomTextsAgreeWithPython) {
  std::mt19937 random(2026);
  std::vector<wxString> texts;
  std::string listing;
  char hex[16];
  for (int i = 0; i < 10000; ++i) {
    wxString text;
    for (int n = random() % 12; n > 0; --n) {
      const unsigned pick = random() % 4;
      wxUint32 c = pick == 0   ? 0x20 + random() % 0x5F
                   : pick == 1 ? 0x80 + random() % 0x780
                   : pick == 2 ? 0x800 + random() % 0xF800
                               : 0x10000 + random() % 0x100000;
      if (c >= 0xD800 && c <= 0xDFFF) c = 0x41;
      text += wxUniChar(c);
      std::snprintf(hex, sizeof hex, "%x ", c);
      listing += hex;
    }
    listing += '\n';
    texts.push_back(text);
  }
  const auto input = TempPath("md5_texts.txt");
  std::ofstream(input) << listing;
  int status = -1;
  const std::string output = RunCommand(
      "python3 -c \"import base64,hashlib,sys\nfor l in open(sys.argv[1]):\n"
      "  b=''.join(chr(int(h,16)) for h in l.split()).encode('utf-8')\n"
      "  print(hashlib.md5(b).hexdigest(), base64.b64encode(b).decode())\" " +
          input.string(),
      &status);
  std::filesystem::remove(input);
  ASSERT_EQ(status, 0);
  const auto expected = Lines(output);
  ASSERT_EQ(expected.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string mine =
        (MD5OfString(texts[i]) + L" " + Base64Codec::EncodeText(texts[i])).ToStdString();
    ASSERT_EQ(mine, expected[i]) << i;
    ASSERT_EQ(Base64Codec::DecodeText(Base64Codec::EncodeText(texts[i])), texts[i]) << i;
  }
}

}  // namespace MD5Digest_test
