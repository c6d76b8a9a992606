// One push button that advances an input variable by one step; at the ends the variable starts
// again from the lower end or turns back (JavaScript page and Lua).
#pragma once

#include "export/appmodel/RangeInputScalarUIElement.h"

class AdvanceButtonUIElement : public RangeInputScalarUIElement {
 public:
  // animationMode: 1 and 3 start again at the lower end, 0 and 2 turn back.
  AdvanceButtonUIElement(const SymScalar& value, const ZQReal& low, const ZQReal& high,
                         const ZQReal& initial, std::int32_t mode);

  // The applet has no field for the button: its shared update line would name an undeclared
  // field, so nothing is written there and the panel counts no row for it.
  void WriteJavaUpdateInput(const CEString& /*owner*/, CodeIndent& /*writer*/) override {}
  std::int32_t JavaPanelRows() const override { return 0; }
  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteLuaIncrement(CodeIndent& writer) override;
  void WriteLuaUpdateInput(CodeIndent& /*writer*/, std::int32_t& controlIndex) override {
    ++controlIndex;
  }
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
  void WriteLuaAdvanceIncrement(CodeIndent& writer);

  CEString IntervalDelta() const { return identifier + L"IntervalDelta"; }
  CEString Increment() const { return identifier + L"Increment"; }
  CEString Range() const { return L"range" + identifier; }
  CEString RangeEnd() const { return Range() + L".y"; }
  CEString RangeStart() const { return Range() + L".x"; }
  CEString Button() const { return identifier + L"Button"; }

  ZQReal initialValue = ZQReal(0);
  std::int32_t animationMode = 1;

 private:
  bool TurnsBack() const { return animationMode == 0 || animationMode == 2; }
};
