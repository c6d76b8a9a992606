// The renderer of the vector-coefficient annotation: its typed formula beside its vector, a
// click opening the formula editor with the formula's text.
#pragma once

#include "render/renderers/znVectorCoefficientMeasureImage.h"

class znVectorCoefficientAnnotationImage : public znVectorCoefficientMeasureImage {
 public:
  explicit znVectorCoefficientAnnotationImage(int pixelMargin = 2)
      : znVectorCoefficientMeasureImage(znRendererKind::VectorCoefficientAnnotation, pixelMargin) {}

  // Nothing at all, not even the icon, without a formula.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return 0; }
};
