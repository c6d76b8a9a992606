// The base of the marks of transform items, which have no shape of their own: the reflection's
// diamond, the rotation's circular arrow and the dilation's arrows, each drawn with the device's
// pen and brush put back afterwards.
#include "render/renderers/znTransformMarkImage.h"

#include "document/items/znTransform.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"

void znTransformMarkImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto transform = LockAs<znTransform>(item);
  if (!transform) return;
  const tqPenBrushScope saved(dc);
  DrawMark(dc, geometry, *transform);
}
