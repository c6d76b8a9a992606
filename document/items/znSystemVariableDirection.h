// A hidden direction item standing for a symbol the solver introduced for the direction of a
// line; made and read by the symbolic layer, never visited.
#pragma once

#include "document/items/znDirection.h"
#include "document/items/znQuantitySystemVariable.h"
#include "engine/nodes/SymScalar.h"

class znSystemVariableDirection : public znQuantitySystemVariable<znDirection> {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableDirection)
  // A direction angle, as the solver's direction symbols are.
  znSystemVariableDirection(const znItemHandle& line, const SymScalar& symbol);

  // A hidden item has no selection of its own.
  void SetOwnSelected(bool) override {}
  bool IsOwnSelected() const override { return false; }
  // A complete result holding the symbol itself.
  znResult GetValue() override;

  SymScalar symbol;
};
