// Places a label beside the segment between two end points: its side, its distance from the
// segment's line and its shift from the midpoint; the distance labels and their kin.
#include "document/items/znTwoPointAttachment.h"

#include <cmath>

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"

// Stores a label's place relative to a segment and works out the point from the current ends
// whenever it is asked, so the label follows them. GetPosition and SetPosition undo each other,
// clamping aside, because both use the same frame and clearance; callers must pass both the same
// withoutClearance. Translate suspends the clamp on negative distances and OnParentsChanged
// restores it.
std::shared_ptr<znAttachedItemBehavior> znTwoPointAttachment::Clone() const {
  return std::make_shared<znTwoPointAttachment>(*this);
}

void znTwoPointAttachment::Translate(znAttachedItem& item, const s_vector& displacement) {
  savedClamp = clampNegative;
  znAttachedItemBehavior::Translate(item, displacement);
  // Cleared after the move, so that a negative distance left by the drag survives the next
  // GetPosition.
  clampNegative = false;
}

void znTwoPointAttachment::OnParentsChanged(znAttachedItem&) {
  clampNegative = savedClamp;
}

ZQReal znTwoPointAttachment::Clearance(const znAttachedItem& item, const Frame& frame,
                                       bool withoutClearance) const {
  if (withoutClearance || item.GetAttachMode() != znAttachMode::constant_clearance)
    return ZQReal(0);
  // With a gap of 1 and a label 4 by 2, a horizontal segment gives 1 + 0·2 + 1·1 = 2 and a
  // vertical one 1 + 1·2 + 0·1 = 3.
  const s_vector half = item.GetLabelExtent() * ZQReal(0.5);
  // The half box measured along the normal: |n.x| w/2 + |n.y| h/2.
  return gap + abs(frame.normal.x) * half.x + abs(frame.normal.y) * half.y;
}

s_point znTwoPointAttachment::GetPosition(const znAttachedItem& item, bool withoutClearance) {
  Frame frame;
  if (!GetFrame(item, frame)) return s_point(0, 0);
  const ZQReal clearance = Clearance(item, frame, withoutClearance);
  // Overwrites the stored distance, so reading a position with the clamp on discards a negative
  // distance for good.
  if (clampNegative && distance < ZQReal(0)) distance = ZQReal(0);
  ZQReal t = distance + clearance;
  if (!side) t = -t;
  // For ends (0, 0) and (4, 0), distance 1, clearance 2 and shift 0.5, the result is (2.5, 3), or
  // (2.5, -3) on the other side.
  return frame.origin + frame.normal * t + frame.direction * along;
}

void znTwoPointAttachment::SetPosition(const znAttachedItem& item, const s_point& point,
                                       bool withoutClearance) {
  Frame frame;
  if (!GetFrame(item, frame)) return;
  const s_vector d = point - frame.origin;
  ZQReal t = dot(d, frame.normal);
  // A point exactly on the line counts as the positive side.
  side = !(t < ZQReal(0));
  if (!side) t = -t;
  // Negative when the point is nearer than the clearance: 0.5 away with a clearance of 2 stores
  // -1.5.
  distance = t - Clearance(item, frame, withoutClearance);
  along = dot(d, frame.direction);
}

void znTwoPointAttachment::Scale(ZQReal factor) {
  distance = distance * factor;
  along = along * factor;
  gap = gap * factor;
}

void znTwoPointAttachment::CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) {
  // A behaviour of an unrelated class, or none, leaves the placement untouched.
  if (const auto* same = dynamic_cast<const znTwoPointAttachment*>(other.get())) {
    side = same->side;
    distance = same->distance;
    along = same->along;
  }
}

bool znTwoPointAttachment::GetEndPoint(const znAttachedItem& item, s_point& point,
                                       int index) const {
  const auto parent = item.GetParent(index).lock();
  const auto* end = AsPtr<const znPoint>(parent.get());
  s_vector position(0, 0);
  // A failure here fails the whole frame: GetPosition then answers (0, 0) and SetPosition changes
  // nothing.
  if (!end || !end->GetNumericPosition(position)) return false;
  point = position;
  return true;
}

bool znTwoPointAttachment::GetFrame(const znAttachedItem& item, Frame& frame) const {
  s_point first(0, 0), second(0, 0);
  if (!GetEndPoint(item, first, 0) || !GetEndPoint(item, second, 1)) return false;
  frame.origin = s_point((first.x + second.x) * ZQReal(0.5), (first.y + second.y) * ZQReal(0.5));
  const s_vector d = second - first;
  // hypot avoids the overflow that squaring large finite components could cause.
  const ZQReal length = d.x.IsFinite() && d.y.IsFinite() ? ZQReal(std::hypot(d.x.value, d.y.value))
                                                         : sqrt(d.x * d.x + d.y * d.y);
  // Coincident ends still give a frame.
  frame.direction = length > ZQReal(1e-12) && length.IsFinite()
                        ? s_vector(d.x / length, d.y / length)
                        : s_vector(1, 0);
  // A quarter turn of the direction: (1, 0) gives (0, 1). Swapping the ends reverses it, so the
  // same side value then means the opposite side.
  frame.normal = s_vector(-frame.direction.y, frame.direction.x);
  return true;
}
