// The renderer of the dilation: four arrows pointing away from its centre along the screen's
// axes, and the factor as a label at the item's position, edited in place.
#pragma once

#include "render/renderers/znCentralTransformImage.h"

class znDilationImage : public znCentralTransformImage {
 public:
  explicit znDilationImage(int pixelMargin = 2)
      : znCentralTransformImage(znRendererKind::Dilation, pixelMargin) {}

  // In character widths of the item's font: the arm, the head's length and its half-width.
  static constexpr double kArmLength = 2.5;
  static constexpr double kHeadLength = 1;
  static constexpr double kHeadHalfWidth = 0.8;

 protected:
  s_point LabelAnchor(tqDC* dc, const s_point& position) const override;
  void DrawSymbol(tqDC* dc, const znViewGeometry* geometry, znCentralTransform& transform,
                  const s_point& centre) override;
  bool EditsAngle() const override { return false; }
  std::shared_ptr<znItemTarget> MakeTarget(const znItemHandle& item,
                                           std::shared_ptr<znEditRequest> request) const override;
};
