// The text extents and character sizes of a device context, each text measured once per font
// and scale.
#include "render/drawing/tqTextMetrics.h"

#include <array>
#include <cstdio>
#include <utility>

std::wstring tqTextMetrics::KeyOf(const wxDC& dc, wchar_t question, const wxFont& font,
                                  const wxString& text) {
  double userX = 1, userY = 1, logicalX = 1, logicalY = 1;
  dc.GetUserScale(&userX, &userY);
  dc.GetLogicalScale(&logicalX, &logicalY);
  // Scales in hexadecimal, exact; the map mode acts through the logical scale. Written again
  // only when they change: formatting them was most of a key's cost.
  const std::array<double, 5> scales = {userX, userY, logicalX, logicalY,
                                        dc.GetContentScaleFactor()};
  if (scales != lastScales_ || lastScalesKey_.empty()) {
    wchar_t written[160];
    std::swprintf(written, 160, L"%a %a %a %a %a", scales[0], scales[1], scales[2], scales[3],
                  scales[4]);
    lastScalesKey_ = written;
    lastScales_ = scales;
  }
  std::wstring key;
  key.reserve(2 + lastScalesKey_.size() + lastFontKey_.size() + text.length() + 2);
  key += question;
  key += lastScalesKey_;
  key += L'\x1f';
  if (font.IsOk()) {
    if (!lastFont_.IsOk() || !font.IsSameAs(lastFont_)) {
      lastFontKey_ = font.GetNativeFontInfoDesc().ToStdWstring();
      lastFontKey_ += font.GetUnderlined() ? L'u' : L'-';
      lastFontKey_ += font.GetStrikethrough() ? L's' : L'-';
      lastFont_ = font;
    }
    key += lastFontKey_;
  }
  key += L'\x1f';
  key += text.ToStdWstring();
  return key;
}

wxSize tqTextMetrics::Remember(std::wstring key, const wxSize& size) {
  if (sizes_.size() >= kLimit) sizes_.clear();
  sizes_.emplace(std::move(key), size);
  return size;
}

wxSize tqTextMetrics::TextExtent(const wxDC& dc, const wxString& text, const wxFont* font) {
  const bool own = !font || !font->IsOk();
  std::wstring key = KeyOf(dc, L'e', own ? dc.GetFont() : *font, text);
  if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second;
  wxCoord width = 0, height = 0;
  dc.GetTextExtent(text, &width, &height, nullptr, nullptr, own ? nullptr : font);
  return Remember(std::move(key), wxSize(width, height));
}

int tqTextMetrics::CharWidth(const wxDC& dc) {
  std::wstring key = KeyOf(dc, L'w', dc.GetFont(), wxString());
  if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second.x;
  return Remember(std::move(key), wxSize(dc.GetCharWidth(), 0)).x;
}

int tqTextMetrics::CharHeight(const wxDC& dc) {
  std::wstring key = KeyOf(dc, L'h', dc.GetFont(), wxString());
  if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second.y;
  return Remember(std::move(key), wxSize(0, dc.GetCharHeight())).y;
}
