// The equation adds: the measure that derives a curve's equation and the constraint that ties a
// line, circle or conic to a typed one, each after the search for an equal equation item of the
// form on the same curve.
#include "document/edit/znDocAddEquation.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znFunctionEquationMeasure.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/results/znResultSettings.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// The curve's object when the item lives and has one.
gobject_ptr CurveObject(const znItemHandle& curve) {
  const std::shared_ptr<znItem> item = curve.lock();
  return item ? item->GetGeometry() : gobject_ptr();
}

}  // namespace

// The equal equation item, shown again when hidden; empty when the search found none.
std::shared_ptr<znItem> znDocAddEquation::ShowEqual(const gobject_ptr& curve, int form) {
  return znDocAddParts::ShowFound(context_, context_.FindEquivalentEquation(curve, form));
}

std::shared_ptr<znItem> znDocAddEquation::AddMeasure(const znItemHandle& curve, int form, int style,
                                                     const znDocMeasureStart& start) {
  znSelectionType type;
  ClassifyItems(type, curve);
  if (!IsEquationMeasureSelection(type) || !context_.HasItemSet()) return nullptr;
  const gobject_ptr object = CurveObject(curve);
  if (!object) return nullptr;
  if (auto found = ShowEqual(object, form)) return found;
  const znGeometryKind kind = znItem::GetGeometryKind(curve);
  if (kind == znGeometryKind::none) return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Equation Measure"));
  znEditSolveLock lock(&context_);
  std::shared_ptr<znEquationMeasure> measure;
  znItemDocument& document = context_.ItemDocument();
  if (kind == znGeometryKind::curve)
    measure = std::make_shared<znFunctionEquationMeasure>(document, curve, form, start.mode, style);
  else
    measure = std::make_shared<znEquationMeasure>(document, curve, form, start.mode, style);
  measure->generator.settings = start.settings ? *start.settings : znResultSettings();
  if (start.saved && HasValue(*start.saved)) {
    measure->generator.evaluator.SetValueNow(*start.saved);
    measure->stale = false;
  }
  if (start.stale) measure->stale = true;
  znDocAddParts::Place(context_, measure, {});
  undo.discard = 0;
  // The new measure's result is computed by the solve that ends the step.
  context_.MarkResultAdded(measure);
  return measure;
}

std::shared_ptr<znItem> znDocAddEquation::AddConstraint(const znItemHandle& curve, int form,
                                                        const znValuePtr& value) {
  znSelectionType type;
  ClassifyItems(type, curve);
  if (!IsEquationConstraintSelection(type) || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  const gobject_ptr object = CurveObject(curve);
  if (!object) return nullptr;
  if (auto found = ShowEqual(object, form)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(&context_, wxGetTranslation("Add Equation Constraint"));
  const SymExpression expression = GetValueExpression(value, 0);
  if (form != znEquation::kImplicit || !expression.HoldsScalar()) return result;
  const SymScalar equation = expression.Object()->AsScalar();
  gobject_ptr relation;
  switch (znItem::GetGeometryKind(curve)) {
    case znGeometryKind::circle:
      relation = engine->add_circle_equation(object.Get(), equation);
      break;
    case znGeometryKind::line: relation = engine->add_line_equation(object.Get(), equation); break;
    case znGeometryKind::conic:
      relation = engine->add_ellipse_equation(object.Get(), equation);
      break;
    default: break;
  }
  if (!relation) return result;
  result = std::make_shared<znEquationConstraint>(relation, curve, form);
  znDocAddParts::Place(context_, result, {});
  scope.Added(result);
  return result;
}
