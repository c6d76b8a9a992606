// The renderer of the distance constraint: its value centred on the label position, a click on
// the label opening the value editor, typed values checked as lengths.
#include "render/renderers/znDistanceConstraintImage.h"

#include "document/items/znDistanceConstraint.h"
#include "render/renderers/znDistanceTarget.h"
#include "render/renderers/znValidatorList.h"

// Differs from the base Draw in passing the item's own display category, which makes the filled
// heads take the same category's line colour as the pen. The item is locked here just to read that
// category; DrawWithCategory locks it again.
void znDistanceConstraintImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                     const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return;
  DrawWithCategory(dc, geometry, item, locked->GetDisplayCategory());
}

// The old target is dropped first, so a failed lock yields none. Unlike the direction constraint,
// the request is not marked as an angle.
void znDistanceConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect& bounds,
                                             int index) {
  target.reset();
  const std::shared_ptr<znDistanceConstraint> constraint = LockAs<znDistanceConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(constraint->GetValueText());
  target = std::make_shared<znDistanceConstraintTarget>(item, index, std::move(request));
}

int znDistanceConstraintImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                            const SymExpression* value, bool report) {
  // The validators take the value by reference, so a null pointer has to be answered before they
  // run.
  if (!value) return 1;
  return RunValidators(kLengthValidators, document, *value, report);
}
