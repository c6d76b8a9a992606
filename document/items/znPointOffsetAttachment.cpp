// Keeps a label at a stored place of its own whatever its parent does, for as long as the parent
// lives: the reaction-force and acceleration labels.
#include "document/items/znPointOffsetAttachment.h"

#include "document/items/znAttachedItem.h"

s_point znPointOffsetAttachment::GetPosition(const znAttachedItem& item, bool) {
  if (item.GetParent(0).expired()) return s_point(0, 0);
  return position;
}

void znPointOffsetAttachment::SetPosition(const znAttachedItem& item, const s_point& point, bool) {
  if (item.GetParent(0).expired()) return;
  position = point;
}

void znPointOffsetAttachment::Scale(ZQReal factor) {
  position *= factor;
}
