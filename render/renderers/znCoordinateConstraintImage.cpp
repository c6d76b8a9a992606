// The renderer of the coordinate constraint: its value pair centred on its point, a click
// opening the pair editor, typed pairs checked per component as constraint values.
#include "render/renderers/znCoordinateConstraintImage.h"

#include "document/items/znCoordinateConstraint.h"
#include "render/renderers/znCoordinateTarget.h"

// Draw shows the constraint's result through the label routine shared by the coordinate items,
// while CreateTarget opens the editor on the constraint's value text. ValidateEdit then checks the
// typed value, first as one coordinate and then component by component.
void znCoordinateConstraintImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return;
  // The category has no effect on the label. The called routine locks the item again and also
  // checks for a device context, which is why neither is handled here.
  DrawResultLabel(dc, geometry, item, locked->GetDisplayCategory());
}

void znCoordinateConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect& bounds,
                                               int) {
  // Reset first, so the target stays empty when the lock below fails.
  target.reset();
  const std::shared_ptr<znCoordinateConstraint> constraint = LockAs<znCoordinateConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(constraint->GetValueText());
  request->isVector = true;
  target = std::make_shared<znCoordinateConstraintTarget>(item, -1, std::move(request));
}

int znCoordinateConstraintImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                              const SymExpression* value, bool report) {
  if (!value) return 1;
  const znValidatorId pair[] = {znValidatorId::coordinate};
  const int whole = RunValidators(pair, document, *value, report);
  // Any nonzero code ends the check here; for a pair that passes with 0, the components' result is
  // the answer.
  if (whole != 0) return whole;
  return RunValidatorsOnComponents(kComponentValidators, document, *value, report);
}
