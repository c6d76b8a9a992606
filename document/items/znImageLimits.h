// The bounds a picture must keep before it is decoded: side, decoded bytes and base64 text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct znImageLimits {
  // A side the header of a picture may declare.
  static constexpr int kMaxSide = 16384;
  // The decoded picture at four bytes a pixel.
  static constexpr std::uint64_t kMaxDecodedBytes = std::uint64_t{256} << 20;
  // Base64 text long enough for a picture of kMaxDecodedBytes, and no longer.
  static constexpr std::size_t kMaxDataChars = (kMaxDecodedBytes + 2) / 3 * 4;

  int maxSide = kMaxSide;
  std::uint64_t maxDecodedBytes = kMaxDecodedBytes;
  std::size_t maxDataChars = kMaxDataChars;

  // Whether a picture of that size, holding that many pixels at once while it decodes (its
  // area, or more for a picture of several frames), may be decoded.
  bool Admits(std::int64_t width, std::int64_t height, std::uint64_t pixels = 0) const {
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) return false;
    const std::uint64_t area =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    return std::max(area, pixels) <= maxDecodedBytes / 4;
  }
};
