// The drawing context a figure is drawn onto to export it as SVG, to a file or a stream.
#pragma once

#include <wx/dc.h>
#include <wx/stream.h>

class tqSVGFileDCImpl;

class tqSVGFileDC : public wxDC {
 public:
  // Size in pixels and resolution in dots per inch; IsOk() is false when the file cannot be
  // opened, and no file is left then.
  tqSVGFileDC(const wxString& fileName, int width, int height, double dpi);
  // Writes into a stream the caller keeps, e.g. the clipboard's memory.
  tqSVGFileDC(wxOutputStream& stream, const wxString& title, int width, int height, double dpi);

  // Completes the document now (destruction does it otherwise); IsOk() then says whether every
  // byte reached the file.
  void Close();

 private:
  tqSVGFileDCImpl* Svg() const;
};
