// An angle constraint.
#include "document/items/znAngleConstraint.h"

#include <cmath>

#include "geometry/solver/gangle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_cast.h"

// Hands the quadrant, the relation object and the two lines to the quantity base, and works out
// from the relation's flags and the lines' present directions whether it holds the opposite
// sector.
znAngleConstraint::znAngleConstraint(const tqAngleQuadrant& quadrant, const gobject_ptr& object,
                                     const znItemHandle& line0, const znItemHandle& line1,
                                     const znValuePtr& value)
    : znQuantityConstraint(object, quadrant, line0, line1, value) {}

bool znAngleConstraint::IsOppositeSector() const {
  const auto* angle = As<gangle>(relation.Relation().Get());
  if (!angle) return false;
  const auto* first = dynamic_cast<const gline*>(angle->first_end());
  const auto* second = dynamic_cast<const gline*>(angle->second_end());
  if (!first || !second) return false;
  const s_line a = first->as_line(), b = second->as_line();
  const s_vector da(a.normal.y, -a.normal.x), db(b.normal.y, -b.normal.x);
  const double cross = da.x.value * db.y.value - da.y.value * db.x.value;
  // Nearly parallel lines give no clear sector to compare, so they answer false.
  if (std::fabs(cross) <= 1e-8) return false;
  const tqAngleQuadrant quadrant = GetQuadrant();
  int halfTurn = 0, sense = 0;
  angle_orientation(*first, *second, quadrant.firstSide ? 1 : -1, quadrant.secondSide ? 1 : -1,
                    quadrant.swap ? 1 : 0, halfTurn, sense);
  // f is true when halfTurn and sense are both zero or both nonzero. The result is true when one
  // flag pair agrees and the other does not: 0 and 0 here against half_turn() true and sense()
  // false gives true.
  const bool f = halfTurn != 0 ? sense != 0 : sense == 0;
  return (f != angle->half_turn()) == angle->sense();
}
