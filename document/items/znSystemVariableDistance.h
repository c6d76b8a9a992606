// A hidden distance item standing for a symbol the solver introduced for the distance between
// two items; made and read by the symbolic layer, never visited.
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znQuantitySystemVariable.h"
#include "engine/nodes/SymScalar.h"

class znSystemVariableDistance : public znQuantitySystemVariable<znDistance> {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableDistance)
  znSystemVariableDistance(const znItemHandle& parent0, const znItemHandle& parent1,
                           const SymScalar& symbol);

  // A complete result holding the symbol itself.
  znResult GetValue() override;

  SymScalar symbol;
};
