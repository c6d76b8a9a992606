// The mechanics parameters of a model: gravity, time symbols, inclination, units and names.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymVector.h"

// The fields the model's objects read, in the order they are kept. The numbers of g, T and
// alpha are cached in their expressions; Reevaluate brings them up to date.
class MechanicsParameters {
 public:
  // g = 9.80665 (a variable "g"), T and S variables of value 0, alpha = pi/2, metric units,
  // the name prefix "ww", the evaluation flag set and the speed variable "u" of value 0.
  MechanicsParameters();

  // S while the symbolic-mode flag is set, otherwise T.
  SymScalar CurrentTimeSymbol() const { return symbolicMode ? symbolicTime : time; }
  // m / g in imperial units, else m.
  SymScalar InertialMass(const SymScalar& m) const;
  ZQReal NumericInertialMass(const ZQReal& m) const;
  // (0, -m g sin alpha), or (0, -m sin alpha) in imperial units; (0, 0) when alpha is the
  // constant 0.
  SymVector Weight(const SymScalar& m) const;
  s_vector NumericWeight(const ZQReal& m) const;

  // The cached numbers of g, T and alpha recomputed from their expressions.
  void Reevaluate();

  SymScalar gravity;
  SymScalar time;
  SymScalar inclination;
  CEString namePrefix;
  SymScalar symbolicTime;
  std::uint8_t symbolicMode = 0;
  std::uint8_t imperialUnits = 0;
  std::uint8_t evaluate = 1;
  // The symbol standing for a point's speed in the friction laws the document makes.
  SymScalar speed;
};
