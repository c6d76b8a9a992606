// The function-equation measure: the equation of a curve reported as a result, placed by its
// own attachment.
#pragma once

#include "document/items/znEquationMeasure.h"

class znFunctionEquationMeasure : public znEquationMeasure {
 public:
  QUIRELLE_ITEM_OWN_KIND(FunctionEquationMeasure)
  znFunctionEquationMeasure(znItemDocument& document, const znItemHandle& curve,
                            std::int32_t equationForm, std::int32_t resultKind, std::int32_t style);
  bool CanConvertToConstraint() const override { return false; }
};
