// Fuzz target: arbitrary bytes taken by the angle-mode pre-scan as a plain figure text and,
// inflated under a small cap, as a compressed one; the scan answers radians, degrees or nothing,
// the same each time, and nothing when the bytes do not parse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/init.h>

#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocAngleModeScan.h"
#include "fileformat/znDocInflater.h"

namespace {

// Small enough that a compression bomb costs little.
constexpr std::size_t kScanFuzzInflateCap = std::size_t{4} << 20;

void ScanTwice(const void* bytes, std::size_t size) {
  znDocAngleModeScan first, second;
  const bool parsed = first.ScanBuffer(bytes, size);
  if (first.mode != 0 && first.mode != 1) __builtin_trap();
  if (!parsed && (first.found || first.mode != 0)) __builtin_trap();
  if (!first.found && first.mode != 0) __builtin_trap();
  if (second.ScanBuffer(bytes, size) != parsed || second.found != first.found ||
      second.mode != first.mode)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!wxInitialize() || !XMLLibrary::Initialize()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScanTwice(data, size);
  std::vector<std::uint8_t> text;
  std::wstring reason;
  if (znDocInflater::Inflate(data, size, kScanFuzzInflateCap, text, reason)) {
    if (text.size() > kScanFuzzInflateCap) __builtin_trap();
    ScanTwice(text.data(), text.size());
  }
  return 0;
}
