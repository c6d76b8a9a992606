// The exact numbers of a figure's basic vertices, recorded and put back.
#include "geometry/mechanics/FigureNumberSnapshot.h"

#include <algorithm>
#include <cmath>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/read_places.h"

// Records the current and previous values of the basic vertices, to write back or to compare with
// the figure later. The comparison looks at current values only.
FigureNumberSnapshot::FigureNumberSnapshot(const constraint_engine& engine) {
  engine.objects().for_each([&](gobject& o) {
    if (const gbasic_geomobj* v = as_geomobj(&o))
      held_.push_back({gobject_ptr(&o), v->value, v->previous_value});
  });
}

void FigureNumberSnapshot::Restore() const {
  for (const Held& h : held_) {
    gbasic_geomobj* v = as_geomobj(h.vertex.Get());
    if (!v) continue;
    v->value = h.value;
    v->previous_value = h.previous;
  }
}

bool FigureNumberSnapshot::MovedBeyond(double tolerance) const {
  for (const Held& h : held_) {
    const gbasic_geomobj* v = as_geomobj(h.vertex.Get());
    if (v && !read_places::stored(h.value)) continue;
    // A lost vertex or a changed kind counts as movement, whatever the tolerance.
    if (!v || v->value.kind != h.value.kind) return true;
    for (int i = 0; i < read_places::kStoredNumbers; ++i) {
      const double was = h.value.c[i].value, now = v->value.c[i].value;
      if (std::isnan(was) && std::isnan(now)) continue;
      // Relative for large numbers, absolute below 1: at tolerance 0.001, 1000 to 1000.5 passes.
      // The negated test makes a NaN on one side count as movement.
      if (!(std::fabs(now - was) <= tolerance * std::max({1.0, std::fabs(was), std::fabs(now)})))
        return true;
    }
  }
  return false;
}
