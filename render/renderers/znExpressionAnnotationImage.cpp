// The renderer of the free-standing formula: the typeset formula starting at its page position,
// the icon beside it, and the pin button while selected; a click on the formula opens its editor.
#include "render/renderers/znExpressionAnnotationImage.h"

#include "document/items/znExpressionAnnotation.h"
#include "engine/core/CEString.h"
#include "engine/layout/MUIObject.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znViewPageModelMap.h"

// Lays the formula out at the item's page position, mapped to device pixels, then places the icon
// and, while the item is selected, the pin button by the rectangle that drawing returned, so the
// label has to come first. Nothing is drawn without a context, a geometry, a live item of this
// kind or a formula layout.
void znExpressionAnnotationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto annotation = LockAs<znExpressionAnnotation>(item);
  if (!annotation || !annotation->GetFormula().Get()) return;
  tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
  style.mode = annotation->GetResultMode();
  const wxPoint anchor =
      geometry->PageToDevice(annotation->GetPosition(znViewPageModelMap(*geometry)));
  ExpressionAnnotationImage label(annotation->GetFormula());
  // The two results are empty: this label draws the layout it was constructed with and ignores
  // both.
  wxRect rect = label.DrawResult(dc, znResult(), znResult(), anchor, style, kLabelCentred);
  DrawIconBeside(dc, annotation.get(), rect);
  if (annotation->IsSelected()) DrawPinIcon(dc, rect, PinBitmapFor(*annotation), kPinIndex);
}

bool znExpressionAnnotationImage::GetHighlightColour(const znItemHandle& item, int index,
                                                     int* width, wxColour* colour) {
  if (index == kPinIndex) return false;
  return znPinnedImage::GetHighlightColour(item, index, width, colour);
}

void znExpressionAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect& bounds,
                                               int index) {
  target.reset();
  const auto annotation = LockAs<znExpressionAnnotation>(item);
  if (!annotation) return;
  if (index == kPinIndex) {
    target = std::make_shared<znPinTarget>(item);
    return;
  }
  // Stays null for an index other than the pin's or the formula's; the target is still made, for
  // the whole item (-1), but holds no editor request.
  std::shared_ptr<znEditRequest> request;
  if (index == kFormulaIndex) {
    request = std::make_shared<znEditRequestAnnotation>();
    request->SetItem(item);
    request->rect = bounds;
    request->SetText(annotation->GetFormulaText());
  }
  target = std::make_shared<znExpressionAnnotationTarget>(item, -1, std::move(request));
}

wxRect znExpressionAnnotationImage::ExpressionAnnotationImage::DrawResult(tqDC* dc, const znResult&,
                                                                          const znResult&,
                                                                          const wxPoint& anchor,
                                                                          tqMathStyle& style,
                                                                          int flags) {
  wxRect out(anchor.x, anchor.y, 1, 1);
  if (!dc) return out;
  dc->SetTargetKey(kFormulaIndex);
  wxSize size;
  // Measured first because the point handed to the drawing call is the middle of the label, not
  // its left edge: with the anchor at x 100 and a width of 80 it gets 140, so the formula starts
  // at 100.
  FormulaLabelSize(size, dc, layout_, style);
  wxRect drawn;
  DrawFormulaLabel(drawn, dc, layout_, wxPoint(anchor.x + size.x / 2, anchor.y), style, flags);
  if (drawn.IsEmpty()) {
    // An empty formula draws nothing, yet it must stay where a click finds it and its editor
    // opens: the place of one character is recorded for it.
    FormulaLabelSize(size, dc, MUIObjectPtr(CEString(L"0")), style);
    if (size.x <= 0 || size.y <= 0) return out;
    // Centred on the anchor's height like a drawn formula: a character of 8 by 14 at (100, 50)
    // gives (100, 43, 8, 14), recorded under the formula's key set above.
    drawn = wxRect(anchor.x, anchor.y - size.y / 2, size.x, size.y);
    dc->RecordRect(drawn.x, drawn.y, drawn.width, drawn.height);
  }
  return out.Union(drawn);
}
