// The text and function inputs and the text and button-controlled read-outs: their exact lines
// in every target, and their chunks read by luac5.1, javac and node.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/CCodeGenerator.h"
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/ButtonControlledTextOutputUIElement.h"
#include "export/appmodel/FunctionTextInputScalarUIElement.h"
#include "export/appmodel/TextInputScalarUIElement.h"
#include "export/appmodel/TextOutputUIElement.h"
#include "export/appmodel/UIElementList.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/ProgramRunner.h"

namespace app_controls_test {

using app_test::Var;

// f(x) = a x^2 with a = 3.14159, applied to its parameter X as the document's function records
// hold it.
SymScalar FunctionOfA() {
  // The body is built in its own parameter x, while the application below is made on X. The two
  // names let a test tell the label, f(X), from the definition, which shows as (x*3.1*x) in Lua.
  const SymScalar x = Var(L"x", 0), a = Var(L"a", 3.14159);
  const SymFunction body(new SymFunctionBody(a * x * x, x));
  const SymFunction f(new SymGenericFunction(ZQName(std::wstring(L"f")), body, true));
  return SymScalar(new FunctionApplication(f, Var(L"X", 0)));
}

// Both the written text and the expected wide literal pass through here, so a mismatch is compared
// and printed as UTF-8.
std::string Narrow(const CEString& text) {
  return ToUtf8(text);
}

using Write = std::function<void(UIElement&, CodeIndent&)>;

// One element, one way of writing it and the whole text that must come out. The comparison is
// exact, so blank lines, trailing spaces and the last newline count.
struct LineCase {
  const char* what;
  // The table holds callables, not elements: a new element is built inside the test for each case,
  // so no case sees state left by another.
  std::function<std::unique_ptr<UIElement>()> make;
  Write write;
  const wchar_t* text;
};

// With format 5 the page shows 2.5 as 2.5, and with format 0x22 the Lua entry shows it as 2.50.
std::unique_ptr<UIElement> TextInput(std::int32_t format) {
  return std::make_unique<TextInputScalarUIElement>(Var(L"a", 2.5), ZQReal(2.5), format);
}
// The 5 comes back as the digit count in the written code: %.5g in Lua and toPrecision(5) in
// JavaScript. The value 1 of d shows in no expected text, since the Lua entry starts at 0.0 and
// the updates read d by name.
std::unique_ptr<UIElement> ReadOut() {
  return std::make_unique<TextOutputScalarUIElement>(Var(L"d", 1), 5, nullptr);
}
// Unlike ReadOut, this takes a parameter, so the table wraps it in a lambda: a default argument is
// not part of the function's type and would not fit LineCase::make.
std::unique_ptr<UIElement> ButtonReadOut(const wchar_t* name = L"d") {
  return std::make_unique<ButtonControlledTextOutputScalarUIElement>(Var(name, 1), 5);
}
// In JavaScript, multiline decides how the typed text is used. False treats it as an expression,
// put after return and passed through ReplaceInfixPower; true takes it as the function's body,
// which must bring its own return.
std::unique_ptr<UIElement> FunctionInput(bool multiline) {
  return std::make_unique<FunctionTextInputScalarUIElement>(FunctionOfA(), multiline, 5);
}

// The index counts the controls handled so far and is moved on by the call. Starting from 0, the
// line must address controlArray[1], Lua's first element, and leave 1 for the next control.
void LuaUpdateInput(UIElement& element, CodeIndent& writer) {
  std::int32_t index = 0;
  element.WriteLuaUpdateInput(writer, index);
  EXPECT_EQ(index, 1);
}
// Read-outs share one numbering with the inputs, so a read-out too must move the index on by one,
// or the controls after it would be addressed wrongly.
void LuaUpdateOutput(UIElement& element, CodeIndent& writer) {
  std::int32_t index = 0;
  element.WriteLuaUpdateOutput(writer, index);
  EXPECT_EQ(index, 1);
}
// False says that no entry came before, so the text starts at its brace. With true it starts with
// a comma, as the function field's test below expects.
void LuaEntry(UIElement& element, CodeIndent& writer) {
  EXPECT_TRUE(element.WriteLuaControlEntry(writer, false));
}

// A case that calls several writers sends them all to one CodeIndent, so its text also fixes what
// each call adds and in which order.
const LineCase kLines[] = {
    {"html row, format 5", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) { e.WriteHtmlRow(w); },
     L"<tr>\n <td>a</td>\n <td> <input id=\"UIa\" type = \"number\" style=\"width:99%\" "
     L"value=\"2.5\" /> </td>\n</tr>\n"},
    {"declaration", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptDeclaration(w); }, L"var textUIa;\n"},
    {"update", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptUpdateInput(w); },
     L"a = eval(textUIa.value);\n"},
    {"init", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptInit(w); },
     L"textUIa = document.getElementById(\"UIa\");\n \n"},
    {"handlers, moved", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptInitHandlers(w, false); },
     L"textUIa.onchange = function() {\ndoMoveUpdate(commonGlobal.world, commonGlobal.screenBox, "
     L"commonGlobal.canvas, commonGlobal.context, commonGlobal.world2Screen, "
     L"commonGlobal.screen2World);\n};\n \n \ntextUIa.onchange();\n \n"},
    {"lua entry, format 0x22", [] { return TextInput(0x22); }, LuaEntry,
     L"{label = \"a\", value = 2.50, type = \"textInput\"}\n"},
    {"lua update", [] { return TextInput(5); }, LuaUpdateInput,
     L"a = tonumber(controlArray[1].objValue:getText())\n"},
    {"java", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) {
       // The names UICanvas and UIPanel are the caller's choice and must come back in the written
       // lines. UICanvas.a is read when the field is built and assigned when the input is updated.
       e.WriteJavaField(w);
       e.WriteJavaConstruction(L"UICanvas", L"UIPanel", w);
       e.WriteJavaUpdateInput(L"UICanvas", w);
     },
     L"RealTextField UIa;\nUIa = new RealTextField( UICanvas.a );\nUIPanel.add(new Label( "
     L"\"a\"));\nUIPanel.add(UIa);\nUICanvas.a = UIa.GetValue();\n"},
    {"mathematica, not last", [] { return TextInput(5); },
     [](UIElement& e, CodeIndent& w) { e.WriteMathematicaControl(w, false); },
     L"Row[{Text[\"a \"],InputField[Dynamic[a]]}],\n"},
    {"read-out lua entry", ReadOut, LuaEntry, L"{label = \"d\", value = 0.0, type = \"output\"}\n"},
    {"read-out lua update", ReadOut, LuaUpdateOutput,
     L"controlArray[1].objValue:setText(string.format(\"%.5g\",d))\n"},
    {"read-out html without simulation", ReadOut,
     [](UIElement& e, CodeIndent& w) { e.WriteHtmlRow(w); },
     L"<tr>\n <td>d</td>\n <td colspan=\"3\"> <span id=\"UIOUTd\"></span> </td>\n</tr>\n"},
    {"read-out javascript", ReadOut,
     [](UIElement& e, CodeIndent& w) {
       e.WriteJavaScriptDeclaration(w);
       e.WriteJavaScriptInit(w);
       e.WriteJavaScriptUpdateOutput(w);
       // This call and WriteDrawGraph after it must add nothing for a plain read-out: the expected
       // text ends with the line from the output update.
       e.WriteClearDataSet(w);
       e.WriteDrawGraph(w);
     },
     L"var textUIOUTd;\ntextUIOUTd = document.getElementById(\"UIOUTd\");\ntextUIOUTd.innerHTML = "
     L"d.toPrecision(5);\n"},
    {"read-out java and mathematica", ReadOut,
     [](UIElement& e, CodeIndent& w) {
       e.WriteJavaField(w);
       e.WriteJavaConstruction(L"UICanvas", L"UIPanel", w);
       e.WriteJavaUpdateOutput(L"UICanvas", w);
       // True marks the last control, so no comma follows the Row. With false, as in the text
       // input's case, the line ends in a comma.
       e.WriteMathematicaControl(w, true);
     },
     L"RealLabel UIOUTd;\nUIOUTd = new RealLabel( UICanvas.d );\nUIPanel.add(new Label( "
     L"\"d\"));\nUIPanel.add(UIOUTd);\nUIOUTd.SetValue(UICanvas.d);\nRow[{Text[\"d "
     L"\"],Dynamic[d]}]\n"},
    {"button lua entry", [] { return ButtonReadOut(); }, LuaEntry,
     L"{label = \"d\", value = 0.0, type = \"buttonControlledOutput\" , outputVisible = false }\n"},
    {"button html", [] { return ButtonReadOut(); },
     [](UIElement& e, CodeIndent& w) { e.WriteHtmlRow(w); },
     L"<tr>\n<td class='vqInputButton'><button id='UIOUTdButton' type='button'>d</button></td>\n "
     L"<td colspan=\"3\"> <span id=\"UIOUTd\"></span> </td>\n</tr>\n"},
    {"button javascript", [] { return ButtonReadOut(); },
     [](UIElement& e, CodeIndent& w) {
       e.WriteJavaScriptDeclaration(w);
       // Init ends by setting the same style property that the click handler tests. The first
       // click therefore finds "hidden" and shows the value; without that assignment the property
       // would start empty and the first click would hide the value instead.
       e.WriteJavaScriptInit(w);
     },
     L"var textUIOUTd;\nvar UIOUTdButton;\ntextUIOUTd = document.getElementById(\"UIOUTd\");\n"
     L"UIOUTdButton = document.getElementById('UIOUTdButton');\nUIOUTdButton.onclick = "
     L"function() {\n    textUIOUTd.style.visibility = textUIOUTd.style.visibility == \"hidden\" ? "
     L"\"visible\" : \"hidden\"\n}\ntextUIOUTd.style.visibility = \"hidden\"\n"},
    {"function declaration", [] { return FunctionInput(false); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptDeclaration(w); },
     L"var textUIFf;\nvar f=Math.sin;\n"},
    {"function update, one line", [] { return FunctionInput(false); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptUpdateInput(w); },
     L"f = new Function(\"x\",\"with(Math){ return "
     L"\"+ReplaceInfixPower(textUIFf.value)+\";}\");\n"},
    {"function update, a body", [] { return FunctionInput(true); },
     [](UIElement& e, CodeIndent& w) { e.WriteJavaScriptUpdateInput(w); },
     L"f = new Function(\"x\",\"with(Math){ \"+textUIFf.value+\";}\");\n"},
    {"function lua init", [] { return FunctionInput(false); },
     [](UIElement& e, CodeIndent& w) { e.WriteLuaInit(w); }, L"f= function(x) return x end\n"},
    {"function lua update", [] { return FunctionInput(false); }, LuaUpdateInput,
     L"local updatef = loadstring(\"f=function(x)  return \" .. "
     L"controlArray[1].objValue:getText()..\" end\")\nif updatef~=nil then updatef() end\n"},
};

