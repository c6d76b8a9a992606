// The valued constraint adds on one item: a circle's radius and a line's slope or direction
// angle, each along the road of the distance constraint.
#include "document/edit/znDocAddValuedConstraint.h"

#include <wx/intl.h>

#include "document/edit/znDocAddConstraintRoad.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "geometry/symbolic/SymFigureEngine.h"

std::shared_ptr<znItem> znDocAddValuedConstraint::AddCircleRadius(const znItemHandle& circle,
                                                                  const znValuePtr& value) {
  SymScalar radius;
  if (!znDocAddParts::ScalarValue(value, radius)) return nullptr;
  return znDocAddConstraintRoad::Add(
      context_, IsCircleRadiusSelection, {&circle}, znEditQuantity::circle_radius,
      wxGetTranslation("Add Circle Radius Constraint"),
      [&](SymFigureEngine& engine,
          const std::vector<gobject_ptr>& objects) -> std::shared_ptr<znItem> {
        const gobject_ptr relation = engine.add_radius(objects[0].Get(), radius);
        if (!relation) return nullptr;
        auto item = std::make_shared<znCircleRadiusConstraint>(relation, circle, value);
        znDocAddParts::Place(context_, item, {});
        return item;
      });
}

std::shared_ptr<znItem> znDocAddValuedConstraint::AddDirection(const znItemHandle& line, int mode,
                                                               const znValuePtr& value) {
  // The mode first: an angle value's exact form is its radian one.
  if (value) SetValueMode(value, mode == 1);
  SymScalar scalar;
  if (!znDocAddParts::ScalarValue(value, scalar)) return nullptr;
  return znDocAddConstraintRoad::Add(
      context_, IsDirectionSelection, {&line}, znEditQuantity::direction,
      mode == 0 ? wxGetTranslation("Add Slope Constraint")
                : wxGetTranslation("Add Direction Constraint"),
      [&](SymFigureEngine& engine,
          const std::vector<gobject_ptr>& objects) -> std::shared_ptr<znItem> {
        gobject_ptr relation;
        if (mode == 0) {
          relation = engine.add_slope(objects[0].Get(), scalar);
        } else if (mode == 1) {
          // The value's scalar is the one checked above: a bare symbol gets the degree range.
          context_.SetAngleVariableRange(scalar);
          relation = engine.add_direction(objects[0].Get(), scalar, false);
        }
        if (!relation) return nullptr;
        auto item = std::make_shared<znDirectionConstraint>(relation, line, mode, value);
        // Drawn just below its line.
        context_.AddItemBelow(item, line.lock());
        context_.MarkModified();
        return item;
      });
}
