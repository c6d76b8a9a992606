// The program's table control: the selected cells as tab-separated text and as an HTML table,
// the visible part drawn into any drawing context, and printing with preview.
#include "toolkit/wxGridEx.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/settings.h>

#include "toolkit/ScreenServices.h"
#include "toolkit/wxGridPrintout.h"

namespace grid_ex_detail {

// A cell or label is data: it never becomes markup.
wxString HtmlText(const wxString& text) {
  // An empty cell gets a non-breaking space, so its table cell still has content to be drawn
  // around.
  if (text.empty()) return "&nbsp;";
  wxString escaped;
  escaped.reserve(text.length());
  // One pass over the source characters, so the ampersand of an inserted entity is never escaped
  // again. Quotes stay as they are, which is enough only while the result goes between tags and
  // not into an attribute.
  for (const wxUniChar c : text) {
    switch (c.GetValue()) {
      case '&': escaped << "&amp;"; break;
      case '<': escaped << "&lt;"; break;
      case '>': escaped << "&gt;"; break;
      default: escaped << c;
    }
  }
  return escaped;
}

// If the clipboard cannot be opened, nothing is copied and nobody is told. The clipboard takes
// ownership of the data object, so it is not deleted here. HTML from GetHTML goes through here too
// and is offered as plain text, markup included.
void PutOnClipboard(const wxString& text) {
  if (!wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
}

}  // namespace grid_ex_detail

wxString wxGridEx::GetCellText(int row, int col) const {
  wxGridTableBase* table = GetTable();
  return table ? table->GetValue(row, col) : wxString();
}

// With `all` the selection is ignored. Otherwise unselected cells are skipped without leaving a
// gap: columns 0 and 2 selected, holding 1 and 3, give 1, one tab, 3.
wxString wxGridEx::GetText(bool all) const {
  wxString text;
  for (int row = 0; row < GetNumberRows(); ++row) {
    bool first = true;
    for (int col = 0; col < GetNumberCols(); ++col) {
      if (!all && !IsInSelection(row, col)) continue;
      if (first) {
        if (!text.empty()) text << "\n";
      } else {
        text << "\t";
      }
      first = false;
      text << GetCellText(row, col);
    }
  }
  return text;
}

void wxGridEx::CopyTextToClipboard() {
  grid_ex_detail::PutOnClipboard(GetText(false));
}

wxString wxGridEx::GetHTML() const {
  using grid_ex_detail::HtmlText;
  if (!IsSelection()) return wxString();
  wxString html =
      "<html>\n<body>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\">\n<tr>\n";
  for (int col = 0; col < GetNumberCols(); ++col) {
    html << "<th align=\"center\" valign=\"bottom\">" << HtmlText(GetColLabelValue(col))
         << "</th>\n";
  }
  html << "</tr>\n";
  for (int row = 0; row < GetNumberRows(); ++row) {
    wxString cells;
    for (int col = 0; col < GetNumberCols(); ++col) {
      if (!IsInSelection(row, col)) continue;
      cells << "<td align=\"left\" valign=\"center\">" << HtmlText(GetCellText(row, col))
            << "</td>\n";
    }
    // Even an empty selected cell adds its markup to `cells`, so this is empty only for a row with
    // nothing selected, and such a row is left out.
    if (!cells.empty()) html << "<tr>\n" << cells << "</tr>\n";
  }
  html << "</table>\n</body>\n</html>\n";
  return html;
}

void wxGridEx::CopyHTMLToClipboard() {
  grid_ex_detail::PutOnClipboard(GetHTML());
}

void wxGridEx::Render(wxDC& dc, int x, int y, int w, int h) {
  const wxPoint origin = dc.GetDeviceOrigin();
  int scrollX = 0;
  int scrollY = 0;
  // The logical position shown at the window's top left corner, which is how far the grid is
  // scrolled in pixels.
  CalcUnscrolledPosition(0, 0, &scrollX, &scrollY);
  const wxRegion region(0, 0, w, h);
  const wxArrayInt rows = CalcRowLabelsExposed(region);
  const wxArrayInt cols = CalcColLabelsExposed(region);
  const int rowLabels = GetRowLabelSize();
  const int colLabels = GetColLabelSize();
  const wxRect area(x, y, w, h);

  // Cells draw at their unscrolled positions, so the origin is moved instead. With the origin at
  // 0, column labels 20 high and a scroll of 100, it becomes -80, and a row at 100 lands at 20,
  // just below the labels.
  dc.SetDeviceOrigin(origin.x + rowLabels, origin.y + colLabels - scrollY);
  dc.SetClippingRegion(area);
  for (const int row : rows) {
    for (const int col : cols) {
      const wxGridCellCoords cell(row, col);
      DrawCell(dc, cell);
      // A new clipping region is intersected with the current one, so whatever the cell's drawing
      // left is dropped before the area is set again for the border.
      dc.DestroyClippingRegion();
      dc.SetClippingRegion(area);
      DrawCellBorder(dc, cell);
    }
  }
  dc.DestroyClippingRegion();

  dc.SetDeviceOrigin(origin.x, origin.y);
  const wxPen pen = dc.GetPen();
  const wxBrush brush = dc.GetBrush();
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1));
  // The label strips are painted after the cells to cover what slid beneath them: in the example
  // above, a row from 90 to 110 lands at 10 to 30, and its upper half is hidden here.
  dc.DrawRectangle(0, 0, w, colLabels);
  dc.DrawRectangle(0, 0, rowLabels, h);
  dc.SetPen(pen);
  dc.SetBrush(brush);

  if (x + w - origin.x > 0 && y + h - (origin.y + colLabels - scrollY) > 0) {
    dc.SetDeviceOrigin(origin.x, origin.y + colLabels - scrollY);
    for (const int row : rows) {
      dc.SetClippingRegion(area);
      DrawRowLabel(dc, row);
      dc.DestroyClippingRegion();
    }
  }
  if (x + w - (origin.x + rowLabels) > 0 && y + h - origin.y > 0) {
    dc.SetDeviceOrigin(origin.x + rowLabels, origin.y);
    for (const int col : cols) {
      dc.SetClippingRegion(area);
      DrawColLabel(dc, col);
      dc.DestroyClippingRegion();
    }
  }
  // The corner comes last because a partly scrolled row label can reach into it, just as the cells
  // reach into the strips.
  if (x + w - origin.x > 0 && y + h - origin.y > 0) {
    dc.SetDeviceOrigin(origin.x, origin.y);
    dc.SetClippingRegion(0, 0, x + w - origin.x, y + h - origin.y);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW), 1));
    dc.DrawRectangle(0, 0, rowLabels, colLabels);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(1, 1, rowLabels - 2, 1);
    dc.DrawLine(1, 1, 1, colLabels - 1);
    dc.SetPen(pen);
    dc.SetBrush(brush);
    dc.DestroyClippingRegion();
  }
  dc.SetDeviceOrigin(origin.x, origin.y);
  dc.DestroyClippingRegion();
}