TEST(AppControls, EachPieceIsWrittenLineByLine) {
  for (const LineCase& c : kLines) {
    // A failed EXPECT does not stop the loop, so the trace is what ties a failure, including one
    // raised in the Lua helpers, to its case.
    SCOPED_TRACE(c.what);
    std::unique_ptr<UIElement> element = c.make();
    CodeIndent writer;
    c.write(*element, writer);
    EXPECT_EQ(Narrow(writer.text), Narrow(c.text));
  }
}

// The definition shows in x with a at its value: two digits in Lua, fifteen in the page.
TEST(AppControls, AFunctionFieldStartsWithItsDefinitionInX) {
  FunctionTextInputScalarUIElement input(FunctionOfA(), false, 5);
  // The identifier ends in the function's name f, not in its argument X, and is what the script
  // variable textUIFf is formed from.
  EXPECT_EQ(Narrow(input.identifier), "UIFf");
  CodeIndent lua;
  // True stands for an entry already written, hence the leading comma in the expected text. The
  // 3.14159 of a is cut to 3.1 here.
  input.WriteLuaControlEntry(lua, true);
  EXPECT_EQ(Narrow(lua.text),
            ",{label = \"f(X)\", value = \"(x*3.1*x)\", type = \"functionTextInput\"}\n");
  CodeIndent html;
  input.WriteHtmlRow(html);
  // A search is enough, as just the value attribute matters here. The page's fifteen digits leave
  // 3.14159 whole.
  EXPECT_NE(Narrow(html.text).find("value=\"(x*3.14159*x)\""), std::string::npos)
      << Narrow(html.text);
  // The program supplies f itself: the generator registers it once, whatever the fields.
  JavaScriptAppletCodeGenerator generator;
  input.WriteDeclarationCode(generator);
  // A second field, built from its own copy of the definition and with the other multiline
  // setting, hands f to the same generator again.
  FunctionTextInputScalarUIElement(FunctionOfA(), true, 5).WriteDeclarationCode(generator);
  EXPECT_TRUE(generator.IsFunctionDefined(L"f"));
}

