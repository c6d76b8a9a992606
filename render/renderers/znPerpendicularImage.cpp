// The renderer of the perpendicular constraint: a square 2w wide in one of the four angles at
// the lines' crossing where the mark has room on both lines, with dashed extensions from the
// crossing to a segment's nearer end; the base of the annotation's and the tangency's marks.
#include "render/renderers/znPerpendicularImage.h"

#include <cmath>
#include <limits>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPerpendicular.h"
#include "geometry/numeric/line_kernels.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

// Builds the mark in model units and converts it only when drawing. ComputeMark fixes the size,
// finds the crossing, chooses an angle with room on both arms, works out the extensions and lastly
// the three outer corners; each step uses results of the ones before it. GetLines and
// ComputeCorners are the steps the annotation overrides, so the rest must work through them and
// not assume a particular constraint type.
ZQReal znPerpendicularImage::GetMarkSize(tqDC* dc, const znViewGeometry* geometry, znItem* item) {
  if (!dc || !geometry || !item) return 0;
  return geometry->PixelsToModel(2 * GetItemCharWidth(dc, geometry, *item));
}

// True means only that the item is a perpendicular constraint; either line may still be null, so
// callers test both.
bool znPerpendicularImage::GetLines(const znItemHandle& item, std::shared_ptr<znLine>& first,
                                    std::shared_ptr<znLine>& second) {
  const auto perpendicular = AsPtr<znPerpendicular>(item.lock());
  if (!perpendicular) return false;
  first = perpendicular->GetLineItem1();
  second = perpendicular->GetLineItem2();
  return true;
}

// Parallel lines and crossings that are not finite are refused, and corner is written only on
// success.
bool znPerpendicularImage::GetCorner(const znItemHandle& item, s_point& corner) {
  std::shared_ptr<znLine> first, second;
  if (!GetLines(item, first, second) || !first || !second) return false;
  line_meeting status = line_meeting::parallel;
  const s_point at =
      intersect_lines(first->GetLineGeometry(), second->GetLineGeometry(), s_point(0, 0), status);
  if (status != line_meeting::crossing || !std::isfinite(at.x.value) || !std::isfinite(at.y.value))
    return false;
  corner = at;
  return true;
}

bool znPerpendicularImage::SetQuadrant(const znItemHandle& item, const tqAngleQuadrant& quadrant) {
  const auto perpendicular = AsPtr<znPerpendicular>(item.lock());
  if (!perpendicular) return false;
  perpendicular->markSide1 = quadrant.firstSide;
  perpendicular->markSide2 = quadrant.secondSide;
  perpendicular->markFlag = quadrant.swap;
  return true;
}

bool znPerpendicularImage::GetQuadrant(const znItemHandle& item, tqAngleQuadrant& quadrant) {
  const auto perpendicular = AsPtr<znPerpendicular>(item.lock());
  if (!perpendicular) return false;
  quadrant =
      tqAngleQuadrant(perpendicular->markSide1, perpendicular->markSide2, perpendicular->markFlag);
  return true;
}

bool znPerpendicularImage::GetLineRecords(const znItemHandle& item, const tqAngleQuadrant& quadrant,
                                          tqAngleArm& arm1, tqAngleArm& arm2) {
  std::shared_ptr<znLine> first, second;
  if (!GetLines(item, first, second) || !first || !second) return false;
  return quadrant.GetArms(first.get(), second.get(), arm1, arm2);
}

// Distance from the crossing to the arm's far end. An arm without a far end reaches to infinity,
// and one whose far end is at or behind the crossing gives -1. From (0, 0) along (1, 0), a far
// point at (5, 0) gives 5 and one at (-3, 0) gives -1.
double znPerpendicularImage::GetReach(const s_point& corner, const tqAngleArm& arm) {
  if (!arm.hasFar) return std::numeric_limits<double>::infinity();
  const s_vector v = arm.farPoint - corner;
  if (dot(v, arm.direction) > ZQReal(0)) return std::hypot(v.x.value, v.y.value);
  return -1;
}

// The smaller reach after the clearance is taken off, or -1 when either arm has nothing left.
// Reaches of 5 and 12 with clearance 0.5 give 4.5; a reach of exactly 0.5 gives -1. The result is
// therefore positive or -1, not zero.
double znPerpendicularImage::GetRoom(const s_point& corner, const tqAngleArm& arm1,
                                     const tqAngleArm& arm2, double clearance) {
  double r1 = GetReach(corner, arm1);
  if (r1 > 0) r1 -= clearance;
  if (!(r1 > 0)) return -1;
  double r2 = GetReach(corner, arm2);
  if (r2 > 0) r2 -= clearance;
  if (!(r2 > 0)) return -1;
  return std::min(r1, r2);
}

bool znPerpendicularImage::FindQuadrant(const znItemHandle& item, const s_point& corner,
                                        double clearance, tqAngleQuadrant& quadrant,
                                        tqAngleArm& arm1, tqAngleArm& arm2) {
  double best = -1;
  for (int i = 0; i < 4; ++i) {
    // Bit 0 picks the side on the first line and bit 1 the side on the second, so i = 2 is false,
    // true.
    const tqAngleQuadrant candidate((i & 1) != 0, ((i >> 1) & 1) != 0, false);
    tqAngleArm a1, a2;
    if (!GetLineRecords(item, candidate, a1, a2)) continue;
    const double room = GetRoom(corner, a1, a2, clearance);
    // The strict comparison keeps the earliest of equal candidates. Two infinite lines have
    // infinite room in each angle, so the first usable one wins. If none has room, the outputs are
    // left untouched.
    if (room > best && room >= 0) {
      best = room;
      quadrant = candidate;
      arm1 = a1;
      arm2 = a2;
    }
  }
  return best > 0;
}

