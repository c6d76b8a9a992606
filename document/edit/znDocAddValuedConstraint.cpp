// The valued constraint adds on one item: a circle's radius and a line's slope or direction
// angle, each along the road of the distance constraint.
#include "document/edit/znDocAddValuedConstraint.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "geometry/symbolic/SymFigureEngine.h"

std::shared_ptr<znItem> znDocAddValuedConstraint::AddCircleRadius(const znItemHandle& circle,
                                                                  const znValuePtr& value) {
  SymScalar radius;
  if (!znDocAddParts::ScalarValue(value, radius)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, circle);
  if (!IsCircleRadiusSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = circle.lock();
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;

  if (auto found = znDocAddParts::ShowFound(
          context_, context_.FindEquivalentQuantity(znEditQuantity::circle_radius,
                                                    znQuantityRole::constraint, object)))
    return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(&context_, wxGetTranslation("Add Circle Radius Constraint"));
  if (const gobject_ptr relation = engine->add_radius(object.Get(), radius)) {
    result = std::make_shared<znCircleRadiusConstraint>(relation, circle, value);
    znDocAddParts::Place(context_, result, {});
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDocAddValuedConstraint::AddDirection(const znItemHandle& line, int mode,
                                                               const znValuePtr& value) {
  // The mode first: an angle value's exact form is its radian one.
  if (value) SetValueMode(value, mode == 1);
  SymScalar scalar;
  if (!znDocAddParts::ScalarValue(value, scalar)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, line);
  if (!IsDirectionSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = line.lock();
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;

  if (auto found = znDocAddParts::ShowFound(
          context_, context_.FindEquivalentQuantity(znEditQuantity::direction,
                                                    znQuantityRole::constraint, object)))
    return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(&context_, mode == 0 ? wxGetTranslation("Add Slope Constraint")
                                           : wxGetTranslation("Add Direction Constraint"));
  gobject_ptr relation;
  if (mode == 0) {
    relation = engine->add_slope(object.Get(), scalar);
  } else if (mode == 1) {
    // The value's scalar is the one checked above: a bare symbol gets the degree range.
    context_.SetAngleVariableRange(scalar);
    relation = engine->add_direction(object.Get(), scalar, false);
  }
  if (relation) {
    result = std::make_shared<znDirectionConstraint>(relation, line, mode, value);
    // Drawn just below its line.
    context_.AddItemBelow(result, item);
    context_.MarkModified();
    scope.Added(result);
  }
  return result;
}
