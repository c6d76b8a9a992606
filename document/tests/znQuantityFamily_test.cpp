// The table of quantity families and the codes of their roles.
#include "document/items/znQuantityFamily.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "geometry/solver/gobject_kind.h"

namespace znQuantityFamilyTestFile {

TEST(QuantityFamilies, EveryFamilyHasItsRowAndItsRolesTheirCodes) {
  // The expected table is written out by hand. A relation of 0 marks the two families without a
  // constraint role, arc measure and area, which have no relation kind to name.
  const struct {
    znQuantityFamilyId id;
    std::string typeName;
    std::int32_t relation;
    std::set<znQuantityRole> roles;
  } rows[] = {
      {znQuantityFamilyId::distance,
       "distance",
       42,
       {znQuantityRole::annotation, znQuantityRole::constraint, znQuantityRole::measure,
        znQuantityRole::system_variable}},
      {znQuantityFamilyId::arc_distance,
       "arc measure",
       0,
       {znQuantityRole::annotation, znQuantityRole::measure}},
      {znQuantityFamilyId::circle_radius,
       "circle radius",
       54,
       {znQuantityRole::annotation, znQuantityRole::constraint, znQuantityRole::measure,
        znQuantityRole::system_variable}},
      {znQuantityFamilyId::angle,
       "angle",
       51,
       {znQuantityRole::annotation, znQuantityRole::constraint, znQuantityRole::measure}},
      {znQuantityFamilyId::angle_bisector, "angle bisector", 65, {znQuantityRole::constraint}},
      {znQuantityFamilyId::coordinate,
       "coordinate",
       82,
       {znQuantityRole::annotation, znQuantityRole::constraint, znQuantityRole::measure,
        znQuantityRole::system_variable}},
      {znQuantityFamilyId::direction,
       "direction",
       52,
       {znQuantityRole::annotation, znQuantityRole::constraint, znQuantityRole::measure,
        znQuantityRole::system_variable}},
      {znQuantityFamilyId::area_perimeter, "area", 0, {znQuantityRole::measure}},
      {znQuantityFamilyId::congruence,
       "congruence",
       44,
       {znQuantityRole::annotation, znQuantityRole::constraint}},
  };
  // Comparing the sizes catches a family added to the table but not here; the loop alone would
  // pass over it.
  ASSERT_EQ(QuantityFamilies().size(), std::size(rows));
  for (const auto& row : rows) {
    const znQuantityFamily& family = QuantityFamily(row.id);
    // The family's name is attached to each failure in this pass, as the expectations below are
    // shared by all rows.
    SCOPED_TRACE(family.typeName);
    EXPECT_EQ(family.typeName, row.typeName);
    EXPECT_EQ(family.relationKind, row.relation);
    // A family's constraint wraps a relation of a listed kind.
    if (row.relation != 0) {
      EXPECT_TRUE(is_kind_code(row.relation));
    }
    // All four roles are asked of every family, so a role too many fails as surely as a missing
    // one. For the arc measure, annotation and measure must be true and the other two false. The
    // flags are indexed by the role's integer value.
    for (const znQuantityRole role : {znQuantityRole::annotation, znQuantityRole::constraint,
                                      znQuantityRole::measure, znQuantityRole::system_variable}) {
      EXPECT_EQ(family.hasRole[static_cast<int>(role)], row.roles.count(role) == 1);
    }
  }
  // The roles' codes, and the two constraints that answer their own.
  const struct {
    znQuantityRole role;
    znQuantityFamilyId family;
    int category;
    znItemClass itemClass;
    znConstraintKind kind;
  } codes[] = {
      {znQuantityRole::annotation, znQuantityFamilyId::distance, 25, znItemClass::annotation,
       znConstraintKind::none},
      {znQuantityRole::constraint, znQuantityFamilyId::distance, 3, znItemClass::constraint,
       znConstraintKind::valued},
      {znQuantityRole::measure, znQuantityFamilyId::angle, 4, znItemClass::measure,
       znConstraintKind::none},
      {znQuantityRole::system_variable, znQuantityFamilyId::coordinate, 24, znItemClass::other,
       znConstraintKind::none},
      {znQuantityRole::constraint, znQuantityFamilyId::angle_bisector, 3, znItemClass::constraint,
       znConstraintKind::plain},
      {znQuantityRole::constraint, znQuantityFamilyId::congruence, 3, znItemClass::point,
       znConstraintKind::plain},
      {znQuantityRole::annotation, znQuantityFamilyId::congruence, 25, znItemClass::annotation,
       znConstraintKind::none},
  };
  for (const auto& c : codes) {
    // Role and family are both needed for the lookup, since the role alone would give the three
    // constraints here the same answer.
    const znQuantityRoleCodes got = QuantityRoleCodes(c.role, c.family);
    EXPECT_EQ(got.displayCategory, c.category);
    EXPECT_EQ(got.itemClass, c.itemClass);
    EXPECT_EQ(got.constraintKind, c.kind);
  }
}

TEST(QuantityFamilies, AnAnnotationAllowsNoDigitsAndTheOtherRolesAllowAll) {
  // The masks are asked for each role separately, although just the annotation differs, so that a
  // change meant for one role cannot pass unnoticed in another.
  for (const znQuantityRole role : {znQuantityRole::annotation, znQuantityRole::constraint,
                                    znQuantityRole::measure, znQuantityRole::system_variable}) {
    znDisplayPropertyMask extra, allowed;
    // Both masks are results, written by the call: the properties a quantity has in addition, and
    // those its role lets through.
    QuantityPropertyMasks(role, extra, allowed);
    // The additional properties are the same three for every role, even for the annotation, whose
    // allowed mask then takes two of them away.
    EXPECT_EQ(extra, (znDisplayPropertyMask{DP_HIDE_SYMBOL, DP_DECIMAL_DIGITS, DP_PRECISION_TYPE}));
    const bool annotation = role == znQuantityRole::annotation;
    // An annotation allows everything except the digits and the precision type, so of the three
    // additional properties hiding the symbol is the one left to it.
    const znDisplayPropertyMask expected =
        annotation ? ~znDisplayPropertyMask{DP_DECIMAL_DIGITS, DP_PRECISION_TYPE}
                   : znDisplayPropertyMask::All();
    EXPECT_EQ(allowed, expected);
  }
}

}  // namespace znQuantityFamilyTestFile
