// The symbolic curvilinear polygon: its sides made as the symbolic side kinds, and its exact
// area and perimeter summed over them.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

class SymGCurvilinearPolygon : public SymGTwin<gcurvilinear_polygon>, public SymGeomObj {
 public:
  explicit SymGCurvilinearPolygon(SymFormula* formula);
  ~SymGCurvilinearPolygon() override;

  gpolygon_segment_ptr make_side(gobject* p, gobject* q) override;
  gpolygon_segment_ptr make_curve_side(gobject* p, gobject* q, gcurve_approximation& a) override;
  gpolygon_segment_ptr make_ngon_side(gobject* p, gobject* q, gngon& n) override;

  // A whole n-gon measures as one; any other boundary as the sum of its sides' contributions,
  // made non-negative.
  SymScalar SymbolicArea() const;
  SymScalar SymbolicPerimeter() const;
  // The signed sum of the sides' area contributions, minus the area for a counter-clockwise walk.
  SymScalar AreaSum() const;

 protected:
  RefCountPtr<gcurvilinear_polygon> make_empty() const override;
};
