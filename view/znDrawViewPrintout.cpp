// The figure's printout: the page's scale and the three ways of drawing it.
#include "view/znDrawViewPrintout.h"

#include <wx/dcmemory.h>

#include <algorithm>

#include "toolkit/wxGCDCEx.h"
#include "view/znDrawView.h"

namespace znDrawViewPrintoutFile {
// Mode 1 divides this by the printer's dpi to shrink its bitmap: at 600 dpi the factor is 0.5,
// while at 300 dpi or less it is 1 or more and sets no limit.
constexpr double kMaxBitmapDpi = 300;
}

znDrawViewPrintout::znDrawViewPrintout(znDrawView* view, const wxString& title, int mode)
    : wxPrintout(title), view_(view), mode_(mode) {}

void znDrawViewPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

// True comes back even when nothing is drawn, because wxWidgets takes false as a request to cancel
// the whole job.
bool znDrawViewPrintout::OnPrintPage(int) {
  wxDC* dc = GetDC();
  if (!dc || !view_) return true;
  int dcWidth = 0, dcHeight = 0, pageWidth = 0, pageHeight = 0;
  dc->GetSize(&dcWidth, &dcHeight);
  GetPageSizePixels(&pageWidth, &pageHeight);
  int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
  GetPPIPrinter(&printerX, &printerY);
  GetPPIScreen(&screenX, &screenY);
  if (pageWidth <= 0 || pageHeight <= 0 || screenX <= 0) return true;
  // PrintFigure lays the page out at the screen's resolution, so the scale is printer over screen
  // dpi, times the share of the page's pixels the context has. At 600 and 96 dpi a full-size
  // context gives 6.25, and a preview context half as wide gives 3.125.
  const float scale = static_cast<float>(dcWidth) / static_cast<float>(pageWidth) *
                      (static_cast<float>(printerX) / static_cast<float>(screenX));
  switch (mode_) {
    case 0:
      if (auto* memory = wxDynamicCast(dc, wxMemoryDC)) {
        wxGCDCEx smooth(*memory);
        view_->PrintFigure(smooth, scale, *this);
      } else {
        view_->PrintFigure(*dc, scale, *this);
      }
      break;
    case 1: {
      // From memory only; beyond 300 dpi or the bitmap limit the page is drawn smaller and
      // stretched, which keeps the printer's data to a sane size.
      const double fit = std::min(
          {1.0, static_cast<double>(znDrawView::kMaxExportPixels) / std::max(pageWidth, pageHeight),
           printerX > 0 ? znDrawViewPrintoutFile::kMaxBitmapDpi / printerX : 1.0});
      const int width = std::max(1, static_cast<int>(pageWidth * fit));
      const int height = std::max(1, static_cast<int>(pageHeight * fit));
      wxBitmap page(width, height, 24);
      if (!page.IsOk()) break;
      {
        wxMemoryDC memory(page);
        // A new bitmap's pixels are undefined and this one has no alpha, so the paper has to be
        // painted white first.
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        {
          // The inner block ends the smoothing context before the bitmap is deselected, so that
          // its drawing has reached the bitmap by then.
          wxGCDCEx smooth(memory);
          view_->PrintFigure(smooth, scale * fit, *this);
        }
        memory.SelectObject(wxNullBitmap);
      }
      double userX = 1, userY = 1;
      dc->GetUserScale(&userX, &userY);
      // Undoes the shrinking: with a fit of 0.5 the bitmap is drawn at twice the context's scale
      // and covers the full page again.
      dc->SetUserScale(userX / fit, userY / fit);
      dc->DrawBitmap(page, 0, 0, false);
      dc->SetUserScale(userX, userY);
      break;
    }
    case 2: view_->PrintFigure(*dc, scale, *this); break;
    default: break;
  }
  return true;
}
