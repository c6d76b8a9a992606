// The timer input's clock block in the JavaScript updateInputs.
#include "export/appmodel/TimerInputScalarUIElement.h"

TimerInputScalarUIElement::TimerInputScalarUIElement(const SymScalar& value, const ZQReal& low,
                                                     const ZQReal& high, const ZQReal& initial,
                                                     std::int32_t mode, std::int32_t duration,
                                                     std::int32_t format, std::int32_t style)
    : RangeInputScalarUIElement(value, low, high),
      initialValue(initial),
      animationDuration(duration),
      animationMode(mode),
      timerStyle(style) {
  numberFormat = format;
}

CEString TimerInputScalarUIElement::PhaseLine() const {
  const CEString var = ProgramName();
  switch (timerStyle) {
    case 0:
    case 1: return var + L" = (now.getHours()+now.getMinutes()/60)/24 ";
    case 2:
    case 3: return var + L" = (now.getHours()%12+now.getMinutes()/60)/12 ";
    case 4: return var + L" = now.getMinutes()/60 ";
    case 5:
      return var +
             L" = now.getMinutes()/60 + now.getSeconds()/3600 + now.getMilliseconds()/3600000 ";
    case 6: return var + L" = now.getSeconds()/60 ";
    case 7: return var + L" = now.getSeconds()/60 + now.getMilliseconds()/60000";
    case 8:
      // Subtracting the floor keeps the fraction of the current sweep: with a duration of 4, 10000
      // ms / 4000 = 2.5 becomes 0.5.
      return var + L" = now.getTime() /  " + IntegerText(1000 * animationDuration) + L";" + var +
             L" = " + var + L" - Math.floor(" + var + L");";
    default: return CEString();
  }
}

CEString TimerInputScalarUIElement::RangeLine() const {
  const CEString var = ProgramName(), low = MinimumText();
  const CEString range = (maximum - minimum).ToString(15);
  // Modes 0 and 2 rise until phase 0.5 and then fall. From 2 to 10, phases 0.25 and 0.75 both give
  // 6, while the other modes give 4 at 0.25.
  if (animationMode == 0 || animationMode == 2)
    return var + L" = " + var + L" < 0.5 ? " + low + L" + 2* " + var + L" * " + range + L":" + low +
           L" + 2* (1 - " + var + L") * " + range + L";";
  return var + L" = " + low + L" + " + var + L" * " + range + L";";
}

void TimerInputScalarUIElement::WriteJavaScriptUpdateInput(CodeIndent& writer) {
  writer.WriteLine(L"{");
  ++writer.level;
  writer.WriteLine(L"var now = new Date();");
  writer.WriteLine(PhaseLine());
  // This must follow the phase line, because it reads the phase from the variable and overwrites
  // it with the scaled value.
  writer.WriteLine(RangeLine());
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"}");
}
