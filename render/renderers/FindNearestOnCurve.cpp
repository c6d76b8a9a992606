// The point of a drawn curve nearest to a model point, found on the item's cached polyline:
// the point tool snaps to it and plots read it.
#include "render/renderers/FindNearestOnCurve.h"

#include <cmath>
#include <limits>
#include <memory>

#include "document/items/znItemCast.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_segment.h"

bool NearestOnLineCache(const znSegmentList& segments, const s_point& point, s_point* foot,
                        s_line* line) {
  double best = std::numeric_limits<double>::infinity();
  const znCachedSegment* nearest = nullptr;
  for (const znCachedSegment& segment : segments) {
    if (std::abs((segment.start.x - segment.end.x).value) < 1e-8 &&
        std::abs((segment.start.y - segment.end.y).value) < 1e-8)
      continue;
    const double d = distance_to_segment(point, segment.start, segment.end).value;
    if (d < best) {
      best = d;
      nearest = &segment;
    }
  }
  if (!nearest) return false;
  const s_line through = line_through(nearest->start, nearest->end, s_line());
  if (foot) *foot = foot_of_perpendicular(point, through);
  if (line) *line = through;
  return true;
}

bool FindNearestOnCurve(const znItemHandle& item, const s_point& point, s_point* foot,
                        s_line* line) {
  const std::shared_ptr<znItem> locked = item.lock();
  const auto* curve = AsPtr<const znLineCacheItem>(locked.get());
  return curve && NearestOnLineCache(curve->GetCache(), point, foot, line);
}
