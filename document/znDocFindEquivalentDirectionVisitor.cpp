// The direction lookups.
#include "document/znDocFindEquivalentDirectionVisitor.h"

#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDirectionMeasure.h"

// Annotation, measure and constraint searches differ only in which visit they override; all of
// them end in this comparison, which records the first item whose HasLine accepts the given line.
void znDoc::FindEquivalentDirectionVisitor::CompareItem(znDirection& item,
                                                        const znItemHandle& self) {
  // Checking the find before the line test is what makes the earliest visited item win over later
  // ones.
  if (found_.lock() || !line_) return;
  if (item.HasLine(line_)) found_ = self;
}

void znDoc::FindEquivalentDirectionAnnotationVisitor::VisitDirectionAnnotation(
    znDirectionAnnotation& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentDirectionMeasureVisitor::VisitDirectionMeasure(znDirectionMeasure& item,
                                                                         const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentDirectionConstraintVisitor::VisitDirectionConstraint(
    znDirectionConstraint& item, const znItemHandle& self) {
  CompareItem(item, self);
}
