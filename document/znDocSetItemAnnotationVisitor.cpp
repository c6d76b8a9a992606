// A typed formula given to an annotation: each annotation class takes it as its label.
#include "document/znDocSetItemAnnotationVisitor.h"

#include "document/znAngleAnnotation.h"
#include "document/znArcDistanceAnnotation.h"
#include "document/znCircleRadiusAnnotation.h"
#include "document/znCoordinateAnnotation.h"
#include "document/znDirectionAnnotation.h"
#include "document/znDistanceAnnotation.h"
#include "document/znExpression.h"
#include "document/znExpressionAnnotation.h"
#include "document/znVectorCoefficientAnnotation.h"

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
