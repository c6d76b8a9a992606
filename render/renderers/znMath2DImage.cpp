// The renderer of the formula item: its expression typeset at its position; a display system
// whose operations keep the base's defaults.
#include "render/renderers/znMath2DImage.h"

#include "document/items/znMath2D.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

void znMath2DImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znMath2D> formula = LockAs<znMath2D>(item);
  if (!formula) return;
  dc->SetTargetKey(1);
  const tqMathStyle style = MakeItemMathStyle(*formula, geometry);
  dc->DrawExpression(formula->GetExpression(), geometry->ModelToDeviceReal(formula->GetPosition()),
                     style);
}
