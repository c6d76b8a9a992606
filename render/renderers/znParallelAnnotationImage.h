// The renderer of the parallel annotation: its tic count of chevrons on the one line it marks,
// filed under the current key.
#pragma once

#include "render/renderers/znParallelImage.h"

class znParallelAnnotationImage : public znParallelImage {
 public:
  explicit znParallelAnnotationImage(int pixelMargin = 2)
      : znParallelImage(znRendererKind::ParallelAnnotation, pixelMargin) {}

  void DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                      const znItemLookup* lookup) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
