// A hidden distance item standing for a symbol the solver introduced for the distance between
// two items; made and read by the symbolic layer, never visited.
#pragma once

#include "document/items/znDistance.h"
#include "engine/nodes/SymScalar.h"

class znSystemVariableDistance : public znDistance {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableDistance)
  znSystemVariableDistance(const znItemHandle& parent0, const znItemHandle& parent1,
                           const SymScalar& symbol);

  znQuantityRole GetRole() const override { return znQuantityRole::system_variable; }
  // Hidden items are reached by no visitor, the document writer included.
  void Accept(znItemVisitor&, const znItemHandle&) override {}
  // A complete result holding the symbol itself.
  znResult GetValue() override;

  SymScalar symbol;
};
