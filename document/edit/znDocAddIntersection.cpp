// The intersection adds: free points near the crossings of two curves not yet marked, each made
// incident to both, as one step with one solve and one result refresh.
#include "document/edit/znDocAddIntersection.h"

#include <wx/intl.h>

#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddPointOnObjects.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znDocConstructionScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/point_kernels.h"
#include "geometry/numeric/quadratic_form.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"

namespace {

// Finds where two curves of the figure cross and puts free points there, tied to both curves by
// incidence relations. Add picks a pair routine from the item types. That routine computes one or
// two positions from the current geometry, and PointOnBoth turns a position into a labelled point
// with its two incidences. Crossings that already carry a point are looked up through the shared
// context before anything is made, so a repeated call adds just what is left. The positions are
// starting places; the incidences are what hold the points on the curves. CanAdd answers
// beforehand, from the solver objects, whether a crossing is still free.
ZQReal Radius(const znCircle& circle) {
  return distance(circle.GetCentre(), circle.GetRadiusPoint());
}

bool IsLinear(const gobject* o) {
  // A dynamic_cast lets classes derived from gline pass as well, and a null pointer gives false.
  return dynamic_cast<const gline*>(o) != nullptr;
}

}  // namespace

// A new point at the position on both curves; the point is the answer even when an incidence
// is refused.
std::shared_ptr<znItem> znDocAddIntersection::PointOnBoth(const s_point& position,
                                                          const znItemHandle& a,
                                                          const znItemHandle& b) {
  // The point must exist before the relations, since both incidences take it as their first item.
  // Without a point there is nothing to relate, so the answer is null.
  std::shared_ptr<znItem> point = znDocAddPoint(context_).Add(position, 1, ZQReal(0));
  if (!point) return nullptr;
  // Named like every other new point.
  znDocAddPointOnObjects(context_).AddLabel(point);
  znDocAddRelation relations(context_);
  // The results of both adds are ignored, so a refused first incidence does not stop the second
  // from being tried.
  relations.AddIncidence(point, a);
  relations.AddIncidence(point, b);
  return point;
}

std::shared_ptr<znItem> znDocAddIntersection::Add(const znItemHandle& a, const znItemHandle& b) {
  // These checks come before the scope is opened, so a call without an item set, an engine or two
  // live items opens no step.
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  const auto first = a.lock(), second = b.lock();
  if (!first || !second) return nullptr;
  // Each item is cast to the three supported kinds, and a failed cast leaves a null pointer. The
  // chain below reads these pointers as type tests.
  const auto circleA = AsPtr<znCircle>(first);
  const auto circleB = AsPtr<znCircle>(second);
  const auto lineA = AsPtr<znLine>(first);
  const auto lineB = AsPtr<znLine>(second);
  const auto conicA = AsPtr<znConic>(first);
  const auto conicB = AsPtr<znConic>(second);
  // One lock: the nested point and incidence adds solve once, at its end, and the results are
  // refreshed then.
  znDocConstructionScope scope(context_, wxGetTranslation("Add Intersection"));
  std::shared_ptr<znItem> result;
  // The pair routines expect the curve before the line, so a line given first has its typed
  // pointers swapped. The handles a and b keep the caller's order. A pair with no branch, such as
  // a conic with a circle that is not itself a conic, leaves result empty.
  if (circleA && circleB)
    result = AddCircleCircle(circleA, circleB, a, b);
  else if (circleA && lineB)
    result = AddCircleLine(circleA, lineB, a, b);
  else if (lineA && circleB)
    result = AddCircleLine(circleB, lineA, a, b);
  else if (conicA && lineB)
    result = AddConicLine(conicA, lineB, a, b);
  else if (lineA && conicB)
    result = AddConicLine(conicB, lineA, a, b);
  else if (lineA && lineB)
    result = AddLineLine(lineA, lineB, a, b);
  // Keep is called just when a point came out. A pair that is unsupported, parallel or fully
  // marked leaves the scope unkept.
  if (result) scope.Keep();
  return result;
}

std::shared_ptr<znItem> znDocAddIntersection::AddCircleCircle(const std::shared_ptr<znCircle>& c1,
                                                              const std::shared_ptr<znCircle>& c2,
                                                              const znItemHandle& a,
                                                              const znItemHandle& b) {
  const s_point o1 = c1->GetCentre(), o2 = c2->GetCentre();
  const ZQReal r1 = Radius(*c1), r2 = Radius(*c2);
  circle_meeting status = circle_meeting::meeting;
  // The arguments 1 and -1 ask the kernel for the two different crossings of the same circles.
  // AddTwo then decides which of them still needs a point.
  const s_point p1 = intersect_circles(o1, r1, o2, r2, 1, o2, status);
  const s_point p2 = intersect_circles(o1, r1, o2, r2, -1, o2, status);
  return AddTwo(p1, p2, a, b);
}

std::shared_ptr<znItem> znDocAddIntersection::AddCircleLine(const std::shared_ptr<znCircle>& circle,
                                                            const std::shared_ptr<znLine>& line,
                                                            const znItemHandle& a,
                                                            const znItemHandle& b) {
  const s_point o = circle->GetCentre();
  const ZQReal r = Radius(*circle);
  const s_line l = line->GetLineGeometry();
  circle_meeting status = circle_meeting::meeting;
  // As with two circles, the sign selects the crossing, so both calls must otherwise get the same
  // centre, radius and line.
  const s_point p1 = intersect_circle_line(o, r, l, 1, status);
  const s_point p2 = intersect_circle_line(o, r, l, -1, status);
  return AddTwo(p1, p2, a, b);
}

