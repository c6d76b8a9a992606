// The drawing view's print preview: it tells the view to lay its page out again when the zoom
// changes and when the preview goes away.
#include "toolkit/wxPrintPreviewEx.h"

#include "toolkit/DrawingPageView.h"

wxPrintPreviewEx::wxPrintPreviewEx(DrawingPageView* view, wxPrintout* printout,
                                   wxPrintout* printoutForPrinting, wxPrintDialogData* data)
    : wxPrintPreview(printout, printoutForPrinting, data), view_(view) {}

wxPrintPreviewEx::~wxPrintPreviewEx() {
  if (view_) view_->SetLayoutRefresh(true);
}

void wxPrintPreviewEx::SetZoom(int percent) {
  if (view_) view_->SetLayoutRefresh(true);
  wxPrintPreview::SetZoom(percent);
}
