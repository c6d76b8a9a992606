// The arc add: the piece of a circle or conic between two of its points, the points made at the
// given parameters when the caller has none.
#pragma once

#include <memory>

#include "document/items/znItem.h"
#include "engine/core/ZQReal.h"

class znEditAddContext;

class znDocAddArc {
 public:
  explicit znDocAddArc(znEditAddContext& context) : context_(context) {}

  // One step; null, with nothing changed, for a curve that is no circle or conic, a given end
  // that is no point or an end at a parameter that is not finite.
  std::shared_ptr<znItem> Add(const znItemHandle& circle, const ZQReal& start, const ZQReal& end,
                              std::shared_ptr<znItem> startPoint, std::shared_ptr<znItem> endPoint);

 private:
  znEditAddContext& context_;
};
