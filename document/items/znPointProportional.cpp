// The point-proportional constraint.
#include "document/items/znPointProportional.h"

#include <wx/intl.h>

#include "document/items/znPointProportionalAttachment.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

namespace znPointProportionalFile {

// The curves drawn over a parameter range: every curve but the function graph.
bool IsRangedCurve(std::int32_t kind) {
  return family_of_kind(kind) == graph_family::curve && kind != gk_function;
}

// The circle's centre and radius; false without both points.
bool CircleOf(const gobject& path, s_point& centre, ZQReal& radius) {
  const auto* circle = dynamic_cast<const gcircle*>(&path);
  if (!circle || !circle->centre || !circle->radius_point) return false;
  centre = circle->centre->position();
  radius = (circle->radius_point->position() - centre).length();
  return true;
}

s_vector UnitNormal(s_line line) {
  line.normalize();
  return line.normal;
}

const SymGAbstractParametricCurve* RangedCurve(const gobject& path) {
  return dynamic_cast<const SymGAbstractParametricCurve*>(&path);
}

}  // namespace znPointProportionalFile

znPointProportional::znPointProportional(const gobject_ptr& relation, const znItemHandle& parent,
                                         const gobject_ptr& point, const gobject_ptr& path,
                                         const znValuePtr& value)
    : point_(point), path_(path) {
  SetParent(parent, 0);
  ReplaceGeometry(relation);
  SetAttachment(std::make_shared<znPointProportionalAttachment>());
  if (::HasValue(value)) value_ = value;
}

znPointProportional::~znPointProportional() = default;

bool znPointProportional::ReplaceGeometry(const gobject_ptr& object) {
  if (!object || (!Is<ganimation>(object) && !Is<gproportionalpoint>(object))) return true;
  relation_ = object;
  const QuantitativeSymEdge* edge = SymEdge::ForRelation(object.Get());
  value_ = MakeValueObject(edge ? SymExpression(edge->Value()) : SymExpression());
  return true;
}

bool znPointProportional::FindAnchorPoint(s_point& anchor) const {
  anchor = GetPointPosition();
  return true;
}

wxString znPointProportional::GetTypeName() const {
  return _("point proportional");
}

SymExpression znPointProportional::GetValueExpression(int index) const {
  return index == 0 && ::HasValue(value_) ? ::GetValueExpression(value_, 0) : SymExpression();
}

znResult znPointProportional::GetValueResult() const {
  return znResult(value_, znResult::kComplete);
}

bool znPointProportional::IsPlacing(const gobject* point, const gobject* path) const {
  return point && path && point_.Get() == point && path_.Get() == path;
}

s_point znPointProportional::GetPointPosition() const {
  if (!point_ || !Is<gpoint>(point_)) return s_point(0, 0);
  return point_->position();
}

s_point znPointProportional::GetPathStart() const {
  using namespace znPointProportionalFile;
  if (!path_) return s_point(0, 0);
  const std::int32_t kind = path_->kind();
  if (kind == gk_circle) {
    s_point centre(0, 0);
    ZQReal radius(0);
    return CircleOf(*path_, centre, radius) ? s_point(centre.x + radius, centre.y) : s_point(0, 0);
  }
  if (kind == gk_segment || kind == gk_vector) {
    const auto* segment = dynamic_cast<const gsegment*>(path_.Get());
    return segment && segment->end1 ? segment->end1->position() : s_point(0, 0);
  }
  if (kind == gk_line || kind == gk_function || kind == gk_central_conic)
    return path_->point_at(ZQReal(0));
  if (IsRangedCurve(kind)) {
    const SymGAbstractParametricCurve* curve = RangedCurve(*path_);
    return curve ? path_->point_at(curve->DomainStart()) : s_point(0, 0);
  }
  return s_point(0, 0);
}

