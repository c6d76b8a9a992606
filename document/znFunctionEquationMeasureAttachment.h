// The placement of a function-equation measure's text: a position and the parameter of the
// function's point it hangs on.
#pragma once

#include "document/znPointAttachment.h"

class znFunctionEquationMeasureAttachment : public znPointAttachment {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  void SetTextPosition(const s_point& point) { position = point; }
  void SetParameter(const ZQReal& value) { parameter = value; }

  s_point position = s_point(0, 0);
  ZQReal parameter = ZQReal(0);
};
