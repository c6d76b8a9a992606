// The renderer of the radius constraint: its value centred on the label position, a click
// opening the value editor, typed values checked as lengths.
#include "render/renderers/znCircleRadiusConstraintImage.h"

#include "document/items/znCircleRadiusConstraint.h"
#include "render/renderers/znCircleRadiusTarget.h"
#include "render/renderers/znValidatorList.h"

// Draws the constraint through the shared DrawWithCategory in the item's own display category,
// with the inherited label. A click is answered by a target that carries a filled edit request,
// and the value typed there is checked by ValidateEdit against the list of length validators.
void znCircleRadiusConstraintImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                         const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return;
  DrawWithCategory(dc, geometry, item, locked->GetDisplayCategory());
}

void znCircleRadiusConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                 const znItemHandle& item, const wxRect& bounds,
                                                 int) {
  target.reset();
  const auto constraint = LockAs<znCircleRadiusConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  // The editor opens with the constraint's present text, so this must be set before the request is
  // moved into the target.
  request->SetText(constraint->GetValueText());
  target = std::make_shared<znCircleRadiusConstraintTarget>(item, -1, std::move(request));
}

int znCircleRadiusConstraintImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                                const SymExpression* value, bool report) {
  // The validators take the expression by reference, so a missing one is answered with 1 before
  // they run.
  if (!value) return 1;
  return RunValidators(kLengthValidators, document, *value, report);
}
