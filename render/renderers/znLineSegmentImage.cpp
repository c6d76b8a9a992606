// The renderer of the segment: the line between its end points with arrowheads as its arrow
// placement asks, and a pick rank that wins near its middle.
#include "render/renderers/znLineSegmentImage.h"

#include <algorithm>
#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/symbolic/SymGSegment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

// Draws a segment between its two model points and ranks it for picking. Draw reads the points
// from the item and DrawAtValue evaluates them from the symbolic segment; both end in
// DrawSegmentItem, which strokes the line first and then adds any arrowheads. PickRank and
// PickRankFloor belong together: the floor has to cover each rank PickRank can return.
void znLineSegmentImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znLineSegment> segment = LockAs<znLineSegment>(item);
  if (!segment) return;
  dc->SetTargetKey(1);
  s_point first, second;
  if (!segment->GetFirstPoint(first) || !segment->GetSecondPoint(second)) return;
  DrawSegmentItem(dc, geometry, *segment, first, second);
}

// Unlike Draw it sets no target key, so the caller's key stays in force.
void znLineSegmentImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry,
                                     const znItemHandle& item, const znItemLookup*,
                                     const SymScalar& variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znLineSegment> segment = LockAs<znLineSegment>(item);
  if (!segment) return;
  const gobject_ptr object = segment->GetGeometry();
  const auto* symbolic = dynamic_cast<const SymGSegment*>(object.Get());
  s_point ends[2];
  if (symbolic && symbolic->ValueAt(variable, value, ends))
    DrawSegmentItem(dc, geometry, *segment, ends[0], ends[1]);
}

// The ends are converted as they are, without the cut an infinite line gets, because the
// arrowheads belong at the real ends and the real middle.
void znLineSegmentImage::DrawSegmentItem(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                         const s_point& first, const s_point& second) {
  if (!dc || !dc->GetDC() || !geometry) return;
  // Covers the brush set for the heads as well as the pen, on the early return too.
  const SavedPenAndBrush saved(dc);
  const s_point a = geometry->ModelToDeviceReal(first), b = geometry->ModelToDeviceReal(second);
  DrawItemLine(dc, geometry, item, a, b);
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  const int placement = properties.GetArrowPlacement(category);
  // Measuring the font is the costly part of a plain segment: only heads need it.
  if (placement < kArrowAtStart || placement > kArrowAtBothEnds) return;
  const double charWidth = GetItemCharWidth(dc, geometry, item);
  dc->SetBrush(wxBrush(properties.GetLineColour(category), wxBRUSHSTYLE_SOLID));
  const double size = properties.GetArrowSize(category);
  // Heads grow with the item's font and its arrow size: a character width of 10 with size 1 gives
  // 5.5 by 2.2, which DrawArrowHeads passes on as 5 and 2.
  DrawArrowHeads(dc, a, b, placement, charWidth * 0.55 * size, charWidth * 0.22 * size);
}

int znLineSegmentImage::PickRank(znItem* item, const znViewGeometry* geometry,
                                 const wxRect& testRect) {
  // The base rank is the answer whenever the midpoint cannot be worked out or lies too far away.
  const int code = znItemImage::PickRank(item, geometry, testRect);
  auto* segment = AsPtr<znLineSegment>(item);
  s_point first, second;
  if (!segment || !geometry || !segment->GetFirstPoint(first) || !segment->GetSecondPoint(second))
    return code;
  const wxPoint a = ToDevicePoint(geometry->ModelToDeviceReal(first));
  const wxPoint b = ToDevicePoint(geometry->ModelToDeviceReal(second));
  const wxPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
  // The centre of the covered pixels in whole numbers: x 10 with width 5 covers 10 to 14 and gives
  // 12, while width 4 gives 11.
  const double cx = (2 * testRect.x + testRect.width - 1) / 2;
  const double cy = (2 * testRect.y + testRect.height - 1) / 2;
  // Integer division as well: a width of 5 reaches 2 + 3 = 5 pixels, and a distance of exactly 5
  // still counts.
  const double reach = testRect.width / 2 + 3;
  return std::hypot(cx - middle.x, cy - middle.y) <= reach ? kMiddleRank : code;
}

// PickRank returns either 3 or the base rank, so the floor is the smaller of 3 and the base floor:
// a base floor of 5 becomes 3, one of 2 stays 2.
int znLineSegmentImage::PickRankFloor(const znItem* item) const {
  return std::min(kMiddleRank, znItemImage::PickRankFloor(item));
}
