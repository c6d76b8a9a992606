// The placement of a function-equation measure's text: a position and the parameter of the
// function's point it hangs on.
#include "document/znFunctionEquationMeasureAttachment.h"

std::shared_ptr<znAttachedItemBehavior> znFunctionEquationMeasureAttachment::Clone() const {
  return std::make_shared<znFunctionEquationMeasureAttachment>(*this);
}
