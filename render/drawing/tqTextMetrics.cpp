// The text extents and character sizes of a device context, each text measured once per font
// and scale.
#include "render/drawing/tqTextMetrics.h"

#include <cairo.h>
#include <wx/graphics.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tqTextMetrics_cpp {

// What a cairo context's text sizes depend on besides the font, the toolkit's scales and the
// text: the resolution its fonts are made at, its matrix's linear part, its surface's kind and
// its own and its surface's font options. Empty for any other context, whose sizes stay its own.
std::wstring TraitsOf(const wxDC& dc) {
  wxGraphicsContext* graphics = dc.GetGraphicsContext();
  if (!graphics || graphics->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) return {};
  auto* cr = static_cast<cairo_t*>(graphics->GetNativeContext());
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return {};
  cairo_surface_t* surface = cairo_get_target(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_get_font_options(cr, options);
  const unsigned long own = cairo_font_options_hash(options);
  cairo_surface_get_font_options(surface, options);
  const unsigned long fromSurface = cairo_font_options_hash(options);
  const bool failed = cairo_font_options_status(options) != CAIRO_STATUS_SUCCESS;
  cairo_font_options_destroy(options);
  if (failed) return {};
  wxDouble dpiX = 0, dpiY = 0;
  graphics->GetDPI(&dpiX, &dpiY);
  wchar_t written[240];
  std::swprintf(written, 240, L"%a %a %a %a %lx %lx %d %a %a", m.xx, m.yx, m.xy, m.yy, own,
                fromSurface, static_cast<int>(cairo_surface_get_type(surface)), dpiX, dpiY);
  return written;
}

// The sizes shared between contexts, under the key and the context's traits.
struct Shared {
  std::mutex mutex;
  std::unordered_map<std::wstring, wxSize> sizes;
};

Shared& SharedSizes() {
  // Never destroyed: contexts may measure while static objects go.
  static auto* shared = new Shared;
  return *shared;
}

}  // namespace tqTextMetrics_cpp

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

wxSize tqTextMetrics::Find(const wxDC& dc, std::wstring key,
                           const std::function<wxSize()>& measure) {
  using namespace tqTextMetrics_cpp;
  if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second;
  std::wstring shared = TraitsOf(dc);
  if (shared.empty()) return Remember(std::move(key), measure());
  shared += L'\x1e';
  shared += key;
  Shared& all = SharedSizes();
  {
    const std::lock_guard<std::mutex> lock(all.mutex);
    if (const auto found = all.sizes.find(shared); found != all.sizes.end())
      return Remember(std::move(key), found->second);
  }
  const wxSize size = measure();
  {
    const std::lock_guard<std::mutex> lock(all.mutex);
    if (all.sizes.size() >= kLimit) all.sizes.clear();
    all.sizes.emplace(std::move(shared), size);
  }
  return Remember(std::move(key), size);
}

wxSize tqTextMetrics::TextExtent(const wxDC& dc, const wxString& text, const wxFont* font) {
  const bool own = !font || !font->IsOk();
  return Find(dc, KeyOf(dc, L'e', own ? dc.GetFont() : *font, text), [&] {
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, own ? nullptr : font);
    return wxSize(width, height);
  });
}

int tqTextMetrics::CharWidth(const wxDC& dc) {
  return Find(dc, KeyOf(dc, L'w', dc.GetFont(), wxString()),
              [&] { return wxSize(dc.GetCharWidth(), 0); })
      .x;
}

int tqTextMetrics::CharHeight(const wxDC& dc) {
  return Find(dc, KeyOf(dc, L'h', dc.GetFont(), wxString()),
              [&] { return wxSize(0, dc.GetCharHeight()); })
      .y;
}
