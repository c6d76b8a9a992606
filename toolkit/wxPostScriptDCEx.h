// The EPS drawing context: the toolkit's PostScript context with an EPS header, Symbol-font
// mathematics inside text, measured text, and bitmaps composited over white.
#pragma once

#include <wx/cmndata.h>
#include <wx/dcprint.h>
#include <wx/dcps.h>

#include <array>
#include <map>
#include <utility>

class wxPostScriptDCImplEx : public wxPostScriptDCImpl {
 public:
  wxPostScriptDCImplEx(wxPrinterDC* owner, const wxPrintData& data);

  // In file mode the header says EPSF; the message is the title and may carry further header
  // lines (the export's "%%BoundingBox:").
  bool StartDoc(const wxString& message) override;
  void SetFont(const wxFont& font) override;
  // The logical units to an inch that a font's points are measured in: 72 (a point a unit)
  // unless set. A context whose units are the screen's pixels sets the screen's, so that its
  // text has the size, and so the place, it has on the screen.
  void SetTextResolution(double unitsPerInch);

  // The code in the PostScript Symbol font of a character drawn in it, or -1.
  static int SymbolCode(wchar_t c);
  // Where the AFM files are looked for: "afm" beside the program unless set.
  static void SetAfmFolder(const wxString& folder);
  static wxString GetAfmFolder();

  // Widths in thousandths of the point size; kUndefined where a code has none.
  static constexpr int kUndefined = -1;
  struct FontMetrics {
    std::array<int, 256> widths;
    int descender = 0;
    bool hasDescender = false;
    double underlinePosition = -100, underlineThickness = 50;
  };
  // The metrics of an AFM file; 500 for every code and descender -150 when it cannot be read.
  static FontMetrics ReadAfm(const wxString& path, bool textFont);

 protected:
  void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
  void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height,
                       wxCoord* descent = nullptr, wxCoord* externalLeading = nullptr,
                       const wxFont* font = nullptr) const override;
  bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override;
  void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask = false) override;

 private:
  bool Writing() const { return m_pstream && IsOk(); }
  void Print(const wxString& text);
  double DeviceX(wxCoord x) const;
  double DeviceY(wxCoord y) const;
  double DeviceLength(wxCoord length) const;
  // The font's size in the output's units.
  double FontSize() const;
  void WriteFontLines();
  // A run of text between parentheses, escaped; Symbol characters by their codes.
  static wxString StringLiteral(const wxString& run, bool symbol);
  const FontMetrics& MetricsOf(const wxFont& font) const;
  void WriteUnderline(wxCoord x, wxCoord y, wxCoord width);
  // The font's size in logical units.
  double LogicalSize(const wxFont& font) const;
  // The height and descent of a line of the font in the window's pixels, measured once.
  std::pair<wxCoord, wxCoord> ScreenLine(const wxFont& font) const;

  double unitsPerPoint_ = 1;
  // Whether the text's lines take the window's heights (a text resolution was set).
  bool screenText_ = false;
  mutable std::map<wxString, std::pair<wxCoord, wxCoord>> screenLines_;
};

// A printer context over the toolkit's, so that printing code takes it too.
class wxPostScriptDCEx : public wxPrinterDC {
 public:
  wxPostScriptDCEx();
  explicit wxPostScriptDCEx(const wxPrintData& data);
  // As wxPostScriptDCImplEx::SetTextResolution.
  void SetTextResolution(double unitsPerInch);
};
