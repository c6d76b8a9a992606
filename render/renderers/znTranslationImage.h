// The renderer of the translation: a short filled arrow beside its vector, on the vector's
// left, parallel to it and pointing the same way, 0.4 of its length.
#pragma once

#include "render/renderers/znItemImage.h"

class znTranslationImage : public znItemImage {
 public:
  explicit znTranslationImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::Translation, pixelMargin) {}

  // The arrow under key 0; nothing unless parent 0 is a vector.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // Lengths given in model units at the default model scale and zoom 1, as the pixels they
  // cover there, turned into this view's model units: the arrow's gap from its vector and the
  // shaft a short arrow keeps beyond its head stay the same on screen at every scale and zoom.
  static ZQReal DefaultScaleLength(const znViewGeometry* geometry, double model);
  static constexpr double kGap = 0.1;
  static constexpr double kShortShaft = 0.008;
};
