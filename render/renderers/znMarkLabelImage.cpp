// The highlight and targets of the mark-and-label quantities' parts.
#include "render/renderers/znMarkLabelImage.h"

#include "document/items/znAngle.h"
#include "document/items/znDirection.h"
#include "document/items/znItemCast.h"
#include "render/renderers/znMarkLabelTarget.h"

namespace znMarkLabelImage_cpp {
constexpr int kSelectionCategory = 7;
}  // namespace znMarkLabelImage_cpp

template <class Item>
bool znMarkLabelImage<Item>::GetHighlightColour(const znItemHandle& item, int index, int* width,
                                                wxColour* colour) {
  // The handle is locked for the length of the call. An item that is gone or of another class
  // answers false and leaves width and colour as they were.
  const auto quantity = AsPtr<Item>(item.lock());
  if (!quantity) return false;
  int category = quantity->highlight;
  // The part's own flag, as its target reads it.
  if ((index == 1 || index == 2) && znMarkLabelTarget<Item>(item, index).IsSelected())
    category = znMarkLabelImage_cpp::kSelectionCategory;
  // For index 1 or 2 with its flag set the category is 7; an unset flag or another index, such as
  // 0, keeps the item's highlight.
  return CategoryHighlight(category, width, colour);
}

template <class Item>
void znMarkLabelImage<Item>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                          const znItemHandle& item, const wxRect&, int index) {
  target.reset();
  if (AsPtr<Item>(item.lock())) target = std::make_shared<znMarkLabelTarget<Item>>(item, index);
}

// The template bodies live in this file and the header declares these instantiations extern, so a
// further quantity class needs a line in both places.
template class znMarkLabelImage<znAngle>;
template class znMarkLabelImage<znDirection>;
