// The renderer of the vector-coefficient measure, base of the annotation's and the constraint's:
// the item's named result beside its vector with the icon, all under index 1, a click editing
// the output's name.
#include "render/renderers/znVectorCoefficientMeasureImage.h"

#include "document/items/znVectorCoefficient.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znOutputNameTarget.h"

void znVectorCoefficientMeasureImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                           const znItemHandle& item) {
  DrawResultLabel(dc, geometry, item);
}

void znVectorCoefficientMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                   const znItemHandle& item, const wxRect& bounds,
                                                   int) {
  target = znOutputNameTarget::Make(item, bounds, -1);
}

void znVectorCoefficientMeasureImage::DrawResultLabel(tqDC* dc, const znViewGeometry* geometry,
                                                      const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znVectorCoefficient> coefficient = LockAs<znVectorCoefficient>(item);
  if (!coefficient) return;
  const znResult result = coefficient->GetResult(0);
  tqMathStyle style = MakeItemMathStyle(*coefficient, geometry);
  style.mode = 0;
  dc->SetTargetKey(1);
  const s_point at = coefficient->GetPosition(false);
  const int flags = GetLabelFlags();
  wxRect rect = MeasureResultLabel(dc, result, geometry->ModelToDevice(at), style, flags);
  DrawIconBeside(dc, coefficient.get(), rect);
  DrawResultLabelAt(dc, result, geometry->ModelToDeviceReal(at), style, flags);
}
