// The renderer of function graphs (Cartesian and polar): the cached curve, and a target whose
// click opens the function dialog instead of an in-place editor.
#pragma once

#include "render/renderers/znLineCacheItemImage.h"

class znFunctionImage : public znLineCacheItemImage {
 public:
  explicit znFunctionImage(int pixelMargin = 2)
      : znFunctionImage(znRendererKind::CartesianFunction, pixelMargin) {}

  // A function target for a function item, whatever the index; empty otherwise.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

 protected:
  znFunctionImage(znRendererKind kind, int pixelMargin) : znLineCacheItemImage(kind, pixelMargin) {}
};
