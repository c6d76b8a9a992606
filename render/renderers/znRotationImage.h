// The renderer of the rotation: a circular arrow around its centre, open at the bottom and
// ending in a filled head, and the angle as a label above the item's position, edited in place.
#pragma once

#include "render/renderers/znCentralTransformImage.h"

class znRotationImage : public znCentralTransformImage {
 public:
  explicit znRotationImage(int pixelMargin = 2)
      : znCentralTransformImage(znRendererKind::Rotation, pixelMargin) {}

  // The arc's radius and the head's length in character widths of the item's font.
  static constexpr double kRadius = 3;
  static constexpr double kHeadLength = 1.8;

 protected:
  s_point LabelAnchor(tqDC* dc, const s_point& position) const override;
  void DrawSymbol(tqDC* dc, const znViewGeometry* geometry, znCentralTransform& transform,
                  const s_point& centre) override;
  bool EditsAngle() const override { return true; }
  std::shared_ptr<znItemTarget> MakeTarget(const znItemHandle& item,
                                           std::shared_ptr<znEditRequest> request) const override;
};
