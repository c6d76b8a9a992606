// Tests of the shared CRC-32 against the published check values of the zlib/PNG CRC.
#include "engine/core/Crc32.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CrcCase {
  const char* bytes;
  std::uint32_t crc;
};

const CrcCase kCases[] = {
    {"123456789", 0xCBF43926u},
    {"a", 0xE8B7BE43u},
    {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
};

TEST(Crc32, MatchesTheCheckValues) {
  for (const CrcCase& c : kCases)
    EXPECT_EQ(Crc32(c.bytes, static_cast<std::int32_t>(std::strlen(c.bytes))), c.crc) << c.bytes;
  const unsigned char zeros[4] = {0, 0, 0, 0};
  EXPECT_EQ(Crc32(zeros, 4), 0x2144DF1Cu);
}

TEST(Crc32, NothingGivesZero) {
  EXPECT_EQ(Crc32("abc", 0), 0u);
  EXPECT_EQ(Crc32("abc", -3), 0u);
  EXPECT_EQ(Crc32(nullptr, 5), 0u);
}

}  // namespace
