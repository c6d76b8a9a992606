// The coordinate lookups.
#include "document/znDocFindEquivalentCoordinateVisitor.h"

#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"

// One test on the item's point serves all three roles; each subclass overrides just the visit of
// its own kind, so a search for a measure passes over annotations and constraints on the same
// point.
void znDoc::FindEquivalentCoordinateVisitor::CompareItem(znCoordinate& item,
                                                         const znItemHandle& self) {
  // An empty point leaves the result empty however many items are visited.
  if (found_.lock() || !point_) return;
  if (item.HasPoint(point_)) found_ = self;
}

void znDoc::FindEquivalentCoordinateAnnotationVisitor::VisitCoordinateAnnotation(
    znCoordinateAnnotation& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentCoordinateMeasureVisitor::VisitCoordinateMeasure(
    znCoordinateMeasure& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentCoordinateConstraintVisitor::VisitCoordinateConstraint(
    znCoordinateConstraint& item, const znItemHandle& self) {
  CompareItem(item, self);
}
