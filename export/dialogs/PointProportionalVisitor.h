// Finds the points that a variable moves along a path: proportional and animated points whose
// ratio is a plain variable.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/ZQName.h"
#include "geometry/solver/gobject.h"

class znDoc;

class PointProportionalVisitor : public znItemVisitor {
 public:
  struct Entry {
    ZQName name;
    ZQReal value = ZQReal(0);
    gobject_ptr first;
    // What the point moves on or towards; its kind decides whether it can be dragged.
    gobject_ptr path;
    gobject_ptr third;
  };

  explicit PointProportionalVisitor(znDoc* document) : document_(document) {}

  const std::vector<Entry>& Collect();
  // Whether dragging a point along a path of this kind can set the ratio.
  static bool IsDraggablePath(const gobject* path);
  // Whether a ratio of this name moves a point along a path that can be dragged.
  bool IsDraggableVariable(const ZQName& name);

  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;

 private:
  znDoc* document_;
  std::vector<Entry> entries_;
};
