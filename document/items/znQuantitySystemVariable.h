// The system-variable role written once over the quantity: a hidden item standing for symbols
// the solver introduced, made and read by the symbolic layer and reached by no visitor.
#pragma once

#include "document/items/znQuantityFamily.h"

template <class Quantity>
class znQuantitySystemVariable : public Quantity {
 public:
  using Quantity::Quantity;

  znQuantityRole GetRole() const override { return znQuantityRole::system_variable; }
  // Hidden items are reached by no visitor, the document writer included.
  void Accept(znItemVisitor&, const znItemHandle&) override {}
};
