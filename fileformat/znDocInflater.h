// Reads figure bytes from untrusted files: inflates zlib and gzip streams in blocks under a cap
// and refuses, with its reason, any stream that is cut, damaged, followed by more data or too big.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class znDocInflater {
 public:
  // The whole stream (zlib or gzip header, told apart by itself) into out; false with the reason
  // ("truncated", "checksum mismatch", "larger than N MiB when inflated", ...) otherwise, out
  // then empty.
  static bool Inflate(const void* bytes, std::size_t count, std::size_t cap,
                      std::vector<std::uint8_t>& out, std::wstring& reason);
  // A file's bytes, inflated when compressed; a plain file larger than the cap is refused.
  static bool ReadFile(const std::filesystem::path& path, bool compressed, std::size_t cap,
                       std::vector<std::uint8_t>& out, std::wstring& reason);
  // "larger than 256 MiB when inflated" for the cap of that many bytes.
  static std::wstring TooLargeReason(std::size_t cap);
};
