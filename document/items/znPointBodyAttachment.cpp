// Hangs a label on the anchor point of the first of the two items a pin joins, with an offset.
#include "document/items/znPointBodyAttachment.h"

#include "document/items/znAttachedItem.h"

std::shared_ptr<znAttachedItemBehavior> znPointBodyAttachment::Clone() const {
  return std::make_shared<znPointBodyAttachment>(*this);
}

s_point znPointBodyAttachment::GetPosition(const znAttachedItem& item, bool) {
  const auto parent = item.GetParent(0).lock();
  // Once the parent is gone the label reads as being at the origin, while the offset is kept.
  if (!parent) return s_point(0, 0);
  s_vector anchor(0, 0);
  // A parent without a numeric position counts as anchored at the origin, so the offset alone
  // gives the place.
  if (!parent->GetNumericPosition(anchor)) anchor = s_vector(0, 0);
  return anchor + offset;
}

void znPointBodyAttachment::SetPosition(const znAttachedItem& item, const s_point& point, bool) {
  const auto parent = item.GetParent(0).lock();
  if (!parent) return;
  s_vector anchor(0, 0);
  if (!parent->GetNumericPosition(anchor)) anchor = s_vector(0, 0);
  // The inverse of GetPosition: anchor (2, 3) and point (5, 4) store the offset (3, 1).
  offset = point - anchor;
}

void znPointBodyAttachment::Scale(ZQReal factor) {
  offset *= factor;
}

void znPointBodyAttachment::CopyPlacementFrom(
    const std::shared_ptr<znAttachedItemBehavior>& other) {
  // A rule of another class leaves the offset unchanged.
  if (const auto* same = dynamic_cast<const znPointBodyAttachment*>(other.get()))
    offset = same->offset;
}
