// What the engine asks of the constraints that set a figure's scale or position.
#pragma once

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_vector.h"

class gobject;

// Distance and radius relations report a required value and the figure's current measure;
// coordinates and equations report whether their value is constant and the positions they
// move between; points report whether they are pinned where they are.
class frame_constraint {
 public:
  virtual ~frame_constraint() = default;
  virtual ZQReal required_value() const { return ZQReal(0); }
  virtual ZQReal current_measure() const { return ZQReal(0); }
  // The first own query of coordinates and equations; for points: fixed in place.
  virtual bool has_constant_value() const { return false; }
  virtual s_point current_position() const { return s_point(0, 0); }
  virtual s_point required_position() const { return s_point(0, 0); }
  // The object the figure is scaled about when this constraint pins a position; null for the
  // relation's first end.
  virtual gobject* position_anchor() const { return nullptr; }
};
