// The base renderer of the coordinate items: the item's result as a label at its point with
// the item's icon beside it, all under key 1; plain, it draws the hidden system-variable
// coordinates with the label hanging from the point.
#pragma once

#include <memory>

#include "render/renderers/znQuantityImage.h"

class znCoordinate;

class znCoordinateImage : public znQuantityImage<znCoordinate> {
 public:
  using znQuantityImage::znQuantityImage;

  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The result label and icon; the category has no effect.
  void DrawResultLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                       int category);
};
