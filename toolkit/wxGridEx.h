// The program's table control: the selected cells as tab-separated text and as an HTML table,
// the visible part drawn into any drawing context, and printing with preview.
#pragma once

#include <wx/grid.h>

class wxPrintData;

class wxGridEx : public wxGrid {
 public:
  wxGridEx() = default;
  wxGridEx(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS,
           const wxString& name = wxGridNameStr)
      : wxGrid(parent, id, position, size, style, name) {}

  // Empty without a table.
  wxString GetCellText(int row, int col) const;
  // All cells, or the selected ones: tabs between cells of a row, line feeds between rows.
  wxString GetText(bool all) const;
  void CopyTextToClipboard();
  // Every column's label, then the selected cells row by row; empty without a selection. Labels
  // and cells are text: "&", "<" and ">" are escaped.
  wxString GetHTML() const;
  void CopyHTMLToClipboard();

  // Draws what a w x h window would show at the current scroll position, inside the rectangle.
  virtual void Render(wxDC& dc, int x, int y, int w, int h);

  // Previews or prints the table with its labels on every page; a successful print keeps the
  // printer's choices in `data`.
  void Print(bool preview, wxPrintData& data);
};
