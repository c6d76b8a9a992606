// The reflected CRC-32 of zlib and PNG (polynomial 0xEDB88320, preset and final complement).
#include "engine/core/Crc32.h"

#include <array>

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t Crc32(const void* bytes, std::int32_t length) {
  if (!bytes || length <= 0) return 0;
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::int32_t i = 0; i < length; ++i) c = kTable[(c ^ p[i]) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
