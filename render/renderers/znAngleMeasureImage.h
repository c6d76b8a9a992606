// The renderer of the angle measure: its named result as the label, a click on the label
// editing the output's name and one on the arc selecting the arc.
#pragma once

#include "render/renderers/znAngleImage.h"
#include "render/renderers/znResultLabel.h"

class znAngleMeasureImage : public znAngleImage {
 public:
  explicit znAngleMeasureImage(int pixelMargin = 2)
      : znAngleImage(znRendererKind::AngleMeasure, pixelMargin) {}

  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  int GetLabelFlags() const override { return kLabelHasName | kLabelCentred; }
};
