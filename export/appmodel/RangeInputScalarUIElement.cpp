// The range inputs' shared texts.
#include "export/appmodel/RangeInputScalarUIElement.h"

// Turns whole numbers and doubles into text with printf formats, for the program texts of the
// input controls.
CEString IntegerText(std::int32_t value) {
  CEString text;
  FormatString(text, L"%d", static_cast<int>(value));
  return text;
}

CEString FormattedNumber(const CEString& format, double value) {
  CEString text;
  FormatString(text, format.c_str(), value);
  return text;
}
