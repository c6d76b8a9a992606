// The renderer of the tangency: a right-angle square at the point of contact between the
// common normal and the tangent, its first side along the normal toward the normal's start,
// with a dashed piece of the normal and a dashed piece of the tangent as long, centred there.
#include "render/renderers/znTangencyImage.h"

#include <cmath>
#include <limits>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItemCast.h"
#include "document/items/znTangency.h"

namespace znTangencyImage_cpp {

// A NaN or infinite coordinate fails here, and GetTangencyGeometry counts on that to recognise a
// record nobody filled.
bool Finite(const s_point& p) {
  return std::isfinite(p.x.value) && std::isfinite(p.y.value);
}

// Requires a finite line whose normal is not zero, since UnitArm and ComputeMark divide by lengths
// taken from it. A normal so small that its squares underflow to 0 is refused too.
bool UsableLine(const s_line& line) {
  const double a = line.normal.x.value, b = line.normal.y.value;
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(line.c.value) && a * a + b * b > 0;
}

// Divides by the arm's length without a test, so the line must have passed UsableLine first. With
// `forward` false the result is the opposite unit vector.
s_vector UnitArm(const s_line& line, bool forward) {
  const s_vector arm = ArmVector(line);
  const double length = std::hypot(arm.x.value, arm.y.value);
  const s_vector unit(ZQReal(arm.x.value / length), ZQReal(arm.y.value / length));
  return forward ? unit : -unit;
}

}  // namespace znTangencyImage_cpp

bool znTangencyImage::GetTangencyGeometry(const znItemHandle& item,
                                          znTangencyMarkGeometry& geometry) {
  using namespace znTangencyImage_cpp;
  const auto tangency = AsPtr<znTangency>(item.lock());
  if (!tangency) return false;
  // The item leaves a record it cannot fill as it was: a contact left unset tells.
  znTangencyMarkGeometry record;
  const double unset = std::numeric_limits<double>::quiet_NaN();
  record.contact = s_point(ZQReal(unset), ZQReal(unset));
  tangency->ComputeMarkGeometry(record);
  // The NaN contact set above fails Finite if ComputeMarkGeometry left the record alone, so that
  // case ends here as well as a result with unusable points or lines.
  if (!Finite(record.contact) || !Finite(record.reference1) || !Finite(record.reference2) ||
      !UsableLine(record.tangent) || !UsableLine(record.normal))
    return false;
  // Copied out only after every check, so a caller's geometry keeps its old value when the answer
  // is false.
  geometry = record;
  return true;
}

bool znTangencyImage::GetCorner(const znItemHandle& item, s_point& corner) {
  znTangencyMarkGeometry record;
  if (!GetTangencyGeometry(item, record)) return false;
  corner = record.contact;
  return true;
}

bool znTangencyImage::ComputeMark(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item, znRightAngleMark& mark) {
  using namespace znTangencyImage_cpp;
  // Holding the lock keeps the item alive while its raw pointer is passed to GetMarkSize below.
  const std::shared_ptr<znItem> locked = item.lock();
  znTangencyMarkGeometry g;
  if (!locked || !GetTangencyGeometry(item, g)) return false;
  mark.corner = g.contact;
  mark.extension1 = {true, g.reference1, g.reference2};
  const s_vector d = g.reference2 - g.reference1;
  // Half the distance between the normal's ends: for (0, 0) and (6, 8) it is 5, so the tangent's
  // dashed piece runs 5 each way from the corner and is 10 long, like the normal's.
  const double h = std::hypot(d.x.value, d.y.value) / 2;
  const double a = g.tangent.normal.x.value, b = g.tangent.normal.y.value;
  const double n = std::hypot(a, b);
  // The tangent's normal turned a quarter and scaled to length 1, which gives a direction along
  // the tangent itself: a = 0, b = 2 gives (-1, 0).
  const s_vector t(ZQReal(-b / n), ZQReal(a / n));
  mark.extension2 = {true, mark.corner - ZQReal(h) * t, mark.corner + ZQReal(h) * t};
  const s_vector v = g.reference1 - g.reference2;
  // Bit 0 of `i` flips the first arm and bit 1 the second. Passes 0 and 1 try both directions
  // along the normal, and the one leaning toward reference1 stops the loop with the second arm not
  // forward. If neither leans that way, as when both references coincide, the arms of pass 3
  // remain, both forward.
  for (int i = 0; i < 4; ++i) {
    const bool first = (i & 1) != 0, second = ((i >> 1) & 1) != 0;
    mark.arm1 = tqAngleArm{UnitArm(g.normal, first), s_point(0, 0), false, s_point(0, 0), false};
    mark.arm2 = tqAngleArm{UnitArm(g.tangent, second), s_point(0, 0), false, s_point(0, 0), false};
    if (dot(mark.arm1.direction, v) > ZQReal(0)) break;
  }
  ComputeCorners(geometry, GetMarkSize(dc, geometry, locked.get()), mark);
  return true;
}

bool znTangencyImage::SetQuadrant(const znItemHandle& item, const tqAngleQuadrant& quadrant) {
  const auto tangency = AsPtr<znTangency>(item.lock());
  if (!tangency) return false;
  tangency->markQuadrant = quadrant;
  return true;
}

// On false, `quadrant` is left as the caller passed it.
bool znTangencyImage::GetQuadrant(const znItemHandle& item, tqAngleQuadrant& quadrant) {
  const auto tangency = AsPtr<znTangency>(item.lock());
  if (!tangency) return false;
  quadrant = tangency->markQuadrant;
  return true;
}
