// The drawing view's page setup, print and print preview commands, and the page they draw.
#include <wx/intl.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <memory>

#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxPageSetupDialogDataEx.h"
#include "toolkit/wxPrintPreviewEx.h"
#include "view/modes/znSelectMode.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znDrawViewPrintout.h"
#include "view/znDrawVisitor.h"
#include "view/znExportDialogs.h"
#include "view/znExportRenderScope.h"

wxPrintout* znDrawView::CreatePrintout(int mode) {
  // The title the user knows the figure by, in the preview and the print queue.
  return new znDrawViewPrintout(this, GetTitle(), mode == -1 ? 2 : mode);
}

wxPrintout* znDrawView::OnCreatePrintout() {
  return CreatePrintout(HasTransparency());
}

void znDrawView::PrintFigure(wxDC& dc, double scale, wxPrintout& printout) {
  printing = true;
  int screenX = 96, screenY = 96;
  printout.GetPPIScreen(&screenX, &screenY);
  {
    znExportRenderScope scope(*this, true);
    znDoc* document = GetDoc();
    if (scope.IsOk() && document) {
      // The screen's model scale and origin; the page's millimetres at the screen's resolution
      // from the context's origin, which the user scale takes to the printer's.
      znViewGeometry& geometry = scope.Geometry();
      geometry.ResetPan();
      geometry.SetResolution(wxSize(screenX, screenY));
      dc.SetUserScale(scale, scale);
      document->InvalidateCurveCaches();
      // The page set up centred on the page printed.
      const wxSize setUp = document->pageSetup.GetOrientedPaperSize();
      int pageWidth = 0, pageHeight = 0;
      printout.GetPageSizeMM(&pageWidth, &pageHeight);
      geometry.Pan(s_vector(-((setUp.x - pageWidth) / 2), -((setUp.y - pageHeight) / 2)));
      itemExtents.Clear();
      std::shared_ptr<tqDC> paint = canvas->CreateDC(&dc, false, false);
      wxRect paper, printable;
      const bool paged = GetPageRects(paper, printable);
      if (paged) {
        geometry.SetFixedClientSize(wxSize(paper.GetRight() + 1, paper.GetBottom() + 1));
        geometry.SetVisibleRegion(paper);
        paint->visibleRect = paper;
        paint->PushClip(paper);
      }
      // Laid out for the printer's context as a paint is for the screen's, then measured with
      // drawing off, then drawn: every item and the grid once.
      LayOutFigure(*paint);
      for (const znDrawVisitor::Pass pass : {znDrawVisitor::measuring, znDrawVisitor::drawing}) {
        paint->IsDrawing = pass == znDrawVisitor::drawing;
        DrawGrid(*paint, true);
        if (auto* select = dynamic_cast<SelectMode*>(CurrentMode().get()))
          select->DrawSystemVariableOverlay(paint.get(), &geometry);
        znDrawVisitor visitor(this, paint.get(), pass, false);
        document->Accept(visitor, 1);
      }
      if (paged) paint->PopClip();
      document->InvalidateCurveCaches();
    }
  }
  printing = false;
}

void znDrawView::OnPrintSetupCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  wxPageSetupDialogDataEx setup(document->pageSetup);
  if (!znExportDialogs::Get().AskPageSetup(canvas ? wxGetTopLevelParent(canvas) : nullptr, setup))
    return;
  // A page setup is no step of the figure.
  document->Modify(true);
  document->pageSetup = setup;
  document->UpdateAllViews();
}

void znDrawView::OnPrintCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  const int transparency = HasTransparency();
  const wxPageSetupDialogDataEx setup(document->pageSetup);
  wxPrintDialogData data(setup.GetPrintData());
  // The figure is one page.
  data.SetFromPage(1);
  data.SetToPage(1);
  std::unique_ptr<wxPrintout> printout(CreatePrintout(transparency));
  bool cancelled = false;
  if (!znExportDialogs::Get().Print(canvas, *printout, data, cancelled) && !cancelled)
    ScreenServices::Get().ShowMessage(wxGetTranslation("Printing error"),
                                      wxGetTranslation("Printing"), wxOK);
}

wxPrintPreviewEx* znDrawView::MakePrintPreview() {
  znDoc* document = GetDoc();
  if (!document) return nullptr;
  const wxPageSetupDialogDataEx setup(document->pageSetup);
  wxPrintDialogData data(setup.GetPrintData());
  const int transparency = HasTransparency();
  return new wxPrintPreviewEx(this, CreatePrintout(0), CreatePrintout(transparency), &data);
}

void znDrawView::OnPrintPreviewCommand(wxCommandEvent&) {
  if (!GetDoc()) return;
  gridDirty = true;
  wxPrintPreviewEx* preview = MakePrintPreview();
  if (!preview || !preview->IsOk()) {
    delete preview;
    return;
  }
  // The frame owns the preview.
  auto* frame = new wxPreviewFrame(preview, canvas, wxGetTranslation("Print Preview"),
                                   wxPoint(100, 100), wxSize(600, 650),
                                   wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
  frame->Centre(wxBOTH);
  frame->Initialize();
  frame->Show();
  gridDirty = true;
}

void znDrawView::BindPrintCommands() {
  Bind(wxEVT_MENU, &znDrawView::OnPrintSetupCommand, this, wxID_PRINT_SETUP);
  Bind(wxEVT_MENU, &znDrawView::OnPrintCommand, this, wxID_PRINT);
  Bind(wxEVT_MENU, &znDrawView::OnPrintPreviewCommand, this, wxID_PREVIEW);
  for (const int id : {wxID_PRINT_SETUP, wxID_PRINT, wxID_PREVIEW})
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, id);
}
