// An input variable that follows the clock: each update of the JavaScript app sets it from the
// time of day or from the time since the epoch, mapped onto its range.
#pragma once

#include "export/appmodel/RangeInputScalarUIElement.h"

class TimerInputScalarUIElement : public RangeInputScalarUIElement {
 public:
  // timerStyle: 1 (and 0) the day, 3 (and 2) half a day, 4 and 5 the hour, 6 and 7 the minute,
  // 8 the animation period of duration seconds.
  TimerInputScalarUIElement(const SymScalar& value, const ZQReal& low, const ZQReal& high,
                            const ZQReal& initial, std::int32_t mode, std::int32_t duration,
                            std::int32_t format, std::int32_t style);

  bool NeedsClock() const override { return true; }
  void WriteJavaScriptUpdateInput(CodeIndent& writer) override;
  // No entry in the Lua control array: the index stays.
  void WriteLuaUpdateOutput(CodeIndent& /*writer*/, std::int32_t& /*controlIndex*/) override {}

  ZQReal initialValue = ZQReal(0);
  std::int32_t animationDuration = 4;
  std::int32_t animationMode = 1;
  std::int32_t timerStyle = 8;

 private:
  // The line that leaves the phase, 0 to below 1, in the variable.
  CEString PhaseLine() const;
  // The line that maps the phase onto the range.
  CEString RangeLine() const;
};
