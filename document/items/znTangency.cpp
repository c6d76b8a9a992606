// The tangency constraint.
#include "document/items/znTangency.h"

#include <wx/intl.h>

#include "document/items/znItemLookup.h"
#include "geometry/numeric/kernel_status.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gmember_vertex.h"
#include "geometry/solver/gobject_cast.h"

namespace znTangencyFile {

bool IsLineLike(const gobject* o) {
  return InFamily(o, graph_family::straight);
}

bool IsCurve(const gobject* o) {
  return InFamily(o, graph_family::curve);
}

const gcircle* AsCircle(const gobject* o) {
  return As<gcircle>(o);
}

// The radius is measured from the present positions of the centre and the radius point. A circle
// lacking either counts as 0, so the other circle serves as the larger one when it has a radius.
ZQReal RadiusOf(const gcircle& c) {
  if (!c.centre || !c.radius_point) return ZQReal(0);
  return (c.radius_point->position() - c.centre->position()).length();
}

// The common end of the curve and conic cases.
void FinishOnNormal(znTangencyMarkGeometry& mark) {
  // The tangent and contact must be set before this runs. reference1 lies one unit from the
  // contact, towards the point of the normal nearest the origin: contact (3, 4) on the tangent y =
  // 4 gives the normal x = 3, the foot (3, 0) and reference1 (3, 3).
  mark.normal = s_line(mark.tangent.normal.unit_normal(), mark.contact);
  const s_point foot = foot_of_perpendicular(s_point(0, 0), mark.normal);
  mark.reference1 = mark.contact - (mark.contact - foot).normalized();
  mark.reference2 = mark.contact;
}

}  // namespace znTangencyFile

znTangency::znTangency(const gobject_ptr& relation, const znItemHandle& tangencyPoint)
    : znRelationConstraint(relation), extraParent(tangencyPoint) {
  displayProperties.SetLineStyle(102);
  displayProperties.SetLineWidth(1);
}

// The list always has two entries in first, second order, with an empty handle where the object or
// the lookup is absent, so callers can rely on the positions. The extraParent handle is not
// reported here.
void znTangency::GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const {
  parents.clear();
  const gobject_ptr first = GetFirstObject();
  const gobject_ptr second = GetSecondObject();
  parents.push_back(lookup && first ? lookup->Lookup(first.Get()) : znItemHandle());
  parents.push_back(lookup && second ? lookup->Lookup(second.Get()) : znItemHandle());
}

wxString znTangency::GetTypeName() const {
  return _("tangency");
}

gobject* znTangency::GetEdge() const {
  const gobject* r = relation_.Get();
  return Is<gtangency>(r) || Is<gellipse_tangency>(r) || Is<gcurve_tangent>(r) ? relation_.Get()
                                                                               : nullptr;
}

// A curve tangent keeps its objects as members, the other two kinds as the ends of an edge, so the
// member form is tried first and the edge form after it.
gobject_ptr znTangency::GetFirstObject() const {
  gobject* relation = GetEdge();
  if (!relation) return gobject_ptr();
  if (const auto* members = dynamic_cast<const gmember_vertex*>(relation)) return members->member1;
  const auto* joined = dynamic_cast<const edge*>(relation);
  return joined ? gobject_ptr(joined->first_end()) : gobject_ptr();
}

gobject_ptr znTangency::GetSecondObject() const {
  gobject* relation = GetEdge();
  if (!relation) return gobject_ptr();
  // A curve tangent touches its tangent line, its third member.
  if (const auto* members = dynamic_cast<const gmember_vertex*>(relation)) return members->member3;
  const auto* joined = dynamic_cast<const edge*>(relation);
  return joined ? gobject_ptr(joined->second_end()) : gobject_ptr();
}

gobject_ptr znTangency::GetTangencyPoint() const {
  gobject* relation = GetEdge();
  if (!relation || !Is<gcurve_tangent>(relation)) return gobject_ptr();
  const auto* members = dynamic_cast<const gmember_vertex*>(relation);
  return members ? members->member2 : gobject_ptr();
}

// The order of the two objects does not matter, and they are compared by identity. Without the
// GetEdge test, two null arguments would match the two empty objects of a relation that is no
// tangency.
bool znTangency::Joins(const gobject* a, const gobject* b) const {
  if (!GetEdge()) return false;
  const gobject* first = GetFirstObject().Get();
  const gobject* second = GetSecondObject().Get();
  return (first == a && second == b) || (first == b && second == a);
}

