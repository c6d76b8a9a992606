// The incidence constraint.
#include "document/items/znIncidence.h"

#include <wx/intl.h>

#include "document/items/znItemLookup.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/gobject_cast.h"

namespace znIncidenceFile {

// The gate for the methods below: a null relation, or one that is neither kind of incidence, gives
// null, and they then answer false or an empty pointer.
const edge* PointCurveEdge(const gobject_ptr& relation) {
  if (!relation || (!Is<gincidence>(relation) && !Is<gon_curve>(relation))) return nullptr;
  return dynamic_cast<const edge*>(relation.Get());
}

bool IsPointObject(const gobject* object) {
  return object && Is<gpoint>(object);
}

// The tangent line of each kind of curve at a point on it with its parameter.
class TangentLineVisitor final : public gobjectVisitor {
 public:
  TangentLineVisitor(const s_point& point, ZQReal parameter)
      : point_(point), parameter_(parameter) {}

  // Meaningful only when found is true.
  s_line line;
  bool found = false;

  // Kinds without a tangent here end up in this empty visit and leave found false.
  void visit(gobject&) override {}

  void visit_straight_family(gobject& curve) override {
    line = curve.as_line();
    found = true;
  }

  void visit_circle(gobject& curve) override {
    const auto* circle = dynamic_cast<const gcircle*>(&curve);
    if (!circle || !circle->centre) return;
    const s_vector v = point_ - circle->centre->position();
    // The dot product is a squared length, so this stops at a distance of 1e-8 from the centre,
    // where the radius has no usable direction to normalize.
    if (dot(v, v) < ZQReal(1e-16)) return;
    line = s_line(v, point_);
    line.normalize();
    found = true;
  }

  // Function graphs and conics take a unit normal.
  void visit_curve_family(gobject& curve) override { Tangent(curve, true); }
  void visit_central_conic(gobject& curve) override { Tangent(curve, true); }
  // Loci keep the engine's own scale.
  void visit_locus(gobject& curve) override { Tangent(curve, false); }
  void visit_envelope(gobject& curve) override { Tangent(curve, false); }
  void visit_circle_envelope(gobject& curve) override { Tangent(curve, false); }

 private:
  // Leaves found false when the object is not a gcurve, so GetTangentLine fails instead of
  // returning an unset line.
  void Tangent(gobject& curve, bool unit) {
    const auto* path = dynamic_cast<const gcurve*>(&curve);
    if (!path) return;
    line = path->tangent_line(point_, parameter_);
    if (unit) line.normalize();
    found = true;
  }

  s_point point_;
  ZQReal parameter_;
};

}  // namespace znIncidenceFile

znIncidence::znIncidence(const gobject_ptr& relation) : relation_(relation) {}

znIncidence::~znIncidence() = default;

// The list always has two places, the point first and the curve second. An empty handle fills a
// place when there is no lookup or no such object, so the positions keep their meaning.
void znIncidence::GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const {
  parents.clear();
  const gobject_ptr point = GetPoint();
  const gobject_ptr curve = GetCurve();
  parents.push_back(lookup && point ? lookup->Lookup(point.Get()) : znItemHandle());
  parents.push_back(lookup && curve ? lookup->Lookup(curve.Get()) : znItemHandle());
}

wxString znIncidence::GetTypeName() const {
  return _("incidence");
}

bool znIncidence::Joins(const gobject* a, const gobject* b) const {
  // A point on a conic or curve is joined by an on-curve relation.
  const edge* joined = znIncidenceFile::PointCurveEdge(relation_);
  return joined && joined->joins(a, b);
}

// The point may be either end of the relation, so both are tried, the first one first.
gobject_ptr znIncidence::GetPoint() const {
  const edge* joined = znIncidenceFile::PointCurveEdge(relation_);
  if (!joined) return gobject_ptr();
  if (znIncidenceFile::IsPointObject(joined->first_end())) return gobject_ptr(joined->first_end());
  if (znIncidenceFile::IsPointObject(joined->second_end()))
    return gobject_ptr(joined->second_end());
  return gobject_ptr();
}

// The counterpart of GetPoint: the first end that is not a point. If both ends are points there is
// no curve and the answer is empty.
gobject_ptr znIncidence::GetCurve() const {
  const edge* joined = znIncidenceFile::PointCurveEdge(relation_);
  if (!joined) return gobject_ptr();
  if (!znIncidenceFile::IsPointObject(joined->first_end())) return gobject_ptr(joined->first_end());
  if (!znIncidenceFile::IsPointObject(joined->second_end()))
    return gobject_ptr(joined->second_end());
  return gobject_ptr();
}

// Fails only without a point, and then leaves both outputs as they were. Without a curve it still
// succeeds, with parameter 0.
bool znIncidence::GetPointPosition(s_point& at, ZQReal& parameter) const {
  const gobject_ptr point = GetPoint();
  if (!point) return false;
  at = point->position();
  const gobject_ptr curve = GetCurve();
  parameter = curve ? curve_parameter(*curve, *point) : ZQReal(0);
  return true;
}

// Needs both the point and the curve; the caller's line is written only on success.
bool znIncidence::GetTangentLine(s_line& line) const {
  const gobject_ptr curve = GetCurve();
  s_point point(0, 0);
  ZQReal parameter(0);
  if (!curve || !GetPointPosition(point, parameter)) return false;
  znIncidenceFile::TangentLineVisitor tangent(point, parameter);
  // A point on an arc lies on the arc's curve, which gives the tangent.
  carrier_curve(curve.Get())->Accept(tangent);
  // Still false for a curve kind without a tangent, or for a point practically at a circle's
  // centre.
  if (!tangent.found) return false;
  line = tangent.line;
  return true;
}
