// The circle-radius lookups.
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"

#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCircleRadiusMeasure.h"

// The base class holds the test and the find, while its three subclasses each forward one kind of
// radius item to it. The subclass a caller picks therefore decides which role can be found.
void znDoc::FindEquivalentCircleRadiusVisitor::CompareItem(znCircleRadius& item,
                                                           const znItemHandle& self) {
  // With no circle given nothing matches, and a live find turns later items away.
  if (found_.lock() || !circle_) return;
  if (item.HasCircle(circle_)) found_ = self;
}

void znDoc::FindEquivalentCircleRadiusAnnotationVisitor::VisitCircleRadiusAnnotation(
    znCircleRadiusAnnotation& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentCircleRadiusMeasureVisitor::VisitCircleRadiusMeasure(
    znCircleRadiusMeasure& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentCircleRadiusConstraintVisitor::VisitCircleRadiusConstraint(
    znCircleRadiusConstraint& item, const znItemHandle& self) {
  CompareItem(item, self);
}
