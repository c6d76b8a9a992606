// The slider of an input variable: a range control with a play button that animates the
// variable, and a read-out of its value, in every target.
#pragma once

#include "export/appmodel/RangeInputScalarUIElement.h"

class SliderInputScalarUIElement : public RangeInputScalarUIElement {
 public:
  // animationMode: 0 back and forth, 1 round and round, 2 there and back once, 3 once.
  SliderInputScalarUIElement(const SymScalar& value, const ZQReal& low, const ZQReal& high,
                             const ZQReal& initial, std::int32_t mode, std::int32_t duration,
                             std::int32_t format);

  void WriteJavaField(CodeIndent& writer) override;
  void WriteJavaConstruction(const CEString& owner, const CEString& panel,
                             CodeIndent& writer) override;
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) override;
  void WriteJavaIncrement(const CEString& owner, CodeIndent& writer) override;
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override;
  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptUpdateInput(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteLuaIncrement(CodeIndent& writer) override;
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
  CEString ControlId() const override { return L"UIIN" + identifier; }

  CEString ButtonVariable() const { return L"button" + identifier; }
  CEString ButtonId() const { return identifier + L"Button"; }
  CEString IntervalDelta() const { return identifier + L"IntervalDelta"; }
  CEString IntervalDirection() const { return identifier + L"IntervalDirection"; }
  CEString Interval() const { return identifier + L"Interval"; }
  CEString Increment() const { return identifier + L"Increment"; }
  CEString Range() const { return L"range" + identifier; }

  ZQReal initialValue = ZQReal(0);
  // Seconds of one sweep from the minimum to the maximum.
  std::int32_t animationDuration = 4;
  std::int32_t animationMode = 3;

 private:
  void WriteJavaScriptIncrement(CodeIndent& writer);
  void WriteLuaIncrementFunction(CodeIndent& writer);
};
