// The renderer of the arc-distance measure: its named result as the label, a click on any part
// editing the output's name.
#pragma once

#include "render/renderers/znArcDistanceImage.h"
#include "render/renderers/znResultLabel.h"

class znArcDistanceMeasureImage : public znArcDistanceImage {
 public:
  explicit znArcDistanceMeasureImage(int pixelMargin = 2)
      : znArcDistanceImage(znRendererKind::ArcDistanceMeasure, pixelMargin) {}

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
