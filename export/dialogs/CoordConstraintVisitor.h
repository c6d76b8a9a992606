// Finds the drag-handle candidates of a figure: visible points whose x and y are two different
// variables through a coordinate constraint.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/gobject.h"

class znDoc;

class CoordConstraintVisitor : public znItemVisitor {
 public:
  struct Entry {
    ZQName xName;
    ZQName yName;
    ZQReal pointSize = ZQReal(0);
    // Null when the constrained item is no live point.
    gobject_ptr point;
  };

  explicit CoordConstraintVisitor(znDoc* document) : document_(document) {}

  // Every candidate in the document's visiting order; none without a geometry engine.
  const std::vector<Entry>& Collect();

  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;

 private:
  znDoc* document_;
  std::vector<Entry> entries_;
};
