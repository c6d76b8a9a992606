// The placement of a point-proportional label.
#include "document/items/znPointProportionalAttachment.h"

#include <cmath>

#include "document/items/znAttachedItem.h"

// Keeps a label at a polar offset from its item's anchor point: GetPosition turns angle and
// distance into a point, and SetPosition turns a point back into them. The first GetPosition takes
// presetDistance unless SetPosition has already run.
s_point znPointProportionalAttachment::GetPosition(const znAttachedItem& item, bool) {
  if (presetPending) {
    distance = presetDistance;
    presetPending = false;
  }
  const s_point anchor = item.GetAnchorPoint();
  const double a = angle.value;
  return anchor + s_vector(std::cos(a), std::sin(a)) * distance;
}

void znPointProportionalAttachment::SetPosition(const znAttachedItem& item, const s_point& point,
                                                bool) {
  const s_vector offset = point - item.GetAnchorPoint();
  presetPending = false;
  distance = std::hypot(offset.x.value, offset.y.value);
  // An offset of zero has no direction, so a label put exactly on the anchor keeps its former
  // angle.
  angle = distance > ZQReal(0) ? ZQReal(std::atan2(offset.y.value, offset.x.value)) : angle;
}

void znPointProportionalAttachment::Scale(ZQReal factor) {
  distance = distance * factor;
}
