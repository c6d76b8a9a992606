// The circle item: a figure circle over one circle object, drawn from its centre through its
// radius point.
#include "document/items/znCircle.h"

#include <wx/intl.h>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"

// Points reads the centre and the radius point afresh from the circle object at each call, and the
// item caches neither. The positions, the axes and the unlimited range all derive from these two
// points, and come back as false or (0, 0) when Points fails. GetRange leaves this path when
// range_limited is set.
znCircle::znCircle(const gobject_ptr& object) : znClosedCurveItem(object) {}

wxString znCircle::GetTypeName() const {
  return _("circle");
}

bool znCircle::Points(s_point& centre, s_point& radiusPoint) const {
  const gcircle* circle = As<gcircle>(object_.Get());
  if (!circle || !circle->centre || !circle->radius_point) return false;
  centre = circle->centre->position();
  radiusPoint = circle->radius_point->position();
  return true;
}

s_point znCircle::GetCentre() const {
  s_point centre(0, 0), radiusPoint(0, 0);
  return Points(centre, radiusPoint) ? centre : s_point(0, 0);
}

s_point znCircle::GetRadiusPoint() const {
  s_point centre(0, 0), radiusPoint(0, 0);
  return Points(centre, radiusPoint) ? radiusPoint : s_point(0, 0);
}

bool znCircle::IsDefinedBy(const gobject_ptr& centre, const gobject_ptr& point) const {
  const gcircle* circle = As<gcircle>(object_.Get());
  return circle && Is<gpoint>(centre) && Is<gpoint>(point) && circle->centre == centre &&
         circle->radius_point == point;
}

bool znCircle::GetNumericPosition(s_vector& at) const {
  s_point centre(0, 0), radiusPoint(0, 0);
  if (!Points(centre, radiusPoint)) return false;
  // Reflects the radius point through the centre: centre (1, 1) and radius point (4, 5) give (-2,
  // -3).
  at = ZQReal(2) * centre - radiusPoint;
  return true;
}

bool znCircle::GetNumericCircle(s_vector& origin, s_vector& firstAxis, s_vector& secondAxis) const {
  s_point centre(0, 0), radiusPoint(0, 0);
  if (!Points(centre, radiusPoint)) return false;
  // With centre (1, 1) and radius point (4, 5), r is 5 and the axes are (5, 0) and (0, 5).
  const ZQReal r = (radiusPoint - centre).length();
  origin = centre;
  firstAxis = s_vector(r, 0);
  secondAxis = s_vector(0, r);
  return true;
}

bool znCircle::GetRange(ZQReal& first, ZQReal& second) const {
  // Here position.x and position.y are read as the two limits, and the circle object is not
  // consulted.
  if (range_limited) {
    first = position.x;
    second = position.y;
    return true;
  }
  s_vector p(0, 0);
  if (!GetNumericPosition(p)) return false;
  first = p.x;
  second = p.y;
  return true;
}
