// The exact numbers of a figure's basic vertices, recorded and put back.
#include "geometry/mechanics/FigureNumberSnapshot.h"

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gbasic_geomobj.h"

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
