// The items that already carry an annotation, one set per kind of annotation.
#include "document/znDocGetAnnotationParentsVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"

// Each visit takes the items its annotation hangs on and files them through Insert under the set
// of that annotation's kind. An item can therefore stand in several sets, one for each kind it
// carries. Insert is the single place where handles are filtered, so the visits pass on what they
// get unchecked.
void znDoc::GetAnnotationParentsVisitor::Insert(Kind kind, const znItemHandle& item) {
  // An expired handle is dropped, so whatever enters a set referred to a live item at that moment;
  // the item may still go away later.
  if (!item.expired()) sets_[kind].insert(item);
}

void znDoc::GetAnnotationParentsVisitor::VisitAngleAnnotation(znAngleAnnotation& item,
                                                              const znItemHandle&) {
  // Both sides are entered separately: an angle between items P and Q adds P and Q, and the set
  // does not record that they belong together.
  Insert(angle, item.GetParent(0));
  Insert(angle, item.GetParent(1));
}

void znDoc::GetAnnotationParentsVisitor::VisitArcDistanceAnnotation(znArcDistanceAnnotation& item,
                                                                    const znItemHandle&) {
  // The arc comes from the annotation's own arc member, not from a parent slot.
  Insert(arcDistance, item.arc);
}

void znDoc::GetAnnotationParentsVisitor::VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                                                     const znItemHandle&) {
  Insert(circleRadius, item.GetParent(0));
}

void znDoc::GetAnnotationParentsVisitor::VisitCongruenceAnnotation(znCongruenceAnnotation& item,
                                                                   const znItemHandle&) {
  Insert(congruence, item.GetItem());
}

void znDoc::GetAnnotationParentsVisitor::VisitCoordinateAnnotation(znCoordinateAnnotation& item,
                                                                   const znItemHandle&) {
  Insert(coordinate, item.GetParent(0));
}

void znDoc::GetAnnotationParentsVisitor::VisitDirectionAnnotation(znDirectionAnnotation& item,
                                                                  const znItemHandle&) {
  Insert(direction, item.GetParent(0));
}

void znDoc::GetAnnotationParentsVisitor::VisitDistanceAnnotation(znDistanceAnnotation& item,
                                                                 const znItemHandle&) {
  // Both parent slots are tried; if one yields an expired handle, Insert skips it and the other is
  // still recorded.
  Insert(distance, item.GetParent(0));
  Insert(distance, item.GetParent(1));
}

void znDoc::GetAnnotationParentsVisitor::VisitParallelAnnotation(znParallelAnnotation& item,
                                                                 const znItemHandle&) {
  Insert(parallel, item.GetItem());
}

void znDoc::GetAnnotationParentsVisitor::VisitPerpendicularAnnotation(
    znPerpendicularAnnotation& item, const znItemHandle&) {
  // Either line alone counts as annotated afterwards, whichever line it is perpendicular to.
  Insert(perpendicular, item.GetLine1());
  Insert(perpendicular, item.GetLine2());
}

void znDoc::GetAnnotationParentsVisitor::VisitVectorCoefficientAnnotation(
    znVectorCoefficientAnnotation& item, const znItemHandle&) {
  Insert(vectorCoefficient, item.GetParent(0));
}
