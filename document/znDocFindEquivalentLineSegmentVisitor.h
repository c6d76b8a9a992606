// The segment lookup: the first segment or vector between two given points, in either order.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentLineSegmentVisitor final : public znItemVisitor {
 public:
  FindEquivalentLineSegmentVisitor(znDoc* document, gobject_ptr a, gobject_ptr b)
      : document_(document), a_(std::move(a)), b_(std::move(b)) {}
  znItemHandle GetFound() const { return found_; }
  void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override;
  void VisitVector(znVector& item, const znItemHandle& self) override;

 private:
  void Compare(znLineSegment& item, const znItemHandle& self);

  znItemHandle found_;
  [[maybe_unused]] znDoc* document_;
  gobject_ptr a_;
  gobject_ptr b_;
};
