// Document variables.
#include "document/model/znVariable.h"

#include <cmath>

namespace {

constexpr int kVariableCategory = 16;

// A number that is not finite counts as 0, so that the bounds stay usable for a slider.
double VariableNumber(const SymScalar& value) {
  const double x = value.Value().value;
  return std::isfinite(x) ? x : 0.0;
}

}  // namespace

wxString znBaseVariable::NumberText(const ZQReal& number) const {
  return wxString(number.ToString(displayProperties.GetNumberFormatFlags(kVariableCategory)));
}

void znBaseVariable::GetValueText(wxString& out) const {
  out = NumberText(value.Value());
}

znVariable::znVariable(const ZQName& initialName, const SymScalar& initialValue, bool isLocked)
    : znBaseVariable(initialName, initialValue), animationDuration(4), locked(isLocked ? 1 : 0) {
  const double x = VariableNumber(initialValue);
  if (x > 0) {
    // The other bound keeps its initial 0: a value of 3 gives 0 to 6, and -3 gives -6 to 0.
    maximum = ZQReal(2 * x);
  } else if (x < 0) {
    minimum = ZQReal(2 * x);
  } else {
    maximum = ZQReal(1.0);
  }
}

void znVariable::BoundsForNewVariable(const SymScalar& value, ZQReal& min, ZQReal& max) {
  // A range the node carries itself wins over one derived from the value.
  if (const auto* node = dynamic_cast<const RVVariable*>(value.Node()))
    if (node->GetRange(min, max)) return;
  const double x = VariableNumber(value);
  if (x > 0) {
    min = ZQReal(x / 2);
    max = ZQReal(2 * x);
  } else if (x < 0) {
    // Below 0 the doubled value is the smaller one, so the roles swap to keep min under max: 8
    // gives 4 to 16, -8 gives -16 to -4.
    min = ZQReal(2 * x);
    max = ZQReal(x / 2);
  } else {
    min = ZQReal(0.0);
    max = ZQReal(1.0);
  }
}

double znVariable::GetAnimationStep() const {
  if (animationDuration <= 0) return 0.0;
  // The duration counts in seconds: bounds 0 and 8 over a duration of 4 give 8 / 4000 = 0.002 per
  // millisecond.
  return (maximum.value - minimum.value) / (animationDuration * 1000.0);
}
