// Tests of base64: the fixed cases, the capacity guard, and seeded random data judged by Python.
#include "toolkit/Base64Codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace Base64Codec_test {

std::string Decoded(const wxString& text) {
  std::size_t capacity = Base64Codec::DecodedLength(text.length());
  std::string bytes(capacity, '\0');
  if (!Base64Codec::DecodeToBuffer(text, bytes.data(), capacity)) return "<refused>";
  bytes.resize(capacity);
  return bytes;
}

TEST(Base64Codec, FixedCases) {
  EXPECT_EQ(Base64Codec::EncodeText(L"\u00e9"), L"w6k=");
  EXPECT_EQ(Base64Codec::DecodeText(L"w6k="), L"\u00e9");
  EXPECT_EQ(Base64Codec::EncodeBytes("Man", 3), L"TWFu");
  EXPECT_EQ(Base64Codec::EncodeBytes("", 0), L"");
  EXPECT_EQ(Base64Codec::EncodeBytes(nullptr, 3), L"");
  struct Case {
    const wchar_t* text;
    const char* bytes;
  };
  const Case kDecode[] = {
      {L"TWFu", "Man"},
      {L"TWFu\r\nTWE=", "ManMa"},  // line breaks are skipped
      {L"TWE=TWFu", "Ma"},         // a padded group ends the decoding
      {L"TWE", "Ma"},
      {L"TQ==", "M"},
      {L"TQ", "M"},
      {L"T", ""},
      {L"TW\u0141Fu", "Man"},  // outside the alphabet, whatever its low byte says
      {L"T\u0154WFu", "Man"},
      {L" T W F u ", "Man"},
      {L"", ""},
  };
  for (const auto& c : kDecode) EXPECT_EQ(Decoded(c.text), c.bytes) << c.text;
  EXPECT_EQ(Base64Codec::DecodeText(L"/w=="), L"");  // the byte FF is no UTF-8
  EXPECT_EQ(Base64Codec::EncodedLength(4), 8u);
  EXPECT_EQ(Base64Codec::DecodedLength(5), 6u);
  EXPECT_EQ(Base64Codec::DecodedLength(8), 6u);
}

TEST(Base64Codec, ACapacityBelowTheNeedWritesNothing) {
  const wxString text = L"TWFuTWFu";
  unsigned char buffer[16];
  std::memset(buffer, 0xAB, sizeof buffer);
  std::size_t capacity = Base64Codec::DecodedLength(text.length()) - 1;
  EXPECT_FALSE(Base64Codec::DecodeToBuffer(text, buffer, capacity));
  for (unsigned char b : buffer) EXPECT_EQ(b, 0xAB);
  EXPECT_FALSE(Base64Codec::DecodeToBuffer(text, nullptr, capacity));
  // The primitives say why.
  int error = 0;
  EXPECT_EQ(Base64Decode(buffer, "TWFuTWFu", 8, 5, 0, nullptr, &error), 0u);
  EXPECT_EQ(error, kBase64NoRoom);
  char out[8];
  EXPECT_EQ(Base64Encode("Man!", 4, out, 7, 0, &error), 0u);
  EXPECT_EQ(error, kBase64NoRoom);
  EXPECT_EQ(Base64Encode("Man!", 4, nullptr, 0, 0, &error), 8u);
  std::size_t where = 99;
  EXPECT_EQ(Base64Decode(buffer, "TW*Fu", 5, 16, kBase64StrictAlphabet, &where, &error), 0u);
  EXPECT_EQ(error, kBase64BadCharacter);
  EXPECT_EQ(where, 2u);
  EXPECT_EQ(Base64Decode(buffer, "TW Fu", 5, 16, kBase64StrictBlanks, &where, &error), 0u);
  EXPECT_EQ(where, 2u);
}

TEST(Base64Codec, FilesEncodeTheirBytes) {
  const auto path = TempPath("base64_file.bin");
  const std::string bytes("\x00\xff\x10Man\r\n", 8);
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_EQ(Base64Codec::EncodeFile(path.string()), Base64Codec::EncodeBytes(bytes.data(), 8));
  EXPECT_EQ(Base64Codec::EncodeFile(path.string()), L"AP8QTWFuDQo=");
  std::filesystem::remove(path);
  EXPECT_EQ(Base64Codec::EncodeFile(path.string()), L"");
}

TEST(Base64Codec, LineBreaksAfterEveryLineButTheLast) {
  char out[32];
  int error = 0;
  const std::size_t n = Base64Encode("abcdefghij", 10, out, sizeof out, 4, &error);
  EXPECT_EQ(std::string(out, n), "YWJj\r\nZGVm\r\nZ2hp\r\nag==");
  EXPECT_EQ(Base64Encode("abcdefghij", 10, nullptr, 0, 4, &error), n);
  EXPECT_EQ(Base64Encode("abcdefghij", 10, out, n - 1, 4, &error), 0u);
}

// Seeded random bytes: our encoding is Python's, and decodes back to the bytes.
TEST(Base64Codec, RandomBytesAgreeWithPython) {
  std::mt19937 random(45);
  std::vector<std::string> samples;
  std::string hexes;
  char hex[3];
  for (int i = 0; i < 10000; ++i) {
    std::string bytes(random() % 40, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    for (unsigned char b : bytes) {
      std::snprintf(hex, sizeof hex, "%02x", b);
      hexes += hex;
    }
    hexes += '\n';
    samples.push_back(bytes);
  }
  const auto input = TempPath("base64_samples.txt");
  std::ofstream(input) << hexes;
  int status = -1;
  const std::string output = RunCommand(
      "python3 -c \"import base64,sys\nfor l in open(sys.argv[1]):\n"
      "  print(base64.b64encode(bytes.fromhex(l.strip())).decode())\" " +
          input.string(),
      &status);
  std::filesystem::remove(input);
  ASSERT_EQ(status, 0);
  const auto expected = Lines(output);
  ASSERT_EQ(expected.size(), samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const wxString encoded = Base64Codec::EncodeBytes(samples[i].data(), samples[i].size());
    ASSERT_EQ(encoded.ToStdString(), expected[i]) << i;
    ASSERT_EQ(Decoded(encoded), samples[i]) << i;
  }
}

}  // namespace Base64Codec_test
