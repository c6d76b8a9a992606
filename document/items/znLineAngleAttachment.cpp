// Places the label of a line's direction on a ray from a point of the line, measured against the
// horizontal through that point.
#include "document/items/znLineAngleAttachment.h"

#include <numbers>

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"

// The base constructor needs a quadrant, but GetAngleGeometry here builds its directions without
// reading it.
znLineAngleAttachment::znLineAngleAttachment(std::int32_t reference)
    : znLineLineAngleAttachment(tqAngleQuadrant(true, true, false)), referenceKind(reference) {}

std::shared_ptr<znAttachedItemBehavior> znLineAngleAttachment::Clone() const {
  return std::make_shared<znLineAngleAttachment>(*this);
}

void znLineAngleAttachment::Scale(ZQReal factor) {
  // The shift is a length and scales with the base's lengths; the turn from the bisector is an
  // angle and stays.
  shift = shift * factor;
  znLineLineAngleAttachment::Scale(factor);
}

void znLineAngleAttachment::CopyPlacementFrom(
    const std::shared_ptr<znAttachedItemBehavior>& other) {
  const auto* same = dynamic_cast<const znLineAngleAttachment*>(other.get());
  // A null or a plain two-line attachment changes nothing, not even the base's fields. The
  // reference kind is not copied in any case.
  if (!same) return;
  znLineLineAngleAttachment::CopyPlacementFrom(other);
  orientation = same->orientation;
  shift = same->shift;
}

bool znLineAngleAttachment::GetAngleGeometry(const znAttachedItem& item,
                                             znAngleGeometry& record) const {
  const auto parent = item.GetParent(0).lock();
  const auto* line = AsPtr<const znLine>(parent.get());
  if (!line) return false;
  record.line1 = line->GetLineGeometry();
  const s_vector along = ArmVector(record.line1);
  record.vertex = s_point(0, 0);
  s_vector anchor(0, 0);
  // Without an anchor the vertex stays at the origin and the call still succeeds.
  if (line->GetNumericPosition(anchor)) record.vertex = anchor + along * shift;
  // Built after the vertex is final, because the horizontal must pass through it.
  record.line2 = s_line(s_vector(0, 1), record.vertex);
  const s_vector horizontal = ArmVector(record.line2);
  record.dir1 = orientation == 1 ? horizontal : along;
  record.dir2 = orientation == 1 ? along : horizontal;
  // Reference 0 takes half the turn from dir1 to dir2: directions at 0 and 60 degrees give 30.
  // Otherwise the angle is 0 or pi, and a vertical line counts as pointing right.
  if (referenceKind == 0)
    record.bisectorAngle =
        record.dir1.angle() + angle_between(record.dir1, record.dir2) * ZQReal(0.5);
  else
    record.bisectorAngle = along.x >= ZQReal(0) ? ZQReal(0) : ZQReal(std::numbers::pi);
  return true;
}

bool znLineAngleAttachment::IsMirrored(const znAngleGeometry& record) const {
  if (referenceKind != 1) return false;
  const s_vector d = ArmVector(record.line1);
  const ZQReal zero(0);
  // True for directions up-left or down-right. For a line at 135 degrees the reference angle is
  // 180, so an offset of 20 must give 160, towards the line, and not 200.
  return (d.x < zero && !(d.y < zero)) || (d.y < zero && !(d.x < zero));
}

ZQReal znLineAngleAttachment::RayAngle(const znAngleGeometry& record, ZQReal offset) const {
  return IsMirrored(record) ? record.bisectorAngle - offset : record.bisectorAngle + offset;
}

// The inverse of RayAngle, and both must use the same sign, or a label would jump when its
// position is set and read back. In the mirrored case above, a ray at 160 gives 180 - 160 = 20.
ZQReal znLineAngleAttachment::OffsetOf(const znAngleGeometry& record, ZQReal rayAngle) const {
  return ReduceAngleToMinusPiToPi(IsMirrored(record) ? record.bisectorAngle - rayAngle
                                                     : rayAngle - record.bisectorAngle);
}

void znLineAngleAttachment::SlideAlongLine(const znAttachedItem& item,
                                           const s_vector& displacement) {
  const auto parent = item.GetParent(0).lock();
  const auto* line = AsPtr<const znLine>(parent.get());
  if (!line) return;
  // Uses the same arm vector as GetAngleGeometry, so the vertex follows the drag. With an arm of
  // (1, 0), a displacement of (3, 4) adds 3.
  shift += dot(displacement, ArmVector(line->GetLineGeometry()));
}
