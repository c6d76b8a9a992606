// The numbers of every basic vertex of a figure, taken once and put back exactly.
#pragma once

#include <vector>

#include "geometry/solver/geometry_value.h"
#include "geometry/solver/gobject.h"

class constraint_engine;

// A re-solve from nearby states lands within rounding of the state it left, not on it: a step
// that keeps part of its target from where it stands (a point on a line keeps its place along
// it) drifts by a few ulps per round. The probes of the numeric road put the figure back from
// this record instead, so that what a save writes does not change without an edit.
class FigureNumberSnapshot {
 public:
  explicit FigureNumberSnapshot(const constraint_engine& engine);

  // Every recorded vertex takes its value and previous value again; no flag changes.
  void Restore() const;
  // Whether a recorded vertex now holds another kind of value, or one of the numbers a stored
  // figure carries more than the relative tolerance (of the number's size, or of 1) from the one
  // recorded; an undefined number stays undefined. A vertex recorded without a value and a
  // point's curve parameter are the solve's alone and are not compared.
  bool MovedBeyond(double tolerance) const;

 private:
  struct Held {
    gobject_ptr vertex;
    geometry_value value;
    geometry_value previous;
  };
  std::vector<Held> held_;
};
