// The base of the input kinds that move their variable within a range: the range's ends and
// their program texts.
#pragma once

#include "engine/core/ZQReal.h"
#include "export/appmodel/UIElement.h"

class RangeInputScalarUIElement : public InputScalarUIElement {
 public:
  // The ends with fifteen significant digits, "0.0" for a zero.
  CEString MaximumText() const { return maximum.ToString(15); }
  CEString MinimumText() const { return minimum.ToString(15); }

  ZQReal maximum = ZQReal(0);
  ZQReal minimum = ZQReal(0);

 protected:
  RangeInputScalarUIElement(const SymScalar& value, const ZQReal& low, const ZQReal& high)
      : InputScalarUIElement(value), maximum(high), minimum(low) {}
};

// A count or a code, "%d".
CEString IntegerText(std::int32_t value);
// A double part with a printf format.
CEString FormattedNumber(const CEString& format, double value);
