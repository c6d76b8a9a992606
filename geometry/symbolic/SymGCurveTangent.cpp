// The symbolic curve tangent object.
#include "geometry/symbolic/SymGCurveTangent.h"

#include "geometry/symbolic/SymConstructCurveTangent.h"

// Ties a tangent relation to its symbolic form: with a formula library the step is built as an
// exact construction from the three stored members, and without one the numeric base supplies it.
SymGCurveTangent::SymGCurveTangent(SymFormula* formula, gobject* curve, gobject* point,
                                   gobject* tangent)
    : SymGTwin<gcurve_tangent>(formula, curve, point, tangent), SymGeomObj(this) {}

SymGCurveTangent::~SymGCurveTangent() = default;

std::unique_ptr<construction> SymGCurveTangent::make_step(int which) {
  if (!Formula()) return gcurve_tangent::make_step(which);
  return std::make_unique<SymConstructCurveTangent>(Formula(), member1.Get(), member2.Get(),
                                                    member3.Get());
}
