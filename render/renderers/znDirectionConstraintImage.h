// The renderer of the direction constraint: its value centred on the label position, a click
// on the label opening the value editor for an angle, typed values checked as constraint values.
#pragma once

#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znValidatorList.h"

class znDirectionConstraintImage : public znDirectionImage {
 public:
  explicit znDirectionConstraintImage(int pixelMargin = 2)
      : znDirectionImage(znRendererKind::DirectionConstraint, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }

  // A finite scalar or an expression of the user's variables, never an equation or a
  // measurement's name.
  static constexpr znValidatorId kValueValidators[] = {znValidatorId::scalar, znValidatorId::number,
                                                       znValidatorId::constraintContents,
                                                       znValidatorId::notEquality};
};
