// The placement of a point-proportional label.
#include "document/items/znPointProportionalAttachment.h"

#include <cmath>

#include "document/items/znAttachedItem.h"

std::shared_ptr<znAttachedItemBehavior> znPointProportionalAttachment::Clone() const {
  return std::make_shared<znPointProportionalAttachment>(*this);
}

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
  angle = distance > ZQReal(0) ? ZQReal(std::atan2(offset.y.value, offset.x.value)) : angle;
}

void znPointProportionalAttachment::Scale(ZQReal factor) {
  distance = distance * factor;
}

void znPointProportionalAttachment::CopyPlacementFrom(
    const std::shared_ptr<znAttachedItemBehavior>& other) {
  const auto* same = dynamic_cast<const znPointProportionalAttachment*>(other.get());
  if (!same) return;
  angle = same->angle;
  distance = same->distance;
}
