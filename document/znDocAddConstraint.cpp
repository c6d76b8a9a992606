// The constraint adds of the document: the road of a valued relation between items, from the
// checks through the equal-item search to the add scope that solves and reports.
#include <wx/intl.h>

#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocAddScope.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znSelectionTypeTests.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace znDocAddConstraintLocal {

// The exact form of the value when it holds a scalar.
bool ScalarValue(const znValuePtr& value, SymScalar& scalar) {
  // A false return leaves scalar untouched, so callers must test the result first. HoldsScalar has
  // to come before the static_cast, which checks nothing itself: a value of 5 passes and yields 5,
  // while a vector is turned away.
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return false;
  scalar = static_cast<const SymExpressionScalar*>(expression.Object())->Scalar();
  return true;
}

// The two components of the exact form when it holds a vector or a point.
bool ComponentValues(const znValuePtr& value, SymScalar& x, SymScalar& y) {
  const SymExpression expression = GetValueExpression(value, 0);
  const SymExpressionKind kind = expression.Kind();
  // The kind is tested before Object is dereferenced. For the point (3, 4) x becomes 3 and y
  // becomes 4; a plain scalar is refused, and a failure of Components is passed on to the caller.
  if (kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) return false;
  return expression.Object()->Components(x, y);
}

}  // namespace znDocAddConstraintLocal

std::shared_ptr<znItem> znDoc::AddDistanceConstraint(const znItemHandle& a, const znItemHandle& b,
                                                     const znValuePtr& value) {
  using namespace znDocAddConstraintLocal;
  SymScalar distance;
  // The value is unpacked first because the engine needs an exact scalar; without one the items
  // are not even looked at.
  if (!ScalarValue(value, distance)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!IsDistanceSelection(type)) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  // The locked pointers hold both items for the rest of the method, while their geometry is in
  // use.
  if (!first || !second) return nullptr;
  const gobject_ptr objectA = first->GetGeometry(), objectB = second->GetGeometry();
  // The last of the checks: engine is dereferenced below without another test, and a refusal up to
  // here has opened no add scope.
  if (!objectA || !objectB || !itemSet || !GetEngine()) return nullptr;

  // The search gets the two objects but not the distance. If it finds a constraint made with 5
  // when 7 is asked for, that item is returned and this method leaves its value alone.
  FindEquivalentDistanceConstraintVisitor search(this, objectA, objectB);
  Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }

  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Distance Constraint"));
  // The relation comes first because the item is built around it. If the engine gives none, no
  // item is added, Added is not called and the result stays null.
  if (const gobject_ptr relation = engine->add_distance(objectA.Get(), objectB.Get(), distance)) {
    result = AddItem(std::make_shared<znDistanceConstraint>(relation, a, b, value));
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddCoordinateConstraint(const znItemHandle& point,
                                                       const znValuePtr& value) {
  using namespace znDocAddConstraintLocal;
  SymScalar x, y;
  // Both components must be available, since a single relation takes x and y together.
  if (!ComponentValues(value, x, y)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, point);
  if (!IsPointSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = point.lock();
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object || !itemSet || !GetEngine()) return nullptr;

  FindEquivalentCoordinateConstraintVisitor search(this, object);
  Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }

  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Coordinate Constraint"));
  if (const gobject_ptr relation = engine->add_coordinate(object.Get(), x, y)) {
    // The engine received the unpacked x and y, while the item is given the value as the caller
    // passed it.
    result = AddItem(std::make_shared<znCoordinateConstraint>(relation, point, value));
    scope.Added(result);
  }
  return result;
}
