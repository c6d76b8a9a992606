// The renderer of the angle constraint: its value centred on the label position, drawn in the
// constraint's own pen, a click on the label or the arc opening the value editor for an angle,
// typed values checked as constraint values.
#include "render/renderers/znAngleConstraintImage.h"

#include "document/items/znAngleConstraint.h"
#include "render/renderers/znAngleTarget.h"

int znAngleConstraintImage::GetPenCategory(znAngle& item) const {
  return item.GetDisplayCategory();
}

void znAngleConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                          const znItemHandle& item, const wxRect& bounds,
                                          int index) {
  target.reset();
  const auto constraint = LockAs<znAngleConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(constraint->GetValueText());
  request->isAngle = true;
  target = std::make_shared<znAngleConstraintTarget>(item, index, std::move(request));
}

int znAngleConstraintImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                         const SymExpression* value, bool report) {
  if (!value) return 1;
  return RunValidators(kValueValidators, document, *value, report);
}
