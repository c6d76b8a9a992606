// Inflating a zlib or gzip stream (the header is detected) under a cap on the inflated size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class InflateResult {
  kDone,
  // Not a complete zlib or gzip stream, or bytes after its end.
  kBadData,
  // The inflated bytes would exceed the cap.
  kTooBig,
};

// Inflates `count` bytes into `out` (replaced); on any result but kDone `out` is left empty.
// Memory grows with the bytes produced, never with what a header claims.
InflateResult InflateBytes(const void* bytes, std::size_t count, std::uint64_t maxInflated,
                           std::string& out);
