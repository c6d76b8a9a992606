// The distance annotation's renderer: its typed formula centred on the label position.
#include "render/renderers/znDistanceAnnotationImage.h"

#include "document/items/znDistanceAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

// Ignores the style handed in by DrawWithCategory and builds one from the annotation, so the
// result mode set by the caller has no effect on the formula. A zero-sized rectangle reports that
// nothing was drawn.
wxRect znDistanceAnnotationImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                            const znItemHandle& item, tqMathStyle&) {
  wxRect rect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || !geometry) return rect;
  const std::shared_ptr<znDistanceAnnotation> annotation = LockAs<znDistanceAnnotation>(item);
  if (!annotation) return rect;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return rect;
  const wxPoint at = geometry->ModelToDevice(annotation->GetPosition(false));
  // Distance labels use key 1, since DrawWithCategory gives the symbol key 0.
  dc->SetTargetKey(1);
  tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
  DrawFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
  return rect;
}
