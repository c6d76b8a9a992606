// The quantity families and their roles' codes.
#include "document/items/znQuantityFamily.h"

#include "engine/core/QuirelleAssert.h"
#include "geometry/solver/gobject_kind.h"

// Keeps one table of the quantity families and answers lookups over it. QuantityFamily indexes the
// table by the enum's integer value, so the rows must stand in the order of znQuantityFamilyId,
// and the hasRole flags in each row follow the order of znQuantityRole. QuantityRoleCodes does not
// read the table: it derives the classification codes from the role, with the family mattering
// only for two constraints. QuantityPropertyMasks works from the role alone.
const std::vector<znQuantityFamily>& QuantityFamilies() {
  static const std::vector<znQuantityFamily> families = {
      {znQuantityFamilyId::distance,
       "znDistance",
       {true, true, true, true},
       "two items, each a point or a line",
       KindOf<gdistance>,
       "one scalar",
       "distance"},
      {znQuantityFamilyId::arc_distance,
       "znArcDistance",
       {true, false, true, false},
       "the arc alone, or the arc's end points and the arc",
       0,
       "one scalar",
       "arc measure"},
      {znQuantityFamilyId::circle_radius,
       "znCircleRadius",
       {true, true, true, true},
       "the circle",
       KindOf<gradius>,
       "one scalar",
       "circle radius"},
      {znQuantityFamilyId::angle,
       "znAngle",
       {true, true, true, false},
       "two lines",
       KindOf<gangle>,
       "one angle",
       "angle"},
      {znQuantityFamilyId::angle_bisector,
       "znAngleBisectorConstraint",
       {false, true, false, false},
       "two lines",
       KindOf<gangle_bisector>,
       "none",
       "angle bisector"},
      {znQuantityFamilyId::coordinate,
       "znCoordinate",
       {true, true, true, true},
       "the point",
       KindOf<gcoordinates>,
       "a point",
       "coordinate"},
      {znQuantityFamilyId::direction,
       "znDirection",
       {true, true, true, true},
       "the line",
       KindOf<gdirection>,
       "one scalar: slope, or angle",
       "direction"},
      {znQuantityFamilyId::area_perimeter,
       "znAreaPerimeterMeasure",
       {false, false, true, false},
       "the closed shape",
       0,
       "one scalar",
       "area"},
      {znQuantityFamilyId::congruence,
       "",
       {true, true, false, false},
       "the marked item, or the ends of its relations",
       KindOf<gcongruence3>,
       "none",
       "congruence"},
  };
  // The table is built once, on the first call, and stays constant, so references to its rows
  // remain usable for later callers.
  return families;
}

const znQuantityFamily& QuantityFamily(znQuantityFamilyId id) {
  const auto& families = QuantityFamilies();
  const auto index = static_cast<std::size_t>(id);
  // Checks the range first, then that the row really carries the id. For example, congruence is 8
  // and must be the ninth row; a family inserted in the enum needs its row at the same place.
  QUIRELLE_ASSERT(index < families.size() && families[index].id == id);
  return families[index];
}

znQuantityRoleCodes QuantityRoleCodes(znQuantityRole role, znQuantityFamilyId family) {
  // These two families are settled before the switch because the role alone would give the wrong
  // codes. An angle constraint falls through to 3, constraint, valued, while an angle bisector
  // gets plain, since it has no value to show.
  if (role == znQuantityRole::constraint) {
    if (family == znQuantityFamilyId::angle_bisector)
      return {3, znItemClass::constraint, znConstraintKind::plain};
    // Congruence keeps display category 3 but is classed as a point, so code that selects
    // constraints by item class will not find it.
    if (family == znQuantityFamilyId::congruence)
      return {3, znItemClass::point, znConstraintKind::plain};
  }
  switch (role) {
    case znQuantityRole::annotation: return {25, znItemClass::annotation, znConstraintKind::none};
    case znQuantityRole::constraint: return {3, znItemClass::constraint, znConstraintKind::valued};
    case znQuantityRole::measure: return {4, znItemClass::measure, znConstraintKind::none};
    case znQuantityRole::system_variable: return {24, znItemClass::other, znConstraintKind::none};
  }
  // Reached only with a role outside the four enumerators, since each case above returns.
  QUIRELLE_ASSERT(false);
  return {24, znItemClass::other, znConstraintKind::none};
}

void QuantityPropertyMasks(znQuantityRole role, znDisplayPropertyMask& extra,
                           znDisplayPropertyMask& allowed) {
  // Both masks are overwritten, so whatever the caller had in them is lost. The extra mask is the
  // same for every role.
  extra = znDisplayPropertyMask{DP_HIDE_SYMBOL, DP_DECIMAL_DIGITS, DP_PRECISION_TYPE};
  allowed = znDisplayPropertyMask::All();
  // Must follow the assignment of All(), which would set the two bits again. For an annotation
  // they stay in extra and are cleared only in allowed, so extra alone does not tell what the item
  // permits.
  if (role == znQuantityRole::annotation)
    allowed.Set(DP_DECIMAL_DIGITS, false).Set(DP_PRECISION_TYPE, false);
}