bool znTangency::ComputeMarkGeometry(znTangencyMarkGeometry& mark) const {
  using namespace znTangencyFile;
  if (!GetEdge()) return false;
  const gobject_ptr first = GetFirstObject();
  const gobject_ptr second = GetSecondObject();
  if (!first || !second) return false;
  const gcircle* c1 = AsCircle(first.Get());
  const gcircle* c2 = AsCircle(second.Get());
  // The cases fill this local record and copy it to the caller's only once they are through, so an
  // early return leaves the caller's mark untouched.
  znTangencyMarkGeometry out;
  if (c1 && c2) {
    if (!c1->centre || !c2->centre) return false;
    const ZQReal r1 = RadiusOf(*c1);
    const ZQReal r2 = RadiusOf(*c2);
    // The larger circle becomes reference1, and equal radii count as swapped. Measuring from the
    // larger one puts the contact on the right side for inner tangency too: radius 3 at (0, 0) and
    // radius 1 at (2, 0) give d = (1, 0) and the contact (3, 0).
    const bool swapped = !(r1 > r2);
    const s_point centre1 = c1->centre->position();
    const s_point centre2 = c2->centre->position();
    out.reference1 = swapped ? centre2 : centre1;
    out.reference2 = swapped ? centre1 : centre2;
    s_vector d = (out.reference2 - out.reference1).normalized();
    out.contact = out.reference1 + d * (swapped ? r2 : r1);
    // One circle inside the other: both centres lie on one side of the contact.
    if (dot(out.reference2 - out.contact, out.reference1 - out.contact) > ZQReal(0))
      out.reference2 = out.contact;
    // Turning d back makes the tangent's normal point from the first circle's centre towards the
    // second's, whichever of them is larger.
    if (swapped) d = -d;
    out.tangent = s_line(d, out.contact);
    out.normal = s_line(d.unit_normal(), out.contact);
    mark = out;
    return true;
  }
  if (c1 || c2) {
    const gcircle* circle = c1 ? c1 : c2;
    const gobject* other = c1 ? second.Get() : first.Get();
    // The circle's radius plays no part here: the contact is the foot of the perpendicular from
    // the centre, so a centre is all that is required of the circle.
    if (!IsLineLike(other) || !circle->centre) return false;
    out.tangent = other->as_line();
    out.reference1 = circle->centre->position();
    out.contact = foot_of_perpendicular(out.reference1, out.tangent);
    out.reference2 = out.contact;
    out.normal = s_line(out.tangent.normal.unit_normal(), out.contact);
    mark = out;
    return true;
  }
  if (IsCurve(first.Get()) || IsCurve(second.Get())) {
    if (!Is<gcurve_tangent>(GetEdge())) return false;
    const gobject_ptr point = GetTangencyPoint();
    out.tangent = second->as_line();
    out.contact = point ? point->position() : s_point(0, 0);
    FinishOnNormal(out);
    mark = out;
    // The record is filled although the result is false, so a caller cannot take false to mean
    // that nothing was written.
    return false;
  }
  const gobject* conic = Is<gcentral_conic>(first)    ? first.Get()
                         : Is<gcentral_conic>(second) ? second.Get()
                                                      : nullptr;
  if (conic) {
    const gobject* line = IsLineLike(first.Get())    ? first.Get()
                          : IsLineLike(second.Get()) ? second.Get()
                                                     : nullptr;
    if (!line) return false;
    out.tangent = line->as_line();
    if (const auto* shape = dynamic_cast<const gellipse*>(conic)) {
      const s_ellipse& value = shape->ellipse;
      const auto [focus1, focus2] = value.foci();
      line_meeting meeting = line_meeting::crossing;
      if (value.type == conic_type::ellipse || value.type == conic_type::hyperbola) {
        // The line from one focus's mirror image to the other focus crosses the tangent at the
        // contact. With foci (-3, 0) and (3, 0) and the tangent y = 4, the image is (-3, 8) and
        // the crossing is (0, 4).
        const s_point mirrored = reflect_point_in_line(focus1, out.tangent);
        out.contact = intersect_lines(out.tangent, line_through(mirrored, focus2, s_line(1, 0, 0)),
                                      s_point(0, 0), meeting);
      } else if (value.type == conic_type::parabola) {
        // A parabola's foci are its vertex and its focus: the axis runs through both.
        const s_point mirrored = reflect_point_in_line(focus2, out.tangent);
        const s_line axis = line_through(focus1, focus2, s_line(1, 0, 0));
        // The mirrored focus lies on the directrix, and the parallel to the axis through it meets
        // the tangent at the contact. For vertex (0, 0), focus (0, 1) and tangent y = x - 1, the
        // image is (2, -1) and the contact (2, 1).
        out.contact =
            intersect_lines(out.tangent, s_line(axis.normal, mirrored), s_point(0, 0), meeting);
      }
    }
  }
  FinishOnNormal(out);
  mark = out;
  return false;
}
