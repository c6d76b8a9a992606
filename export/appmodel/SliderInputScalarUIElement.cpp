// The slider's Java field, construction and step, Mathematica row, JavaScript declarations with
// its animation function, updates and start-up, page rows and Lua declarations and entry.
#include "export/appmodel/SliderInputScalarUIElement.h"

#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/TextInputScalarUIElement.h"

namespace slider_input_cpp {

// Writes a slider and its animation as text for Java, Mathematica, JavaScript and Lua. On the
// JavaScript page the declaration creates the names and the increment function, the start-up ties
// them to the elements by the ids from the page row, and the handlers then run the first update.
// The button starts a timer whose increment function moves the variable by a fixed share of the
// range. The animation mode decides what that function does at the ends: 0 swings to and fro, 1
// starts over, 2 goes up and back once, and 3 goes up once.
const wchar_t kMoveUpdate[] =
    L"doMoveUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
    L"commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);";

// Stops at zero, so an unmatched call can't make the level negative.
void LowerLevel(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
}

}  // namespace slider_input_cpp

using slider_input_cpp::kMoveUpdate;

SliderInputScalarUIElement::SliderInputScalarUIElement(const SymScalar& value, const ZQReal& low,
                                                       const ZQReal& high, const ZQReal& initial,
                                                       std::int32_t mode, std::int32_t duration,
                                                       std::int32_t format)
    : RangeInputScalarUIElement(value, low, high),
      initialValue(initial),
      animationDuration(duration),
      animationMode(mode) {
  // The member belongs to a base class, so it can't be set in the initialiser list.
  numberFormat = format;
}

void SliderInputScalarUIElement::WriteJavaField(CodeIndent& writer) {
  writer.WriteLine(L"AnimateScrollbar " + identifier + L";");
}

void SliderInputScalarUIElement::WriteJavaConstruction(const CEString& owner, const CEString& panel,
                                                       CodeIndent& writer) {
  // The scrollbar starts from the variable's current value in the owner object, not from
  // initialValue.
  writer.WriteLine(identifier + L" = new AnimateScrollbar( Scrollbar.HORIZONTAL," + MinimumText() +
                   L"," + MaximumText() + L"," + owner + L"." + ProgramName() + L" );");
  writer.WriteLine(panel + L".add(new Label( \"" + EscapeJavaString(label) + L"\"));");
  writer.WriteLine(panel + L".add(" + identifier + L");");
  writer.WriteLine(L"animbutton = " + identifier + L".GetButton();");
}

void SliderInputScalarUIElement::WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) {
  WriteJavaScalarInputUpdate(*this, owner, writer);
}

void SliderInputScalarUIElement::WriteJavaIncrement(const CEString& owner, CodeIndent& writer) {
  // A fortieth of the range per step, whatever the duration.
  const ZQReal step = (maximum - minimum) * ZQReal(40).Reciprocal();
  const CEString var = owner + L"." + ProgramName();
  writer.WriteLine(var + L" += direction *" + step.ToString(15) + L";");
  // With a range of 0 to 10 the step is 0.25: mode 0 turns back above 9.75 and forward again below
  // 0.25. The other modes return to the minimum above 9.75, so 2 and 3 act like 1 in the Java
  // program.
  if (animationMode == 0) {
    writer.WriteLine(L"if (" + var + L" > " + (maximum - step).ToString(15) +
                     L" ) direction = -1;");
    writer.WriteLine(L"if (" + var + L" < " + (minimum + step).ToString(15) + L" ) direction = 1;");
  } else {
    writer.WriteLine(L"if (" + var + L" > " + (maximum - step).ToString(15) + L" ) " + var +
                     L" = " + MinimumText() + L";");
  }
}

// The rows are items of a list, so the last one goes without a comma.
void SliderInputScalarUIElement::WriteMathematicaControl(CodeIndent& writer, bool isLast) {
  // The module's locals carry Mathematica's spelling of the variable.
  writer.WriteLine(L"Row[{Text[\"" + EscapeMathematicaString(label) + L" \"]," +
                   L"Slider[Dynamic[" + MathematicaName() + L"]," + L"{" + MinimumText() + L"," +
                   MaximumText() + L"}]}]" + (isLast ? L"" : L","));
}

