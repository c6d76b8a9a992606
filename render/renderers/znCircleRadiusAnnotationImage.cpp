// The renderer of the radius annotation: its typed formula centred on the label position, the
// mark in the annotation's colours, a click opening its formula editor.
#include "render/renderers/znCircleRadiusAnnotationImage.h"

#include <cmath>

#include "document/items/znCircleRadiusAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znCircleRadiusTarget.h"

// Draws a radius item whose label is a formula layout instead of a measured value. Draw only picks
// the pen category; the shared DrawWithCategory then calls back DrawLabel and uses the rectangle
// it returns to place the mark. LabelSize serves the layout pass and refuses in the same cases as
// DrawLabel, so size and drawing agree.
void znCircleRadiusAnnotationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                         const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return;
  DrawWithCategory(dc, geometry, item, locked->GetDisplayCategory());
}

void znCircleRadiusAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                 const znItemHandle& item, const wxRect& bounds,
                                                 int) {
  // Cleared before the type test, so an item that is gone or of another kind leaves an empty
  // target, not one from an earlier hit.
  target.reset();
  const auto annotation = LockAs<znCircleRadiusAnnotation>(item);
  if (!annotation) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(annotation->GetFormulaText());
  // The request is moved from here, so its item, rectangle and text must be set before.
  target = std::make_shared<znCircleRadiusAnnotationTarget>(item, -1, std::move(request));
}

wxRect znCircleRadiusAnnotationImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                                const znItemHandle& item, tqMathStyle& style) {
  wxRect rect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || !geometry) return rect;
  const auto annotation = LockAs<znCircleRadiusAnnotation>(item);
  if (!annotation) return rect;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return rect;
  // Must come before the label is drawn; DrawWithCategory switches to key 0 for the mark
  // afterwards.
  dc->SetTargetKey(1);
  DrawFormulaLabelAtPoint(rect, dc, layout,
                          geometry->ModelToDeviceReal(annotation->GetPosition(false)), style,
                          GetLabelFlags());
  return rect;
}

bool znCircleRadiusAnnotationImage::LabelSize(tqDC* dc, const znViewGeometry* geometry,
                                              const znItemHandle& item, tqMathStyle& style,
                                              wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  const auto annotation = LockAs<znCircleRadiusAnnotation>(item);
  if (!annotation) return false;
  const MUIObjectPtr layout = annotation->GetExpression();
  // False makes LayOut keep the extent the item already has.
  if (!layout.Get() || layout->IsEmpty()) return false;
  FormulaLabelSize(size, dc, layout, style);
  return true;
}
