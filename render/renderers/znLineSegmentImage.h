// The renderer of the segment: the line between its end points with arrowheads as its arrow
// placement asks, and a pick rank that wins near its middle.
#pragma once

#include "render/renderers/znLineImage.h"

class znLineSegmentImage : public znLineImage {
 public:
  explicit znLineSegmentImage(int pixelMargin = 2)
      : znLineImage(znRendererKind::LineSegment, pixelMargin) {}

  // Under index 1; nothing without both end points.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The segment with the variable at the value, under the current index; nothing when its ends
  // cannot be evaluated there.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;
  // 3 when the pick's centre lies within half its width plus 3 pixels of the device midpoint,
  // ahead of other lines; else the class code.
  int PickRank(znItem* item, const znViewGeometry* geometry, const wxRect& testRect) override;
  // The middle's rank, wherever the segment lies.
  int PickRankFloor(const znItem* item) const override;
  static constexpr int kMiddleRank = 3;

  // The model segment with the item's pen and arrowheads.
  static void DrawSegmentItem(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                              const s_point& first, const s_point& second);
};
