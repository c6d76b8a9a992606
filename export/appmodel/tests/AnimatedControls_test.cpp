// The slider, media controls, advance button, random and timer inputs: their exact lines in
// every target, the safe ranges of the model's adds, the Lua steps run by lua5.1, and the
// chunks read by luac5.1, javac and node.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AdvanceButtonUIElement.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/MediaControlsUIElement.h"
#include "export/appmodel/RandomInputScalarUIElement.h"
#include "export/appmodel/SliderInputScalarUIElement.h"
#include "export/appmodel/TimerInputScalarUIElement.h"
#include "export/appmodel/UIElementList.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/figure_engine.h"

namespace animated_controls_test {

// The name is what the expected lines rest on: a variable a is spelled "a" in the programs and
// gives its control the identifier UIa.
SymScalar Var(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// a on 0..10 at 5, "once" over 4 seconds, five significant digits.
std::unique_ptr<UIElement> Slider(std::int32_t mode = 3) {
  auto slider = std::make_unique<SliderInputScalarUIElement>(Var(L"a", 5), ZQReal(0.0), ZQReal(10),
                                                             ZQReal(5), mode, 4, 5);
  // Replaces the label the constructor derived, so the expected rows do not depend on how the
  // variable prints.
  slider->label = L"a";
  return slider;
}
// The value serves both as the variable's value and as the initial value, on a range of 0 to 3.
// The label "Next" differs from the variable n on purpose of the rows below: the identifier
// remains UIn.
std::unique_ptr<UIElement> Advance(std::int32_t mode, double value = 0) {
  auto button = std::make_unique<AdvanceButtonUIElement>(Var(L"n", value), ZQReal(0.0), ZQReal(3),
                                                         ZQReal(value), mode);
  button->label = L"Next";
  return button;
}
// The default bounds are not whole, which shows the rounding inwards: Math.ceil(0.5) and
// Math.floor(7.9) leave the steps 1 to 7.
std::unique_ptr<UIElement> Media(double low = 0.5, double high = 7.9) {
  auto media = std::make_unique<MediaControlsUIElement>(Var(L"n", 3), ZQReal(low), ZQReal(high));
  media->label = L"n";
  return media;
}
std::unique_ptr<UIElement> Random() {
  return std::make_unique<RandomInputScalarUIElement>(Var(L"a", 2), ZQReal(0.0), ZQReal(10),
                                                      ZQReal(2), 5, ZQReal(1));
}
// The constructor takes mode, duration, format, style, while this helper takes the style first.
// The 4 seconds show in style 8, as 4000 milliseconds in the divisor.
std::unique_ptr<UIElement> Timer(std::int32_t style, std::int32_t mode = 1) {
  return std::make_unique<TimerInputScalarUIElement>(Var(L"a", 2), ZQReal(0.0), ZQReal(10),
                                                     ZQReal(2), mode, 4, 5, style);
}

using Write = std::function<void(UIElement&, CodeIndent&)>;

// These small functions give the passes one signature, so that a table row can name the pass it
// tests, whatever extra arguments that pass takes.
void JsDeclaration(UIElement& e, CodeIndent& w) {
  e.WriteJavaScriptDeclaration(w);
}
void JsInit(UIElement& e, CodeIndent& w) {
  e.WriteJavaScriptInit(w);
}
void JsUpdate(UIElement& e, CodeIndent& w) {
  e.WriteJavaScriptUpdateInput(w);
}
void Html(UIElement& e, CodeIndent& w) {
  e.WriteHtmlRow(w);
}
// The Lua range and direction variables are written by the increment pass, so that is the one
// called here.
void LuaDeclaration(UIElement& e, CodeIndent& w) {
  e.WriteLuaIncrement(w);
}
// With no entry before it the text starts at the brace, without a comma. The answer is checked as
// well, since the list passes it on to the next element.
void LuaEntry(UIElement& e, CodeIndent& w) {
  EXPECT_TRUE(e.WriteLuaControlEntry(w, false));
}
// Four passes go into one text, so a Java row can look for a line from the field, the
// construction, the update or the step.
void Java(UIElement& e, CodeIndent& w) {
  e.WriteJavaField(w);
  e.WriteJavaConstruction(L"UICanvas", L"UIPanel", w);
  e.WriteJavaUpdateInput(L"UICanvas", w);
  e.WriteJavaIncrement(L"UICanvas", w);
}
// As the last row it gets no comma after it, which would make the whole-line comparison fail.
void Mathematica(UIElement& e, CodeIndent& w) {
  e.WriteMathematicaControl(w, true);
}

// A row holds a factory and not an element, so that each case starts from a freshly made one.
struct LineCase {
  const char* what;
  std::function<std::unique_ptr<UIElement>()> make;
  Write write;
  // A whole line of the text, indentation included.
  const char* line;
};

// The numbers follow from the fixtures. The slider covers 10 in 4 seconds of ten ticks, so a step
// is 10 / 40 = 0.25; Java restarts above 10 - 0.25 = 9.75 and turns round below 0.25. The timer's
// phase 0.25 maps to 2.5 in the sawtooth; there and back gives 2 * 0.25 * 10 = 5, and 5 again at
// 0.75. At 15:30 the half-day phase is (3 + 0.5) / 12, about 0.29. Trailing spaces in the expected
// lines are part of the output and must stay.
const LineCase kLines[] = {
    {"slider range", [] { return Slider(); }, JsDeclaration, "var rangeUIa = new Point(0.0, 10);"},
    {"slider read-out", [] { return Slider(); }, JsDeclaration, "var textUIINUIa;"},
    {"slider step of a sweep", [] { return Slider(); }, JsInit,
     "UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 40;"},
    {"once restarts at the minimum", [] { return Slider(); }, JsInit, "a = rangeUIa.x;"},
    {"slider update", [] { return Slider(); }, JsUpdate,
     "textUIINUIa.innerHTML = eval(a).toPrecision(5);"},
    {"range input", [] { return Slider(); }, Html,
     " <td colspan=\"3\"> <input id=\"UIa\" type=\"range\" style=\"width:100%\" min=\"0\" "
     "max=\"10\" step=\"0.1000000000\" value=\"5\" /> </td>"},
    {"play button", [] { return Slider(); }, Html,
     " <td class=\"vqInputButton\"> <button id=\"UIaButton\" type=\"button\">&#9654;</button> "
     "</td>"},
    {"lower limit", [] { return Slider(); }, Html, " <td class=\"vqInputLowerLimit\">0</td>"},
    {"lua minimum", [] { return Slider(); }, LuaDeclaration, "rangeUIaMin = 0.0"},
    {"lua direction", [] { return Slider(); }, LuaDeclaration, "UIaIntervalDirection= 1"},
    {"lua entry", [] { return Slider(); }, LuaEntry,
     "{label = \"a\", value = 5, min = 0, max = 10, type = \"slider\", duration =4,style = "
     "3,delta = 0.1"},
    {"java construction", [] { return Slider(); }, Java,
     "UIa = new AnimateScrollbar( Scrollbar.HORIZONTAL,0.0,10,UICanvas.a );"},
    {"java step", [] { return Slider(); }, Java, "UICanvas.a += direction *0.25;"},
    {"java restart", [] { return Slider(); }, Java, "if (UICanvas.a > 9.75 ) UICanvas.a = 0.0;"},
    {"java bounce", [] { return Slider(0); }, Java, "if (UICanvas.a < 0.25 ) direction = 1;"},
    {"mathematica", [] { return Slider(); }, Mathematica,
     "Row[{Text[\"a \"],Slider[Dynamic[a],{0.0,10}]}]"},
    {"advance range", [] { return Advance(1); }, JsDeclaration,
     "var rangeUIn = new Point(0.0, 3);"},
    {"advance step", [] { return Advance(1); }, JsDeclaration, "var UInIntervalDelta = 1;"},
    {"advance row", [] { return Advance(1); }, Html,
     "<tr><td class='vqInputButton'><button id='UInButton' type='button'>Next</button></td></tr>"},
    {"advance lua entry", [] { return Advance(1); }, LuaEntry,
     "{label = \"Next\", value = 0.0, min = 0.0, max = 3, type = \"advanceButton\", style = 1, "
     "delta = 1"},
    {"media range", [] { return Media(); }, JsDeclaration,
     "var rangeUIn = new Point(Math.ceil(0.5), Math.floor(7.9));"},
    {"media start", [] { return Media(); }, JsInit, "n = rangeUIn.x;"},
    {"media lua entry", [] { return Media(0, 10); }, LuaEntry,
     "{label = \"n\", value = 3, min = 0.0, max = 10, type = \"media\", delta = 1"},
    {"random draw", Random, JsInit, "a = 0.0 + Math.floor(10 * Math.random()) * 1;"},
    {"random lua draw", Random, [](UIElement& e, CodeIndent& w) { e.WriteLuaInit(w); },
     "a = 0.0 + math.floor(10 * math.random()) * 1"},
    {"timer period", [] { return Timer(8); }, JsUpdate,
     "    a = now.getTime() /  4000;a = a - Math.floor(a);"},
    {"timer sawtooth", [] { return Timer(8); }, JsUpdate, "    a = 0.0 + a * 10;"},
    {"timer there and back", [] { return Timer(7, 0); }, JsUpdate,
     "    a = a < 0.5 ? 0.0 + 2* a * 10:0.0 + 2* (1 - a) * 10;"},
    {"timer half day", [] { return Timer(2); }, JsUpdate,
     "    a = (now.getHours()%12+now.getMinutes()/60)/12 "},
    {"timer day", [] { return Timer(0); }, JsUpdate,
     "    a = (now.getHours()+now.getMinutes()/60)/24 "},
};

// The newline put in front lets the first line match too. Being bounded on both sides, a mere part
// of a line does not match: "a = rangeUIa.x;" is not found where the same words are indented. A
// last line without its newline is not found either.
bool HasLine(const CEString& text, const std::string& line) {
  return ("\n" + ToUtf8(text)).find("\n" + line + "\n") != std::string::npos;
}

TEST(AnimatedControls, EachPieceHasItsLines) {
  for (const LineCase& c : kLines) {
    // The rows share one assertion, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.what);
    std::unique_ptr<UIElement> element = c.make();
    CodeIndent writer;
    c.write(*element, writer);
    EXPECT_TRUE(HasLine(writer.text, c.line)) << ToUtf8(writer.text);
  }
}

// The mode chooses the animation: a mode 2 tick that passes the minimum stops the slider and
// turns it forward again; mode 1 has no stop; a slider alone starts no clock.
TEST(AnimatedControls, TheSliderTickFollowsItsMode) {
  CodeIndent twice, round, stray;
  Slider(2)->WriteJavaScriptDeclaration(twice);
  Slider(1)->WriteJavaScriptDeclaration(round);
  Slider(7)->WriteJavaScriptDeclaration(stray);
  const std::string text = ToUtf8(twice.text);
  // The fragment spans several lines and stops inside the call of doMoveUpdate, so it is searched
  // as plain text and its argument is left open.
  EXPECT_NE(text.find("if (a < rangeUIa.x ) \n{\nbuttonUIa.data_running = false;\n"
                      "buttonUIa.innerHTML = \"&#9654\";\ndoMoveUpdate("),
            std::string::npos)
      << text;
  // The order matters: the stopping branch returns before the step, so a stopped slider is not
  // moved once more; otherwise the step comes first and onAnimate after it.
  EXPECT_NE(text.find("UIaIntervalDirection = 1;\nreturn;\n}\na = a + "
                      "UIaIntervalDelta*UIaIntervalDirection;\nonAnimate()\n"),
            std::string::npos)
      << text;
  // Mode 1 goes back to the minimum inside the tick and plays on, so the flag that stops the
  // button must not occur.
  EXPECT_EQ(ToUtf8(round.text).find("data_running"), std::string::npos);
  EXPECT_TRUE(HasLine(round.text, "a = rangeUIa.x;"));
  EXPECT_EQ(ToUtf8(stray.text).find("function"), std::string::npos) << "no tick for mode 7";
  CodeIndent init;
  Slider(1)->WriteJavaScriptInit(init);
  // The counterpart of the table's row for mode 3, whose init does set the minimum.
  EXPECT_FALSE(HasLine(init.text, "a = rangeUIa.x;")) << "mode 1 plays on from where it is";
  UIElementList list;
  list.Append(Slider());
  list.Append(Advance(1));
  list.Append(Random());
  // Asked before the timers join, so the false comes from the slider, the button and the random
  // input; afterwards the list has to look past these three to find a timer.
  EXPECT_FALSE(list.NeedsClock());
  list.Append(Timer(8));
  list.Append(Timer(5));
  EXPECT_TRUE(list.NeedsClock());
}

// The Lua step function of a bouncing slider, and its indentation.
TEST(AnimatedControls, TheLuaIncrementOfABouncingSlider) {
  CodeIndent lua;
  // Passing true asks for the leading comma. The whole text is compared, so indentation and the
  // closing brace count too.
  Slider(0)->WriteLuaControlEntry(lua, true);
  // The bounds are tested before the step. At exactly 10 the test a > 10 fails, the slider goes
  // one step beyond, and the next tick turns it back.
  EXPECT_EQ(ToUtf8(lua.text),
            ",{label = \"a\", value = 5, min = 0, max = 10, type = \"slider\", duration =4,style "
            "= 0,delta = 0.1\n,increment = function()\n    if a > rangeUIaMax then\n        "
            "UIaIntervalDirection = -1;\n    elseif a < rangeUIaMin then\n        "
            "UIaIntervalDirection = 1;\n    end\n    a = a + "
            "UIaIntervalDelta*DELTA_MULTIPLIER*UIaIntervalDirection\n    onAnimate()\nend\n}\n");
}

// Widened ranges that are empty or not finite, and durations of no time, become a range of 0 to
// 1 and one second: no program divides by zero or prints "infinity" as a number.
TEST(AnimatedControls, TheModelsAddsGiveSafeRangesAndDurations) {
  // Declared before the model and therefore destroyed after it.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  const double huge = std::numeric_limits<double>::max();
  // An empty range, 2 to 2, together with a duration of 0.
  model->AddSliderInput(Var(L"a", 1), ZQReal(2.0), ZQReal(2.0), ZQReal(2), L"a", 3, 0, 5);
  // Both bounds are finite, but their difference is twice the largest double and overflows to
  // infinity; checking the bounds one by one would not catch it.
  model->AddAdvanceButton(Var(L"b", 1), ZQReal(-huge), ZQReal(huge), ZQReal(1), L"b", 1);
  model->AddTimerInput(Var(L"c", 1), ZQReal(ZQReal::PlusInfinity), ZQReal(1.0), ZQReal(1), 1, 0, 5,
                       8);
  // The control case: a sound range and duration must come through unchanged.
  model->AddSliderInput(Var(L"d", 1), ZQReal(-2.0), ZQReal(6.0), ZQReal(1), L"d", 1, 9, 5);
  // An assertion that ends the test, because the indexes 0 to 3 are used below.
  ASSERT_EQ(model->inputs.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The cast to a reference throws on a wrong type, so an input of another kind fails the test
    // instead of being read as a range.
    const auto& input = dynamic_cast<const RangeInputScalarUIElement&>(model->inputs[i]);
    EXPECT_EQ(input.minimum.value, 0.0) << i;
    EXPECT_EQ(input.maximum.value, 1.0) << i;
  }
  CodeIndent slider, timer;
  model->inputs[0].WriteJavaScriptInit(slider);
  // Duration 0 has become 1 second, which is ten ticks; the timer below shows the same second as
  // 1000 milliseconds.
  EXPECT_TRUE(HasLine(slider.text, "UIaIntervalDelta = (rangeUIa.y - rangeUIa.x) / 10;"));
  model->inputs[2].WriteJavaScriptUpdateInput(timer);
  EXPECT_NE(ToUtf8(timer.text).find("now.getTime() /  1000;"), std::string::npos);
  const auto& kept = dynamic_cast<const SliderInputScalarUIElement&>(model->inputs[3]);
  EXPECT_EQ(kept.minimum.value, -2.0);
  EXPECT_EQ(kept.maximum.value, 6.0);
  EXPECT_EQ(kept.animationDuration, 9);
  EXPECT_EQ(kept.label, L"d");
}

// A label no target may read as code.
const wchar_t kHostileLabel[] = L"c\"</script><b id=pw>x</b>'\\";

// One of every kind, each labelled with the hostile text.
struct Controls {
  Controls() {
    inputs.Append(Random());
    inputs.Append(Slider(0));
    // Format 0x23 asks for three decimals, so the toFixed form is read by the checkers along with
    // the toPrecision form of the others.
    inputs.Append(std::make_unique<SliderInputScalarUIElement>(Var(L"b", 1), ZQReal(-1.0),
                                                               ZQReal(2), ZQReal(1), 2, 3, 0x23));
    inputs.Append(Advance(0));
    inputs.Append(std::make_unique<AdvanceButtonUIElement>(Var(L"m", 0), ZQReal(0.0), ZQReal(3),
                                                           ZQReal(0), 3));
    inputs.Append(std::make_unique<MediaControlsUIElement>(Var(L"k", 0), ZQReal(0.0), ZQReal(4)));
    inputs.Append(Timer(6, 2));
    // Labels are replaced after construction, when the identifiers are already made from the
    // variables; the hostile text thus reaches the programs through the label alone.
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i].label = kHostileLabel;
  }
  UIElementList inputs;
};

// The source goes into a folder made for this run, and its path is appended last, behind the
// options. The folder is removed after the program has ended; status and output live on in the
// result. The caller picks the file name because javac wants a public class in a file of its own
// name.
ProgramRun Check(const std::vector<std::string>& command, const std::string& file,
                 const std::string& source) {
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/" + file, source);
  std::vector<std::string> run = command;
  run.push_back(folder + "/" + file);
  const ProgramRun result = RunProgram(run);
  RemoveFolder(folder);
  return result;
}

TEST(AnimatedControls, TheLuaLinesAreOneChunkLuacReads) {
  QUIRELLE_REQUIRE_CONSUMERS("luac5.1");
  Controls c;
  CodeIndent lua;
  c.inputs.WriteLuaIncrement(lua);
  // The list writes entries without the array round them, so the test supplies the frame: a
  // function, the opening brace and a random button's entry as the first element.
  lua.WriteLine(L"function wrapped()");
  lua.WriteLine(L"controlArray = {");
  lua.WriteLine(L"{ type = \"randomButton\",");
  lua.WriteLine(L"}");
  // The random button's entry already stands in the array, so the first entry from the list must
  // begin with a comma.
  bool anyBefore = true;
  c.inputs.WriteLuaControlEntries(lua, anyBefore);
  lua.WriteLine(L"}");
  c.inputs.WriteLuaInit(lua);
  // The random button's entry comes first; the random input and the timer have none.
  EXPECT_EQ(c.inputs.WriteLuaUpdateInput(lua), 6);
  // Started at 1 by hand for the same button. Were the random input and the timer to keep the
  // default, which advances the index, this would reach 8.
  EXPECT_EQ(c.inputs.WriteLuaUpdateOutput(lua, 1), 6);
  lua.WriteLine(L"end");
  // The media controls of k are the last entry, so their read-out must address position 6 of Lua's
  // array, which counts from 1.
  EXPECT_NE(lua.text.find(L"controlArray[6].objValue:setText(k)"), CEString::npos)
      << ToUtf8(lua.text);
  // With -p luac only parses, so names the chunk does not define do no harm.
  const ProgramRun run = Check({"luac5.1", "-p"}, "controls.lua", ToUtf8(lua.text));
  EXPECT_EQ(run.status, 0) << run.output << "\n" << ToUtf8(lua.text);
}

// Presses of the Lua button from 0 on 0..3: round in mode 1, back and forth in mode 0; the
// media steps stay within their range.
TEST(AnimatedControls, Lua51StepsTheButtonsAsTheirModesSay) {
  QUIRELLE_REQUIRE_CONSUMERS("lua5.1");
  const struct {
    std::function<std::unique_ptr<UIElement>()> make;
    const char* presses;
    const char* want;
  } cases[] = {
      {[] { return Advance(1); }, "for i = 1, 5 do e.increment() out[#out + 1] = n end",
       "1 2 3 0 1"},
      {[] { return Advance(0); }, "for i = 1, 7 do e.increment() out[#out + 1] = n end",
       "1 2 3 2 1 0 1"},
      {[] { return Advance(1, 2.5); }, "e.increment() out[1] = n", "0"},
      {[] { return Media(0, 4); },
       "for i = 1, 6 do e.increment() out[#out + 1] = n end e.decrement() out[#out + 1] = n "
       "e.tobeginning() out[#out + 1] = n e.decrement() out[#out + 1] = n e.toend() out[#out + 1] "
       "= n",
       "4 4 4 4 4 4 3 0 0 4"},
  };
  // Traces: in mode 1 the press after 3 leads to 0, in mode 0 it leads back to 2. From 2.5 a step
  // would give 3.5, above 3, so the button goes to 0. The media controls start at 3, stay at 4
  // however often they are advanced, and stay at 0 when decremented there.
  for (const auto& c : cases) {
    std::unique_ptr<UIElement> element = c.make();
    CodeIndent lua;
    // The generated steps end by calling onAnimate, which the app would define; an empty one lets
    // them run alone.
    lua.WriteLine(L"function onAnimate() end");
    element->WriteLuaIncrement(lua);
    lua.WriteLine(L"n = 3");
    // Added without a line break, so that the entry's table becomes the value assigned to e; that
    // is also why the entry is asked for without a leading comma.
    lua.text += L"e = ";
    element->WriteLuaControlEntry(lua, false);
    // The run starts from the value the entry itself prints, so a wrong start value shows up in
    // the output.
    lua.WriteLine(L"n = e.value");
    lua.WriteLine(L"out = {}");
    // Widens the text character by character, which is enough because the presses are plain ASCII.
    lua.text += CEString(c.presses, c.presses + std::strlen(c.presses)) + L"\n";
    lua.WriteLine(L"print(table.concat(out, ' '))");
    const ProgramRun run = Check({"lua5.1"}, "steps.lua", ToUtf8(lua.text));
    EXPECT_EQ(run.status, 0) << run.output << ToUtf8(lua.text);
    EXPECT_EQ(run.output, std::string(c.want) + "\n") << ToUtf8(lua.text);
  }
}

TEST(AnimatedControls, TheJavaLinesCompileInAStubCanvas) {
  QUIRELLE_REQUIRE_CONSUMERS("javac");
  UIElementList inputs;
  inputs.Append(Slider(0));
  inputs.Append(std::make_unique<SliderInputScalarUIElement>(Var(L"b", 1), ZQReal(-1.0), ZQReal(2),
                                                             ZQReal(1), 1, 3, 5));
  inputs.Append(Advance(1));
  for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i].label = kHostileLabel;
  // Kept apart because they belong in different places of the class: the fields at class level,
  // the other three each in a method of its own.
  CodeIndent fields, construction, updates, steps;
  inputs.WriteJavaField(fields);
  inputs.WriteJavaConstruction(L"UICanvas", L"UIPanel", construction);
  inputs.WriteJavaUpdateInput(L"UICanvas", updates);
  inputs.WriteJavaIncrement(L"UICanvas", steps);
  const std::string all = ToUtf8(fields.text + construction.text + updates.text + steps.text);
  // UIn would be the advance button's identifier, so its absence shows that none of the four
  // passes wrote for it.
  EXPECT_EQ(all.find("UIn"), std::string::npos) << "the advance button writes nothing";
  EXPECT_EQ(inputs.JavaPanelRows(), 2) << "the advance button takes no row";
  // The stubs declare just what the generated lines touch: the scrollbar with its constructor and
  // accessors, the canvas variables, the panel, the animation button and the direction.
  const std::string source =
      "import java.awt.*;\n"
      "class AnimateScrollbar extends Panel { AnimateScrollbar(int o, double lo, double hi, "
      "double v) {} double GetValue() { return 0; } Button GetButton() { return new Button(); } "
      "}\n"
      "class CanvasStub { double a, b, n; }\n"
      "public class Controls {\n"
      "  CanvasStub UICanvas = new CanvasStub();\n"
      "  Panel UIPanel = new Panel();\n"
      "  Button animbutton;\n"
      "  int direction = 1;\n" +
      ToUtf8(fields.text) + "  void init() {\n" + ToUtf8(construction.text) +
      "  }\n  void update() {\n" + ToUtf8(updates.text) + "  }\n  void DoIncrement() {\n" +
      ToUtf8(steps.text) + "  }\n}\n";
  const ProgramRun run =
      Check({"javac", "-encoding", "UTF-8", "-d", MakeWorkFolder()}, "Controls.java", source);
  EXPECT_EQ(run.status, 0) << run.output << "\n" << source;
}

TEST(AnimatedControls, TheJavaScriptLinesAreAScriptNodeReads) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  Controls c;
  CodeIndent js;
  // The declarations, tick functions among them, stand at the top level; update and init lines go
  // into functions, as in a page's script.
  c.inputs.WriteJavaScriptDeclaration(js);
  js.WriteLine(L"function updateInputs() {");
  c.inputs.WriteJavaScriptUpdateInput(js);
  js.WriteLine(L"}");
  js.WriteLine(L"function init() {");
  c.inputs.WriteJavaScriptInit(js);
  c.inputs.WriteJavaScriptInitHandlers(js, true);
  js.WriteLine(L"}");
  // With --check node parses without running, so no page or DOM is needed. A label that broke out
  // of its string literal would surface here as a syntax error.
  const ProgramRun run = Check({"node", "--check"}, "controls.js", ToUtf8(js.text));
  EXPECT_EQ(run.status, 0) << run.output << "\n" << ToUtf8(js.text);
}

}  // namespace animated_controls_test
