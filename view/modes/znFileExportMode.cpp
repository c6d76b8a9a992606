// The export region modes: their prompt, hint box and the exports they hand the region to.
#include "view/modes/znFileExportMode.h"

#include <wx/dc.h>
#include <wx/intl.h>

#include "render/drawing/tqDC.h"
#include "view/modes/znModeHost.h"

// Lets the user drag out a region under a hint box and hands that region to one of the view's
// export calls. The base mode supplies the prompt and draws the hint over the copy marquee. The
// derived modes differ in their OnRegion, which passes on the region with whatever file name and
// options the mode has kept since it was constructed.
wxString znFileExportMode::GetPrompt() {
  return wxGetTranslation("Create Export Region");
}

void znFileExportMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  znCopyMarqueeMode::DrawOverlay(dc, geometry);
  if (!showOverlay || !dc || !dc->GetDC()) return;
  wxDC& device = *dc->GetDC();
  const wxString hint =
      wxGetTranslation("Draw a rectangular region around\nthe area that you want to export.");
  const wxFont savedFont = device.GetFont();
  const wxPen savedPen = device.GetPen();
  const wxBrush savedBrush = device.GetBrush();
  // The device may have no valid font set, and the size below needs a real one to change.
  wxFont font = savedFont.IsOk() ? savedFont : *wxNORMAL_FONT;
  font.SetPointSize(12);
  device.SetFont(font);
  const wxRect box(5, 5, 200, 35);
  wxCoord width = 0, height = 0;
  // Measured only after the 12 point font is set. The frame follows the measured text, not the
  // fixed box: a hint of 190 by 32 gets a frame at 0, 0 of 200 by 42.
  device.GetMultiLineTextExtent(hint, &width, &height);
  const wxRect text(box.x, box.y, width, height);
  const wxColour grey = wxLIGHT_GREY_BRUSH->GetColour();
  device.SetBrush(wxBrush(wxColour(grey.Red(), grey.Green(), grey.Blue(), 50)));
  device.SetPen(*wxBLACK_PEN);
  device.DrawRectangle(text.Inflate(5, 5));
  if (dc->IsDrawing) device.DrawLabel(hint, box, wxALIGN_LEFT | wxALIGN_TOP);
  // The device belongs to the caller, so later drawing must find its font, pen and brush as they
  // were.
  device.SetFont(savedFont);
  device.SetPen(savedPen);
  device.SetBrush(savedBrush);
}

void znImageExportMode::OnRegion(const wxRect& region) {
  view->ExportImage(fileName, dpi, type, nullptr, region);
}

void znSVGExportMode::OnRegion(const wxRect& region) {
  view->ExportSVG(fileName, region, 72.0);
}

void znEPSExportMode::OnRegion(const wxRect& region) {
  view->ExportEPS(fileName, region);
}

void znEMFExportMode::OnRegion(const wxRect& region) {
  view->ExportEMF(fileName, region);
}

void znAnimationExportMode::OnRegion(const wxRect& region) {
  view->ExportAnimation(fileName, dpi, iterations, fps, variableName, region);
}

void znAppletExportMode::OnRegion(const wxRect& region) {
  view->ExportApplet(fileName, pagePath, region, true, styleText, scriptText, pageFlag);
}

void znLuaAppletExportMode::OnRegion(const wxRect& region) {
  view->ExportLuaApplet(fileName, region);
}

void znHTMLExportMode::OnRegion(const wxRect& region) {
  view->ExportHtmlPage(region);
}

void znWidgetExportMode::OnRegion(const wxRect& region) {
  view->ExportWidget(fileName, region);
}
