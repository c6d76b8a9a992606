// The button-controlled read-outs in the JavaScript, page and Lua texts; Java and Mathematica
// show them as the text read-outs do.
#include "export/appmodel/ButtonControlledTextOutputUIElement.h"

#include "export/appmodel/AppTextEscape.h"

namespace button_output {

// Writes a read-out that a page button shows and hides. The two element classes have different
// bases, so their overrides only forward here, and these functions do the writing for both. The
// page row creates the button, the declaration makes a script variable for it and the
// initialisation connects the two. All three take the name from one function, because the lookup
// finds the button only by that exact id.
CEString ButtonName(const UIElement& element) {
  return element.identifier + L"Button";
}

void WriteDeclaration(const UIElement& element, CodeIndent& writer) {
  text_output::WriteDeclaration(element, false, writer);
  writer.WriteLine(L"var " + ButtonName(element) + L";");
}

// The value lookup comes first because the later lines use the text variable. The identifier goes
// in unescaped, so it must be usable in a script name.
void WriteInit(const UIElement& element, CodeIndent& writer) {
  text_output::WriteValueLookup(element, writer);
  const CEString button = ButtonName(element);
  const CEString visibility = L"text" + element.identifier + L".style.visibility";
  writer.WriteLine(button + L" = document.getElementById('" + button + L"');");
  writer.WriteLine(button + L".onclick = function() {");
  ++writer.level;
  writer.WriteLine(visibility + L" = " + visibility + L" == \"hidden\" ? \"visible\" : \"hidden\"");
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"}");
  // An inline visibility never set reads as an empty string, which the click handler would turn to
  // hidden. Setting it here makes the first click reveal the value.
  writer.WriteLine(visibility + L" = \"hidden\"");
}

void WriteRow(const UIElement& element, CodeIndent& writer) {
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L"<td class='vqInputButton'><button id='" + ButtonName(element) +
                   L"' type='button'>" + EscapeHtmlText(element.label) + L"</button></td>");
  writer.WriteLine(text_output::ValueCell(element));
  writer.WriteLine(L"</tr>");
}

void WriteLuaEntry(const UIElement& element, bool anyBefore, CodeIndent& writer) {
  // The comma goes into the text ahead of the entry, so separators stand only between entries and
  // none follows the last.
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(element.label) +
                   L"\", value = 0.0, type = \"buttonControlledOutput\" , outputVisible = false }");
}

}  // namespace button_output

void ButtonControlledTextOutputScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  button_output::WriteDeclaration(*this, writer);
}

void ButtonControlledTextOutputScalarUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  button_output::WriteInit(*this, writer);
}

void ButtonControlledTextOutputScalarUIElement::WriteHtmlRow(CodeIndent& writer) {
  button_output::WriteRow(*this, writer);
}

bool ButtonControlledTextOutputScalarUIElement::WriteLuaControlEntry(CodeIndent& writer,
                                                                     bool anyBefore) {
  button_output::WriteLuaEntry(*this, anyBefore, writer);
  return true;
}

void ButtonControlledTextOutputVectorUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  button_output::WriteDeclaration(*this, writer);
}

void ButtonControlledTextOutputVectorUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  button_output::WriteInit(*this, writer);
}

void ButtonControlledTextOutputVectorUIElement::WriteHtmlRow(CodeIndent& writer) {
  button_output::WriteRow(*this, writer);
}

bool ButtonControlledTextOutputVectorUIElement::WriteLuaControlEntry(CodeIndent& writer,
                                                                     bool anyBefore) {
  button_output::WriteLuaEntry(*this, anyBefore, writer);
  return true;
}
