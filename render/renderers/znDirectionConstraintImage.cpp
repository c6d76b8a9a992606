// The renderer of the direction constraint: its value centred on the label position, a click
// on the label opening the value editor for an angle, typed values checked as constraint values.
#include "render/renderers/znDirectionConstraintImage.h"

#include "document/items/znDirectionConstraint.h"
#include "render/renderers/znDirectionTarget.h"

void znDirectionConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                              const znItemHandle& item, const wxRect& bounds,
                                              int index) {
  target.reset();
  const auto constraint = LockAs<znDirectionConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(constraint->GetValueText());
  request->isAngle = true;
  target = std::make_shared<znDirectionConstraintTarget>(item, index, std::move(request));
}

int znDirectionConstraintImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                             const SymExpression* value, bool report) {
  if (!value) return 1;
  return RunValidators(kValueValidators, document, *value, report);
}
