// The renderer of the vector-coefficient measure, base of the annotation's and the constraint's:
// the item's named result beside its vector with the icon, all under index 1, a click editing
// the output's name.
#pragma once

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znVectorCoefficient;

class znVectorCoefficientMeasureImage : public znItemImage {
 public:
  explicit znVectorCoefficientMeasureImage(int pixelMargin = 2)
      : znVectorCoefficientMeasureImage(znRendererKind::VectorCoefficientMeasure, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return kLabelHasName; }

  // The item's result as a label at its position, with the icon beside it.
  void DrawResultLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item);

 protected:
  znVectorCoefficientMeasureImage(znRendererKind kind, int pixelMargin)
      : znItemImage(kind, pixelMargin) {}
};
