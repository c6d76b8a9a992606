// The renderer of the vector: its shaft with a filled head at the end point, the head sized
// from the label font and the arrow size, never from the vector's length.
#pragma once

#include "render/renderers/znItemImage.h"

class znVector;

class znVectorImage : public znItemImage {
 public:
  explicit znVectorImage(int pixelMargin = 2) : znItemImage(znRendererKind::Vector, pixelMargin) {}

  // Under index 1; nothing without both end points.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The arrow with the variable at the value, the figure untouched; nothing when its ends
  // cannot be evaluated there.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // One arrow from the model tail to the model head in the item's pen, the context's pen and
  // brush put back afterwards. A vector shorter than its head still shows the head.
  static void DrawVector(tqDC* dc, const znViewGeometry* geometry, znVector& vector,
                         const s_point& tail, const s_point& head);

  // The arrow size of an item or category that sets none.
  static constexpr int kDefaultArrowSize = 2;

 private:
  // The arrow between the item's ends, or with the variable at the value when one is given;
  // nothing unless the item has both ends now.
  void DrawEnds(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                const SymScalar* variable, ZQReal value);
};
