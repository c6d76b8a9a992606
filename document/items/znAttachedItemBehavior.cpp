// The placement rule of an attached item: turns its parents' current geometry and a few stored
// parameters into the item's position, and a dragged-to position back into parameters.
#include "document/items/znAttachedItemBehavior.h"

#include <algorithm>
#include <cmath>

namespace znAttachedItemBehaviorFile {

// Apart by no more than rounding: far below anything a view can show or a drag can make.
bool WithinRounding(ZQReal a, ZQReal b) {
  const double x = a.value, y = b.value;
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return std::fabs(x - y) <= 1e-12 * std::max({1.0, std::fabs(x), std::fabs(y)});
}

}  // namespace znAttachedItemBehaviorFile

znAttachedItemBehavior::~znAttachedItemBehavior() = default;

s_point znAttachedItemBehavior::GetStoredPosition(const znAttachedItem& item) {
  return GetPosition(item, true);
}

void znAttachedItemBehavior::TakeStoredPlace(const znAttachedItem& item, const s_point& point) {
  SetPosition(item, point, true);
  taken_ = point;
  derived_ = GetStoredPosition(item);
  holdsTaken_ = true;
}

s_point znAttachedItemBehavior::StoredPlace(const znAttachedItem& item) {
  using znAttachedItemBehaviorFile::WithinRounding;
  const s_point place = GetStoredPosition(item);
  if (holdsTaken_ && WithinRounding(place.x, derived_.x) && WithinRounding(place.y, derived_.y))
    return taken_;
  return place;
}

void znAttachedItemBehavior::Translate(znAttachedItem& item, const s_vector& displacement) {
  const s_point moved = GetPosition(item, false) + displacement;
  SetPosition(item, moved, false);
}

void znAttachedItemBehavior::OnParentsChanged(znAttachedItem&) {}

void znAttachedItemBehavior::AdjustNewPlacement() {}

void znAttachedItemBehavior::Scale(ZQReal) {}

void znAttachedItemBehavior::CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>&) {}
