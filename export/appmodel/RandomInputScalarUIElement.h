// An input variable that takes a random value of its range each time the app starts and each
// time its user presses the app's one re-roll button (JavaScript page and Lua).
#pragma once

#include "export/appmodel/RangeInputScalarUIElement.h"

class RandomInputScalarUIElement : public RangeInputScalarUIElement {
 public:
  RandomInputScalarUIElement(const SymScalar& value, const ZQReal& low, const ZQReal& high,
                             const ZQReal& initial, std::int32_t format, const ZQReal& spacing);

  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteLuaInit(CodeIndent& writer) override;
  // No entry in the Lua control array: the index stays.
  void WriteLuaUpdateOutput(CodeIndent& /*writer*/, std::int32_t& /*controlIndex*/) override {}
  CEString ControlId() const override { return L"UIIN" + identifier; }
  bool IsRandomInput() const override { return true; }
  CEString StepText() const { return step.ToString(15); }

  ZQReal initialValue = ZQReal(0);
  // The spacing of the values that can be drawn.
  ZQReal step = ZQReal(1);

 private:
  // The number of values that can be drawn, minimum included and maximum left out.
  CEString CountText() const;
};
