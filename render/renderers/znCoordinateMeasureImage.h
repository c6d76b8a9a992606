// The renderer of the coordinate measure: its named result centred on its point, a click
// editing the output's name.
#pragma once

#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znResultLabel.h"

class znCoordinateMeasureImage : public znCoordinateImage {
 public:
  explicit znCoordinateMeasureImage(int pixelMargin = 2)
      : znCoordinateImage(znRendererKind::CoordinateMeasure, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
