// The typed-value control of an input variable: a number field in every target.
#pragma once

#include "engine/core/ZQReal.h"
#include "export/appmodel/UIElement.h"

class TextInputScalarUIElement : public InputScalarUIElement {
 public:
  TextInputScalarUIElement(const SymScalar& value, const ZQReal& initial, std::int32_t format);

  void WriteJavaField(CodeIndent& writer) override;
  void WriteJavaConstruction(const CEString& owner, const CEString& panel,
                             CodeIndent& writer) override;
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) override;
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override;
  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  // The typed text is evaluated as JavaScript: the page's user runs their own expression.
  void WriteJavaScriptUpdateInput(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
  virtual CEString JavaClassName() const;

  // The value the field shows when the app starts.
  ZQReal initialValue = ZQReal(0);

 protected:
  // initialValue with the control's number format.
  CEString ValueText() const;
};

// The Java update line every scalar input kind shares: the owner's variable takes the control's
// value.
void WriteJavaScalarInputUpdate(const ScalarUIElement& element, const CEString& owner,
                                CodeIndent& writer);
// The update the page's handlers call after a change: the full one while the bounds follow the
// figure, else the move update.
CEString JavaScriptUpdateCall(bool fullUpdate);
// The Lua control array's index of list position index, written "%d" (Lua counts from 1).
CEString LuaControlIndexText(std::int32_t index);
