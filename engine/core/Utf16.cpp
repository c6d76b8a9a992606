// Engine text to and from UTF-16: surrogate pairs, and U+FFFD for non-characters.
#include "engine/core/Utf16.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Together with IsLowSurrogate this covers 0xD800 to 0xDFFF without overlap, so the two tests can
// be combined freely.
bool IsHighSurrogate(char32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// wchar_t may be signed: a negative value is no code point either.
char32_t CodePointOf(wchar_t unit) {
  // Widening to a signed 64-bit type lets one range check catch both negative values and values
  // above the last code point, whatever the sign and width of wchar_t.
  const auto wide = static_cast<long long>(unit);
  if (wide < 0 || wide > 0x10FFFF) return kReplacement;
  const auto cp = static_cast<char32_t>(wide);
  return IsHighSurrogate(cp) || IsLowSurrogate(cp) ? kReplacement : cp;
}

}  // namespace

std::u16string ToUtf16(const std::wstring& text) {
  std::u16string units;
  // A lower bound only: each code point above U+FFFF adds one unit more than was reserved.
  units.reserve(text.size());
  for (wchar_t unit : text) {
    const char32_t cp = CodePointOf(unit);
    if (cp < 0x10000) {
      units.push_back(static_cast<char16_t>(cp));
    } else {
      // The 20-bit offset is split into two halves of 10 bits. For U+1F600 it is 0xF600, which
      // gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
      const char32_t offset = cp - 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return units;
}

void AssignFromUtf16(std::wstring& text, const char16_t* units, std::size_t count) {
  text.clear();
  // Null units give an empty text whatever the count says.
  if (!units) return;
  text.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t u = units[i];
    // The bound is tested before the next unit is read, so a high surrogate at the very end falls
    // through to the replacement.
    if (IsHighSurrogate(u) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
      // Advancing i here consumes the low half, which would otherwise be replaced as a lone
      // surrogate on the next turn.
      const char32_t low = units[++i];
      text.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      text.push_back(static_cast<wchar_t>(kReplacement));
    } else {
      text.push_back(static_cast<wchar_t>(u));
    }
  }
}

std::wstring FromUtf16(const char16_t* units, std::size_t count) {
  std::wstring text;
  AssignFromUtf16(text, units, count);
  return text;
}

std::wstring FromUtf16(const std::u16string& units) {
  return FromUtf16(units.data(), units.size());
}

std::size_t Utf16Length(const std::wstring& text) {
  std::size_t length = 0;
  // Uses the same CodePointOf as ToUtf16, so replaced values count as one unit in both and the two
  // cannot disagree.
  for (wchar_t unit : text) length += CodePointOf(unit) < 0x10000 ? 1 : 2;
  return length;
}
