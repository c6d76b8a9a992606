// Engine text helpers: widening, locale-independent formatting, clamped indexes, XML pieces.
#include "engine/core/CEString.h"

#include <locale.h>
#include <wchar.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

locale_t CNumberLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Switches this thread to the "C" locale for the life of the object.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(CNumberLocale() ? uselocale(CNumberLocale()) : nullptr) {}
  ~ScopedCLocale() {
    if (previous_) uselocale(previous_);
  }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};

int ClampIndex(int index, int low, int high) {
  return std::clamp(index, low, high);
}

int Length(const CEString& text) {
  return static_cast<int>(std::min<std::size_t>(text.size(), 0x7FFFFFFF));
}

}  // namespace

CEString WidenAscii(const char* text) {
  CEString result;
  if (!text) return result;
  for (const char* p = text; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    result.push_back(static_cast<wchar_t>(byte < 0x80 ? byte : 0xFF00u | byte));
  }
  return result;
}

bool FormatString(CEString& out, const wchar_t* format, ...) {
  if (!format) {
    out.clear();
    return false;
  }
  // A growing memory stream: the text may have any length, and a bad format is told apart
  // from a short buffer (vswprintf reports both alike).
  wchar_t* text = nullptr;
  std::size_t length = 0;
  std::FILE* stream = open_wmemstream(&text, &length);
  if (!stream) {
    out.clear();
    return false;
  }
  int written = 0;
  {
    const ScopedCLocale cLocale;
    va_list args;
    va_start(args, format);
    written = std::vfwprintf(stream, format, args);
    va_end(args);
  }
  std::fclose(stream);
  // Replaced only now: the arguments may point into the out string itself.
  if (written >= 0 && text)
    out.assign(text, length);
  else
    out.clear();
  std::free(text);
  return written >= 0;
}

wchar_t CharAtClamped(const CEString& text, int index) {
  if (text.empty()) return 0;
  return text[static_cast<std::size_t>(ClampIndex(index, 0, Length(text) - 1))];
}

void SetCharAt(CEString& text, int index, wchar_t unit) {
  if (index >= 0 && index < Length(text)) text[static_cast<std::size_t>(index)] = unit;
}

CEString SubstringFrom(const CEString& text, int start) {
  return text.substr(static_cast<std::size_t>(ClampIndex(start, 0, Length(text))));
}

CEString LeftPart(const CEString& text, int n) {
  if (n <= 0) return CEString();
  return text.substr(0, static_cast<std::size_t>(n));
}

void DropLast(CEString& text, int n) {
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) >= text.size()) {
    text.clear();
    return;
  }
  text.resize(text.size() - static_cast<std::size_t>(n));
}

void ReverseInPlace(CEString& text) {
  std::reverse(text.begin(), text.end());
}

int FindChar(const CEString& text, wchar_t unit) {
  const std::size_t at = text.find(unit);
  return at == CEString::npos || at > 0x7FFFFFFF ? -1 : static_cast<int>(at);
}

bool SplitAtChar(const CEString& text, wchar_t unit, CEString& left, CEString& right) {
  const int at = FindChar(text, unit);
  if (at < 0) return false;
  // Built first: left or right may be the text itself.
  CEString newLeft = LeftPart(text, at);
  CEString newRight = SubstringFrom(text, at + 1);
  left = std::move(newLeft);
  right = std::move(newRight);
  return true;
}

CEString EscapeQuoteChar(wchar_t unit) {
  if (unit == L'\'') return L"\\'";
  return CEString(1, unit);
}

CEString XmlOpenTag(const CEString& tag) {
  return L"<" + tag + L">";
}

CEString XmlCloseTag(const CEString& tag) {
  return L"</" + tag + L">";
}

CEString XmlEmptyElement(const CEString& tag) {
  return L"<" + tag + L"/>";
}

CEString XmlElement(const CEString& tag, const CEString& content) {
  return XmlOpenTag(tag) + content + XmlCloseTag(tag);
}

CEString MathMLApply(const CEString& content) {
  return XmlElement(L"apply", content);
}
