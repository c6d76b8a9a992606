// The symbolic curve tangent object: a curve, the point of contact and the tangent line.
#pragma once

#include <memory>

#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

class SymGCurveTangent : public SymGTwin<gcurve_tangent>, public SymGeomObj {
 public:
  SymGCurveTangent(SymFormula* formula, gobject* curve, gobject* point, gobject* tangent);
  ~SymGCurveTangent() override;

 protected:
  // The exact tangent step, with the engine's formula library.
  std::unique_ptr<construction> make_step(int which) override;
};
