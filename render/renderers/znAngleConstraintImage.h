// The renderer of the angle constraint: its value centred on the label position, drawn in the
// constraint's own pen, a click on the label or the arc opening the value editor for an angle,
// typed values checked as constraint values.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znValidatorList.h"

class znAngleConstraintImage : public znAngleImage {
 public:
  explicit znAngleConstraintImage(int pixelMargin = 2)
      : znAngleImage(znRendererKind::AngleConstraint, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }

  // A finite scalar of a sensible size or an expression of the user's variables, never an
  // equation or a measurement's name.
  static constexpr znValidatorId kValueValidators[] = {
      znValidatorId::scalar, znValidatorId::number, znValidatorId::scale,
      znValidatorId::constraintContents, znValidatorId::notEquality};

 protected:
  int GetPenCategory(znAngle& item) const override;
};