// The names are declared at the top level of the script because the timer gets its call as a
// string, which the browser runs in the global scope.
void SliderInputScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  writer.WriteLine(L"var slider" + identifier + L";");
  writer.WriteLine(L"var " + Range() + L" = new Point(" + MinimumText() + L", " + MaximumText() +
                   L");");
  writer.WriteLine(L"var text" + ControlId() + L";");
  writer.WriteLine(L"var " + IntervalDelta() + L";");
  writer.WriteLine(L"var " + IntervalDirection() + L";");
  writer.WriteLine(L"var " + ButtonVariable() + L";");
  WriteJavaScriptIncrement(writer);
}

void SliderInputScalarUIElement::WriteJavaScriptIncrement(CodeIndent& writer) {
  // A code outside 0 to 3 writes no increment function.
  if (animationMode < 0 || animationMode > 3) return;
  const CEString var = ProgramName();
  // For the branches that end the animation. They return before onAnimate() is reached, so they
  // need their own redraw, and the button gets its start symbol back.
  const CEString stopped[] = {ButtonVariable() + L".data_running = false;",
                              ButtonVariable() + L".innerHTML = \"&#9654\";", kMoveUpdate};
  writer.WriteLine(L"function " + Increment() + L"()");
  writer.WriteLine(L"{");
  // The timer is cancelled on entry and set again in the function's last statement, so a branch
  // that returns early leaves the animation stopped.
  writer.WriteLine(L"window.clearInterval(" + Interval() + L");");
  if (animationMode == 0 || animationMode == 2) {
    // The ends are tested before the move, so the variable can pass an end by one step: with a
    // range of 0 to 10 and a delta of 0.2 it can reach 10.2, and the next call brings it back.
    writer.WriteLine(L"if (" + var + L" > " + Range() + L".y )");
    writer.WriteLine(L"{");
    writer.WriteLine(IntervalDirection() + L" = -1;");
    writer.WriteLine(L"}");
    if (animationMode == 0) {
      writer.WriteLine(L"if (" + var + L" < " + Range() + L".x )");
      writer.WriteLine(L"{");
      writer.WriteLine(IntervalDirection() + L" = 1;");
      writer.WriteLine(L"}");
    } else {
      // In mode 2, falling below the start means the way back is finished. The direction is set
      // forward again so that the next run begins upwards.
      writer.WriteLine(L"if (" + var + L" < " + Range() + L".x ) ");
      writer.WriteLine(L"{");
      for (const CEString& line : stopped) writer.WriteLine(line);
      writer.WriteLine(IntervalDirection() + L" = 1;");
      writer.WriteLine(L"return;");
      writer.WriteLine(L"}");
    }
    writer.WriteLine(var + L" = " + var + L" + " + IntervalDelta() + L"*" + IntervalDirection() +
                     L";");
  } else {
    // Here the move comes first and the test looks one delta ahead: with a range of 0 to 10 and a
    // delta of 0.2, a value above 9.8 goes back to 0 in mode 1, while mode 3 stops and keeps it.
    writer.WriteLine(var + L" = " + var + L" + " + IntervalDelta() + L";");
    writer.WriteLine(L"if(" + var + L" > " + Range() + L".y -" + IntervalDelta() + L")");
    writer.WriteLine(L"{");
    if (animationMode == 1) {
      writer.WriteLine(var + L" = " + Range() + L".x;");
    } else {
      for (const CEString& line : stopped) writer.WriteLine(line);
      writer.WriteLine(L"return;");
    }
    writer.WriteLine(L"}");
  }
  writer.WriteLine(L"onAnimate()");
  writer.WriteLine(Interval() + L" = window.setInterval(\"" + Increment() + L"()\",100);");
  writer.WriteLine(L"}");
}

