// The formula an in-place edit of an annotation starts from.
#include "view/modes/znItemMUIObjectVisitor.h"

#include "document/znAngleAnnotation.h"
#include "document/znArcDistanceAnnotation.h"
#include "document/znCircleRadiusAnnotation.h"
#include "document/znCoordinateAnnotation.h"
#include "document/znDirectionAnnotation.h"
#include "document/znDistanceAnnotation.h"
#include "document/znExpression.h"
#include "document/znExpressionAnnotation.h"
#include "document/znVectorCoefficientAnnotation.h"

void znItemMUIObjectVisitor::VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}

void znItemMUIObjectVisitor::VisitArcDistanceAnnotation(znArcDistanceAnnotation& item,
                                                        const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}

void znItemMUIObjectVisitor::VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                                         const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}

void znItemMUIObjectVisitor::VisitCoordinateAnnotation(znCoordinateAnnotation& item,
                                                       const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}

void znItemMUIObjectVisitor::VisitDirectionAnnotation(znDirectionAnnotation& item,
                                                      const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}

void znItemMUIObjectVisitor::VisitDistanceAnnotation(znDistanceAnnotation& item,
                                                     const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}

void znItemMUIObjectVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  layout = item.GetFormula();
  found = true;
}

void znItemMUIObjectVisitor::VisitExpressionAnnotation(znExpressionAnnotation& item,
                                                       const znItemHandle&) {
  layout = item.GetFormula();
  found = true;
}

void znItemMUIObjectVisitor::VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                                              const znItemHandle&) {
  layout = item.GetExpression();
  found = true;
}
