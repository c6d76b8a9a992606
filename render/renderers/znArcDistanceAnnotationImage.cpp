// The renderer of the arc-distance annotation: its typed formula centred on the label position,
// heads filled in the annotations' colour, a click on the label or the whole item opening the
// formula editor.
#include "render/renderers/znArcDistanceAnnotationImage.h"

#include <cmath>

#include "document/items/znArcDistanceAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

void znArcDistanceAnnotationTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) {
  if (index != 0)
    out = request;
  else
    out.reset();
}

void znArcDistanceAnnotationImage::LayOut(tqDC* dc, const znViewGeometry* geometry,
                                          const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto annotation = LockAs<znArcDistanceAnnotation>(item);
  if (!annotation) return;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return;
  // The style DrawWithCategory draws the formula in.
  tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
  style.mode = annotation->GetResultMode();
  wxSize size;
  FormulaLabelSize(size, dc, layout, style);
  const s_vector model = geometry->DeviceToModelVector(s_vector(size.x, size.y));
  annotation->SetLabelExtent(
      s_vector(ZQReal(std::fabs(model.x.value)), ZQReal(std::fabs(model.y.value))));
}
