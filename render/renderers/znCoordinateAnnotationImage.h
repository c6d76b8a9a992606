// The renderer of the coordinate annotation: its typed formula centred on its point, a click
// opening the formula editor for a pair, typed pairs checked per component.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znValidatorList.h"

class znCoordinateAnnotationImage : public znCoordinateImage {
 public:
  explicit znCoordinateAnnotationImage(int pixelMargin = 2)
      : znCoordinateImage(znRendererKind::CoordinateAnnotation, pixelMargin) {}

  // Nothing at all, not even the icon, without a formula.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }

  // Each component: a number of a sensible size; measurement names are welcome.
  static constexpr znValidatorId kComponentValidators[] = {znValidatorId::scale,
                                                           znValidatorId::number};
};
