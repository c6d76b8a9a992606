// The renderer of the equation constraint: its equation centred on the label position; a click
// opens the symbolic editor with the equation, which must suit the curve.
#include "render/renderers/znEquationConstraintImage.h"

#include "document/items/znEquationConstraint.h"
#include "render/renderers/ConstraintContentsValidator.h"
#include "render/renderers/IsLineEQValidator.h"
#include "render/validators/ValidatorManager.h"

void znEquationConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect& bounds, int) {
  target.reset();
  const auto constraint = LockAs<znEquationConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(constraint->GetEquationText());
  target = std::make_shared<znItemTargetWithRequest>(item, -1, std::move(request));
}

int znEquationConstraintImage::ValidateEdit(znDoc* document, const znItemHandle& item,
                                            const SymExpression* value, bool report) {
  if (!value) return 1;
  ValidatorManager validators(*value);
  IsLineEQValidator equation(document, item);
  ConstraintContentsValidator contents(document);
  validators.Add(&equation);
  validators.Add(&contents);
  return validators.Validate(report);
}
