// The constraint adds between items: a distance between two and a point's coordinates, each
// along the road of a valued constraint.
#include "document/edit/znDocAddConstraint.h"

#include <wx/intl.h>

#include "document/edit/znDocAddConstraintRoad.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// The two components of the exact form when it holds a vector or a point.
bool ComponentValues(const znValuePtr& value, SymScalar& x, SymScalar& y) {
  // The kind is tested before Object() is used, and for any other kind x and y are left as they
  // came.
  const SymExpression expression = GetValueExpression(value, 0);
  const SymExpressionKind kind = expression.Kind();
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  return expression.Object()->Components(x, y);
}

}  // namespace

// The value is reduced to a scalar before the road is entered, so a refused value opens no add
// scope. The road's search for an equal constraint is given the two objects but not the value:
// when it finds one for the pair, that item is returned and the new value goes unused.
std::shared_ptr<znItem> znDocAddConstraint::AddDistance(const znItemHandle& a,
                                                        const znItemHandle& b,
                                                        const znValuePtr& value) {
  SymScalar distance;
  if (!znDocAddParts::ScalarValue(value, distance)) return nullptr;
  return znDocAddConstraintRoad::Add(
      context_, IsDistanceSelection, {&a, &b}, znEditQuantity::distance,
      wxGetTranslation("Add Distance Constraint"),
      [&](SymFigureEngine& engine,
          const std::vector<gobject_ptr>& objects) -> std::shared_ptr<znItem> {
        // The maker may capture by reference because the road calls it before returning. It runs
        // only after the item test has passed and no equal constraint was found.
        const gobject_ptr relation =
            engine.add_distance(objects[0].Get(), objects[1].Get(), distance);
        // A null result also keeps the road from reporting anything to its add scope.
        if (!relation) return nullptr;
        // The engine works with the scalar, while the item keeps the value object it was read
        // from.
        auto item = std::make_shared<znDistanceConstraint>(relation, a, b, value);
        znDocAddParts::Place(context_, item, {});
        return item;
      });
}

// Same road with a single item, so the search for an equal constraint gets an empty second object.
// As with distances, the components are not part of that search.
std::shared_ptr<znItem> znDocAddConstraint::AddCoordinate(const znItemHandle& point,
                                                          const znValuePtr& value) {
  SymScalar x, y;
  if (!ComponentValues(value, x, y)) return nullptr;
  return znDocAddConstraintRoad::Add(
      context_, IsPointSelection, {&point}, znEditQuantity::coordinate,
      wxGetTranslation("Add Coordinate Constraint"),
      [&](SymFigureEngine& engine,
          const std::vector<gobject_ptr>& objects) -> std::shared_ptr<znItem> {
        const gobject_ptr relation = engine.add_coordinate(objects[0].Get(), x, y);
        if (!relation) return nullptr;
        auto item = std::make_shared<znCoordinateConstraint>(relation, point, value);
        znDocAddParts::Place(context_, item, {});
        return item;
      });
}
