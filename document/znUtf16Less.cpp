// The order of texts by their UTF-16 code units, which files and exported apps keep.
#include "document/znUtf16Less.h"

#include <algorithm>
#include <cstdint>

namespace {
namespace znUtf16LessOrder {

// The first code unit decides between two different code points: a supplementary character's
// high surrogate lies in D800 to DBFF; when both are supplementary the code points' own order is
// the order of their surrogate pairs.
std::uint32_t FirstUnitKey(std::uint32_t c) {
  if (c < 0x10000) return c;
  return 0xD800 + ((c - 0x10000) >> 10);
}

}  // namespace znUtf16LessOrder
}  // namespace

bool znUtf16Less::operator()(const std::wstring& a, const std::wstring& b) const {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<std::uint32_t>(a[i]);
    const auto y = static_cast<std::uint32_t>(b[i]);
    if (x == y) continue;
    const std::uint32_t kx = znUtf16LessOrder::FirstUnitKey(x);
    const std::uint32_t ky = znUtf16LessOrder::FirstUnitKey(y);
    if (kx != ky) return kx < ky;
    return x < y;
  }
  return a.size() < b.size();
}
