// The read-outs whose value a button shows and hides: the text read-outs without a data display,
// with the button in the page, its toggle in the program and an entry of their own in Lua.
#pragma once

#include "export/appmodel/TextOutputUIElement.h"

class ButtonControlledTextOutputScalarUIElement : public TextOutputScalarUIElement {
 public:
  ButtonControlledTextOutputScalarUIElement(const SymScalar& value, std::int32_t format)
      : TextOutputScalarUIElement(value, format, nullptr) {}

  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
};

class ButtonControlledTextOutputVectorUIElement : public TextOutputVectorUIElement {
 public:
  ButtonControlledTextOutputVectorUIElement(const SymVector& value, std::int32_t format)
      : TextOutputVectorUIElement(value, format, nullptr) {}

  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
};

// The pieces both kinds write alike.
namespace button_output {
CEString ButtonName(const UIElement& element);
void WriteDeclaration(const UIElement& element, CodeIndent& writer);
// The value and button lookups, and the click that flips the value's visibility; the value
// starts hidden.
void WriteInit(const UIElement& element, CodeIndent& writer);
void WriteRow(const UIElement& element, CodeIndent& writer);
void WriteLuaEntry(const UIElement& element, bool anyBefore, CodeIndent& writer);
}  // namespace button_output
