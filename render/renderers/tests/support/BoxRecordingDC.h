// The recording context for box tests: each rectangle logs its pen and brush colours with their
// alpha, and each text its colour; characters are sized by the font as on ScaledRecordingDC.
#pragma once

#include <string>

#include "render/renderers/tests/support/ScaledRecordingDC.h"

class BoxRecordingDCImpl : public ScaledRecordingDCImpl {
 public:
  using ScaledRecordingDCImpl::ScaledRecordingDCImpl;
  void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    calls.push_back("Rectangle " + std::to_string(x) + " " + std::to_string(y) + " " +
                    std::to_string(w) + " " + std::to_string(h) + " pen " +
                    Rgba(m_pen.GetColour()) + " brush " + Rgba(m_brush.GetColour()));
  }
  void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
    calls.push_back("Text " + text.ToStdString() + " " + std::to_string(x) + " " +
                    std::to_string(y) + " " + Rgba(m_textForegroundColour));
  }
  static std::string Rgba(const wxColour& c) {
    return std::to_string(c.Red()) + "," + std::to_string(c.Green()) + "," +
           std::to_string(c.Blue()) + "," + std::to_string(c.Alpha());
  }
};

class BoxRecordingDC : public wxDC {
 public:
  BoxRecordingDC() : wxDC(impl_ = new BoxRecordingDCImpl(this)) {}
  BoxRecordingDCImpl& Impl() const { return *impl_; }

 private:
  BoxRecordingDCImpl* impl_;
};
