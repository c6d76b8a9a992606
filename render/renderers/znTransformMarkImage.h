// The base of the marks of transform items, which have no shape of their own: the reflection's
// diamond, the rotation's circular arrow and the dilation's arrows, each drawn with the device's
// pen and brush put back afterwards.
#pragma once

#include "render/renderers/znItemImage.h"

class znTransform;

class znTransformMarkImage : public znItemImage {
 public:
  // Nothing without a context and geometry or for an item of another kind.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // Transform labels hang from their anchor and show no name.
  virtual int GetLabelFlags() const { return 0; }

 protected:
  znTransformMarkImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}
  // The item's own drawing, the saved pen and brush selected again when it returns.
  virtual void DrawMark(tqDC* dc, const znViewGeometry* geometry, znTransform& transform) = 0;
};
