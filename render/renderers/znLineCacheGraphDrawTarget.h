// The draw target a curve's sampled graph traces into: it keeps the finite pieces within ten
// million model units for the item's line cache, and may draw each as it arrives.
#pragma once

#include "document/items/znLineCacheItem.h"
#include "engine/simplify/GraphDrawTarget.h"
#include "geometry/numeric/s_region.h"

class tqDC;
class znViewGeometry;

class znLineCacheGraphDrawTarget : public GraphDrawTarget {
 public:
  // The region is the geometry's visible region when the target is made.
  znLineCacheGraphDrawTarget(tqDC* dc, const znViewGeometry* geometry, bool drawWhileCollecting);

  // Pieces with a coordinate that is not finite or beyond kLimit are dropped: the curve shows a
  // gap there.
  void DrawSegment(const s_point& a, const s_point& b, ZQReal ta, ZQReal tb) override;
  // The model width of one device pixel.
  ZQReal Resolution() override;
  s_region VisibleRegion() override { return region_; }

  const znSegmentList& GetSegments() const { return segments_; }
  znSegmentList TakeSegments() { return std::move(segments_); }

  static constexpr double kLimit = 10000000.0;

 private:
  tqDC* dc_;
  const znViewGeometry* geometry_;
  znSegmentList segments_;
  s_region region_;
  bool draw_;
};
