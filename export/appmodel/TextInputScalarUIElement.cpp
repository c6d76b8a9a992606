// The number field of an input variable in the Java, Mathematica, JavaScript, page and Lua texts.
#include "export/appmodel/TextInputScalarUIElement.h"

#include "export/appmodel/AppTextEscape.h"

// The format goes in the body because numberFormat is inherited, and an initializer list can name
// only the class's own members and bases.
TextInputScalarUIElement::TextInputScalarUIElement(const SymScalar& value, const ZQReal& initial,
                                                   std::int32_t format)
    : InputScalarUIElement(value), initialValue(initial) {
  numberFormat = format;
}

// Both the field declaration and the construction take the type name from here, so an override
// changes the two together.
CEString TextInputScalarUIElement::JavaClassName() const {
  return L"RealTextField";
}

// PrintfFormat has to hold one conversion that fits initialValue.value. The result is the start
// text in both the page and the Lua table, so it carries only the digits the format keeps: with
// "%.2f", 3.14159 starts as 3.14.
CEString TextInputScalarUIElement::ValueText() const {
  CEString text;
  FormatString(text, PrintfFormat().c_str(), initialValue.value);
  return text;
}

void TextInputScalarUIElement::WriteJavaField(CodeIndent& writer) {
  writer.WriteLine(JavaClassName() + L" " + identifier + L";");
}

// The control is created before it is added to the panel, and its start value is the owner's
// variable, not initialValue. The label is added first so that it precedes the field.
void TextInputScalarUIElement::WriteJavaConstruction(const CEString& owner, const CEString& panel,
                                                     CodeIndent& writer) {
  writer.WriteLine(identifier + L" = new " + JavaClassName() + L"( " + owner + L"." +
                   ProgramName() + L" );");
  writer.WriteLine(panel + L".add(new Label( \"" + EscapeJavaString(label) + L"\"));");
  writer.WriteLine(panel + L".add(" + identifier + L");");
}

void TextInputScalarUIElement::WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) {
  WriteJavaScalarInputUpdate(*this, owner, writer);
}

// Dynamic ties the field to the variable in both directions. The last control gets no comma, since
// a trailing one would add a Null item to the Mathematica list.
void TextInputScalarUIElement::WriteMathematicaControl(CodeIndent& writer, bool isLast) {
  writer.WriteLine(L"Row[{Text[\"" + EscapeMathematicaString(label) + L" \"]," +
                   L"InputField[Dynamic[" + MathematicaName() + L"]]}]" + (isLast ? L"" : L","));
}

void TextInputScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  writer.WriteLine(L"var text" + identifier + L";");
}

void TextInputScalarUIElement::WriteJavaScriptUpdateInput(CodeIndent& writer) {
  writer.WriteLine(ProgramName() + L" = " + L"eval(text" + identifier + L".value);");
}

// The lookup uses the same ControlId that WriteHtmlRow puts on the input, and it has to run before
// the handlers are attached to the variable.
void TextInputScalarUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  writer.WriteLine(L"text" + identifier + L" = " + L"document.getElementById(\"" + ControlId() +
                   L"\");");
  writer.WriteLine(L" ");
}

void TextInputScalarUIElement::WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) {
  writer.WriteLine(L"text" + identifier + L".onchange = function() {");
  writer.WriteLine(JavaScriptUpdateCall(fullUpdate));
  writer.WriteLine(L"};");
  writer.WriteLine(L" ");
  writer.WriteLine(L" ");
  // Calling the handler once makes the page run an update at start, before the user has edited
  // anything.
  writer.WriteLine(L"text" + identifier + L".onchange();");
  writer.WriteLine(L" ");
}

void TextInputScalarUIElement::WriteHtmlRow(CodeIndent& writer) {
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L" <td>" + EscapeHtmlText(label) + L"</td>");
  writer.WriteLine(L" <td> <input id=\"" + ControlId() +
                   L"\" type = \"number\" style=\"width:99%\" value=\"" + ValueText() +
                   L"\" /> </td>");
  writer.WriteLine(L"</tr>");
}

// controlIndex counts from 0 while the written index counts from 1: at 2 this writes
// controlArray[3] and leaves 3 for the next control. The step keeps the index level with the entry
// written by WriteLuaControlEntry.
void TextInputScalarUIElement::WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) {
  writer.WriteLine(ProgramName() + L" = " + L"tonumber(controlArray[" +
                   LuaControlIndexText(controlIndex) + L"].objValue:getText())");
  ++controlIndex;
}

bool TextInputScalarUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  // The separator goes before the entry, so the first entry has none and no writer needs to know
  // whether another follows.
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(label) + L"\", value = " + ValueText() +
                   L", type = \"textInput\"}");
  return true;
}

void WriteJavaScalarInputUpdate(const ScalarUIElement& element, const CEString& owner,
                                CodeIndent& writer) {
  writer.WriteLine(owner + L"." + element.ProgramName() + L" = " + element.identifier +
                   L".GetValue();");
}

CEString JavaScriptUpdateCall(bool fullUpdate) {
  // The CEString wrapper makes the + a string concatenation; two plain literals can't be added.
  // Both updates take the same arguments, so only the name varies.
  return CEString(fullUpdate ? L"doFullUpdate" : L"doMoveUpdate") +
         L"(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
         L"commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);";
}

CEString LuaControlIndexText(std::int32_t index) {
  CEString text;
  FormatString(text, L"%d", static_cast<int>(index + 1));
  return text;
}
