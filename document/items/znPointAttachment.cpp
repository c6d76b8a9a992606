// Hangs an item on its parent's anchor point with an offset: the name label of a point, the
// coordinate and area labels, the mechanics symbols.
#include "document/items/znPointAttachment.h"

#include "document/items/znAttachedItem.h"

std::shared_ptr<znAttachedItemBehavior> znPointAttachment::Clone() const {
  return std::make_shared<znPointAttachment>(*this);
}

s_point znPointAttachment::GetPosition(const znAttachedItem& item, bool) {
  const auto parent = item.GetParent(0).lock();
  if (!parent) return s_point(0, 0);
  s_vector anchor(0, 0);
  if (!parent->GetNumericPosition(anchor)) anchor = s_vector(0, 0);
  return anchor + offset;
}

void znPointAttachment::SetPosition(const znAttachedItem& item, const s_point& point, bool) {
  const auto parent = item.GetParent(0).lock();
  if (!parent) return;
  s_vector anchor(0, 0);
  if (!parent->GetNumericPosition(anchor)) anchor = s_vector(0, 0);
  offset = point - anchor;
}

void znPointAttachment::Scale(ZQReal factor) {
  offset *= factor;
}

void znPointAttachment::CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) {
  if (const auto* same = dynamic_cast<const znPointAttachment*>(other.get())) offset = same->offset;
}
