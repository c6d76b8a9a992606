// The typed-function control of an input function: a definition in x, one line or a body.
#pragma once

#include "export/appmodel/TextInputScalarUIElement.h"

class FunctionTextInputScalarUIElement : public TextInputScalarUIElement {
 public:
  // The value is the user function applied to its parameter.
  FunctionTextInputScalarUIElement(const SymScalar& value, bool isMultiline, std::int32_t format);

  // The typed text becomes the body of a function of x: the page's user runs their own formula.
  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptUpdateInput(CodeIndent& writer) override;
  void WriteDeclarationCode(CodeGenerator& generator) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteLuaInit(CodeIndent& writer) override;
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
  // The applied function's name, under which the programs define it.
  CEString ProgramName() const override;
  CEString JavaClassName() const override;

  // The function's definition in x with every other variable at its current value, printed by
  // the generator; the fallback when the value applies no function.
  CEString DefinitionText(CodeGenerator& generator, const CEString& fallback) const;

  bool multiline;
};
