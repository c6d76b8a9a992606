// A hidden circle-radius item standing for a symbol the solver introduced for a circle's
// radius; made and read by the symbolic layer, never visited.
#pragma once

#include "document/items/znCircleRadius.h"
#include "engine/nodes/SymScalar.h"

class znSystemVariableCircleRadius : public znCircleRadius {
 public:
  QUIRELLE_ITEM_OWN_KIND(SystemVariableCircleRadius)
  znSystemVariableCircleRadius(const znItemHandle& circle, const SymScalar& symbol);
  znQuantityRole GetRole() const override { return znQuantityRole::system_variable; }
  void Accept(znItemVisitor&, const znItemHandle&) override {}
  // A complete result holding the symbol itself.
  znResult GetValue() override;

  SymScalar symbol;
};
