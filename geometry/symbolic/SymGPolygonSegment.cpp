// The sides of curvilinear polygons and their exact area and perimeter contributions.
#include "geometry/symbolic/SymGPolygonSegment.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SegmentFunction.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The index the member relation of that kind between the point and the owner carries.
bool PolySegMemberIndex(const gobject* point, const gobject* owner, std::int32_t kind,
                        std::int32_t& index) {
  // The cast relies on the is_vertex check. A null point or one that is no vertex leaves v null,
  // and then no edge is looked up.
  const auto* v = point && point->is_vertex() ? static_cast<const vertex*>(point) : nullptr;
  const edge* e = v ? v->find_edge(owner, kind) : nullptr;
  // The caller's index is left untouched here, so the initial -1 of an n-gon side survives as the
  // mark of an end without a relation.
  if (!e) return false;
  if (const auto* n = As<gngon_point>(e)) index = n->index;
  if (const auto* c = As<gcurve_approximation_point>(e)) index = c->index;
  return true;
}

}  // namespace

SymGPolygonSegment::SymGPolygonSegment(SymFormula* formula, gobject* first, gobject* second)
    : SymGTwin<gpolygon_segment>(formula, first, second), SymGeomObj(this) {}

SymGPolygonSegment::~SymGPolygonSegment() = default;

gpolygon_segment_ptr SymGPolygonSegment::make_twin(gobject* first, gobject* second) const {
  gpolygon_segment_ptr twin(new SymGPolygonSegment(Formula(), first, second));
  // The constructor receives only the formula and the ends, so the four words have to be carried
  // over separately.
  twin->set_words(word_a(), word_b(), word_c(), word_d());
  return twin;
}

SymPoint SymGPolygonSegment::ExactPoint(const gobject* point) {
  // The const_cast is there because the lookup takes a mutable object; the record is only read.
  if (SymBasicGeomObj* record = SymBasicGeomObj::ForObject(const_cast<gobject*>(point)))
    return record->SymbolicPoint();
  // A null point falls back to the origin. For a plain object the coordinates become numeric
  // constants, without any variables.
  const s_point p = point ? point->position() : s_point(0, 0);
  return SymPoint(SymScalar(p.x), SymScalar(p.y));
}

SymScalar SymGPolygonSegment::StraightArea(const gobject* from, const gobject* to) {
  // For the unit square run counterclockwise from (0,0), the four sides give 0, 0, -1 and 0, which
  // add up to minus the area of 1.
  return SegmentAreaContribution().Value(ExactPoint(from), ExactPoint(to));
}

SymScalar SymGPolygonSegment::AreaContribution() const {
  return StraightArea(end1.Get(), end2.Get());
}

SymScalar SymGPolygonSegment::PerimeterContribution() const {
  // The context is reached through the formula, so both are checked first. A known distance is
  // preferred because it keeps the relation's own value instead of a distance worked out again
  // from coordinates.
  if (Formula() && Formula()->context())
    if (gobject* known = Formula()->context()->FindDistanceRelation(end1.Get(), end2.Get()))
      return SymEdge::ValueOfRelation(known);
  return Distance(ExactPoint(end1.Get()), ExactPoint(end2.Get()));
}

SymGNgonPolygonSegment::SymGNgonPolygonSegment(SymFormula* formula, gobject* first, gobject* second,
                                               gngon& n)
    : SymGPolygonSegment(formula, first, second), ngon(&n) {
  // The results are ignored on purpose of the -1 defaults, which are already in place when this
  // body runs and remain for an end that is not found.
  PolySegMemberIndex(first, &n, gk_ngon_point, first_index);
  PolySegMemberIndex(second, &n, gk_ngon_point, second_index);
}

std::int32_t SymGNgonPolygonSegment::kind() const {
  return gk_ngon_polygon_segment;
}

double SymGNgonPolygonSegment::area_term() const {
  // The numeric term sums to the signed area; the exact one to minus it.
  return IsChainRun() ? -AreaContribution().Value().value : SymGPolygonSegment::area_term();
}

