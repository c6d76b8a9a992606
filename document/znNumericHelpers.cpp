// Numeric helpers the document offers the rest of the program: a point's distance to a segment
// and the gravitational acceleration of a unit system.
#include "document/znNumericHelpers.h"

#include <iterator>

void GravityForLengthUnit(int unitSystem, ZQReal& gravity, std::uint8_t& imperial) {
  struct UnitSystem {
    ZQReal gravity;
    std::uint8_t imperial;
  };
  static const UnitSystem kSystems[] = {
      {ZQReal(9.80665), 0}, {ZQReal(980.665), 0}, {ZQReal(32.174), 1},
      {ZQReal(386.088), 1}, {ZQReal(9.80665), 0},
  };
  const auto index = static_cast<unsigned>(unitSystem);
  if (index >= std::size(kSystems)) return;
  gravity = kSystems[index].gravity;
  imperial = kSystems[index].imperial;
}
