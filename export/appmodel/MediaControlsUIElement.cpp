// The media controls' JavaScript declarations, look-ups and handlers, page row, and Lua range,
// display update and entry with its four step functions.
#include "export/appmodel/MediaControlsUIElement.h"

#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/TextInputScalarUIElement.h"

// Writes a whole-number stepper for the JavaScript page and the Lua program. On the page
// everything runs through the text box: a button changes the box and calls its onchange handler,
// which clamps the value, stores it in the variable, sets the disabled buttons and starts the
// update. The page's variables are declared first, then tied to their elements, and the handlers
// come last because they use both. In Lua there is no such central handler: each of the four step
// functions changes the variable itself and then calls onAnimate().
MediaControlsUIElement::MediaControlsUIElement(const SymScalar& value, const ZQReal& low,
                                               const ZQReal& high)
    : RangeInputScalarUIElement(value, low, high), initialValue(value.Value()) {}

// Ends of 0.5 and 4.2 give a point with x = 1 and y = 4, and the handlers compare against these
// two numbers.
void MediaControlsUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  // Whole numbers only: the ends rounded inwards.
  writer.WriteLine(L"var " + Range() + L" = new Point(Math.ceil(" + MinimumText() +
                   L"), Math.floor(" + MaximumText() + L"));");
  for (const CEString& name : {Text(), Home(), Prev(), Next(), End()})
    writer.WriteLine(L"var " + name + L";");
}

// The variable starts at the lower end, not at initialValue. The box is filled through a direct
// look-up because the script variable for it gets its element in the loop afterwards.
void MediaControlsUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  writer.WriteLine(ProgramName() + L" = " + RangeStart() + L";");
  writer.WriteLine(L"document.getElementById('" + Text() + L"').value = " + ProgramName() + L";");
  for (const CEString& name : {Text(), Home(), Prev(), Next(), End()})
    writer.WriteLine(name + L" = document.getElementById('" + name + L"');");
}

void MediaControlsUIElement::WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) {
  const CEString var = ProgramName();
  writer.WriteLine(Text() + L".onchange = function() {");
  ++writer.level;
  // With a range of 1 to 4, an entry of 7 becomes 4 and 2.6 becomes 3. An emptied box counts as 0
  // in Math.round and therefore ends up as 1.
  writer.WriteLine(var + L" = Math.max(" + RangeStart() + L",Math.min(" + RangeEnd() +
                   L",Math.round(this.value)));");
  writer.WriteLine(L"this.value = " + var + L";");
  writer.WriteLine(Home() + L".disabled = " + var + L" == " + RangeStart() + L";");
  writer.WriteLine(Prev() + L".disabled = " + var + L" == " + RangeStart() + L";");
  writer.WriteLine(Next() + L".disabled = " + var + L" == " + RangeEnd() + L";");
  writer.WriteLine(End() + L".disabled = " + var + L" == " + RangeEnd() + L";");
  writer.WriteLine(JavaScriptUpdateCall(fullUpdate));
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"}");
  // One call at start-up sets the disabled buttons and runs the first update.
  writer.WriteLine(Text() + L".onchange();");
  // Setting a value from a script fires no change event, so each click handler calls onchange
  // itself, which also clamps the step. Number() keeps "3" + 1 from becoming "31".
  const std::pair<CEString, CEString> clicks[] = {
      {Home(), Text() + L".value = " + RangeStart() + L";"},
      {End(), Text() + L".value = " + RangeEnd() + L";"},
      {Prev(), Text() + L".value = Number(" + Text() + L".value) - 1;"},
      {Next(), Text() + L".value = Number(" + Text() + L".value) + 1;"}};
  for (const auto& [element, assignment] : clicks) {
    writer.WriteLine(element + L".onclick = function() {");
    ++writer.level;
    writer.WriteLine(assignment);
    writer.WriteLine(Text() + L".onchange();");
    if (writer.level > 0) --writer.level;
    writer.WriteLine(L"}");
  }
}

// The ids have to equal the names that WriteJavaScriptInit looks up.
void MediaControlsUIElement::WriteHtmlRow(CodeIndent& writer) {
  writer.WriteLine(L"<tr><td>" + EscapeHtmlText(label) +
                   L"</td><td colspan=3 class='vqMediaControls'><button id='" + Home() +
                   L"'>&#9664;&#9664;</button> <button id='" + Prev() +
                   L"'>&#9664;</button> <input style='width:4em' type='number' id='" + Text() +
                   L"'></input> <button id='" + Next() + L"'>&#9654;</button> <button id='" +
                   End() + L"'>&#9654;&#9654;</button> </td></tr>");
}

// The table has to exist before its fields x and y can be set. The step functions read these
// globals when they are called.
void MediaControlsUIElement::WriteLuaIncrement(CodeIndent& writer) {
  writer.WriteLine(Range() + L" = {}");
  writer.WriteLine(RangeStart() + L" = " + MinimumText());
  writer.WriteLine(RangeEnd() + L" = " + MaximumText());
  writer.WriteLine(IntervalDelta() + L" = 1");
}

void MediaControlsUIElement::WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) {
  writer.WriteLine(L"controlArray[" + LuaControlIndexText(controlIndex) + L"].objValue:setText(" +
                   ProgramName() + L")");
  ++controlIndex;
}

// The Lua table stays open after delta: each step function adds itself as a further field with its
// own leading comma, and the brace closes it afterwards.
bool MediaControlsUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(label) + L"\", value = " +
                   initialValue.ToString(15) + L", min = " + MinimumText() + L", max = " +
                   MaximumText() + L", type = \"media\", delta = 1");
  WriteLuaMediaIncrement(writer);
  WriteLuaMediaDecrement(writer);
  WriteLuaMediaToBeginning(writer);
  WriteLuaMediaToEnd(writer);
  writer.WriteLine(L"}");
  return true;
}

// The onAnimate() call follows the body in each case, also when a limit has left the variable
// unchanged.
void MediaControlsUIElement::WriteLuaStep(CodeIndent& writer, const CEString& head,
                                          std::initializer_list<CEString> body) {
  writer.WriteLine(head);
  ++writer.level;
  for (const CEString& line : body) writer.WriteLine(line);
  writer.WriteLine(L"onAnimate();");
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end");
}

// The test looks at the value after the step: with an end of 4 and a delta of 1 the variable goes
// from 3 to 4 and then stays there.
void MediaControlsUIElement::WriteLuaMediaIncrement(CodeIndent& writer) {
  const CEString var = ProgramName();
  WriteLuaStep(writer, L",increment = function()",
               {L"if " + var + L" + " + IntervalDelta() + L" <= " + RangeEnd() + L" then",
                L"\t" + var + L" = " + var + L" + " + IntervalDelta() + L";", L"end"});
}

void MediaControlsUIElement::WriteLuaMediaDecrement(CodeIndent& writer) {
  const CEString var = ProgramName();
  WriteLuaStep(writer, L",decrement = function()",
               {L"if " + var + L" - " + IntervalDelta() + L" >= " + RangeStart() + L" then",
                L"\t" + var + L" = " + var + L" - " + IntervalDelta() + L";", L"end"});
}

void MediaControlsUIElement::WriteLuaMediaToBeginning(CodeIndent& writer) {
  WriteLuaStep(writer, L",tobeginning = function()",
               {L"  " + ProgramName() + L" = " + RangeStart() + L";"});
}

void MediaControlsUIElement::WriteLuaMediaToEnd(CodeIndent& writer) {
  WriteLuaStep(writer, L",toend = function()", {ProgramName() + L" = " + RangeEnd() + L";"});
}
