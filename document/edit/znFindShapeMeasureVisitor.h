// The area or perimeter measure of one shape already in the figure, if any.
#pragma once

#include "document/items/znItemVisitor.h"
#include "geometry/solver/gobject.h"

class znFindShapeMeasureVisitor : public znItemVisitor {
 public:
  // Area measures when area is set, else perimeter measures.
  znFindShapeMeasureVisitor(gobject_ptr shape, bool area) : shape_(std::move(shape)), area_(area) {}
  void VisitItem(znItem& item, const znItemHandle& self) override;
  znItemHandle GetFound() const { return found_; }

 private:
  gobject_ptr shape_;
  bool area_;
  znItemHandle found_;
};
