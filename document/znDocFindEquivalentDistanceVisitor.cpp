// The distance lookups.
#include "document/znDocFindEquivalentDistanceVisitor.h"

#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"

// The shared test asks the item whether it connects the two objects, and the role subclasses below
// feed it one kind of distance item each, so the answer always has the role searched for.
void znDoc::FindEquivalentDistanceVisitor::CompareItem(znDistance& item, const znItemHandle& self) {
  // Both ends are required; one empty object means no match.
  if (found_.lock() || !a_ || !b_) return;
  if (item.Connects(a_, b_)) found_ = self;
}

void znDoc::FindEquivalentDistanceAnnotationVisitor::VisitDistanceAnnotation(
    znDistanceAnnotation& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentDistanceMeasureVisitor::VisitDistanceMeasure(znDistanceMeasure& item,
                                                                       const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentDistanceConstraintVisitor::VisitDistanceConstraint(
    znDistanceConstraint& item, const znItemHandle& self) {
  CompareItem(item, self);
}