std::shared_ptr<znItem> znDocAddIntersection::AddConicLine(const std::shared_ptr<znConic>& conic,
                                                           const std::shared_ptr<znLine>& line,
                                                           const znItemHandle& a,
                                                           const znItemHandle& b) {
  const s_line l = line->GetLineGeometry();
  s_point p1, p2;
  // The count stays 0 when the geometry is not a gellipse, which sends such a conic to the circle
  // construction below.
  int count = 0;
  // The conic's own crossings with the line when there are two.
  if (const auto* curve = dynamic_cast<const gellipse*>(conic->GetGeometry().Get())) {
    solve_status flag = solve_status::solved;
    count = curve->ellipse.to_quadratic_form().intersect_line(l.normal.x, l.normal.y, l.c, p1, p2,
                                                              flag);
    // Positions from a solve that did not succeed must not be used, so the count is reset and both
    // are computed again.
    if (flag != solve_status::solved) count = 0;
  }
  // A count of 1 also lands here, because AddTwo needs two positions. Both p1 and p2 are then
  // overwritten, so no position from the quadratic form is mixed with one from the circle.
  if (count < 2) {
    // Otherwise the crossings with the circle about its centre through its first point; the
    // incidences move the points onto the conic.
    const s_point o = conic->GetCentrePosition();
    // With the centre at (0, 0) and the first point at (3, 0), r is 3 and the line is cut with the
    // circle of radius 3.
    const ZQReal r = distance(o, conic->GetFirstPointPosition());
    circle_meeting status = circle_meeting::meeting;
    p1 = intersect_circle_line(o, r, l, 1, status);
    p2 = intersect_circle_line(o, r, l, -1, status);
  }
  return AddTwo(p1, p2, a, b);
}

std::shared_ptr<znItem> znDocAddIntersection::AddLineLine(const std::shared_ptr<znLine>& l1,
                                                          const std::shared_ptr<znLine>& l2,
                                                          const znItemHandle& a,
                                                          const znItemHandle& b) {
  const gobject_ptr oa = l1->GetGeometry(), ob = l2->GetGeometry();
  if (!oa || !ob) return nullptr;
  // Two lines cross at most once, so one marked crossing already leaves nothing to add. That is
  // why this routine does not go through AddTwo.
  if (!context_.MarkedIntersections(oa, ob).empty()) return nullptr;
  line_meeting status = line_meeting::crossing;
  const s_point p =
      intersect_lines(l1->GetLineGeometry(), l2->GetLineGeometry(), s_point(0, 0), status);
  // Parallel lines have no crossing to mark.
  if (status != line_meeting::crossing) return nullptr;
  // The status has to be checked before this call, since p is a crossing only when the kernel
  // reports one.
  return PointOnBoth(p, a, b);
}

std::shared_ptr<znItem> znDocAddIntersection::AddTwo(const s_point& p1, const s_point& p2,
                                                     const znItemHandle& a, const znItemHandle& b) {
  const auto first = a.lock(), second = b.lock();
  // The search for marked crossings works on solver objects, while the incidences take item
  // handles, so both forms are needed here. An expired handle ends as a null object and stops the
  // add.
  const gobject_ptr oa = first ? first->GetGeometry() : gobject_ptr();
  const gobject_ptr ob = second ? second->GetGeometry() : gobject_ptr();
  if (!oa || !ob) return nullptr;
  const std::vector<gobject_ptr> present = context_.MarkedIntersections(oa, ob);
  if (present.size() >= 2) return nullptr;
  bool addFirst = true, addSecond = true;
  if (present.size() == 1) {
    // Only the crossing away from the one already marked.
    const s_point e = present.front()->position();
    // With the marked point at (0, 0), p1 at (0.1, 0) and p2 at (5, 0), 0.1 is less than 5, so p1
    // counts as the marked crossing and a point is made at p2. Equal distances drop p2.
    if (distance(p1, e) < distance(e, p2))
      addFirst = false;
    else
      addSecond = false;
  }
  std::shared_ptr<znItem> result;
  if (addFirst)
    if (auto point = PointOnBoth(p1, a, b)) result = std::move(point);
  // This runs second, so with two new points the one at p2 is the answer. If it cannot be made,
  // the point from p1 stays in result.
  if (addSecond)
    if (auto point = PointOnBoth(p2, a, b)) result = std::move(point);
  return result;
}

bool znDocAddIntersection::CanAdd(const gobject_ptr& a, const gobject_ptr& b) {
  if (!a || !b) return false;
  const bool circleA = Is<gcircle>(a.Get()), circleB = Is<gcircle>(b.Get());
  const bool linearA = IsLinear(a.Get()), linearB = IsLinear(b.Get());
  // Zero stands for a pair that has no intersection add. The size is unsigned and can never be
  // below it, so the last line then answers false.
  std::size_t most = 0;
  if ((linearA || circleA) && (linearB || circleB))
    most = circleA || circleB ? 2 : 1;
  else if ((dynamic_cast<const gellipse*>(a.Get()) && linearB) ||
           (dynamic_cast<const gellipse*>(b.Get()) && linearA))
    most = 2;
  // A line and a circle allow two: with one marked, 1 < 2 gives true, and with two marked, 2 < 2
  // gives false.
  return context_.MarkedIntersections(a, b).size() < most;
}
