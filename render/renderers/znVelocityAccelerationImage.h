// The renderer of a prescribed velocity and acceleration (a motor's scalars or an applied
// velocity's vectors): their two lines beside the driven relation, each edited in place.
#pragma once

#include "render/renderers/znVelocityLinesImage.h"

class znVelocityAccelerationImage : public znVelocityLinesImage {
 public:
  explicit znVelocityAccelerationImage(int pixelMargin)
      : znVelocityLinesImage(znRendererKind::VelocityAcceleration, pixelMargin) {}

 protected:
  bool FindLines(znItem& item, Lines& lines) const override;
  int LabelFlags() const override { return 0; }
  bool UsesItemFont() const override { return true; }
  std::int32_t* PickedLine(znItem& item) const override;
  std::shared_ptr<znEditRequest> MakeRequest(znItem& item, int index) const override;
};
