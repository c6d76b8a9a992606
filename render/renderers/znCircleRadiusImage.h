// The base renderer of the circle-radius items: the value label and the radius mark along the
// ray from the centre through the label, broken for the label, or a leader from the label to
// the nearest circle point when the label does not fit on the radius.
#pragma once

#include <memory>

#include "render/renderers/znQuantityImage.h"

class znCircleRadius;

// Keys: 0 the mark (radius pieces, leader, head), 1 the value label. Plain, it draws the
// hidden system-variable radii with a label hanging from its anchor.
class znCircleRadiusImage : public znQuantityImage<znCircleRadius> {
 public:
  using znQuantityImage::znQuantityImage;

  // The mark in the measures' pen (category 4).
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The label's model size, which the item keeps for its placement.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The value label under key 1; its device rectangle (empty when nothing is drawn). The item
  // keeps the label's model size.
  virtual wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           tqMathStyle& style);
  // The device size DrawLabel draws in; false when it draws nothing.
  virtual bool LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                         tqMathStyle& style, wxSize& size);

  // The label, its icon and, unless the item hides its symbol, the mark in the category's pen,
  // its head filled in the item's own line colour.
  void DrawWithCategory(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                        int category);
  // The radius towards the label with a gap for it; false, drawing nothing, when the label
  // would come too close to the circle.
  bool DrawInside(tqDC* dc, const znViewGeometry* geometry, znCircleRadius& item,
                  const s_point& anchor, const wxRect& label);
  // The leader from the label to the circle's nearest point; nothing unless the first parent
  // is a circle of the engine.
  void DrawOutside(tqDC* dc, const znViewGeometry* geometry, znCircleRadius& item,
                   const s_point& anchor, const wxRect& label);
};
