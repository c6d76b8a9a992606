// The function-equation measure: the equation of a curve reported as a result, placed by its
// own attachment.
#include "document/znFunctionEquationMeasure.h"

#include "document/znFunctionEquationMeasureAttachment.h"

znFunctionEquationMeasure::znFunctionEquationMeasure(znDoc& document, const znItemHandle& curve,
                                                     std::int32_t form, std::int32_t resultType,
                                                     std::int32_t style)
    : znEquationMeasure(document, curve, form, resultType, style) {
  SetAttachment(std::make_shared<znFunctionEquationMeasureAttachment>());
}
