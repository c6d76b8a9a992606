// The incidence constraint.
#include "document/items/znIncidence.h"

#include <wx/intl.h>

#include "document/items/znItemLookup.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znIncidenceFile {

const edge* PointCurveEdge(const gobject_ptr& relation) {
  if (!relation || (!Is<gincidence>(relation) && !Is<gon_curve>(relation))) return nullptr;
  return dynamic_cast<const edge*>(relation.Get());
}

bool IsPointObject(const gobject* object) {
  return object && Is<gpoint>(object);
}

}  // namespace znIncidenceFile

znIncidence::znIncidence(const gobject_ptr& relation) : relation_(relation) {}

znIncidence::~znIncidence() = default;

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

gobject_ptr znIncidence::GetPoint() const {
  const edge* joined = znIncidenceFile::PointCurveEdge(relation_);
  if (!joined) return gobject_ptr();
  if (znIncidenceFile::IsPointObject(joined->first_end())) return gobject_ptr(joined->first_end());
  if (znIncidenceFile::IsPointObject(joined->second_end()))
    return gobject_ptr(joined->second_end());
  return gobject_ptr();
}

gobject_ptr znIncidence::GetCurve() const {
  const edge* joined = znIncidenceFile::PointCurveEdge(relation_);
  if (!joined) return gobject_ptr();
  if (!znIncidenceFile::IsPointObject(joined->first_end())) return gobject_ptr(joined->first_end());
  if (!znIncidenceFile::IsPointObject(joined->second_end()))
    return gobject_ptr(joined->second_end());
  return gobject_ptr();
}

bool znIncidence::GetPointPosition(s_point& at, ZQReal& parameter) const {
  const gobject_ptr point = GetPoint();
  if (!point) return false;
  at = point->position();
  const gobject_ptr curve = GetCurve();
  parameter = curve ? curve_parameter(*curve, *point) : ZQReal(0);
  return true;
}

bool znIncidence::GetTangentLine(s_line& line) const {
  const gobject_ptr curve = GetCurve();
  s_point point(0, 0);
  ZQReal parameter(0);
  if (!curve || !GetPointPosition(point, parameter)) return false;
  switch (curve->kind()) {
    case gk_line:
    case gk_segment:
    case gk_vector: line = curve->as_line(); return true;
    case gk_circle: {
      const auto* circle = dynamic_cast<const gcircle*>(curve.Get());
      if (!circle || !circle->centre) return false;
      const s_vector v = point - circle->centre->position();
      if (dot(v, v) < ZQReal(1e-16)) return false;
      line = s_line(v, point);
      line.normalize();
      return true;
    }
    case gk_locus:
    case gk_envelope:
    case gk_circle_envelope:
    case gk_function:
    case gk_polar_function:
    case gk_parametric_curve:
    case gk_draggable_parametric_curve:
    case gk_central_conic: {
      const auto* path = dynamic_cast<const gcurve*>(curve.Get());
      if (!path) return false;
      line = path->tangent_line(point, parameter);
      // Loci keep the engine's own scale; function graphs and conics take a unit normal.
      if (!Is<SymGLocus>(curve) && !Is<SymGEnvelope>(curve) && !Is<SymGCircleEnvelope>(curve))
        line.normalize();
      return true;
    }
    default: return false;
  }
}
