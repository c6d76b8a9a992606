// The renderer of the vector-coefficient constraint: its value pair beside its vector, a click
// opening the pair editor, typed pairs checked per component as constraint values.
#include "render/renderers/znVectorCoefficientConstraintImage.h"

#include "document/items/znVectorCoefficientConstraint.h"
#include "render/renderers/znVectorCoefficientTarget.h"

void znVectorCoefficientConstraintImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                              const znItemHandle& item) {
  // Only the pointers are tested here; DrawResultLabel itself turns away a device without a
  // context and an item of another kind.
  if (!dc || !geometry) return;
  DrawResultLabel(dc, geometry, item);
}

void znVectorCoefficientConstraintImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                      const znItemHandle& item,
                                                      const wxRect& bounds, int) {
  target.reset();
  const auto constraint = LockAs<znVectorCoefficientConstraint>(item);
  if (!constraint) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  // The editor starts from the constraint's value text, where the annotation's starts from its
  // formula.
  request->SetText(constraint->GetValueText());
  request->isVector = true;
  target = std::make_shared<znVectorCoefficientConstraintTarget>(item, -1, std::move(request));
}

int znVectorCoefficientConstraintImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                                     const SymExpression* value, bool report) {
  // A missing value counts as a failure, and no message is shown even when `report` is true.
  if (!value) return 1;
  // The whole value has to pass as a vector or point first, because RunValidatorsOnComponents
  // answers 0 for anything else: a lone scalar would otherwise be accepted.
  const znValidatorId pair[] = {znValidatorId::vector};
  const int whole = RunValidators(pair, document, *value, report);
  if (whole != 0) return whole;
  // Runs the list on x and then on y, so a pair with a good x and a bad y still fails, with y's
  // answer.
  return RunValidatorsOnComponents(kComponentValidators, document, *value, report);
}
