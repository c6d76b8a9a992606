// The renderer of the point trace: polylines through the positions its point took, broken
// where a position is not defined.
#pragma once

#include "render/renderers/znItemImage.h"

class znPointTraceImage : public znItemImage {
 public:
  explicit znPointTraceImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::PointTrace, pixelMargin) {}

  // Under index 1, in the item's line pen; nothing for fewer than two positions.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
};
