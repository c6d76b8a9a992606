// One stored side of a polygon as the reader gives it: its two corner point items and, for a
// side along a curve approximation or a regular polygon, the item that carries it.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"

struct znPolygonSideRecord {
  enum Kind : std::int32_t { straight = 0, curve = 1, ngon = 2 };

  znItemHandle from;
  znItemHandle to;
  znItemHandle via;
  std::int32_t kind = straight;
};
