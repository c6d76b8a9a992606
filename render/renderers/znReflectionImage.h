// The renderer of the reflection: a small diamond on its mirror, centred on a segment's or
// vector's midpoint, or on a point of a line.
#pragma once

#include "render/renderers/znTransformMarkImage.h"

class znReflectionImage : public znTransformMarkImage {
 public:
  explicit znReflectionImage(int pixelMargin = 2)
      : znTransformMarkImage(znRendererKind::Reflection, pixelMargin) {}

  // The diamond's half-diagonal in character widths of the item's font.
  static constexpr double kHalfDiagonal = 2;

 protected:
  // Nothing unless parent 0 is a live linear object.
  void DrawMark(tqDC* dc, const znViewGeometry* geometry, znTransform& transform) override;
};
