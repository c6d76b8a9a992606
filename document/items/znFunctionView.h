// What the drawing view publishes for the function items before it draws: the model point at
// the centre of its window and the visible ranges.
#pragma once

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"

// Process-wide and read on the GUI thread only while items are drawn; zero until a view draws.
struct znFunctionView {
  static void Publish(const s_point& centre, const ZQRealRange& xRange, const ZQRealRange& yRange);
  // Back to the state before any drawing.
  static void Reset();
  static s_point Centre();
  static ZQRealRange XRange();
  static ZQRealRange YRange();
};
