// The selection of a mark-and-label quantity's parts, for the angles and the directions.
#include "render/renderers/znMarkLabelTarget.h"

#include "document/items/znAngle.h"
#include "document/items/znDirection.h"
#include "document/items/znItemCast.h"

namespace znMarkLabelTarget_cpp {

// One overload per quantity class names the field holding the mark's flag. It returns a reference
// because SetSelected writes through it.
znSelectionFlag& MarkFlag(znAngle& angle) {
  return angle.arcGrabbed;
}
znSelectionFlag& MarkFlag(znDirection& direction) {
  return direction.markerGrabbed;
}

}  // namespace znMarkLabelTarget_cpp

template <class Item>
bool znMarkLabelTarget<Item>::IsSelected() const {
  const auto quantity = AsPtr<Item>(item.lock());
  if (!quantity) return false;
  const bool mark = znMarkLabelTarget_cpp::MarkFlag(*quantity);
  // An index other than 1 or 2, such as -1, reads as selected when either part is.
  if (index == 1) return mark;
  if (index == 2) return quantity->IsOwnSelected();
  return mark || quantity->IsOwnSelected();
}

template <class Item>
void znMarkLabelTarget<Item>::SetSelected(bool selected) {
  const auto quantity = AsPtr<Item>(item.lock());
  if (!quantity) return;
  // The tests exclude the other part instead of naming this one: 1 writes only the mark, 2 only
  // the label, and -1 passes both and writes both.
  if (index != 2) znMarkLabelTarget_cpp::MarkFlag(*quantity) = selected;
  if (index != 1) quantity->SetOwnSelected(selected);
}

template class znMarkLabelTarget<znAngle>;
template class znMarkLabelTarget<znDirection>;
