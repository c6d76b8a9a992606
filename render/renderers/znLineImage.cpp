// The base of the straight-line renderers: the drawing area a line is cut to, the item's pen
// and the arrowheads at a segment's ends or middle.
#include "render/renderers/znLineImage.h"

#include <cmath>

#include "document/items/znItem.h"
#include "geometry/numeric/s_segment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

// Supplies the steps the straight-line renderers share: find the model region, cut the line to it,
// convert the ends to device points, then draw the line and its arrowheads. The cut works in model
// coordinates, while DrawItemLine and DrawArrowHeads take device points, so the caller converts in
// between. Both change the context's pen or draw with the current brush, so a SavedPenAndBrush
// should be made before the first of them and live until the last.
znLineImage::SavedPenAndBrush::SavedPenAndBrush(tqDC* dc) : dc_(dc) {
  if (!dc_ || !dc_->GetDC()) return;
  pen_ = dc_->GetPen();
  brush_ = dc_->GetBrush();
}

// A pen or brush that was not valid when saved comes back as the null one.
znLineImage::SavedPenAndBrush::~SavedPenAndBrush() {
  if (!dc_ || !dc_->GetDC()) return;
  dc_->SetPen(*wxTRANSPARENT_PEN);
  dc_->SetPen(pen_.IsOk() ? pen_ : wxNullPen);
  dc_->SetBrush(brush_.IsOk() ? brush_ : wxNullBrush);
}

// The dc may be null, which selects the view's rectangle; a null geometry gives a default region.
s_region znLineImage::GetDrawingArea(const tqDC* dc, const znViewGeometry* geometry) {
  if (!geometry) return s_region();
  wxRect device;
  if (dc && dc->clipToVisible)
    dc->GetClipRect(device);
  else
    device = geometry->GetVisibleDeviceRect(dc);
  return geometry->DeviceToModelRect(device);
}

bool znLineImage::CutLine(const s_line& line, const s_region& region, s_point& first,
                          s_point& second) {
  bool visible = false;
  const s_segment cut = region.clip_line(line, visible);
  if (!visible) return false;
  first = cut.start;
  second = cut.end;
  // A line that crosses the region is still refused when an end is not drawable, and by then both
  // outputs are written, so use them only after true.
  return IsDrawablePoint(first) && IsDrawablePoint(second);
}

void znLineImage::DrawItemLine(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                               const s_point& first, const s_point& second) {
  dc->SetPen(MakeItemPen(*item.GetDisplayProperties(), item.GetDisplayCategory(), geometry));
  dc->DrawSegment(first, second);
}

void znLineImage::DrawArrowHeads(tqDC* dc, const s_point& first, const s_point& second,
                                 int placement, double length, double halfWidth) {
  const double dx = first.x.value - second.x.value, dy = first.y.value - second.y.value;
  const double span = std::hypot(dx, dy);
  // Written as a negated test so that a NaN span is refused along with zero; dividing by either
  // would spoil the points below.
  if (!(span > 0) || !std::isfinite(span)) return;  // a point has no direction
  // The unit vector points from second back to first, so a positive distance in along moves
  // towards first.
  const double ux = dx / span, uy = dy / span;
  const int headLength = static_cast<int>(length), headHalfWidth = static_cast<int>(halfWidth);
  const auto along = [&](const s_point& p, double t) {
    return s_point(ZQReal(p.x.value + ux * t), ZQReal(p.y.value + uy * t));
  };
  if (placement == kArrowAtStart || placement == kArrowAtBothEnds)
    dc->DrawArrow(along(first, -length), first, 1, headHalfWidth, headLength);
  if (placement == kArrowAtEnd || placement == kArrowAtBothEnds)
    dc->DrawArrow(along(second, length), second, 1, headHalfWidth, headLength);
  if (placement == kArrowInMiddle) {
    const s_point middle((first.x + second.x) / ZQReal(2), (first.y + second.y) / ZQReal(2));
    // The head is centred on the midpoint. From (0,0) to (100,0) with length 10 the tip lands at
    // 55 and the tail at 45; the end heads run from 10 to 0 and from 90 to 100.
    const s_point tip = along(middle, -length / 2);
    dc->DrawArrow(along(tip, length), tip, 1, headHalfWidth, headLength);
  }
}
