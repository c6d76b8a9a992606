// The renderer of the distance measure: its named result as the label, the heads in the
// measures' colours, a click anywhere on it editing the output's name.
#pragma once

#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znResultLabel.h"

class znDistanceMeasureImage : public znDistanceImage {
 public:
  explicit znDistanceMeasureImage(int pixelMargin = 2)
      : znDistanceImage(znRendererKind::DistanceMeasure, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  // Named and centred.
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
