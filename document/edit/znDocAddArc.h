// The arc add: the piece of a circle or conic between two of its points, the points made at the
// given parameters when the caller has none.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class ZQReal;
class znEditAddContext;

class znDocAddArc {
 public:
  explicit znDocAddArc(znEditAddContext& context) : context_(context) {}

  // A given end that is not a point, or one to be made at a parameter that is not finite, is
  // refused before anything changes; a whole turn ends where it starts.
  std::shared_ptr<znItem> Add(const znItemHandle& circle, const ZQReal& start, const ZQReal& end,
                              std::shared_ptr<znItem> startPoint, std::shared_ptr<znItem> endPoint,
                              bool wholeTurn);

 private:
  znEditAddContext& context_;
};
