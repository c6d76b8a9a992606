// The formula labels of annotation, constraint and measure renderers: a formula layout placed
// at a device point, centred on it or hanging from it, measured or drawn.
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "render/drawing/tqTextLabel.h"
#include "render/renderers/znItemImage.h"

void znItemImage::LayoutFormulaLabel(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                     const wxPoint& point, tqMathStyle& style, int flags,
                                     bool draw) {
  rect = wxRect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || layout->IsEmpty()) return;
  style.mode = 0;
  style.digits = 15;
  tqMath2D math(dc, style);
  math.caretShown = false;
  const tqTextLabel first(&math, layout, point, 0, style);
  const wxSize size = first.GetRect().GetSize();
  // Hanging from the point: centred half its size further on (halves truncated).
  const wxPoint centre = (flags & 2) ? point : wxPoint(point.x + size.x / 2, point.y + size.y / 2);
  const tqTextLabel label(&math, layout, centre, 0, style);
  rect = label.GetRect();
  if (draw && label.HasFormula()) dc->DrawLabel(math, label, style);
}

void znItemImage::DrawFormulaLabel(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                   const wxPoint& point, tqMathStyle& style, int flags) {
  LayoutFormulaLabel(rect, dc, layout, point, style, flags, true);
}

void znItemImage::MeasureFormulaLabel(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                      const wxPoint& point, tqMathStyle& style, int flags) {
  LayoutFormulaLabel(rect, dc, layout, point, style, flags, false);
}

void znItemImage::FormulaLabelSize(wxSize& size, tqDC* dc, const MUIObjectPtr& layout,
                                   tqMathStyle& style) {
  wxRect rect;
  LayoutFormulaLabel(rect, dc, layout, wxPoint(0, 0), style, 0, false);
  size = rect.GetSize();
}

void znItemImage::DrawFormulaLabelAtPoint(wxRect& rect, tqDC* dc, const MUIObjectPtr& layout,
                                          const s_point& point, tqMathStyle& style, int flags) {
  DrawFormulaLabel(rect, dc, layout, ToDevicePoint(point), style, flags);
}
