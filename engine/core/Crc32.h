// The reflected CRC-32 of zlib and PNG (polynomial 0xEDB88320, preset and final complement).
#pragma once

#include <cstdint>

// 0 for a length of 0 or less.
std::uint32_t Crc32(const void* bytes, std::int32_t length);
