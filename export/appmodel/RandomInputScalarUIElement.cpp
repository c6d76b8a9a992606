// The random input's draw in the JavaScript and Lua start-up.
#include "export/appmodel/RandomInputScalarUIElement.h"

// Draws a random value from an even grid that starts at the minimum, with the same formula for the
// JavaScript and the Lua start-up.
RandomInputScalarUIElement::RandomInputScalarUIElement(const SymScalar& value, const ZQReal& low,
                                                       const ZQReal& high, const ZQReal& initial,
                                                       std::int32_t format, const ZQReal& spacing)
    : RangeInputScalarUIElement(value, low, high), initialValue(initial), step(spacing) {
  numberFormat = format;
}

// A range of 1 to 7 with a step of 2 gives 3; the floor in the draw then yields 0, 1 or 2, so the
// variable becomes 1, 3 or 5.
CEString RandomInputScalarUIElement::CountText() const {
  return ((maximum - minimum) * step.Reciprocal()).ToString(15);
}

void RandomInputScalarUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  writer.WriteLine(ProgramName() + L" = " + MinimumText() + L" + Math.floor(" + CountText() +
                   L" * Math.random()) * " + StepText() + L";");
  writer.WriteLine(L" ");
}

void RandomInputScalarUIElement::WriteLuaInit(CodeIndent& writer) {
  writer.WriteLine(ProgramName() + L" = " + MinimumText() + L" + math.floor(" + CountText() +
                   L" * math.random()) * " + StepText());
  writer.WriteLine(L" ");
}
