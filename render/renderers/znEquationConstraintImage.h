// The renderer of the equation constraint: its equation centred on the label position; a click
// opens the symbolic editor with the equation, which must suit the curve.
#pragma once

#include "render/renderers/znEquationImage.h"
#include "render/renderers/znResultLabel.h"

class znEquationConstraintImage : public znEquationImage {
 public:
  explicit znEquationConstraintImage(int pixelMargin = 2)
      : znEquationImage(znRendererKind::EquationConstraint, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  // An equation of the curve's kind that names no measurement or expression.
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }
};
