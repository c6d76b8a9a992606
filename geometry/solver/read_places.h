// The numbers a figure was read with, given back when solving it moved it by no more than the
// solver's tolerance.
#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/geometry_value.h"
#include "geometry/solver/gobject.h"

class gob_list;

// A stored figure is a solution already: solved again, its steps recompute every place from
// numbers that went through the file's decimals, which moves them in the last digits. Giving the
// read numbers back keeps what a file holds exactly as it was read.
class read_places {
 public:
  // What a stored figure can have given a vertex: numbers only when the read set a value (a
  // vertex only the solve fills, such as a congruence's, has none), and of them the shape's
  // first three, not a point's curve parameter, which the solve finds again.
  static constexpr int kStoredNumbers = 3;
  static bool stored(const geometry_value& as_read) { return as_read.kind != geometry_value::none; }

  // Takes the numbers of the list's valued vertices that were not taken before.
  void take(const gob_list& objects);
  // The object's numbers as they are now, unless taken before: a valued vertex's value, a conic's
  // own conic (the solve places it from points it moves); nothing for any other object.
  void take(gobject& object);
  // When no taken vertex left its numbers by more than the tolerance at the figure's size, each
  // gets them back, and so do the conics when none of them left its own; answers whether the
  // vertices' numbers were given back.
  bool give_back(double size);
  void clear();
  bool empty() const { return taken_.empty() && conics_.empty(); }

 private:
  std::vector<std::pair<gobject_ptr, geometry_value>> taken_;
  std::vector<std::pair<gobject_ptr, s_ellipse>> conics_;
  std::unordered_set<const gobject*> seen_;
};
