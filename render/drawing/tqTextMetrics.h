// The text extents and character sizes of a device context, each text measured once per font
// and scale: every label of a paint measures the same few signs and spaces. A cairo context's
// sizes are shared with the later contexts of the same traits, as a canvas makes one per paint.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

class tqTextMetrics {
 public:
  // The text's extent on the context in `font`, or in the context's own font when null.
  wxSize TextExtent(const wxDC& dc, const wxString& text, const wxFont* font = nullptr);
  // The context's character sizes in its own font.
  int CharWidth(const wxDC& dc);
  int CharHeight(const wxDC& dc);

  // Forgets every size; the owner calls it when the context is replaced.
  void Clear() { sizes_.clear(); }
  std::size_t Count() const { return sizes_.size(); }
  // Past this many sizes all are forgotten, so that a long-lived context stays small.
  static constexpr std::size_t kLimit = 4096;

 private:
  // What the toolkit's answer depends on: the question, the font's description and the
  // context's scales.
  std::wstring KeyOf(const wxDC& dc, wchar_t question, const wxFont& font, const wxString& text);
  wxSize Remember(std::wstring key, const wxSize& size);
  // The size under the key, found here, among the sizes every cairo context of the same traits
  // shares, or measured now.
  wxSize Find(const wxDC& dc, std::wstring key, const std::function<wxSize()>& measure);

  std::unordered_map<std::wstring, wxSize> sizes_;
  // The last font's part of a key, kept with the font: a font held here cannot change, so the
  // same font has the same description.
  wxFont lastFont_;
  std::wstring lastFontKey_;
  // The last scales and their part of a key.
  std::array<double, 5> lastScales_ = {};
  std::wstring lastScalesKey_;
};
