// A typed formula given to an annotation: each annotation class takes it as its label.
#include "document/znDocSetItemAnnotationVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"

void znDocSetItemAnnotationVisitor::VisitAngleAnnotation(znAngleAnnotation& item,
                                                         const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitArcDistanceAnnotation(znArcDistanceAnnotation& item,
                                                               const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                                                const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitCoordinateAnnotation(znCoordinateAnnotation& item,
                                                              const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitDirectionAnnotation(znDirectionAnnotation& item,
                                                             const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitDistanceAnnotation(znDistanceAnnotation& item,
                                                            const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  item.SetFormula(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitExpressionAnnotation(znExpressionAnnotation& item,
                                                              const znItemHandle&) {
  item.SetFormula(formula_);
  changed = true;
}

void znDocSetItemAnnotationVisitor::VisitVectorCoefficientAnnotation(
    znVectorCoefficientAnnotation& item, const znItemHandle&) {
  item.SetExpression(formula_);
  changed = true;
}
