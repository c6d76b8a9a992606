// The symbolic curvilinear polygon: symbolic sides and the exact area and perimeter.
#include "geometry/symbolic/SymGCurvilinearPolygon.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gob_list.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymGPolygonSegment.h"

// Builds the sides of a curvilinear polygon as symbolic segments and measures the boundary by
// adding up what they contribute. The sums pick out the symbolic sides by dynamic cast, so a side
// of another kind adds nothing.
SymGCurvilinearPolygon::SymGCurvilinearPolygon(SymFormula* formula)
    : SymGTwin<gcurvilinear_polygon>(formula), SymGeomObj(this) {}

SymGCurvilinearPolygon::~SymGCurvilinearPolygon() = default;

RefCountPtr<gcurvilinear_polygon> SymGCurvilinearPolygon::make_empty() const {
  return RefCountPtr<gcurvilinear_polygon>(new SymGCurvilinearPolygon(Formula()));
}

gpolygon_segment_ptr SymGCurvilinearPolygon::make_side(gobject* p, gobject* q) {
  return gpolygon_segment_ptr(new SymGPolygonSegment(Formula(), p, q));
}

gpolygon_segment_ptr SymGCurvilinearPolygon::make_curve_side(gobject* p, gobject* q,
                                                             gcurve_approximation& a) {
  return gpolygon_segment_ptr(new SymGCurveApproximationPolygonSegment(Formula(), p, q, a));
}

gpolygon_segment_ptr SymGCurvilinearPolygon::make_ngon_side(gobject* p, gobject* q, gngon& n) {
  return gpolygon_segment_ptr(new SymGNgonPolygonSegment(Formula(), p, q, n));
}

SymScalar SymGCurvilinearPolygon::AreaSum() const {
  SymScalar sum(0);
  sides.for_each([&sum](gobject& o) {
    if (const auto* side = dynamic_cast<const SymGPolygonSegment*>(&o))
      sum = sum + side->AreaContribution();
  });
  return sum;
}

SymScalar SymGCurvilinearPolygon::SymbolicArea() const {
  // A boundary made of one n-gon's sides, all of them, is that n-gon.
  const SymGNgon* whole = nullptr;
  std::int32_t count = 0;
  bool all_of_one = true;
  sides.for_each([&](gobject& o) {
    ++count;
    const auto* side = dynamic_cast<const SymGNgonPolygonSegment*>(&o);
    const auto* n = side ? dynamic_cast<const SymGNgon*>(side->ngon.Get()) : nullptr;
    // One side from elsewhere, or from a second n-gon, rules the shortcut out for good, since the
    // flag is never set back.
    if (!n || (whole && n != whole)) all_of_one = false;
    if (!whole) whole = n;
  });
  // The count matters too: four sides of one hexagon all name the same n-gon, but 4 is not 6, so
  // the sum is taken. An empty boundary leaves whole null and sums to 0.
  if (all_of_one && whole && whole->corner_count == count) return whole->Area();
  const SymScalar sum = AreaSum();
  // The sign is read from the cached number, but the exact expression is negated: a
  // counter-clockwise unit square sums to -1 and is answered as 1.
  return sum.Value().value < 0 ? -sum : sum;
}

SymScalar SymGCurvilinearPolygon::SymbolicPerimeter() const {
  SymScalar sum(0);
  sides.for_each([&sum](gobject& o) {
    if (const auto* side = dynamic_cast<const SymGPolygonSegment*>(&o))
      sum = sum + side->PerimeterContribution();
  });
  return sum;
}
