// The vector-coefficient lookups.
#include "document/znDocFindEquivalentVectorVisitor.h"

#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVectorCoefficientMeasure.h"

// The annotation, measure and constraint visits all forward to this one test, which keeps the
// first coefficient item of the given vector. The roles stay apart because each lookup forwards
// only its own kind.
void znDoc::FindEquivalentVectorVisitor::CompareItem(znVectorCoefficient& item,
                                                     const znItemHandle& self) {
  // Returning on an empty key means IsOfVector is asked only about a given vector.
  if (found_.lock() || !vector_) return;
  if (item.IsOfVector(vector_.Get())) found_ = self;
}

void znDoc::FindEquivalentVectorAnnotationVisitor::VisitVectorCoefficientAnnotation(
    znVectorCoefficientAnnotation& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentVectorMeasureVisitor::VisitVectorCoefficientMeasure(
    znVectorCoefficientMeasure& item, const znItemHandle& self) {
  CompareItem(item, self);
}

void znDoc::FindEquivalentVectorConstraintVisitor::VisitVectorCoefficientConstraint(
    znVectorCoefficientConstraint& item, const znItemHandle& self) {
  CompareItem(item, self);
}
