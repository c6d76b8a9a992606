// The anchor of the rules that hang an item on its parent's anchor point.
#include "document/items/znPointAttachment.h"

#include "document/items/znAttachedItem.h"

bool ParentAnchor(const znAttachedItem& item, s_vector& anchor) {
  const auto parent = item.GetParent(0).lock();
  if (!parent) return false;
  if (!parent->GetNumericPosition(anchor)) anchor = s_vector(0, 0);
  return true;
}
