// The drawing context implementation that writes SVG 1.0 text instead of pixels.
#pragma once

#include <wx/dc.h>
#include <wx/stream.h>

#include <memory>
#include <string>

class tqSVGFileDCImpl : public wxDCImpl {
 public:
  // Opens the file and writes the document head; IsOk() is false when it cannot be opened (no
  // file is left then).
  tqSVGFileDCImpl(wxDC* owner, const wxString& fileName, int width, int height, double dpi);
  // Writes into a stream the caller keeps (the clipboard's copy); `title` names the picture.
  tqSVGFileDCImpl(wxDC* owner, wxOutputStream& stream, const wxString& title, int width, int height,
                  double dpi);
  // Writes the tail and closes the file.
  ~tqSVGFileDCImpl() override;
  // Writes the tail and closes the file now; IsOk() then says whether all of it was written.
  void Finish();

  bool IsOk() const override { return ok_; }
  bool CanDrawBitmap() const override { return true; }
  bool CanGetTextExtent() const override { return true; }
  void DoGetSize(int* width, int* height) const override;
  void DoGetSizeMM(int* width, int* height) const override;
  int GetDepth() const override { return -1; }
  wxSize GetPPI() const override;

  void SetFont(const wxFont& font) override { m_font = font; }
  void SetPen(const wxPen& pen) override;
  void SetBrush(const wxBrush& brush) override;
  void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
  void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
#if wxUSE_PALETTE
  void SetPalette(const wxPalette&) override {}
#endif
  void SetLogicalFunction(wxRasterOperationMode) override {}
  void ComputeScaleAndOrigin() override;

  wxCoord GetCharHeight() const override;
  wxCoord GetCharWidth() const override;
  void DoGetTextExtent(const wxString& string, wxCoord* x, wxCoord* y, wxCoord* descent = nullptr,
                       wxCoord* externalLeading = nullptr,
                       const wxFont* theFont = nullptr) const override;

  // The export has no clipping, no background to clear and no pixels to read.
  void Clear() override {}
  void DoSetClippingRegion(wxCoord, wxCoord, wxCoord, wxCoord) override {}
  void DoSetDeviceClippingRegion(const wxRegion&) override {}
  void DestroyClippingRegion() override {}
  bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override {
    return false;
  }
  bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override {
    return true;
  }
  void DoCrossHair(wxCoord, wxCoord) override {}

  void DoDrawPoint(wxCoord x, wxCoord y) override;
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
  void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override;
  void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override;
  void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
  void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height,
                              double radius) override;
  void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
  void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override;
  void DoDrawBitmap(const wxBitmap& bmp, wxCoord x, wxCoord y, bool useMask = false) override;
  void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
  void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override;
  bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
              wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop = wxCOPY, bool useMask = false,
              wxCoord xsrcMask = wxDefaultCoord, wxCoord ysrcMask = wxDefaultCoord) override;
  void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override;
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                     wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;

  // "%.2f" with a point whatever the locale; -0.0 keeps its sign.
  static std::string FormatNumber(double value);

 private:
  void Initialise(const wxString& title);
  void WriteHead(const wxString& title);
  void WriteStyleGroup();
  void BeginElement();
  void WriteText(const std::string& text);
  void MeasureOnScreen(const wxString& text, const wxFont& font, wxCoord* w, wxCoord* h,
                       wxCoord* descent, wxCoord* leading) const;

  std::unique_ptr<wxOutputStream> ownedStream_;
  wxOutputStream* stream_ = nullptr;
  wxString fileName_;
  int patternCount_ = 0;
  bool ok_ = false;
  bool finished_ = false;
  bool graphicsChanged_ = true;
  int width_;
  int height_;
  double dpi_;
};
