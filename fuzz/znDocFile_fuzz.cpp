// Fuzz target: arbitrary bytes opened as a compressed figure file, inflated under a small cap and
// read into a fresh document; a refused file must leave the document as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/init.h>

#include "document/znDoc.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocIO.h"
#include "fileformat/znDocInflater.h"

namespace {
// Small enough that a compression bomb costs little.
constexpr std::size_t kFuzzInflateCap = std::size_t{4} << 20;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!wxInitialize() || !XMLLibrary::Initialize()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> text;
  std::wstring reason;
  const bool inflated = znDocInflater::Inflate(data, size, kFuzzInflateCap, text, reason);
  if (inflated != reason.empty()) __builtin_trap();
  if (!inflated) {
    if (!text.empty()) __builtin_trap();
    return 0;
  }
  if (text.size() > kFuzzInflateCap) __builtin_trap();
  znDoc document;
  znDocReadReport report;
  const bool read = znDocIO::LoadBytes(document, text.data(), text.size(), &report);
  if (read != report.reason.empty()) __builtin_trap();
  // A text refused as malformed changes nothing.
  if (!read && report.reason.rfind(L"not well-formed", 0) == 0 &&
      (document.itemSet->Size() != 0 || !document.headerText.empty()))
    __builtin_trap();
  return 0;
}
