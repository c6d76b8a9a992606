// The straight items: the line base and its segment, vector, infinite-line and axis kinds, each
// over one linear object of the constraint graph.
#include "document/items/znLine.h"

#include <cmath>

#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"

namespace {

// Normals this close to one direction count as the same (radians).
constexpr double kSameDirection = 1e-8;
// Parallel lines this close count as one line.
constexpr double kSameLine = 1e-8;

bool IsPointObject(const gobject_ptr& o) {
  return o && Is<gpoint>(*o);
}

// Whether the segment's ends are a and b in either order, each a point object.
bool EndsAre(const gsegment* segment, const gobject_ptr& a, const gobject_ptr& b) {
  // A missing end is turned away here because an argument that is not a point becomes null below,
  // and null would then equal null.
  if (!segment || !segment->end1 || !segment->end2) return false;
  const gobject* pa = IsPointObject(a) ? a.Get() : nullptr;
  const gobject* pb = IsPointObject(b) ? b.Get() : nullptr;
  const gobject* e1 = segment->end1.Get();
  const gobject* e2 = segment->end2.Get();
  // Ends are compared by object identity, so a different point at the same coordinates does not
  // match.
  return (e1 == pa && e2 == pb) || (e1 == pb && e2 == pa);
}

}  // namespace

znLine::znLine(const gobject_ptr& object) : object_(object) {}

znLine::~znLine() = default;

void znLine::GetPropertyMasks(znDisplayPropertyMask& extra, znDisplayPropertyMask& allowed) const {
  znItem::GetPropertyMasks(extra, allowed);
  // Cleared after the base call, so the flag ends up off whatever the base put in the mask.
  allowed.Set(DP_SHOW_ARROWHEADS, false);
}

bool znLine::GetNumericPosition(s_vector& at) const {
  s_point anchor(0, 0);
  if (!FindAnchorPoint(anchor)) return false;
  at = anchor;
  return true;
}

bool znLine::FindAnchorPoint(s_point& anchor) const {
  // The family is tested before the cast; an object outside the straight family gives no anchor
  // and leaves the output untouched.
  const gline* line =
      InFamily(object_.Get(), graph_family::straight) ? as_gline(object_.Get()) : nullptr;
  if (!line) return false;
  anchor = line->anchor_point();
  return true;
}

// Null here makes GetFirstPoint fail, which is how LocatePoint recognises a line without ends.
gobject* znLine::GetFirstPointObject() const {
  return nullptr;
}

gobject* znLine::GetSecondPointObject() const {
  return nullptr;
}

bool znLine::GetFirstPoint(s_point& point) const {
  const gobject* end = GetFirstPointObject();
  if (!end) return false;
  point = end->position();
  return true;
}

bool znLine::GetSecondPoint(s_point& point) const {
  const gobject* end = GetSecondPointObject();
  if (!end) return false;
  point = end->position();
  return true;
}

s_line znLine::GetLineGeometry() const {
  if (!InFamily(object_.Get(), graph_family::straight)) return s_line();
  return object_->as_line();
}

s_vector znLine::GetDirection() const {
  const s_vector n = GetLineGeometry().normal;
  // A normal of (0, 1) gives the direction (1, 0). The length is kept, so a unit normal gives a
  // unit direction.
  return s_vector(n.y, -n.x);
}

bool znLine::GetSharedPoint(const znLine& other, s_point& point) const {
  // Object pointers are compared, not coordinates: two separate points that happen to coincide are
  // not shared.
  const gobject* theirs[] = {other.GetFirstPointObject(), other.GetSecondPointObject()};
  const auto shared = [&](const gobject* mine) {
    return mine && (mine == theirs[0] || mine == theirs[1]);
  };
  const gobject* first = GetFirstPointObject();
  const gobject* second = GetSecondPointObject();
  const bool firstShared = shared(first), secondShared = shared(second);
  // Equal flags mean no shared end or two of them; with two, as for a segment and its reverse, no
  // single corner can be chosen.
  if (firstShared == secondShared) return false;
  point = (firstShared ? first : second)->position();
  return true;
}

bool znLine::GetCornerPoint(const znLine& other, s_point& point) const {
  // Tried first because two segments lying on one line can still meet at a common end, where the
  // crossing test below would find them parallel.
  if (GetSharedPoint(other, point)) return true;
  line_meeting status = line_meeting::crossing;
  // The full lines are crossed, so for segments the corner may lie outside both of them.
  const s_point crossing =
      intersect_lines(GetLineGeometry(), other.GetLineGeometry(), s_point(0, 0), status);
  if (status == line_meeting::parallel) return false;
  point = crossing;
  return true;
}

// The end tests measure true distance, the outside tests only the projection on the direction, so
// a point off the line is placed by its foot. The direction is taken to run from the first end to
// the second. For ends (0, 0) and (10, 0), direction (1, 0) and tolerance 0.5, the point (-2, 3)
// has dot product -2 and is before_first, while (12, 0) is beyond_second.
znLinePlace znLine::LocatePoint(const s_point& p, ZQReal tolerance) const {
  s_point first(0, 0), second(0, 0);
  const bool hasFirst = GetFirstPoint(first);
  const bool hasSecond = GetSecondPoint(second);
  if (!hasFirst && !hasSecond) return znLinePlace::between;
  const s_vector d = GetDirection();
  znLinePlace place = znLinePlace::between;
  if (hasFirst) {
    if ((p - first).length() <= tolerance) {
      place = znLinePlace::at_first;
    } else if (dot(p - first, d) < ZQReal(0)) {
      place = znLinePlace::before_first;
    }
  }
  if (hasSecond) {
    // With ends 0.4 apart and a tolerance of 0.5, a point exactly on the first end returns
    // at_second.
    if ((second - p).length() <= tolerance) return znLinePlace::at_second;
    if (dot(second - p, d) < ZQReal(0)) return znLinePlace::beyond_second;
  }
  return place;
}

