// The symbolic curve tangent object.
#include "geometry/symbolic/SymGCurveTangent.h"

SymGCurveTangent::SymGCurveTangent(SymFormula* formula, gobject* curve, gobject* point,
                                   gobject* tangent)
    : SymGTwin<gcurve_tangent>(formula, curve, point, tangent), SymGeomObj(this) {}

SymGCurveTangent::~SymGCurveTangent() = default;
