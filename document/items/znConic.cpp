// The conic item: a figure ellipse, hyperbola or parabola over one central-conic object; its
// kind chooses its display category.
#include "document/items/znConic.h"

#include <wx/intl.h>

#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gobject_cast.h"

namespace {

// The methods below either test this result for null or first require a kind other than none,
// which already implies a conic object.
const gcentral_conic* ConicOf(const gobject_ptr& object) {
  return As<gcentral_conic>(object.Get());
}

s_point PositionOf(const gobject_ptr& object) {
  return object ? object->position() : s_point(0, 0);
}

// A true result also proves that the item has a conic object, since without one GetConicKind gives
// none. GetNumericPosition, GetNumericCircle and GetRange dereference ConicOf on the strength of
// this.
bool IsDrawnKind(znConicKind kind) {
  return kind == znConicKind::ellipse || kind == znConicKind::hyperbola ||
         kind == znConicKind::parabola || kind == znConicKind::line_pair;
}

// Relies on znConicKind numbering its values 0 to 4 as conic_type does: 2 casts to parabola, while
// 5 or -1 becomes none. Reordering either enum would break the cast without a compile error.
znConicKind KindOfType(conic_type type) {
  const auto v = static_cast<std::int32_t>(type);
  return v >= 0 && v <= 4 ? static_cast<znConicKind>(v) : znConicKind::none;
}

}  // namespace

znConic::znConic(const gobject_ptr& object) : znClosedCurveItem(object) {}

int znConic::GetDisplayCategory() const {
  switch (GetConicKind()) {
    case znConicKind::ellipse: return 26;
    case znConicKind::parabola: return 27;
    case znConicKind::hyperbola: return 28;
    default: return 1;
  }
}

wxString znConic::GetTypeName() const {
  return _("conic");
}

// Reads the type inside the ellipse record, where GetStoredConicKind reads the conic's own type
// field; the two are not interchangeable.
znConicKind znConic::GetConicKind() const {
  const gcentral_conic* conic = ConicOf(object_);
  return conic ? KindOfType(conic->ellipse.type) : znConicKind::none;
}

znConicKind znConic::GetStoredConicKind() const {
  const gcentral_conic* conic = ConicOf(object_);
  return conic ? KindOfType(conic->type) : znConicKind::none;
}

s_point znConic::GetFirstPointPosition() const {
  const gcentral_conic* conic = ConicOf(object_);
  return conic ? PositionOf(conic->member1) : s_point(0, 0);
}

s_point znConic::GetThirdPointPosition() const {
  const gcentral_conic* conic = ConicOf(object_);
  return conic ? PositionOf(conic->member3) : s_point(0, 0);
}

s_point znConic::GetCentrePosition() const {
  const gcentral_conic* conic = ConicOf(object_);
  return conic ? conic->ellipse.p0 : s_point(0, 0);
}

bool znConic::IsDefinedBy(const gobject_ptr& first, const gobject_ptr& second,
                          const gobject_ptr& third) const {
  const znConicKind kind = GetConicKind();
  // This test also guards the dereferences below: a missing conic has kind none and returns here.
  if (kind != znConicKind::ellipse && kind != znConicKind::hyperbola) return false;
  const gcentral_conic* conic = ConicOf(object_);
  return Is<gpoint>(first) && Is<gpoint>(second) && Is<gpoint>(third) && conic->member1 == first &&
         conic->member2 == second && conic->member3 == third;
}

// The third member is not compared, as two points identify a parabola here. Mind the parameter
// order, second before first.
bool znConic::IsParabolaDefinedBy(const gobject_ptr& second, const gobject_ptr& first) const {
  if (GetConicKind() != znConicKind::parabola) return false;
  const gcentral_conic* conic = ConicOf(object_);
  return Is<gpoint>(first) && Is<gpoint>(second) && conic->member2 == second &&
         conic->member1 == first;
}

bool znConic::GetNumericPosition(s_vector& at) const {
  const znConicKind kind = GetConicKind();
  if (!IsDrawnKind(kind)) return false;
  const s_ellipse& e = ConicOf(object_)->ellipse;
  // A parabola with p0 (0, 0) and p1 (0, 2) gives (0, 1); a line pair gives p0.
  at = kind == znConicKind::parabola ? s_vector(ZQReal(0.5) * (e.p0 + e.p1)) : s_vector(e.p0);
  return true;
}

bool znConic::GetNumericCircle(s_vector& origin, s_vector& firstAxis, s_vector& secondAxis) const {
  const znConicKind kind = GetConicKind();
  if (!IsDrawnKind(kind)) return false;
  const s_ellipse& e = ConicOf(object_)->ellipse;
  origin = e.p0;
  if (kind == znConicKind::parabola) {
    const s_vector along = e.p1 - e.p0;
    // The vector along, turned a quarter and kept at its length: (0, 2) gives (2, 0), so the two
    // axes are perpendicular and equally long.
    firstAxis = s_vector(along.y, -along.x);
    secondAxis = along;
  } else if (kind == znConicKind::line_pair) {
    firstAxis = s_vector(1, 0);
    secondAxis = s_vector(0, 1);
  } else {
    firstAxis = e.p1 - e.p0;
    secondAxis = e.p2 - e.p0;
  }
  return true;
}

bool znConic::GetRange(ZQReal& first, ZQReal& second) const {
  // With range_limited set the pair comes from position before the conic is looked at, so the call
  // succeeds even without a conic object. Otherwise the pair is the x and y of one point.
  if (range_limited) {
    first = position.x;
    second = position.y;
    return true;
  }
  const znConicKind kind = GetConicKind();
  if (!IsDrawnKind(kind)) return false;
  const s_ellipse& e = ConicOf(object_)->ellipse;
  // The far end of the second axis for central conics; the first point otherwise.
  const s_point at = kind == znConicKind::ellipse || kind == znConicKind::hyperbola
                         ? s_point(e.p0 - (e.p2 - e.p0))
                         : e.p0;
  // For an ellipse with p0 (1, 1) and p2 (1, 3) the point is p2 mirrored through the centre, (1,
  // -1), so first is 1 and second is -1.
  first = at.x;
  second = at.y;
  return true;
}

s_region znConic::GetRegion() const {
  if (GetConicKind() != znConicKind::ellipse) return s_region();
  const s_ellipse& e = ConicOf(object_)->ellipse;
  // The rectangle whose sides touch the ellipse at its axis ends, and its bounds.
  const auto [u, v] = e.axis_vectors();
  // Two opposite corners start the region and the other two extend it, because the rectangle may
  // be tilted. With centre (0, 0), u (2, 1) and v (-1, 2), the first two are (1, 3) and (-1, -3);
  // only (3, -1) and (-3, 1) widen x to -3 to 3.
  s_region region(e.p0 + u + v, e.p0 - u - v);
  region.extend(e.p0 + u - v);
  region.extend(e.p0 - u + v);
  return region;
}
