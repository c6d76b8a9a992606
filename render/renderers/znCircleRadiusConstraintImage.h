// The renderer of the radius constraint: its value centred on the label position, a click
// opening the value editor, typed values checked as lengths.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znResultLabel.h"

class znCircleRadiusConstraintImage : public znCircleRadiusImage {
 public:
  explicit znCircleRadiusConstraintImage(int pixelMargin = 2)
      : znCircleRadiusImage(znRendererKind::CircleRadiusConstraint, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }
};
