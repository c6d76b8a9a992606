// The renderer of the coordinate constraint: its value pair centred on its point, a click
// opening the pair editor, typed pairs checked per component as constraint values.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znValidatorList.h"

class znCoordinateConstraintImage : public znCoordinateImage {
 public:
  explicit znCoordinateConstraintImage(int pixelMargin = 2)
      : znCoordinateImage(znRendererKind::CoordinateConstraint, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }

  // Each component: a finite number of a sensible size or an expression of the user's
  // variables, never an equation or a measurement's name.
  static constexpr znValidatorId kComponentValidators[] = {
      znValidatorId::scale, znValidatorId::number, znValidatorId::constraintContents,
      znValidatorId::notEquality};
};
