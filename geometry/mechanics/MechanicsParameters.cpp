// The mechanics parameters of a model.
#include "geometry/mechanics/MechanicsParameters.h"

#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"

// Holds the default parameters and turns a magnitude m into an inertial mass and a weight, each in
// a symbolic and a numeric form. In imperial units m already counts as a weight, so the mass
// divides it by gravity and the weight leaves gravity out. The numeric forms read cached numbers,
// which Reevaluate refreshes.
MechanicsParameters::MechanicsParameters()
    : gravity(std::wstring(L"g"), ZQReal(9.80665), false),
      time(std::wstring(L"T"), ZQReal(0.0), false),
      inclination(Pi() / SymScalar(2)),
      namePrefix(L"ww"),
      symbolicTime(std::wstring(L"S"), ZQReal(0.0), false),
      speed(std::wstring(L"u"), ZQReal(0.0), false) {
  inclination.Reevaluate();
}

SymScalar MechanicsParameters::InertialMass(const SymScalar& m) const {
  return imperialUnits ? m / gravity : m;
}

ZQReal MechanicsParameters::NumericInertialMass(const ZQReal& m) const {
  return imperialUnits ? m * (ZQReal(1.0) / gravity.Value()) : m;
}

SymVector MechanicsParameters::Weight(const SymScalar& m) const {
  if (inclination.IsZero()) return SymVector(SymScalar(0), SymScalar(0), false);
  const SymScalar down = imperialUnits ? m * sin(inclination) : (m * gravity) * sin(inclination);
  return SymVector(SymScalar(0), -down, false);
}

s_vector MechanicsParameters::NumericWeight(const ZQReal& m) const {
  // With m = 2 and the default parameters the sine is 1 and the result is (0, -19.6133); in
  // imperial units it is (0, -2).
  const ZQReal s(std::sin(inclination.Value().value));
  const ZQReal down = imperialUnits ? m * s : m * gravity.Value() * s;
  return s_vector(ZQReal(0.0), -down);
}

void MechanicsParameters::Reevaluate() {
  gravity.Reevaluate();
  time.Reevaluate();
  inclination.Reevaluate();
}
