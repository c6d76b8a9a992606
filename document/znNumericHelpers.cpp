// Numeric helpers the document offers the rest of the program: a point's distance to a segment
// and the gravitational acceleration of a unit system.
#include "document/znNumericHelpers.h"

#include <iterator>

ZQReal distance_to_segment(s_point p, s_point a, s_point b) {
  const s_vector d = b - a;
  const s_vector n = d.unit_normal();
  const bool pastA = dot(p - a, d) > ZQReal(0);
  const bool pastB = dot(p - b, d) > ZQReal(0);
  if (pastA != pastB) {
    const ZQReal across = dot(p - a, n);
    return across.IsNegative() ? -across : across;
  }
  if (pastA && pastB) return (p - b).length();
  return (p - a).length();
}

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
