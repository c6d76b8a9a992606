// The drawing view's print preview: it tells the view to lay its page out again when the zoom
// changes and when the preview goes away.
#pragma once

#include <wx/print.h>

class DrawingPageView;

class wxPrintPreviewEx : public wxPrintPreview {
 public:
  wxPrintPreviewEx(DrawingPageView* view, wxPrintout* printout, wxPrintout* printoutForPrinting,
                   wxPrintDialogData* data = nullptr);
  ~wxPrintPreviewEx() override;

  // Sets the view's flag even when the zoom does not change.
  void SetZoom(int percent) override;

 private:
  DrawingPageView* view_;
};
