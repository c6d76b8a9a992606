// The point adds: a free point at a position (or the hidden point already there), and the item
// of a point the engine already holds.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class ZQReal;
class s_point;
class znEditAddContext;

class znDocAddPoint {
 public:
  explicit znDocAddPoint(znEditAddContext& context) : context_(context) {}

  // A free point, or the last hidden point within the tolerance (strictly) shown again; trace
  // not 0 lets its trace follow its trace property.
  std::shared_ptr<znItem> Add(const s_point& position, int trace, const ZQReal& tolerance);
  std::shared_ptr<znItem> AddForObject(const gobject_ptr& object, bool trace);

 private:
  znEditAddContext& context_;
};