// Keeps the angle stored on the item while it has room and searches the four only when it has not.
// The replacement goes to the caller and is not stored, so the stored angle is used again once the
// lines give it room.
bool znPerpendicularImage::ChooseQuadrant(const znItemHandle& item, const s_point& corner,
                                          ZQReal size, tqAngleQuadrant& quadrant, tqAngleArm& arm1,
                                          tqAngleArm& arm2) {
  if (!GetQuadrant(item, quadrant)) return false;
  // A quarter of the mark's side must remain free: a side of 8 needs more than 2 on each arm.
  const double clearance = 0.25 * size.value;
  if (!GetLineRecords(item, quadrant, arm1, arm2)) return false;
  if (GetRoom(corner, arm1, arm2, clearance) >= 0) return true;
  return FindQuadrant(item, corner, clearance, quadrant, arm1, arm2);
}

znRightAngleExtension znPerpendicularImage::MakeExtension(const s_point& corner,
                                                          const tqAngleArm& arm) {
  znRightAngleExtension extension;
  // A negative product means the near end lies ahead of the crossing, leaving a gap to bridge.
  // With the crossing at (0, 0) and direction (1, 0), a near end at (3, 0) gives -3 and an
  // extension; one at (-1, 0) gives 1 and none.
  if (arm.hasNear && dot(corner - arm.nearPoint, arm.direction) < ZQReal(0)) {
    extension.present = true;
    extension.from = corner;
    extension.to = arm.nearPoint;
  }
  return extension;
}

// Takes the second side from the normal of the first arm, not from the second line, so the corner
// stays square even if the lines are slightly off. With u (1, 0) and the second arm along (0, -1),
// n starts as (0, 1) and is flipped; a size of 2 at the origin gives (2, 0), (2, -2) and (0, -2).
void znPerpendicularImage::ComputeCorners(const znViewGeometry*, ZQReal size,
                                          znRightAngleMark& mark) {
  const s_vector u = mark.arm1.direction;
  s_vector n(-u.y, u.x);
  const double length = std::hypot(n.x.value, n.y.value);
  if (length > 0) n = s_vector(ZQReal(n.x.value / length), ZQReal(n.y.value / length));
  if (dot(n, mark.arm2.direction) < ZQReal(0)) n = -n;
  mark.p[0] = mark.corner + size * u;
  mark.p[1] = mark.corner + size * u + size * n;
  mark.p[2] = mark.corner + size * n;
}

// On false the mark may be partly filled, for instance with only its corner, and must not be
// drawn.
bool znPerpendicularImage::ComputeMark(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item, znRightAngleMark& mark) {
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return false;
  const ZQReal size = GetMarkSize(dc, geometry, locked.get());
  if (!GetCorner(item, mark.corner)) return false;
  tqAngleQuadrant quadrant;
  if (!ChooseQuadrant(item, mark.corner, size, quadrant, mark.arm1, mark.arm2)) return false;
  mark.extension1 = MakeExtension(mark.corner, mark.arm1);
  mark.extension2 = MakeExtension(mark.corner, mark.arm2);
  ComputeCorners(geometry, size, mark);
  return true;
}

void znPerpendicularImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znItem> locked = LockItem(item);
  if (!locked) return;
  znRightAngleMark mark;
  if (!ComputeMark(dc, geometry, item, mark)) return;
  dc->SetTargetKey(0);
  const PenScope saved(dc);
  const znDisplayProperties& properties = *locked->GetDisplayProperties();
  const int category = locked->GetDisplayCategory();
  const s_point p0 = geometry->ModelToDeviceReal(mark.p[0]);
  const s_point p1 = geometry->ModelToDeviceReal(mark.p[1]);
  const s_point p2 = geometry->ModelToDeviceReal(mark.p[2]);
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->DrawSegment(p0, p1);
  dc->DrawSegment(p1, p2);
  // The two sides are already drawn in the item's own style, so the dash affects only the
  // extensions.
  if (mark.extension1.present || mark.extension2.present) {
    wxPen dashed = MakeItemPen(properties, category, geometry);
    // A new mark sets its own style to solid, so only another style counts as the user's.
    if (!properties.IsSet(znDisplayPropertyMask{DP_LINE_STYLE}) ||
        properties.GetLineStyle(category) == znDisplayProperties::kSolid)
      znDisplayProperties::ApplyPenStyle(dashed, znDisplayProperties::kLongDash);
    dc->SetPen(dashed);
    for (const znRightAngleExtension* extension : {&mark.extension1, &mark.extension2})
      if (extension->present)
        dc->DrawSegment(geometry->ModelToDeviceReal(extension->from),
                        geometry->ModelToDeviceReal(extension->to));
  }
  // The icon goes at the mark's outer corner, diagonally opposite the crossing.
  DrawIcon(dc, locked.get(), geometry->ModelToDevice(mark.p[1]));
}
