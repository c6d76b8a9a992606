// The renderer of a measured velocity and acceleration: their two named lines at the measure's
// place; a click edits the output's name.
#pragma once

#include "render/renderers/znResultLabel.h"
#include "render/renderers/znVelocityLinesImage.h"

class znVelocityAccelerationMeasureImage : public znVelocityLinesImage {
 public:
  explicit znVelocityAccelerationMeasureImage(int pixelMargin)
      : znVelocityLinesImage(znRendererKind::VelocityAccelerationMeasure, pixelMargin) {}

 protected:
  bool FindLines(znItem& item, Lines& lines) const override;
  int LabelFlags() const override { return kLabelHasName; }
  bool UsesItemFont() const override { return false; }
  std::int32_t* PickedLine(znItem& item) const override;
  std::shared_ptr<znEditRequest> MakeRequest(znItem& item, int index) const override;
};
