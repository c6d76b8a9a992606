// The recording context for renderer tests that look at colours and zoom: each line logs its
// pen colour and each filled polygon its brush colour, and the character width follows the
// font's point size once a reference size is set.
#pragma once

#include <string>

#include "render/drawing/tests/support/RecordingDC.h"

class ScaledRecordingDCImpl : public RecordingDCImpl {
 public:
  using RecordingDCImpl::RecordingDCImpl;
  wxCoord GetCharWidth() const override { return Width(1); }
  wxCoord GetCharHeight() const override { return 2 * Width(1); }
  void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                       wxCoord* leading, const wxFont* font) const override {
    if (x) *x = Width(static_cast<int>(text.length()), font);
    if (y) *y = 2 * Width(1, font);
    if (descent) *descent = Width(1, font) / 2;
    if (leading) *leading = 0;
  }
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
    calls.push_back("Stroke " + Html(m_pen.GetColour()));
    RecordingDCImpl::DoDrawLine(x1, y1, x2, y2);
  }
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                     wxPolygonFillMode mode) override {
    calls.push_back("Fill " + Html(m_brush.GetColour()));
    RecordingDCImpl::DoDrawPolygon(n, points, dx, dy, mode);
  }
  static std::string Html(const wxColour& colour) {
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
  }

  // The point size at which a character is 8 pixels wide; 0 keeps 8 at every size.
  int referencePoints = 0;

 private:
  int Width(int characters, const wxFont* font = nullptr) const {
    const wxFont& f = font && font->IsOk() ? *font : m_font;
    if (referencePoints <= 0 || !f.IsOk()) return kCharWidth * characters;
    return kCharWidth * characters * f.GetPointSize() / referencePoints;
  }
};

class ScaledRecordingDC : public wxDC {
 public:
  ScaledRecordingDC() : wxDC(impl_ = new ScaledRecordingDCImpl(this)) {}
  ScaledRecordingDCImpl& Impl() const { return *impl_; }

 private:
  ScaledRecordingDCImpl* impl_;
};
