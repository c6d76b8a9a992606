// The base of the rotation's and the dilation's renderers: the value as a label near the centre
// under index 1, then the centre's symbol under index 0; a click anywhere on the item opens the
// value's editor, and a typed value must be a plain number or an expression of variables.
#include "render/renderers/znCentralTransformImage.h"

#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/items/znTransform.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znValidatorList.h"

void znCentralTransformImage::DrawMark(tqDC* dc, const znViewGeometry* geometry,
                                       znTransform& transform) {
  auto* central = AsPtr<znCentralTransform>(&transform);
  if (!central) return;
  tqMathStyle style = MakeItemMathStyle(*central, geometry);
  style.mode = central->GetValueMode();
  dc->SetTargetKey(1);
  const s_point position = geometry->ModelToDeviceReal(central->GetPosition(false));
  DrawResultLabelAt(dc, central->GetValueResult(), LabelAnchor(dc, position), style,
                    GetLabelFlags());
  // Without its centre point the transform still shows its value.
  const auto centre = AsPtr<znPoint>(central->GetParent(0).lock());
  if (!centre) return;
  dc->SetTargetKey(0);
  DrawSymbol(dc, geometry, *central, centre->GetAnchorPoint());
}

void znCentralTransformImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                           const znItemHandle& item, const wxRect& bounds, int) {
  target.reset();
  const auto central = AsPtr<znCentralTransform>(LockItem(item));
  if (!central) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(central->GetValueText());
  request->isAngle = EditsAngle();
  target = MakeTarget(item, std::move(request));
}

int znCentralTransformImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                          const SymExpression* value, bool report) {
  if (!value) return 1;
  return RunValidators(kTransformValueValidators, document, *value, report);
}
