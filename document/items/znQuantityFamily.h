// The quantity families of the relation items (distance, angle, coordinate, ...) and the codes
// each role of a family answers: kinds as data, read by the items and by whoever lists them.
#pragma once

#include <cstdint>
#include <vector>

#include "document/items/znDisplayPropertyMask.h"
#include "document/items/znItem.h"

// The four roles a quantity comes in.
enum class znQuantityRole : std::int32_t {
  annotation = 0,
  constraint = 1,
  measure = 2,
  system_variable = 3,
};

// What an item of a role answers when the classification asks.
struct znQuantityRoleCodes {
  int displayCategory;
  znItemClass itemClass;
  znConstraintKind constraintKind;
};

enum class znQuantityFamilyId : std::int32_t {
  distance,
  arc_distance,
  circle_radius,
  angle,
  angle_bisector,
  coordinate,
  direction,
  area_perimeter,
  congruence,
};

// One family: its base class, the roles it has, its parents, the engine relation its
// constraint wraps (0 when none), what its value is and its type name.
struct znQuantityFamily {
  znQuantityFamilyId id;
  const char* baseClass;
  bool hasRole[4];  // indexed by znQuantityRole
  const char* parents;
  std::int32_t relationKind;
  const char* value;
  const char* typeName;
};

// Every family, in the order above.
const std::vector<znQuantityFamily>& QuantityFamilies();
const znQuantityFamily& QuantityFamily(znQuantityFamilyId id);

// The codes of a role; the angle bisector and the congruence constraint answer their own.
znQuantityRoleCodes QuantityRoleCodes(znQuantityRole role,
                                      znQuantityFamilyId family = znQuantityFamilyId::distance);

// The masks the distance family's roles answer: extra gains hide symbol, decimal digits and
// precision type; an annotation's label is a typed formula, so it allows no digits.
void QuantityPropertyMasks(znQuantityRole role, znDisplayPropertyMask& extra,
                           znDisplayPropertyMask& allowed);