// A label no target may read as code.
const wchar_t kHostileLabel[] = L"c\"</script><b id=pw>x</b>'\\";

// Inputs a (a text box) and f (a function field), read-outs d, the pair (p, q) and a button
// one, each labelled with the hostile text.
struct Controls {
  // The order of the Append calls fixes the Lua numbers: a and f take 1 and 2, and the three
  // read-outs follow as 3 to 5.
  Controls() {
    inputs.Append(TextInput(5));
    inputs.Append(FunctionInput(false));
    outputs.Append(ReadOut());
    outputs.Append(std::make_unique<TextOutputVectorUIElement>(
        SymVector(Var(L"p", 1), Var(L"q", 2), false), 0x23, nullptr));
    // The name e keeps this apart from the read-out of d. With the default name both would declare
    // the Java field UIOUTd, and the class would not compile.
    outputs.Append(ButtonReadOut(L"e"));
    for (UIElementList* list : {&inputs, &outputs})
      for (std::size_t i = 0; i < list->size(); ++i) (*list)[i].label = kHostileLabel;
  }
  UIElementList inputs, outputs;
};

// Runs the command on the source, with the file's path as last argument: {"luac5.1", "-p"} becomes
// luac5.1 -p folder/controls.lua. The file name matters to javac, which wants the public class
// Controls in Controls.java.
ProgramRun Check(const std::vector<std::string>& command, const std::string& file,
                 const std::string& source) {
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/" + file, source);
  std::vector<std::string> run = command;
  run.push_back(folder + "/" + file);
  const ProgramRun result = RunProgram(run);
  // The folder can go only after the run, since the program reads its source from there; the
  // output is already held in the result.
  RemoveFolder(folder);
  return result;
}

