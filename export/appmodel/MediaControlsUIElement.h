// Media-player buttons around a whole-number box that step an input variable by one: to the
// start, back, forward, to the end (JavaScript page and Lua).
#pragma once

#include <initializer_list>

#include "export/appmodel/RangeInputScalarUIElement.h"

class MediaControlsUIElement : public RangeInputScalarUIElement {
 public:
  MediaControlsUIElement(const SymScalar& value, const ZQReal& low, const ZQReal& high);

  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteLuaIncrement(CodeIndent& writer) override;
  void WriteLuaUpdateInput(CodeIndent& /*writer*/, std::int32_t& controlIndex) override {
    ++controlIndex;
  }
  void WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;

  void WriteLuaMediaIncrement(CodeIndent& writer);
  void WriteLuaMediaDecrement(CodeIndent& writer);
  void WriteLuaMediaToBeginning(CodeIndent& writer);
  void WriteLuaMediaToEnd(CodeIndent& writer);

  CEString IntervalDelta() const { return identifier + L"IntervalDelta"; }
  CEString Prev() const { return identifier + L"Prev"; }
  CEString Next() const { return identifier + L"Next"; }
  CEString Text() const { return identifier + L"Text"; }
  CEString Home() const { return identifier + L"Home"; }
  CEString End() const { return identifier + L"End"; }
  CEString Range() const { return L"range" + identifier; }
  CEString RangeEnd() const { return Range() + L".y"; }
  CEString RangeStart() const { return Range() + L".x"; }

  // The variable's value when the control was made; only the Lua entry shows it.
  ZQReal initialValue = ZQReal(0);

 private:
  // One step function of the Lua entry: its head, its body lines, the recomputation, "end".
  void WriteLuaStep(CodeIndent& writer, const CEString& head, std::initializer_list<CEString> body);
};
