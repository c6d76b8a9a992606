// Collects the formulas of one item for the clipboard's pictures.
#include "render/drawing/znItemLayoutsVisitor.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"

// The options are fixed here rather than taken from the item, so values of every kind are laid out
// alike. Both tests come before the object is used.
MUIObjectPtr znItemLayoutsVisitor::ValueLayout(const SymExpression& value) {
  if (value.IsEmpty() || !value.Object()) return MUIObjectPtr();
  MathLayoutOptions options;
  options.withDefinitions = true;
  options.degreeForm = false;
  options.digits = 7;
  options.variableValues = true;
  return value.Object()->ToMUIObject(options);
}

// Only the value expression at index 0 is pictured, and an empty layout is left out. Expressions
// come here too, as do coordinates that do not split.
void znItemLayoutsVisitor::VisitItem(znItem& item, const znItemHandle&) {
  if (!item.HasValue()) return;
  const MUIObjectPtr layout = ValueLayout(item.GetValueExpression(0));
  if (!layout->IsEmpty()) layouts.push_back(layout);
}

void znItemLayoutsVisitor::AddComponents(znItem& item) {
  if (!item.HasValue()) return;
  const SymExpression value = item.GetValueExpression(0);
  SymScalar x, y;
  // Components fills x and y only after the value is known to have an object. An empty value, or
  // one that does not split, is handed on whole to VisitItem, which ignores its handle, so an
  // empty one will do.
  if (value.IsEmpty() || !value.Object() || !value.Object()->Components(x, y)) {
    VisitItem(item, znItemHandle());
    return;
  }
  // The order of the list is the order in the picture: (2, 5) adds the layout of 2, then that of
  // 5. Each part is tested alone, so one empty part does not drop the other.
  for (const SymScalar& part : {x, y}) {
    const MUIObjectPtr layout = ValueLayout(SymExpression(part));
    if (!layout->IsEmpty()) layouts.push_back(layout);
  }
}

// The annotation's own formula is stored as it is, so the options of ValueLayout have no effect on
// it.
void znItemLayoutsVisitor::AddFormula(const MUIObjectPtr& formula) {
  if (!formula->IsEmpty()) layouts.push_back(formula);
}

void znItemLayoutsVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle&) {
  AddComponents(item);
}
void znItemLayoutsVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                     const znItemHandle&) {
  AddComponents(item);
}

void znItemLayoutsVisitor::VisitExpression(znExpression& item, const znItemHandle& self) {
  VisitItem(item, self);
}

// The kind is pasted into both names and the second argument is the getter call: AngleAnnotation
// defines VisitAngleAnnotation for a znAngleAnnotation and adds item.GetExpression().
#define QUIRELLE_FORMULA_VISIT(kind, read)                                      \
  void znItemLayoutsVisitor::Visit##kind(zn##kind& item, const znItemHandle&) { \
    AddFormula(item.read);                                                      \
  }
// A further kind also needs its include above and its declaration in the header.
// ExpressionAnnotation is the one read through GetFormula().
QUIRELLE_FORMULA_VISIT(AngleAnnotation, GetExpression())
QUIRELLE_FORMULA_VISIT(ArcDistanceAnnotation, GetExpression())
QUIRELLE_FORMULA_VISIT(CircleRadiusAnnotation, GetExpression())
QUIRELLE_FORMULA_VISIT(CoordinateAnnotation, GetExpression())
QUIRELLE_FORMULA_VISIT(DirectionAnnotation, GetExpression())
QUIRELLE_FORMULA_VISIT(DistanceAnnotation, GetExpression())
QUIRELLE_FORMULA_VISIT(ExpressionAnnotation, GetFormula())
QUIRELLE_FORMULA_VISIT(VectorCoefficientAnnotation, GetExpression())
#undef QUIRELLE_FORMULA_VISIT