void wxGridEx::Print(bool preview, wxPrintData& data) {
  auto* display = new wxGridPrintout(this, wxGridPrintout::kAllLabels, "wxGridPrintout");
  auto* printing = new wxGridPrintout(this, wxGridPrintout::kAllLabels, "wxGridPrintout");
  if (preview) {
    // The preview owns both printouts from here, one to show and one to print from its window, so
    // deleting it on failure deletes them too. On success the frame takes over the preview.
    auto* view = new wxPrintPreview(display, printing, &data);
    if (!view->IsOk()) {
      delete view;
      ScreenServices::Get().ShowMessage(
          _("There was a problem previewing.\nPlease check your printer setup."), _("Previewing"),
          wxOK);
      return;
    }
    auto* frame =
        new wxPreviewFrame(view, this, _("Table Print Preview"), wxPoint(10, 10), wxSize(600, 650),
                           wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Centre(wxBOTH);
    frame->Initialize();
    frame->Show();
    return;
  }
  wxPrintDialogData dialogData(data);
  wxPrinter printer(&dialogData);
  // Print also returns false when the user cancels the dialog, so only a real error is reported.
  // The caller's settings change only after a successful print.
  if (printer.Print(this, display, true)) {
    data = printer.GetPrintDialogData().GetPrintData();
  } else if (wxPrinter::GetLastError() == wxPRINTER_ERROR) {
    ScreenServices::Get().ShowMessage(_("Printer error"), _("Printer..."), wxOK);
  }
  // No preview took the printouts on this path, so both are deleted here, including the one that
  // was not used.
  delete display;
  delete printing;
}
