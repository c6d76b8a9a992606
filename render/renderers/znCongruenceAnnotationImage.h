// The renderer of the congruence annotation: its tic count on the one item it marks, filed
// under the current key.
#pragma once

#include "render/renderers/znCongruenceImage.h"

class znCongruenceAnnotationImage : public znCongruenceImage {
 public:
  explicit znCongruenceAnnotationImage(int pixelMargin = 2)
      : znCongruenceImage(znRendererKind::CongruenceAnnotation, pixelMargin) {}

  void DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                      const znItemLookup* lookup) override;
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};
