// The renderer of the polygon: its closed outline, straight sides and sides along curves, filled
// with the item's fill and outlined with its line pen under index 1.
#pragma once

#include <vector>

#include "render/renderers/znItemImage.h"

class znPolygon;

class znPolygonImage : public znItemImage {
 public:
  explicit znPolygonImage(int pixelMargin = 2)
      : znItemImage(znRendererKind::Polygon, pixelMargin) {}

  // The outline for the part of the figure in view.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The corners with the variable at the value, the figure untouched; nothing when one of them
  // cannot be evaluated there.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // The filled closed outline through the model points; nothing for an empty list. The
  // context's pen and brush are put back afterwards.
  static void DrawOutline(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                          const std::vector<s_point>& outline);
};
