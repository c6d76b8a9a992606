// A device context for tests that paints nothing and logs every drawing call it gets, with fixed
// text metrics (8 pixels a character, 16 high), so that tests need no fonts.
#pragma once

#include <wx/dc.h>

#include <cmath>
#include <string>
#include <vector>

// Turns drawing on a wxDC into lines of text that a test can compare. Calls on RecordingDC pass
// through wxDC to the overrides in RecordingDCImpl, which append to one shared list, so the lines
// stand in the order of drawing. Pens, brushes, fonts and modes are stored as state but leave no
// line. The list is not emptied here, not even by Clear, which adds a line of its own.
class RecordingDCImpl : public wxDCImpl {
 public:
  static constexpr int kCharWidth = 8;
  static constexpr int kCharHeight = 16;

  // IsOk() reports m_ok, so the context counts as usable with no window or bitmap behind it.
  explicit RecordingDCImpl(wxDC* owner) : wxDCImpl(owner) { m_ok = true; }

  // One line per call, as "Name a b c".
  std::vector<std::string> calls;

  bool CanDrawBitmap() const override { return true; }
  bool CanGetTextExtent() const override { return true; }
  void DoGetSize(int* width, int* height) const override {
    if (width) *width = 1000;
    if (height) *height = 1000;
  }
  // Millimetres equal pixels here, 1000 by 1000, and are not worked out from GetPPI.
  void DoGetSizeMM(int* width, int* height) const override { DoGetSize(width, height); }
  int GetDepth() const override { return 24; }
  wxSize GetPPI() const override { return wxSize(96, 96); }
  void SetFont(const wxFont& font) override { m_font = font; }
  void SetPen(const wxPen& pen) override { m_pen = pen; }
  void SetBrush(const wxBrush& brush) override { m_brush = brush; }
  void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
  void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
  void SetPalette(const wxPalette&) override {}
  void SetLogicalFunction(wxRasterOperationMode function) override { m_logicalFunction = function; }
  wxCoord GetCharHeight() const override { return kCharHeight; }
  wxCoord GetCharWidth() const override { return kCharWidth; }
  // The font argument is ignored, so a size never depends on the font: "abc" is 24 by 16, and an
  // empty text is 0 wide but still 16 high. Null outputs are skipped.
  void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                       wxCoord* externalLeading, const wxFont*) const override {
    if (x) *x = kCharWidth * static_cast<wxCoord>(text.length());
    if (y) *y = kCharHeight;
    if (descent) *descent = 4;
    if (externalLeading) *externalLeading = 0;
  }
  void Clear() override { Log("Clear"); }
  void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    // The base class keeps the clipping box for later queries; the line logged holds the arguments
    // as given, not their intersection with an earlier clip.
    wxDCImpl::DoSetClippingRegion(x, y, w, h);
    Log("Clip", {x, y, w, h});
  }
  void DoSetDeviceClippingRegion(const wxRegion& region) override {
    // Only the bounding box is kept, so a region of several rectangles logs as one Clip.
    const wxRect r = region.GetBox();
    DoSetClippingRegion(r.x, r.y, r.width, r.height);
  }
  void DestroyClippingRegion() override {
    wxDCImpl::DestroyClippingRegion();
    Log("NoClip");
  }
  // There are no pixels to fill or read, so both calls report failure and the colour output stays
  // untouched.
  bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }
  bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
  void DoDrawPoint(wxCoord x, wxCoord y) override { Log("Point", {x, y}); }
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
    Log("Line", {x1, y1, x2, y2});
  }
  void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override {
    Log("Arc", {x1, y1, x2, y2, xc, yc});
  }
  void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa,
                         double ea) override {
    // Angles are rounded to whole degrees, halves away from zero: 22.5 logs as 23.
    Log("EllipticArc", {x, y, w, h, std::llround(sa), std::llround(ea)});
  }
  void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    Log("Rectangle", {x, y, w, h});
  }
  void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double r) override {
    // The cast drops the fraction: a radius of 7.9 logs as 7, and -0.25 as 0.
    Log("RoundedRectangle", {x, y, w, h, static_cast<long long>(r)});
  }
  void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    Log("Ellipse", {x, y, w, h});
  }
  void DoCrossHair(wxCoord x, wxCoord y) override { Log("CrossHair", {x, y}); }
  void DoDrawIcon(const wxIcon&, wxCoord x, wxCoord y) override { Log("Icon", {x, y}); }
  void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool) override {
    Log("Bitmap", {x, y, bitmap.GetWidth(), bitmap.GetHeight()});
  }
  void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
    // Text goes in unquoted, so "a b" at 3, 4 logs as "Text a b 3 4".
    calls.push_back("Text " + text.ToStdString() + " " + std::to_string(x) + " " +
                    std::to_string(y));
  }
  void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double) override {
    // The angle is dropped, so rotated text logs just like level text.
    DoDrawText(text, x, y);
  }
  bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord w, wxCoord h, wxDC*, wxCoord xsrc, wxCoord ysrc,
              wxRasterOperationMode, bool, wxCoord, wxCoord) override {
    Log("Blit", {xdest, ydest, w, h, xsrc, ysrc});
    return true;
  }
  void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override {
    LogPoints("Lines", n, points, xoffset, yoffset);
  }
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                     wxPolygonFillMode) override {
    LogPoints("Polygon", n, points, xoffset, yoffset);
  }

 private:
  void Log(const std::string& name, std::initializer_list<long long> values = {}) {
    std::string line = name;
    for (long long v : values) line += " " + std::to_string(v);
    calls.push_back(line);
  }
  void LogPoints(const std::string& name, int n, const wxPoint points[], wxCoord dx, wxCoord dy) {
    std::string line = name;
    for (int i = 0; i < n; ++i)
      line += " " + std::to_string(points[i].x + dx) + "," + std::to_string(points[i].y + dy);
    calls.push_back(line);
  }
};

class RecordingDC : public wxDC {
 public:
  // wxDC takes ownership of the implementation and deletes it.
  RecordingDC() : wxDC(new RecordingDCImpl(this)) {}
  // The cast holds because the constructor installs a RecordingDCImpl.
  RecordingDCImpl& Impl() { return static_cast<RecordingDCImpl&>(*GetImpl()); }
  // This is the live list, not a copy, so a test can clear it between steps.
  std::vector<std::string>& Calls() { return Impl().calls; }
};
