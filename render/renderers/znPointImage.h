// The renderer of the point item: a disc of the points' colour and size, scaled with the view.
#pragma once

#include "geometry/numeric/s_vector.h"
#include "render/renderers/znItemImage.h"

class znItem;

class znPointImage : public znItemImage {
 public:
  explicit znPointImage(int pixelMargin = 2) : znItemImage(znRendererKind::Point, pixelMargin) {}

  // The disc at the item's anchor, filed under index 1.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The disc where the point lies with the variable at the value; nothing when that position
  // cannot be computed. The figure is left as it was.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // The item's anchor in real device coordinates; (0, 0) without a geometry.
  static s_point GetDevicePosition(znItem& item, const znViewGeometry* geometry);
  // One disc centred on the device position: radius the points' size times the view's scale,
  // truncated and at least 1; skipped when it misses the visible region while clipping.
  static void DrawPoint(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                        const s_point& position);
  // The disc's radius in device pixels.
  static int PointRadius(znItem& item, const znViewGeometry* geometry);
};