TEST(AppControls, TheLuaLinesAreOneChunkLuacReads) {
  QUIRELLE_REQUIRE_CONSUMERS("luac5.1");
  Controls c;
  CodeIndent lua;
  lua.WriteLine(L"function wrapped()");
  lua.WriteLine(L"controlArray = {");
  // One flag goes through both lists, so that the first read-out knows entries came before it.
  // Without its comma the table would not parse.
  bool anyBefore = false;
  c.inputs.WriteLuaControlEntries(lua, anyBefore);
  c.outputs.WriteLuaControlEntries(lua, anyBefore);
  lua.WriteLine(L"}");
  c.inputs.WriteLuaInit(lua);
  // The outputs go on from the number where the inputs stopped. Started from 0 again, they would
  // write into the input controls.
  const std::int32_t next = c.inputs.WriteLuaUpdateInput(lua);
  EXPECT_EQ(next, 2);
  EXPECT_EQ(c.outputs.WriteLuaUpdateOutput(lua, next), 5);
  lua.WriteLine(L"end");
  // The second entry's line starts with the separator.
  EXPECT_NE(lua.text.find(L"}\n,{label"), CEString::npos) << Narrow(lua.text);
  EXPECT_NE(lua.text.find(L"controlArray[5].objValue"), CEString::npos) << Narrow(lua.text);
  // The -p option parses without running, so controlArray's objects need not exist.
  const ProgramRun run = Check({"luac5.1", "-p"}, "controls.lua", Narrow(lua.text));
  EXPECT_EQ(run.status, 0) << run.output << "\n" << Narrow(lua.text);
}

