// The valued constraint adds on one item: a circle's radius and a line's slope or direction
// angle, each along the road of the distance constraint.
#include <wx/intl.h>

#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocAddScope.h"
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"
#include "document/znDocFindEquivalentDirectionVisitor.h"
#include "document/znSelectionTypeTests.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace znDocAddValuedConstraintLocal {

// The exact form of the value when it holds a scalar.
bool ScalarOf(const znValuePtr& value, SymScalar& scalar) {
  // Form 0 of the value is read. With no scalar in it the function returns false and leaves the
  // output argument as it was.
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return false;
  // The cast is unchecked, so the HoldsScalar test above has to stay in front of it.
  scalar = static_cast<const SymExpressionScalar*>(expression.Object())->Scalar();
  return true;
}

// The found item, shown when hidden; null when the search found none.
std::shared_ptr<znItem> Reuse(znDoc& document, const znItemHandle& found) {
  // The search hands back a weak handle, so it is locked first; an expired or empty one gives null
  // and the caller goes on to make a new item.
  const std::shared_ptr<znItem> item = found.lock();
  if (item) document.SetItemHidden(item, false);
  return item;
}

}  // namespace znDocAddValuedConstraintLocal

std::shared_ptr<znItem> znDoc::AddCircleRadiusConstraint(const znItemHandle& circle,
                                                         const znValuePtr& value) {
  using namespace znDocAddValuedConstraintLocal;
  SymScalar radius;
  // The scalar, the selection and the engine are all checked before the scope opens, so a refusal
  // returns null with no step begun.
  if (!ScalarOf(value, radius)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, circle);
  if (!IsCircleRadiusSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = circle.lock();
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object || !itemSet || !GetEngine()) return nullptr;

  // The search gets the circle's object but not the radius. A match is therefore returned with the
  // value it already has, and the value passed in is not attached to it.
  FindEquivalentCircleRadiusConstraintVisitor search(this, object);
  Accept(search, false);
  if (auto found = Reuse(*this, search.GetFound())) return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, wxGetTranslation("Add Circle Radius Constraint"));
  // The engine relation comes first, because the item is built around it. If the engine gives
  // none, no item is made, the scope is told of none and the result stays null.
  if (const gobject_ptr relation = engine->add_radius(object.Get(), radius)) {
    result = AddItem(std::make_shared<znCircleRadiusConstraint>(relation, circle, value));
    scope.Added(result);
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddDirectionConstraint(const znItemHandle& line, int mode,
                                                      const znValuePtr& value) {
  using namespace znDocAddValuedConstraintLocal;
  // The mode first: an angle value's exact form is its radian one.
  if (value) SetValueMode(value, mode == 1);
  // Read only after the mode is set, since the scalar taken here is the one given to the engine
  // below.
  SymScalar scalar;
  if (!ScalarOf(value, scalar)) return nullptr;
  znSelectionType type;
  ClassifyItems(type, line);
  if (!IsDirectionSelection(type)) return nullptr;
  const std::shared_ptr<znItem> item = line.lock();
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object || !itemSet || !GetEngine()) return nullptr;

  // Neither mode nor value reaches the search, so the line's object alone is what a match is
  // looked up by.
  FindEquivalentDirectionConstraintVisitor search(this, object);
  Accept(search, false);
  if (auto found = Reuse(*this, search.GetFound())) return found;

  std::shared_ptr<znItem> result;
  znDocAddScope scope(this, mode == 0 ? wxGetTranslation("Add Slope Constraint")
                                      : wxGetTranslation("Add Direction Constraint"));
  // Stays null for a mode other than 0 or 1, and the function then returns null.
  gobject_ptr relation;
  if (mode == 0) {
    relation = engine->add_slope(object.Get(), scalar);
  } else if (mode == 1) {
    // This matters in degrees mode for a bare symbol: a radian form of a*pi/180 converts to plain
    // a, which takes the range 0 to 360, while 2*a is no bare variable and is left alone.
    ApplyDegreeRange(value);
    relation = engine->add_direction(object.Get(), scalar, false);
  }
  if (relation) {
    // Unlike the radius constraint, this item goes straight into itemSet rather than through
    // AddItem, because the insertion is given the line as its place; hence the Modify call here.
    result = std::make_shared<znDirectionConstraint>(relation, line, mode, value);
    // Drawn just below its line.
    itemSet->Add(result, item);
    Modify(true);
    scope.Added(result);
  }
  return result;
}
