// The placement rule of an attached item: turns its parents' current geometry and a few stored
// parameters into the item's position, and a dragged-to position back into parameters.
#include "document/znAttachedItemBehavior.h"

znAttachedItemBehavior::~znAttachedItemBehavior() = default;

s_point znAttachedItemBehavior::GetStoredPosition(const znAttachedItem& item) {
  return GetPosition(item, true);
}

void znAttachedItemBehavior::Translate(znAttachedItem& item, const s_vector& displacement) {
  const s_point moved = GetPosition(item, false) + displacement;
  SetPosition(item, moved, false);
}

void znAttachedItemBehavior::OnParentsChanged(znAttachedItem&) {}

void znAttachedItemBehavior::AdjustNewPlacement() {}

void znAttachedItemBehavior::Scale(ZQReal) {}

void znAttachedItemBehavior::CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>&) {}
