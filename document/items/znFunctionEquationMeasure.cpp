// The function-equation measure: the equation of a curve reported as a result, placed by its
// own attachment.
#include "document/items/znFunctionEquationMeasure.h"

#include "document/items/znFunctionEquationMeasureAttachment.h"

znFunctionEquationMeasure::znFunctionEquationMeasure(znItemDocument& document,
                                                     const znItemHandle& curve,
                                                     std::int32_t equationForm,
                                                     std::int32_t resultKind, std::int32_t style)
    : znEquationMeasure(document, curve, equationForm, resultKind, style) {
  SetAttachment(std::make_shared<znFunctionEquationMeasureAttachment>());
}
