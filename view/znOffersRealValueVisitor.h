// Whether an item with results offers a real value too: every one but the equation measures
// (with the function-equation measures) and the differential equations.
#pragma once

#include "document/items/znItemVisitor.h"

class znOffersRealValueVisitor final : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle&) override { offers = true; }
  void VisitEquationMeasure(znEquationMeasure&, const znItemHandle&) override { offers = false; }
  void VisitDifferentialEquation(znDifferentialEquation&, const znItemHandle&) override {
    offers = false;
  }

  bool offers = false;
};
