// What an operation that sets an angle's value asks of the document: the range a bare symbol
// gets in degrees mode.
#pragma once

#include "document/edit/znEditContext.h"

class SymScalar;

class znEditAngleRangeContext : public virtual znEditContext {
 public:
  // In degrees mode a bare symbol gets the range 0 to 360.
  virtual void SetAngleVariableRange(const SymScalar& value) = 0;

 protected:
  ~znEditAngleRangeContext() = default;
};
