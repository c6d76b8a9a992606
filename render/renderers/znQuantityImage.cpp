// The quantities' plain targets and their items of any role.
#include "render/renderers/znQuantityImage.h"

#include "document/items/znCircleRadius.h"
#include "document/items/znCoordinate.h"
#include "document/items/znDistance.h"
#include "document/items/znItemCast.h"

// The lock serves only as a test of existence and class; the target is built from the handle. When
// the test fails the target stays empty.
template <class Item>
void znQuantityImage<Item>::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                         const znItemHandle& item, const wxRect&, int index) {
  target.reset();
  if (LockQuantity(item)) target = std::make_shared<znItemTarget>(item, index);
}

template <class Item>
std::shared_ptr<Item> znQuantityImage<Item>::LockQuantity(const znItemHandle& item) {
  return AsPtr<Item>(item.lock());
}

// The header declares these instantiations extern and the member bodies are here, so another
// quantity needs a line in both places.
template class znQuantityImage<znCircleRadius>;
template class znQuantityImage<znCoordinate>;
template class znQuantityImage<znDistance>;
