// The transform add: a rotation, dilation, translation or reflection from its defining item and
// value, applied at once to the listed items, whose images become items.
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class znEditAddContext;

class znDocAddTransform {
 public:
  explicit znDocAddTransform(znEditAddContext& context) : context_(context) {}

  // Kind 0 a rotation, 1 a dilation (the value the angle or factor), 2 a translation along a
  // vector, 3 a reflection in a line. An existing translation or reflection of the same item is
  // shown and applied to the items instead, and nothing is answered.
  std::shared_ptr<znItem> Add(const std::vector<znItemHandle>& items,
                              const znItemHandle& definition, const znValuePtr& value, int kind);

 private:
  znEditAddContext& context_;
};
