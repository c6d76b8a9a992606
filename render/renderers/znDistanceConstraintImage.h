// The renderer of the distance constraint: its value centred on the label position, a click on
// the label opening the value editor, typed values checked as lengths.
#pragma once

#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znResultLabel.h"

class znDistanceConstraintImage : public znDistanceImage {
 public:
  explicit znDistanceConstraintImage(int pixelMargin = 2)
      : znDistanceImage(znRendererKind::DistanceConstraint, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // A value editor holding the value's text.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int ValidateEdit(znDoc* document, const znItemHandle& item, const SymExpression* value,
                   bool report) override;
  int GetLabelFlags() const override { return kLabelCentred; }
};
