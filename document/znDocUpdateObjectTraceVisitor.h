// Brings every point's trace item in line with the point's trace property.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::UpdateObjectTraceVisitor final : public znItemVisitor {
 public:
  explicit UpdateObjectTraceVisitor(znDoc* document) : document_(document) {}
  void VisitPoint(znPoint& point, const znItemHandle& self) override;

 private:
  znDoc* document_;
};
