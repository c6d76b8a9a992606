// The perpendicular mark of two straight lines, as an annotation: no relation, the equal mark or
// constraint reused.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class znEditAddContext;

class znDocAddPerpendicularAnnotation {
 public:
  explicit znDocAddPerpendicularAnnotation(znEditAddContext& context) : context_(context) {}

  // The equal mark or perpendicularity shown when there is one; null for items that are not
  // two straight lines.
  std::shared_ptr<znItem> Add(const znItemHandle& a, const znItemHandle& b);

 private:
  znEditAddContext& context_;
};
