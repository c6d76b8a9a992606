// The function field of an input function in the JavaScript, page and Lua texts; the text
// input's Java and Mathematica pieces stay, though no such program holds the control.
#include "export/appmodel/FunctionTextInputScalarUIElement.h"

#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/SymFunction.h"
#include "engine/simplify/ZQReplaceVariablesExceptFunctional.h"
#include "export/CCodeGenerator.h"
#include "export/JavaCodeGenerator.h"
#include "export/LuaCodeGenerator.h"
#include "export/appmodel/AppTextEscape.h"

namespace {

// Gives null both for a value that applies no function and for an empty one, since dynamic_cast
// passes a null node through. The pointer is borrowed from the value's node.
const FunctionApplication* Application(const SymScalar& value) {
  return dynamic_cast<const FunctionApplication*>(value.Node());
}

}  // namespace

// The base gets 0 as its initial value because a function has no single number to start from. The
// identifier is set in the body, once the base part exists, since ProgramName reads the variable;
// a code name f gives UIFf, and the page's script variable is then textUIFf.
FunctionTextInputScalarUIElement::FunctionTextInputScalarUIElement(const SymScalar& value,
                                                                   bool isMultiline,
                                                                   std::int32_t format)
    : TextInputScalarUIElement(value, ZQReal(0), format), multiline(isMultiline) {
  identifier = L"UIF" + ProgramName();
}

CEString FunctionTextInputScalarUIElement::ProgramName() const {
  const FunctionApplication* application = Application(variable);
  if (application && !application->Function().IsEmpty()) return application->Function()->CodeName();
  return DefaultProgramName();
}

CEString FunctionTextInputScalarUIElement::JavaClassName() const {
  return L"FunctionTextField";
}

// Applies the function's body to a fresh x, puts values in place of the other variables and prints
// the result. A value that applies no function, a function without its own body and a failed copy
// all end in the fallback.
CEString FunctionTextInputScalarUIElement::DefinitionText(CodeGenerator& generator,
                                                          const CEString& fallback) const {
  const FunctionApplication* application = Application(variable);
  if (!application || application->Function().IsEmpty()) return fallback;
  const SymFunction& function = application->Function();
  const SymFunction body = function->Resolve();
  // A function without a definition of its own would be printed as a call of itself.
  if (body.IsEmpty() || body.SameBody(function)) return fallback;
  // The name has to be x, because the JavaScript and Lua functions built from the field's text
  // take a parameter of that name.
  const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  SymScalar definition = body->Apply(x);
  // The walk rewrites the tree in place, intermediate definitions too: it works on a copy that
  // shares nothing with the engine's.
  if (!definition.Node() || !definition.DeepCopy()) return fallback;
  ZQReplaceVariablesExceptFunctional replace(x);
  replace.Visit(definition);
  return definition.Node()->PrintWith(generator);
}

// Math.sin stands in until the field is first read, so that code calling the function earlier
// finds something callable.
void FunctionTextInputScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  writer.WriteLine(L"var text" + identifier + L";");
  writer.WriteLine(L"var " + ProgramName() + L"=Math.sin;");
}

// Text in a multiline field is a whole body and must contain its own return; a single line is an
// expression, so the return is added here and infix powers are converted. The with(Math) block
// lets the user type sin(x) without a prefix.
void FunctionTextInputScalarUIElement::WriteJavaScriptUpdateInput(CodeIndent& writer) {
  if (multiline)
    writer.WriteLine(ProgramName() + L" = new Function(\"x\",\"with(Math){ \"+text" + identifier +
                     L".value+\";}\");");
  else
    writer.WriteLine(ProgramName() +
                     L" = new Function(\"x\",\"with(Math){ return \"+ReplaceInfixPower(text" +
                     identifier + L".value)+\";}\");");
}

// Only the C generator keeps a register of functions; for other generators this does nothing.
void FunctionTextInputScalarUIElement::WriteDeclarationCode(CodeGenerator& generator) {
  if (!Application(variable)) return;
  if (auto* program = dynamic_cast<CCodeGenerator*>(&generator))
    program->RegisterFunction(variable);
}

void FunctionTextInputScalarUIElement::WriteHtmlRow(CodeIndent& writer) {
  // Fifteen digits, as the field shows them; the generators' own default is the exact 17.
  CEString definition;
  if (multiline) {
    JavaScriptCodeGenerator generator;
    generator.SetSignificantDigits(15);
    definition = DefinitionText(generator, CEString());
  } else {
    JavaScriptNoMathCodeGenerator generator;
    generator.SetSignificantDigits(15);
    definition = DefinitionText(generator, CEString());
  }
  // Escaping comes after printing, so that a comparison sign in the definition is not read as
  // markup.
  definition = EscapeHtmlText(definition);
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L" <td>" + EscapeHtmlText(label) + L"</td>");
  if (multiline)
    writer.WriteLine(L" <td colspan=\"4\"> <textarea id=\"" + ControlId() +
                     L"\" style=\"width:99%\" rows=\"8\" wrap=\"off\"> return " + definition +
                     L"</textarea></td>");
  else
    writer.WriteLine(L" <td colspan=\"4\"> <input id=\"" + ControlId() +
                     L"\" style=\"width:99%\" value=\"" + definition + L"\" /> </td>");
  writer.WriteLine(L"</tr>");
}

void FunctionTextInputScalarUIElement::WriteLuaInit(CodeIndent& writer) {
  writer.WriteLine(ProgramName() + L"= function(x) return x end");
}

// The loaded chunk assigns to a global, so the name must not be declared local; WriteLuaInit
// leaves it global too. loadstring gives nil for text that does not parse, and the nil test then
// keeps the previous function.
void FunctionTextInputScalarUIElement::WriteLuaUpdateInput(CodeIndent& writer,
                                                           std::int32_t& controlIndex) {
  const CEString update = L"update" + ProgramName();
  writer.WriteLine(L"local " + update + L" = " + L"loadstring(\"" + ProgramName() +
                   L"=function(x)  return \" .. controlArray[" + LuaControlIndexText(controlIndex) +
                   L"].objValue:getText()..\" end\")");
  writer.WriteLine(L"if " + update + L"~=nil then " + update + L"() end");
  // Moves past this control's entry, so that the next control reads its own field.
  ++controlIndex;
}

bool FunctionTextInputScalarUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  LuaCodeGenerator generator;
  generator.SetSignificantDigits(2);
  const CEString definition = DefinitionText(generator, L"x^3/10");
  // The comma goes before the entry, not after it, so the list never ends in a separator.
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(label) + L"\", value = \"" +
                   EscapeLuaString(definition) + L"\", type = \"functionTextInput\"}");
  return true;
}
