// The renderer of the vector-coefficient constraint: its value pair beside its vector, a click
// opening the pair editor, typed pairs checked per component as constraint values.
#pragma once

#include "render/renderers/znValidatorList.h"
#include "render/renderers/znVectorCoefficientMeasureImage.h"

class znVectorCoefficientConstraintImage : public znVectorCoefficientMeasureImage {
 public:
  explicit znVectorCoefficientConstraintImage(int pixelMargin = 2)
      : znVectorCoefficientMeasureImage(znRendererKind::VectorCoefficientConstraint, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return 0; }

  // Each component: a finite number of a sensible size or an expression of the user's
  // variables, never a measurement's name or an equation.
  static constexpr znValidatorId kComponentValidators[] = {
      znValidatorId::number, znValidatorId::scale, znValidatorId::constraintContents,
      znValidatorId::notEquality};
};