// The variable is assigned first because the text beside the slider is formatted from it.
void SliderInputScalarUIElement::WriteJavaScriptUpdateInput(CodeIndent& writer) {
  writer.WriteLine(ProgramName() + L" = rangeVal(slider" + identifier + L", " + Range() + L");");
  writer.WriteLine(L"text" + ControlId() + L".innerHTML = eval(" + ProgramName() + L")." +
                   JavaScriptFormatSuffix() + L";");
}

void SliderInputScalarUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  const CEString button = ButtonVariable();
  writer.WriteLine(L"slider" + identifier + L" = document.getElementById(\"" + identifier +
                   L"\");");
  writer.WriteLine(L" ");
  writer.WriteLine(L"correctSlider(slider" + identifier + L", " + Range() + L");");
  writer.WriteLine(L" ");
  writer.WriteLine(L"text" + ControlId() + L" = document.getElementById(\"" + ControlId() +
                   L"\");");
  writer.WriteLine(L" ");
  writer.WriteLine(IntervalDirection() + L" = 1;");
  writer.WriteLine(L" ");
  writer.WriteLine(button + L" = document.getElementById(\"" + ButtonId() + L"\");");
  writer.WriteLine(L" ");
  writer.WriteLine(button + L".onclick = function() {");
  // The property doesn't exist before the first press; undefined compared with true is false, so
  // that press starts the animation.
  writer.WriteLine(L"if (!(" + button + L".data_running == true))");
  writer.WriteLine(L"{");
  writer.WriteLine(button + L".data_running = true;");
  writer.WriteLine(button + L".innerHTML = \"&#9632\";");
  // The timer ticks ten times a second, so dividing by ten times the duration makes one pass last
  // that many seconds: 0 to 10 in 5 seconds gives 0.2 per tick.
  writer.WriteLine(IntervalDelta() + L" = (" + Range() + L".y - " + Range() + L".x) / " +
                   IntegerText(10 * animationDuration) + L";");
  // The modes that run once begin at the start of the range on each press; modes 0 and 1 go on
  // from the current value.
  if (animationMode == 2 || animationMode == 3)
    writer.WriteLine(ProgramName() + L" = " + Range() + L".x;");
  writer.WriteLine(Interval() + L" = window.setInterval(\"" + Increment() + L"()\",100);");
  writer.WriteLine(L"} else {");
  writer.WriteLine(button + L".data_running = false;");
  writer.WriteLine(button + L".innerHTML = \"&#9654\";");
  writer.WriteLine(L"window.clearInterval(" + Interval() + L");");
  // A run stopped on its way back would otherwise continue downwards at the next press.
  writer.WriteLine(IntervalDirection() + L" = 1;");
  writer.WriteLine(L"}");
  writer.WriteLine(L"};");
}

// The direct call at the end runs the first update without waiting for the user to move the
// slider.
void SliderInputScalarUIElement::WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) {
  writer.WriteLine(L"slider" + identifier + L".onchange = function() {");
  writer.WriteLine(JavaScriptUpdateCall(fullUpdate));
  writer.WriteLine(L"};");
  writer.WriteLine(L" ");
  writer.WriteLine(L"slider" + identifier + L".onchange();");
  writer.WriteLine(L" ");
}

void SliderInputScalarUIElement::WriteHtmlRow(CodeIndent& writer) {
  const CEString format = PrintfFormat();
  const CEString low = FormattedNumber(format, minimum.value);
  const CEString high = FormattedNumber(format, maximum.value);
  // A hundredth of the range, with ten decimals whatever the display format is: a range of 0 to 1
  // needs 0.01, which a format with one decimal would turn into 0.0.
  const CEString step = FormattedNumber(L"%.10f", (maximum.value - minimum.value) / 100);
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L" <td >" + EscapeHtmlText(label) + L"</td>");
  writer.WriteLine(L" <td colspan=\"3\"> <input id=\"" + identifier +
                   L"\" type=\"range\" style=\"width:100%\" min=\"" + low + L"\" max=\"" + high +
                   L"\" step=\"" + step + L"\" value=\"" +
                   FormattedNumber(format, initialValue.value) + L"\" /> </td>");
  writer.WriteLine(L" <td class=\"vqInputButton\"> <button id=\"" + ButtonId() +
                   L"\" type=\"button\">&#9654;</button> </td>");
  writer.WriteLine(L"</tr>");
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L"<td></td>");
  writer.WriteLine(L" <td class=\"vqInputLowerLimit\">" + low + L"</td>");
  // The 0 is a placeholder that WriteJavaScriptUpdateInput overwrites through this id.
  writer.WriteLine(L" <td class=\"vqInputCurrentValue\"> <span id=\"" + ControlId() +
                   L"\">0</span> </td>");
  writer.WriteLine(L" <td class=\"vqInputUpperLimit\">" + high + L"</td>");
  writer.WriteLine(L"</tr>");
}

