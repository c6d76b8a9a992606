// The formula an in-place edit of an annotation starts from.
#include "view/modes/znItemMUIObjectVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"

// Gives an in-place edit the formula it starts from by copying the visited item's expression or
// formula into `layout` and setting `found`. An item's class picks the override, and classes with
// no override here leave both fields as they were. The overrides share those two fields, so a
// visitor that meets a second supported item holds the later formula. A caller reads the fields
// after the visit, `found` first, since `layout` alone does not tell which case ran.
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

// The item's own formula is taken through `GetFormula`, where the measuring annotations above hand
// over an expression.
void znItemMUIObjectVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  layout = item.GetFormula();
  found = true;
}

// Like `VisitExpression`, this reads `GetFormula`; the two classes have separate overrides because
// the visitor dispatches each to its own method.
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
