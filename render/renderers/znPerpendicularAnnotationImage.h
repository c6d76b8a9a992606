// The renderer of the perpendicular annotation: the right-angle mark as a parallelogram along
// both lines, which need not stand at a right angle; nothing unless both lines are there.
#pragma once

#include "render/renderers/znPerpendicularImage.h"

class znPerpendicularAnnotationImage : public znPerpendicularImage {
 public:
  explicit znPerpendicularAnnotationImage(int pixelMargin = 2)
      : znPerpendicularImage(znRendererKind::PerpendicularAnnotation, pixelMargin) {}

  void ComputeCorners(const znViewGeometry* geometry, ZQReal size, znRightAngleMark& mark) override;
  bool GetLines(const znItemHandle& item, std::shared_ptr<znLine>& first,
                std::shared_ptr<znLine>& second) override;
};