znLineSegment::znLineSegment(const gobject_ptr& object) : znLine(object) {}

wxString znLineSegment::GetTypeName() const {
  return _("line segment");
}

gobject* znLineSegment::GetFirstPointObject() const {
  const gsegment* segment = As<gsegment>(object_.Get());
  return segment ? segment->end1.Get() : nullptr;
}

gobject* znLineSegment::GetSecondPointObject() const {
  const gsegment* segment = As<gsegment>(object_.Get());
  return segment ? segment->end2.Get() : nullptr;
}

bool znLineSegment::HasEndPoints(const gobject_ptr& a, const gobject_ptr& b) const {
  return EndsAre(As<gsegment>(object_.Get()), a, b);
}

bool znLineSegment::HasSameEndPoints(const znItem& other) const {
  // The handle is held in a local so that the raw segment pointer taken from it stays valid
  // through the comparison.
  const gobject_ptr theirs = other.GetGeometry();
  const gsegment* segment = As<gsegment>(theirs.Get());
  // HasEndPoints is virtual, so on a vector item this side is tested as a gvector.
  return segment && HasEndPoints(segment->end1, segment->end2);
}

znVector::znVector(const gobject_ptr& object) : znLineSegment(object) {}

wxString znVector::GetTypeName() const {
  return _("vector");
}

gobject* znVector::GetFirstPointObject() const {
  const gvector* vector = As<gvector>(object_.Get());
  return vector ? vector->end1.Get() : nullptr;
}

gobject* znVector::GetSecondPointObject() const {
  const gvector* vector = As<gvector>(object_.Get());
  return vector ? vector->end2.Get() : nullptr;
}

bool znVector::HasEndPoints(const gobject_ptr& a, const gobject_ptr& b) const {
  return EndsAre(As<gvector>(object_.Get()), a, b);
}

znLineInfinite::znLineInfinite(const gobject_ptr& object) : znLine(object) {}

wxString znLineInfinite::GetTypeName() const {
  return _("infinite line");
}

void znLineInfinite::GetPropertyMasks(znDisplayPropertyMask& extra,
                                      znDisplayPropertyMask& allowed) const {
  // Calls znItem directly, since znLine's version would clear the arrowhead flag.
  znItem::GetPropertyMasks(extra, allowed);
  allowed &= ~DP_ARROW_GROUP;
}

bool znLineInfinite::IsEquivalentTo(const znItemHandle& other) const {
  // The lock keeps the other item alive while the raw pointer is in use.
  const std::shared_ptr<znItem> item = other.lock();
  const auto* line = AsPtr<const znLineInfinite>(item.get());
  // A line is not reported as equivalent to itself.
  if (!line || line == this) return false;
  const s_line mine = GetLineGeometry(), theirs = line->GetLineGeometry();
  const ZQReal turn = angle_between(mine, theirs);
  if (!turn.IsFinite()) return false;
  // Lines with opposite normals are other lines even on the same points.
  const double fullTurn = 6.283185307179586;
  // An angle just under a full turn is as close as one just over zero: 6.2831853071 misses the
  // full turn by about 8e-11 and passes. Opposite normals, half a turn apart, fail both tests.
  if (!(std::fabs(turn.value) < kSameDirection ||
        std::fabs(fullTurn - turn.value) < kSameDirection))
    return false;
  line_meeting status = line_meeting::crossing;
  // Called for its status alone; the crossing is discarded.
  intersect_lines(mine, theirs, s_point(0, 0), status);
  // Between parallel lines the distance from a point of one to the other is the same everywhere,
  // so one base point is enough.
  const ZQReal gap =
      status == line_meeting::parallel ? signed_distance(mine.base_point(), theirs) : ZQReal(0);
  return gap.IsFinite() && std::fabs(gap.value) < kSameLine;
}

bool znLineInfinite::GetRange(ZQReal& first, ZQReal& second) const {
  // The outputs are written only for a limited line, whose two parameter limits are read from the
  // x and y of position.
  if (!range_limited) return false;
  first = position.x;
  second = position.y;
  return true;
}

znLineAxis::znLineAxis(const gobject_ptr& object, std::int32_t axis)
    : znLine(object), axis_(axis) {}

// Not through the message catalog: the name is the program's own.
wxString znLineAxis::GetTypeName() const {
  return "axis line";
}

void znLineAxis::GetPropertyMasks(znDisplayPropertyMask& extra,
                                  znDisplayPropertyMask& allowed) const {
  znItem::GetPropertyMasks(extra, allowed);
  // Assigned, not merged: anything the base put in extra is replaced. The call above goes to
  // znItem, past znLine's version, so the arrowhead flag is cleared again below.
  extra = znDisplayPropertyMask{DP_AXIS_UNITS, DP_AXIS_LABELS};
  allowed.Set(DP_SHOW_ARROWHEADS, false).Set(DP_VISIBLE, false);
}