// Gives the same share of the range per step as the JavaScript button, but computes it once when
// these lines run and not at each press.
void SliderInputScalarUIElement::WriteLuaIncrement(CodeIndent& writer) {
  const CEString range = Range();
  writer.WriteLine(range + L"Min = " + MinimumText());
  writer.WriteLine(range + L"Max = " + MaximumText());
  writer.WriteLine(IntervalDelta() + L" = (" + range + L"Max - " + range + L"Min) / " +
                   IntegerText(10 * animationDuration));
  writer.WriteLine(IntervalDirection() + L"= 1");
}

// The index moves on by one so that the next control addresses its own entry of the array.
void SliderInputScalarUIElement::WriteLuaUpdateInput(CodeIndent& writer,
                                                     std::int32_t& controlIndex) {
  writer.WriteLine(ProgramName() + L" = controlArray[" + LuaControlIndexText(controlIndex) +
                   L"].objValue:getValue()");
  ++controlIndex;
}

// The brace opened here is closed after WriteLuaIncrementFunction, which adds the increment field
// with its own leading comma.
bool SliderInputScalarUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  const CEString format = PrintfFormat();
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(label) + L"\", value = " +
                   FormattedNumber(format, initialValue.value) + L", min = " +
                   FormattedNumber(format, minimum.value) + L", max = " +
                   FormattedNumber(format, maximum.value) + L", type = \"slider\", duration =" +
                   IntegerText(animationDuration) + L",style = " + IntegerText(animationMode) +
                   L",delta = 0.1");
  WriteLuaIncrementFunction(writer);
  writer.WriteLine(L"}");
  return true;
}

void SliderInputScalarUIElement::WriteLuaIncrementFunction(CodeIndent& writer) {
  const CEString var = ProgramName();
  // Needs no parentheses where it is subtracted from the upper end: the product binds tighter than
  // the minus.
  const CEString step = IntervalDelta() + L"*DELTA_MULTIPLIER";
  const CEString low = Range() + L"Min", high = Range() + L"Max";
  writer.WriteLine(L",increment = function()");
  ++writer.level;
  // Modes 0 and 2 get the same text, and so do 1 and 3: the Lua function turns round or starts
  // over and contains no stop. A code outside 0 to 3 leaves just the onAnimate() call.
  if (animationMode == 0 || animationMode == 2) {
    writer.WriteLine(L"if " + var + L" > " + high + L" then");
    ++writer.level;
    writer.WriteLine(IntervalDirection() + L" = -1;");
    slider_input_cpp::LowerLevel(writer);
    writer.WriteLine(L"elseif " + var + L" < " + low + L" then");
    ++writer.level;
    writer.WriteLine(IntervalDirection() + L" = 1;");
    slider_input_cpp::LowerLevel(writer);
    writer.WriteLine(L"end");
    writer.WriteLine(var + L" = " + var + L" + " + step + L"*" + IntervalDirection());
  } else if (animationMode == 1 || animationMode == 3) {
    writer.WriteLine(var + L" = " + var + L" + " + step);
    writer.WriteLine(L"if " + var + L" > " + high + L"-" + step + L" then");
    ++writer.level;
    writer.WriteLine(var + L" = " + low);
    slider_input_cpp::LowerLevel(writer);
    writer.WriteLine(L"end");
  }
  writer.WriteLine(L"onAnimate()");
  slider_input_cpp::LowerLevel(writer);
  writer.WriteLine(L"end");
}
