// The base of the applied force and torque renderers: filled arrow shapes of a fixed screen
// size, the value label beside them, and the value edited in place from arrow or label.
#pragma once

#include <vector>

#include <wx/geometry.h>

#include "render/renderers/znItemImage.h"

class transform;
class znAttachedItem;
class znResult;

class znAppliedLoadImage : public znItemImage {
 public:
  // Target keys: the value label and the arrow (or arrows).
  enum Key : int { kLabel = 1, kArrow = 2 };
  using Shape = std::vector<std::vector<wxPoint2DDouble>>;

  znAppliedLoadImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}

  // For every key: the symbolic editor over the item's value text.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

  // trunc(3w/2) for the item's character width w: the arrows' unit.
  static int ArrowUnit(tqDC* dc, const znViewGeometry* geometry, znItem& item);

 protected:
  // The item's value in the linear syntax; empty for an item of another kind.
  virtual wxString ValueText(znItem& item) const = 0;
  // The shape through each transform under the arrow key, with the item's pen and brush; the
  // pen is restored after, the brush stays.
  static void DrawShapes(tqDC* dc, const znViewGeometry* geometry, znItem& item, const Shape& shape,
                         const std::vector<transform>& placements);
  // The label centred at anchor + direction · (distance + half its diagonal) + the device
  // offset, under the label key, with the item's icon beside it.
  void DrawValueLabel(tqDC* dc, const znViewGeometry* geometry, znItem& item, const znResult& value,
                      const s_point& anchor, const s_vector& direction, double distance,
                      const s_vector& offset);
};
