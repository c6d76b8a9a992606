// The equation adds of the document: the measure that derives a curve's equation and the
// constraint that ties a line, circle or conic to a typed one, each after the search for an
// equal equation item of the form on the same curve.
#include <wx/intl.h>

#include "document/edit/znDocAddScope.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znFunctionEquationMeasure.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentEquationVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znDocAddEquationLocal {

// The curve's object when the item lives and has one.
gobject_ptr CurveObject(const znItemHandle& curve) {
  const std::shared_ptr<znItem> item = curve.lock();
  return item ? item->GetGeometry() : gobject_ptr();
}

// The equal equation item, shown again when hidden; empty when the search found none.
std::shared_ptr<znItem> Reuse(znDoc& document, const gobject_ptr& object, int form) {
  znDoc::FindEquivalentEquationVisitor search(object, form);
  document.Accept(search, false);
  const std::shared_ptr<znItem> found = search.GetFound().lock();
  if (found) document.SetItemHidden(found, false);
  return found;
}

}  // namespace znDocAddEquationLocal

std::shared_ptr<znItem> znDoc::AddEquationMeasure(const znItemHandle& curve, int form, int mode,
                                                  const znValuePtr* saved,
                                                  const znResultSettings* settings, int style,
                                                  bool stale) {
  using namespace znDocAddEquationLocal;
  znSelectionType type;
  ClassifyItems(type, curve);
  if (!IsEquationMeasureSelection(type) || !itemSet) return nullptr;
  const gobject_ptr object = CurveObject(curve);
  if (!object) return nullptr;
  if (auto found = Reuse(*this, object, form)) return found;
  const znGeometryKind kind = znItem::GetGeometryKind(curve);
  if (kind == znGeometryKind::none) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Equation Measure"));
  znDocResolveConstraints lock(this);
  std::shared_ptr<znEquationMeasure> measure;
  if (kind == znGeometryKind::curve)
    measure = std::make_shared<znFunctionEquationMeasure>(*this, curve, form, mode, style);
  else
    measure = std::make_shared<znEquationMeasure>(*this, curve, form, mode, style);
  measure->generator.settings = settings ? *settings : znResultSettings();
  if (saved && HasValue(*saved)) {
    measure->generator.evaluator.SetValueNow(*saved);
    measure->stale = false;
  }
  if (stale) measure->stale = true;
  AddItem(measure);
  undo.discard = 0;
  // The new measure's result is computed by the solve that ends the step.
  MarkResultsDirty();
  return measure;
}

std::shared_ptr<znItem> znDoc::AddEquationConstraint(const znItemHandle& curve, int form,
                                                     const znValuePtr& value) {
  using namespace znDocAddEquationLocal;
  znSelectionType type;
  ClassifyItems(type, curve);
  if (!IsEquationConstraintSelection(type) || !itemSet || !GetEngine()) return nullptr;
  const gobject_ptr object = CurveObject(curve);
  if (!object) return nullptr;
  if (auto found = Reuse(*this, object, form)) return found;
  std::shared_ptr<znItem> result;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Add Equation Constraint"));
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
  result = AddItem(std::make_shared<znEquationConstraint>(relation, curve, form));
  scope.Added(result);
  return result;
}
