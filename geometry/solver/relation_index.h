// The integer a member relation carries: a focus or corner index, a control-point index, or an
// on-curve projection code.
#pragma once

#include <cstdint>

#include "geometry/solver/edge.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gon_curve.h"

// Relations without a field of their own carry it in the edge's word.
inline std::int32_t relation_index(const edge& e) {
  if (const auto* f = dynamic_cast<const gconic_focus*>(&e)) return f->index;
  if (const auto* n = dynamic_cast<const gngon_point*>(&e)) return n->index;
  if (const auto* s = dynamic_cast<const gngon_side*>(&e)) return s->first_index;
  if (const auto* c = dynamic_cast<const gcurve_approximation_point*>(&e)) return c->index;
  if (const auto* o = dynamic_cast<const gon_curve*>(&e)) return o->projection;
  return e.word();
}
