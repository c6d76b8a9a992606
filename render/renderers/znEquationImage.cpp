// The base of the equation items' renderers: the equation alone, always typeset, at the item's
// label position with the icon beside it, all under index 1.
#include "render/renderers/znEquationImage.h"

#include "document/items/znEquation.h"
#include "document/items/znItemCast.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"

void znEquationImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  const auto equation = AsPtr<znEquation>(LockItem(item));
  if (!equation || !dc) return;
  dc->SetTargetKey(1);
  DrawEquation(dc, geometry, *equation);
}

void znEquationImage::LayOut(tqDC*, const znViewGeometry*, const znItemHandle& item) {
  if (const auto equation = AsPtr<znEquation>(LockItem(item))) equation->RefreshEquationDisplay();
}

bool znEquationImage::DrawEquation(tqDC* dc, const znViewGeometry* geometry, znEquation& item) {
  if (!dc || !geometry) return false;
  tqMathStyle style = MakeItemMathStyle(item, geometry);
  // Typeset whatever the item's result mode: an equation has no plain-number form.
  style.mode = 0;
  const s_point at = geometry->ModelToDeviceReal(item.GetPosition(false));
  wxRect rect = DrawResultLabelAt(dc, item.displayedResult, at, style, GetLabelFlags());
  DrawIconBeside(dc, &item, rect);
  return true;
}
