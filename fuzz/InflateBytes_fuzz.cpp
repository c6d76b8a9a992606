// Fuzz target: arbitrary bytes through the capped inflater, which must refuse or inflate within
// its cap, and must give back exactly what zlib compressed.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/InflateBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint64_t kInflateFuzzCap = 1 << 20;
  std::string out;
  const InflateResult result = InflateBytes(data, size, kInflateFuzzCap, out);
  if (result != InflateResult::kDone && !out.empty()) __builtin_trap();
  if (out.size() > kInflateFuzzCap) __builtin_trap();

  // The same bytes compressed, then inflated under a cap of exactly their size and one less.
  uLongf packedSize = compressBound(static_cast<uLong>(size));
  std::vector<Bytef> packed(packedSize);
  if (compress2(packed.data(), &packedSize, data, static_cast<uLong>(size), 6) != Z_OK) return 0;
  if (InflateBytes(packed.data(), packedSize, size, out) != InflateResult::kDone) __builtin_trap();
  if (out != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
  if (size > 0 && InflateBytes(packed.data(), packedSize, size - 1, out) != InflateResult::kTooBig)
    __builtin_trap();
  // Cut short, it is never complete.
  if (packedSize > 1 &&
      InflateBytes(packed.data(), packedSize - 1, size, out) == InflateResult::kDone)
    __builtin_trap();
  return 0;
}
