// The circle lookup: the first circle about a given centre through a given point, in that order.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentCircleVisitor final : public znItemVisitor {
 public:
  FindEquivalentCircleVisitor(znDoc* document, gobject_ptr centre, gobject_ptr point)
      : document_(document), centre_(std::move(centre)), point_(std::move(point)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitCircle(znCircle& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  [[maybe_unused]] znDoc* document_;
  gobject_ptr centre_;
  gobject_ptr point_;
};
