// What a sampled graph draws into: straight segments, the size of a pixel and the visible
// rectangle.
#pragma once

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_region.h"
#include "geometry/numeric/s_vector.h"

// Implemented by the curve caches of the item renderers and by the plot boxes.
class GraphDrawTarget {
 public:
  virtual ~GraphDrawTarget() = default;

  // The segment from a to b, whose ends lie at the parameters ta and tb of the curve.
  virtual void DrawSegment(const s_point& a, const s_point& b, ZQReal ta, ZQReal tb) = 0;
  // The length in model units of one device pixel.
  virtual ZQReal Resolution() = 0;
  // The model rectangle being drawn.
  virtual s_region VisibleRegion() = 0;
};
