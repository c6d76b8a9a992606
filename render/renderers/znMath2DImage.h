// The renderer of the formula item: its expression typeset at its position; a display system
// whose operations keep the base's defaults.
#pragma once

#include "engine/layout/MathDisplaySystem.h"
#include "render/renderers/znItemImage.h"

class znMath2DImage : public znItemImage, public MathDisplaySystem {
 public:
  explicit znMath2DImage(int pixelMargin = 2) : znItemImage(znRendererKind::Math2D, pixelMargin) {}

  // Files the formula's drawn extent under index 1; nothing when it misses the visible region.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
};
