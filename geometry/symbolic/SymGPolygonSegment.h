// The sides of curvilinear polygons: straight sides, runs of a regular polygon's boundary and
// runs along a curve approximation, each with its exact area and perimeter contributions.
#pragma once

#include <cstdint>

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;
class SymGCurveApproximation;
class SymGNgon;

// The area contribution is the trapezoid term ((xQ - xP) * (yQ + yP)) / 2, so the sides of a
// closed boundary add up to minus its signed area; the perimeter contribution is the length.
class SymGPolygonSegment : public SymGTwin<gpolygon_segment>, public SymGeomObj {
 public:
  SymGPolygonSegment(SymFormula* formula, gobject* first, gobject* second);
  ~SymGPolygonSegment() override;

  gpolygon_segment_ptr make_twin(gobject* first, gobject* second) const override;

  virtual SymScalar AreaContribution() const;
  // The distance the context already holds between the ends, else the distance of their points.
  virtual SymScalar PerimeterContribution() const;

  // The exact point of a point object (its numeric place for a plain one).
  static SymPoint ExactPoint(const gobject* point);
  static SymScalar StraightArea(const gobject* from, const gobject* to);
};

// A side between two vertices of an n-gon. Between the two ends of an open chain it stands for
// the whole missing part of the boundary.
class SymGNgonPolygonSegment : public SymGPolygonSegment {
 public:
  SymGNgonPolygonSegment(SymFormula* formula, gobject* first, gobject* second, gngon& ngon);

  std::int32_t kind() const override;
  double area_term() const override;
  double length() const override;
  SymScalar AreaContribution() const override;
  SymScalar PerimeterContribution() const override;

  // -1 when the end is not a vertex of the n-gon.
  std::int32_t first_index = -1;
  std::int32_t second_index = -1;
  gobject_ptr ngon;

 private:
  SymGNgon* Ngon() const;
  bool IsChainRun() const;
};

// A side between two control points of a curve approximation: its closing pair, or any pair
// of one that follows its curve exactly, runs along the curve.
class SymGCurveApproximationPolygonSegment : public SymGPolygonSegment {
 public:
  SymGCurveApproximationPolygonSegment(SymFormula* formula, gobject* first, gobject* second,
                                       gcurve_approximation& approximation);

  std::int32_t kind() const override;
  double area_term() const override;
  double length() const override;
  SymScalar AreaContribution() const override;
  SymScalar PerimeterContribution() const override;

  std::int32_t first_index = 0;
  std::int32_t second_index = 0;
  bool has_indices = false;
  gobject_ptr approximation;

 private:
  SymGCurveApproximation* Approximation() const;
  bool RunsAlongCurve() const;
};
