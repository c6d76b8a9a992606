// The segment lookup.
#include "document/znDocFindEquivalentLineSegmentVisitor.h"

#include "document/znLine.h"

void znDoc::FindEquivalentLineSegmentVisitor::VisitLineSegment(znLineSegment& item,
                                                               const znItemHandle& self) {
  Compare(item, self);
}

void znDoc::FindEquivalentLineSegmentVisitor::VisitVector(znVector& item,
                                                          const znItemHandle& self) {
  Compare(item, self);
}

void znDoc::FindEquivalentLineSegmentVisitor::Compare(znLineSegment& item,
                                                      const znItemHandle& self) {
  // The item's own test also refuses ends that are not points.
  if (found_.lock() || !a_ || !b_) return;
  if (item.HasEndPoints(a_, b_)) found_ = self;
}

znItemHandle znDoc::FindEquivalentLineSegment(const gobject_ptr& a, const gobject_ptr& b) {
  FindEquivalentLineSegmentVisitor visitor(this, a, b);
  Accept(visitor, false);
  return visitor.GetFound();
}
