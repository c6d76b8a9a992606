// Which symbolic steps a pass of numbers may run.
#include "geometry/symbolic/SymNumbersAloneStep.h"

#include "geometry/symbolic/SymConstructCD.h"
#include "geometry/symbolic/SymConstructCDD.h"
#include "geometry/symbolic/SymConstructLDD.h"
#include "geometry/symbolic/SymNullPointConstruction.h"

bool NumbersAloneStep(const construction& step) {
  return dynamic_cast<const SymNullPointConstruction*>(&step) ||
         dynamic_cast<const SymConstructCD*>(&step) ||
         dynamic_cast<const SymConstructCDD*>(&step) || dynamic_cast<const SymConstructLDD*>(&step);
}