double SymGNgonPolygonSegment::length() const {
  // The exact value is used for each side of a symbolic n-gon, not just for a chain run as in
  // area_term, because PerimeterContribution has a closed form for both cases.
  return Ngon() ? PerimeterContribution().Value().value : SymGPolygonSegment::length();
}

SymGNgon* SymGNgonPolygonSegment::Ngon() const {
  // Null when the stored n-gon has no symbolic twin type; callers then fall back to the straight
  // side.
  return dynamic_cast<SymGNgon*>(ngon.Get());
}

bool SymGNgonPolygonSegment::IsChainRun() const {
  const SymGNgon* n = Ngon();
  // The index tests come before IsChainEnds, so it is never asked about -1.
  return n && first_index >= 0 && second_index >= 0 && n->IsChainEnds(first_index, second_index);
}

SymScalar SymGNgonPolygonSegment::AreaContribution() const {
  if (IsChainRun()) return Ngon()->RemainingAreaContribution(first_index, second_index);
  return SymGPolygonSegment::AreaContribution();
}

SymScalar SymGNgonPolygonSegment::PerimeterContribution() const {
  const SymGNgon* n = Ngon();
  if (!n) return SymGPolygonSegment::PerimeterContribution();
  // This must be tested before the chord formula, which gives one side's length and would be too
  // short for a run of several sides.
  if (IsChainRun()) return n->RemainingPerimeter(first_index, second_index);
  // The chord between neighbouring vertices is 2R·sin(π/n): with circumradius 2 and parameter 6 it
  // is 4·sin(π/6) = 2.
  return (SymScalar(2) * n->Circumradius()) * sin(Pi() / n->ParameterScalar());
}

SymGCurveApproximationPolygonSegment::SymGCurveApproximationPolygonSegment(SymFormula* formula,
                                                                           gobject* first,
                                                                           gobject* second,
                                                                           gcurve_approximation& a)
    : SymGPolygonSegment(formula, first, second), approximation(&a) {
  // Both indices default to 0, so they can't show a failed lookup themselves; has_indices does.
  // When the first lookup fails, the second is skipped.
  has_indices = PolySegMemberIndex(first, &a, gk_curve_approximation_point, first_index) &&
                PolySegMemberIndex(second, &a, gk_curve_approximation_point, second_index);
}

std::int32_t SymGCurveApproximationPolygonSegment::kind() const {
  return gk_curve_approximation_polygon_segment;
}

double SymGCurveApproximationPolygonSegment::area_term() const {
  // The sign is flipped because the numeric term counts the signed area and the exact contribution
  // counts minus it.
  return RunsAlongCurve() ? -AreaContribution().Value().value : SymGPolygonSegment::area_term();
}

double SymGCurveApproximationPolygonSegment::length() const {
  return RunsAlongCurve() ? PerimeterContribution().Value().value : SymGPolygonSegment::length();
}

SymGCurveApproximation* SymGCurveApproximationPolygonSegment::Approximation() const {
  return dynamic_cast<SymGCurveApproximation*>(approximation.Get());
}

bool SymGCurveApproximationPolygonSegment::RunsAlongCurve() const {
  const SymGCurveApproximation* a = Approximation();
  // An exact approximation follows its curve between any two indexed points, otherwise only the
  // closing pair does. Other sides are treated as straight.
  return a && has_indices && (a->IsExact() || a->IsClosingPair(first_index, second_index));
}

SymScalar SymGCurveApproximationPolygonSegment::AreaContribution() const {
  // Approximation() can't be null here, since RunsAlongCurve has already tested it.
  if (RunsAlongCurve()) return Approximation()->AreaRun(first_index, second_index);
  return SymGPolygonSegment::AreaContribution();
}

SymScalar SymGCurveApproximationPolygonSegment::PerimeterContribution() const {
  if (RunsAlongCurve()) return Approximation()->PerimeterRun(first_index, second_index);
  return SymGPolygonSegment::PerimeterContribution();
}