TEST(AppControls, TheJavaLinesCompileInAStubCanvas) {
  QUIRELLE_REQUIRE_CONSUMERS("javac");
  Controls c;
  // Three writers, because the pieces belong in different places: fields in the class body,
  // construction in init() and updates in update().
  CodeIndent fields, construction, updates;
  c.inputs.WriteJavaField(fields);
  c.outputs.WriteJavaField(fields);
  c.inputs.WriteJavaConstruction(L"UICanvas", L"UIPanel", construction);
  c.outputs.WriteJavaConstruction(L"UICanvas", L"UIPanel", construction);
  c.inputs.WriteJavaUpdateInput(L"UICanvas", updates);
  c.outputs.WriteJavaUpdateOutput(L"UICanvas", updates);
  // Only the scalar text input and the scalar read-outs reach Java.
  EXPECT_EQ(Narrow(fields.text).find("UIvec"), std::string::npos);
  // The stubs give the written lines just enough to compile against: constructors taking a double,
  // GetValue and SetValue, and AWT base classes that a Panel can add. CanvasStub has no p or q, so
  // a line reading the pair from UICanvas would fail to compile.
  const std::string source =
      "import java.awt.*;\n"
      "class RealTextField extends TextField { RealTextField(double v) {} double GetValue() { "
      "return 0; } }\n"
      "class FunctionTextField extends TextField { FunctionTextField(double v) {} double "
      "GetValue() { return 0; } }\n"
      "class RealLabel extends Label { RealLabel(double v) {} void SetValue(double v) {} }\n"
      "class CanvasStub { double a, f, d, e; }\n"
      "public class Controls {\n"
      "  CanvasStub UICanvas = new CanvasStub();\n"
      "  Panel UIPanel = new Panel();\n" +
      Narrow(fields.text) + "  void init() {\n" + Narrow(construction.text) +
      "  }\n  void update() {\n" + Narrow(updates.text) + "  }\n}\n";
  const ProgramRun run =
      Check({"javac", "-encoding", "UTF-8", "-d", MakeWorkFolder()}, "Controls.java", source);
  EXPECT_EQ(run.status, 0) << run.output << "\n" << source;
}

TEST(AppControls, TheJavaScriptLinesAreAScriptNodeReads) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  Controls c;
  CodeIndent js;
  // The declarations stay at the top level, so that the functions below share the same variables.
  c.inputs.WriteJavaScriptDeclaration(js);
  c.outputs.WriteJavaScriptDeclaration(js);
  js.WriteLine(L"function updateInputs() {");
  c.inputs.WriteJavaScriptUpdateInput(js);
  js.WriteLine(L"}");
  js.WriteLine(L"function updateOutputs() {");
  c.outputs.WriteJavaScriptUpdateOutput(js);
  js.WriteLine(L"}");
  js.WriteLine(L"function init() {");
  c.inputs.WriteJavaScriptInit(js);
  c.outputs.WriteJavaScriptInit(js);
  // The handlers are set on the variables that the init lines assign, so they come after them.
  // True here covers the setting that the table's handler case leaves out.
  c.inputs.WriteJavaScriptInitHandlers(js, true);
  js.WriteLine(L"}");
  // With --check node parses the script but does not run it, so document and commonGlobal need not
  // exist.
  const ProgramRun run = Check({"node", "--check"}, "controls.js", Narrow(js.text));
  EXPECT_EQ(run.status, 0) << run.output << "\n" << Narrow(js.text);
}

}  // namespace app_controls_test
