// The advance button's JavaScript step function, start-up and click handler, page row, and Lua
// range and entry with its step function.
#include "export/appmodel/AdvanceButtonUIElement.h"

#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/TextInputScalarUIElement.h"

// Writes the code for one button that moves a variable by a step of 1 or -1 on each click, as a
// JavaScript page part and as a Lua control entry. Both targets build the names of the range, the
// step and the variable the same way, so the texts of the separate methods refer to each other by
// name. In JavaScript the declared variables come first, then the start-up text that finds the
// button, then the click handler that needs it. In Lua the step function sits inside the control's
// entry and reads the range and step that WriteLuaIncrement sets.
AdvanceButtonUIElement::AdvanceButtonUIElement(const SymScalar& value, const ZQReal& low,
                                               const ZQReal& high, const ZQReal& initial,
                                               std::int32_t mode)
    : RangeInputScalarUIElement(value, low, high), initialValue(initial), animationMode(mode) {}

void AdvanceButtonUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  const CEString var = ProgramName(), delta = IntervalDelta();
  writer.WriteLine(L"var " + Button() + L";");
  writer.WriteLine(L"var " + Range() + L" = new Point(" + MinimumText() + L", " + MaximumText() +
                   L");");
  // The step is a variable outside the function because its sign must last from one click to the
  // next when the motion turns back.
  writer.WriteLine(L"var " + delta + L" = 1;");
  writer.WriteLine(L"function " + Increment() + L"()");
  writer.WriteLine(L"{");
  ++writer.level;
  // With a range of 0 to 3 and a start at 2, the clicks give 3, 2, 1, 0, 1: 2 + 1 reaches the end,
  // so the value is set to 3 and the step to -1.
  if (TurnsBack()) {
    writer.WriteLine(L"if (" + var + L" + " + delta + L" <= " + RangeStart() + L")");
    writer.WriteLine(L"{");
    writer.WriteLine(L"\t" + delta + L" = 1;");
    writer.WriteLine(L"\t" + var + L" = " + RangeStart() + L";");
    writer.WriteLine(L"}");
    writer.WriteLine(L"else if (" + var + L" + " + delta + L" >= " + RangeEnd() + L")");
    writer.WriteLine(L"{");
    writer.WriteLine(L"\t" + delta + L" = -1;");
    writer.WriteLine(L"\t" + var + L" = " + RangeEnd() + L";");
    writer.WriteLine(L"}");
  } else {
    // The test is strict, so the upper end itself is still shown: in a range of 0 to 3, 2 goes to
    // 3 and 3 goes to 0. From 2.5 the next value is 0, since 3.5 is past the end.
    writer.WriteLine(L"if (" + var + L" + " + delta + L" > " + RangeEnd() + L")");
    writer.WriteLine(L"{");
    writer.WriteLine(L"\t" + var + L" = " + RangeStart());
    writer.WriteLine(L"}");
  }
  // This else closes whichever chain was written above, so both forms must end in an open if.
  writer.WriteLine(L"else");
  writer.WriteLine(L"{");
  writer.WriteLine(L"\t" + var + L" += " + delta + L";");
  writer.WriteLine(L"}");
  writer.WriteLine(L"onAnimate();");
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"}");
}

// Must run once the page's button exists, since getElementById gives null before that and the
// handler text then sets onclick on it.
void AdvanceButtonUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  writer.WriteLine(Button() + L" = document.getElementById('" + Button() + L"');");
  writer.WriteLine(IntervalDelta() + L" = 1;");
  writer.WriteLine(ProgramName() + L" = " + initialValue.ToString(15) + L";");
}

void AdvanceButtonUIElement::WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) {
  writer.WriteLine(Button() + L".onclick = function() {");
  ++writer.level;
  writer.WriteLine(Increment() + L"();");
  writer.WriteLine(JavaScriptUpdateCall(fullUpdate));
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"}");
}

void AdvanceButtonUIElement::WriteHtmlRow(CodeIndent& writer) {
  writer.WriteLine(L"<tr><td class='vqInputButton'><button id='" + Button() + L"' type='button'>" +
                   EscapeHtmlText(label) + L"</button></td></tr>");
}

void AdvanceButtonUIElement::WriteLuaIncrement(CodeIndent& writer) {
  writer.WriteLine(Range() + L" = {}");
  writer.WriteLine(RangeStart() + L" = " + MinimumText());
  writer.WriteLine(RangeEnd() + L" = " + MaximumText());
  writer.WriteLine(IntervalDelta() + L" = 1");
}

// The separating comma goes in front of the entry, so the last entry leaves none behind.
bool AdvanceButtonUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(label) + L"\", value = " +
                   initialValue.ToString(15) + L", min = " + MinimumText() + L", max = " +
                   MaximumText() + L", type = \"advanceButton\", style = " +
                   IntegerText(animationMode) + L", delta = 1");
  // The function is a field of the entry, so it has to be written before the closing brace; its
  // text brings its own leading comma.
  WriteLuaAdvanceIncrement(writer);
  writer.WriteLine(L"}");
  return true;
}

void AdvanceButtonUIElement::WriteLuaAdvanceIncrement(CodeIndent& writer) {
  const CEString var = ProgramName(), delta = IntervalDelta();
  writer.WriteLine(L",increment = function()");
  ++writer.level;
  if (TurnsBack()) {
    writer.WriteLine(L"if " + var + L" + " + delta + L" <= " + RangeStart() + L" then");
    writer.WriteLine(L"\t" + delta + L" = 1;");
    writer.WriteLine(L"\t" + var + L" = " + RangeStart() + L";");
    writer.WriteLine(L"elseif " + var + L" + " + delta + L" >= " + RangeEnd() + L" then");
    writer.WriteLine(L"\t" + delta + L" = -1;");
    writer.WriteLine(L"\t" + var + L" = " + RangeEnd() + L";");
  } else {
    writer.WriteLine(L"if " + var + L" + " + delta + L" > " + RangeEnd() + L" then");
    writer.WriteLine(L"\t" + var + L" = " + RangeStart());
  }
  writer.WriteLine(L"else");
  writer.WriteLine(L"\t" + var + L" = " + var + L" + " + delta + L";");
  writer.WriteLine(L"end");
  writer.WriteLine(L"onAnimate();");
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end");
}
