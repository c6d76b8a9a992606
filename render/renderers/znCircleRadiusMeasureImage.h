// The renderer of the radius measure: its named result as the label, the mark in the measures'
// pen, a click anywhere on it editing the output's name.
#pragma once

#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znResultLabel.h"

class znCircleRadiusMeasureImage : public znCircleRadiusImage {
 public:
  explicit znCircleRadiusMeasureImage(int pixelMargin = 2)
      : znCircleRadiusImage(znRendererKind::CircleRadiusMeasure, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
