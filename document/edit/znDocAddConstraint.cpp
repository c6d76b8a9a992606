// The constraint adds between items: the road of a valued relation between items, from the
// checks through the equal-item search to the add scope that solves and reports.
#include "document/edit/znDocAddConstraint.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// The two components of the exact form when it holds a vector or a point.
bool ComponentValues(const znValuePtr& value, SymScalar& x, SymScalar& y) {
  const SymExpression expression = GetValueExpression(value, 0);
  const SymExpressionKind kind = expression.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  return expression.Object()->Components(x, y);
}

}  // namespace

std::shared_ptr<znItem> znDocAddConstraint::AddDistance(const znItemHandle& a,
                                                        const znItemHandle& b,
                                                        const znValuePtr& value) {
  SymScalar distance;
  if (!znDocAddParts::ScalarValue(value, distance)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!IsDistanceSelection(type)) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  if (!first || !second) return nullptr;
  const gobject_ptr objectA = first->GetGeometry(), objectB = second->GetGeometry();
  if (!objectA || !objectB || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;

  if (auto found = znDocAddParts::ShowFound(
          context_, context_.FindEquivalentQuantity(znEditQuantity::distance,
                                                    znQuantityRole::constraint, objectA, objectB)))
    return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(&context_, wxGetTranslation("Add Distance Constraint"));
  if (const gobject_ptr relation = engine->add_distance(objectA.Get(), objectB.Get(), distance)) {
    result = std::make_shared<znDistanceConstraint>(relation, a, b, value);
    znDocAddParts::Place(context_, result, {});
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDocAddConstraint::AddCoordinate(const znItemHandle& point,
                                                          const znValuePtr& value) {
  SymScalar x, y;
  if (!ComponentValues(value, x, y)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, point);
  if (!IsPointSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = point.lock();
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;

  if (auto found = znDocAddParts::ShowFound(
          context_, context_.FindEquivalentQuantity(znEditQuantity::coordinate,
                                                    znQuantityRole::constraint, object)))
    return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(&context_, wxGetTranslation("Add Coordinate Constraint"));
  if (const gobject_ptr relation = engine->add_coordinate(object.Get(), x, y)) {
    result = std::make_shared<znCoordinateConstraint>(relation, point, value);
    znDocAddParts::Place(context_, result, {});
    scope.Added(result);
  }
  return result;
}
