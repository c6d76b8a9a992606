// The draw target a curve's sampled graph traces into: it keeps the finite pieces within ten
// million model units for the item's line cache, and may draw each as it arrives.
#include "render/renderers/znLineCacheGraphDrawTarget.h"

#include <cmath>

#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"

namespace znLineCacheGraphDrawTarget_cpp {

bool WithinCacheLimit(const ZQReal& v) {
  return IsFiniteReal(v) && std::abs(v.value) <= znLineCacheGraphDrawTarget::kLimit;
}

}  // namespace znLineCacheGraphDrawTarget_cpp

znLineCacheGraphDrawTarget::znLineCacheGraphDrawTarget(tqDC* dc, const znViewGeometry* geometry,
                                                       bool drawWhileCollecting)
    : dc_(dc), geometry_(geometry), draw_(drawWhileCollecting) {
  if (geometry_) region_ = geometry_->GetVisibleRegion();
}

void znLineCacheGraphDrawTarget::DrawSegment(const s_point& a, const s_point& b, ZQReal ta,
                                             ZQReal tb) {
  using znLineCacheGraphDrawTarget_cpp::WithinCacheLimit;
  if (!WithinCacheLimit(a.x) || !WithinCacheLimit(a.y) || !WithinCacheLimit(b.x) ||
      !WithinCacheLimit(b.y))
    return;
  znCachedSegment segment;
  segment.start = a;
  segment.end = b;
  segment.startParameter = ta;
  segment.endParameter = tb;
  segments_.push_back(segment);
  if (draw_ && dc_ && geometry_)
    dc_->DrawSegment(geometry_->ModelToDeviceReal(a), geometry_->ModelToDeviceReal(b));
}

ZQReal znLineCacheGraphDrawTarget::Resolution() {
  if (!geometry_) return ZQReal(0);
  const s_point one = geometry_->DeviceToModel(wxPoint(1, 1));
  const s_point origin = geometry_->DeviceToModel(wxPoint(0, 0));
  return ZQReal(std::abs((one - origin).x.value));
}
