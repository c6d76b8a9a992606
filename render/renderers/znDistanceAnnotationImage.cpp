// The renderer of the distance annotation: its typed formula centred on the label position,
// the dimension's heads in the annotation's colours, a click on the label opening its editor.
#include "render/renderers/znDistanceAnnotationImage.h"

#include "document/items/znDistanceAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znDistanceTarget.h"

void znDistanceAnnotationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                     const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return;
  DrawWithCategory(dc, geometry, item, locked->GetDisplayCategory());
}

void znDistanceAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect& bounds,
                                             int index) {
  target.reset();
  if (!LockAs<znDistanceAnnotation>(item)) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  target = std::make_shared<znDistanceAnnotationTarget>(item, index, std::move(request));
}

wxRect znDistanceAnnotationImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                            const znItemHandle& item, tqMathStyle&) {
  wxRect rect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || !geometry) return rect;
  const std::shared_ptr<znDistanceAnnotation> annotation = LockAs<znDistanceAnnotation>(item);
  if (!annotation) return rect;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return rect;
  const wxPoint at = geometry->ModelToDevice(annotation->GetPosition(false));
  dc->SetTargetKey(1);
  tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
  DrawFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
  return rect;
}
