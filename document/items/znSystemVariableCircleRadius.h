// A hidden circle-radius item standing for a symbol the solver introduced for a circle's
// radius; made and read by the symbolic layer, never visited.
#pragma once

#include "document/items/znCircleRadius.h"
#include "document/items/znQuantitySystemVariable.h"
#include "engine/nodes/SymScalar.h"

class znSystemVariableCircleRadius : public znQuantitySystemVariable<znCircleRadius> {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableCircleRadius)
  znSystemVariableCircleRadius(const znItemHandle& circle, const SymScalar& symbol);
  // A complete result holding the symbol itself.
  znResult GetValue() override;

  SymScalar symbol;
};