s_point znPointProportional::GetPathEnd() const {
  using namespace znPointProportionalFile;
  if (!path_) return s_point(0, 0);
  const std::int32_t kind = path_->kind();
  if (kind == gk_circle) return GetPathStart();
  if (kind == gk_line) return s_point::FromGeometry(path_->as_line());
  if (kind == gk_segment || kind == gk_vector) {
    const auto* segment = dynamic_cast<const gsegment*>(path_.Get());
    return segment && segment->end2 ? segment->end2->position() : s_point(0, 0);
  }
  if (IsRangedCurve(kind)) {
    const SymGAbstractParametricCurve* curve = RangedCurve(*path_);
    return curve ? path_->point_at(curve->DomainEnd()) : s_point(0, 0);
  }
  if (kind == gk_central_conic) {
    const auto* conic = dynamic_cast<const gellipse*>(path_.Get());
    if (!conic) return s_point(0, 0);
    int flag = 0;
    return path_->nearest_point(conic->ellipse.p0, flag);
  }
  return s_point(0, 0);
}

s_vector znPointProportional::GetNormalAtPoint() const {
  using namespace znPointProportionalFile;
  if (!path_) return s_vector(0, 0);
  const std::int32_t kind = path_->kind();
  const s_point p = GetPointPosition();
  if (kind == gk_circle) {
    s_point centre(0, 0);
    ZQReal radius(0);
    return CircleOf(*path_, centre, radius) ? (p - centre).normalized() : s_vector(0, 0);
  }
  if (family_of_kind(kind) == graph_family::straight) return path_->as_line().normal;
  const auto* curve = dynamic_cast<const gcurve*>(path_.Get());
  if (!curve) return s_vector(0, 0);
  if (kind == gk_function) return UnitNormal(curve->tangent_line(p, p.x));
  if (IsRangedCurve(kind)) {
    if (!point_ || !Is<gpoint>(point_)) return s_vector(0, 0);
    return curve->tangent_line(p, curve_parameter(*path_, *point_)).normal;
  }
  if (kind == gk_central_conic) {
    const auto* conic = dynamic_cast<const gellipse*>(path_.Get());
    if (!conic) return s_vector(0, 0);
    const ZQReal t = point_ ? curve_parameter(*path_, *point_) : ZQReal(0);
    s_vector n = UnitNormal(curve->tangent_line(p, t));
    const conic_type type = conic->ellipse.type;
    if (type != conic_type::parabola) {
      const s_point centre = conic->ellipse.p0;
      if (dot(n, p - centre) < ZQReal(0)) n = -n;
      // On a hyperbola's other branch than the start the normal turns once more.
      if (type == conic_type::hyperbola && dot(GetPathStart() - centre, p - centre) < ZQReal(0))
        n = -n;
    }
    return n;
  }
  return s_vector(0, 0);
}

s_vector znPointProportional::GetNormalAtStart() const {
  using namespace znPointProportionalFile;
  if (!path_) return s_vector(0, 0);
  const std::int32_t kind = path_->kind();
  if (kind == gk_circle) return s_vector(1, 0);
  if (family_of_kind(kind) == graph_family::straight) return path_->as_line().normal;
  const auto* curve = dynamic_cast<const gcurve*>(path_.Get());
  if (!curve) return s_vector(0, 0);
  const s_point start = GetPathStart();
  if (kind == gk_function) return UnitNormal(curve->tangent_line(start, ZQReal(0)));
  if (IsRangedCurve(kind)) {
    const SymGAbstractParametricCurve* ranged = RangedCurve(*path_);
    return curve->tangent_line(start, ranged ? ranged->DomainStart() : ZQReal(0)).normal;
  }
  if (kind == gk_central_conic) {
    const auto* conic = dynamic_cast<const gellipse*>(path_.Get());
    if (!conic) return s_vector(0, 0);
    if (conic->ellipse.type == conic_type::parabola)
      return UnitNormal(curve->tangent_line(start, ZQReal(0)));
    return (start - conic->ellipse.p0).normalized();
  }
  return s_vector(0, 0);
}

wxString znPointProportional::GetValueText() const {
  if (!::HasValue(value_)) return wxString();
  return wxString(::GetValueExpression(value_, 0).AsString(15));
}

void znPointProportional::SetPresetDistance(ZQReal distance) {
  if (auto* attachment = dynamic_cast<znPointProportionalAttachment*>(GetAttachment().get()))
    attachment->presetDistance = distance;
}
