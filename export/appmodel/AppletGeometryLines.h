// The straight app objects: segments and vectors between two app points, infinite lines by
// their equation's coefficients, and the coordinate axes.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletGeometryPoint;

class AppletGeometryLineSegment : public AppletGeometryObject {};
class AppletGeometryInfiniteLine : public AppletGeometryObject {};
class AppletGeometryAxis : public AppletGeometryObject {
 public:
  virtual std::int32_t GetTextRed() const = 0;
  virtual std::int32_t GetTextGreen() const = 0;
  virtual std::int32_t GetTextBlue() const = 0;
};

// Its end points bound it: it writes no bounds of its own.
class SymScalarAppletGeometryLineSegment : public AppletGeometryLineSegment {
 public:
  // The points belong to the model's object list, which outlives the segment's writers.
  SymScalarAppletGeometryLineSegment(AppletGeometryPoint& first, AppletGeometryPoint& second)
      : first_(first), second_(second) {}

  void WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) override;
  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  const AppletGeometryPoint& First() const { return first_; }
  const AppletGeometryPoint& Second() const { return second_; }

  // The runtime's arrow placement: the segment's own, 2 for a vector.
  std::int32_t arrow = 0;
  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  AppletGeometryPoint& first_;
  AppletGeometryPoint& second_;
};

// The line A x + B y + C = 0; its bounds come after every finite object's.
class SymScalarAppletGeometryInfiniteLine : public AppletGeometryInfiniteLine {
 public:
  SymScalarAppletGeometryInfiniteLine(const SymScalar& a, const SymScalar& b, const SymScalar& c)
      : a_(a), b_(b), c_(c) {}
  CEString GetAName() const { return name + L"A"; }
  CEString GetBName() const { return name + L"B"; }
  CEString GetCName() const { return name + L"C"; }

  void WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) override;
  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptInfiniteLineBounds(CodeIndent& writer) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaInfiniteLineBounds(CodeIndent& writer) override;
  // An InfiniteLine through the line's point nearest the origin, along it.
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  SymScalar a_, b_, c_;
};

// An axis the runtime draws with its settings; it does not bound the figure and has no Java or
// Mathematica form.
class SymScalarAppletGeometryAxis : public AppletGeometryAxis {
 public:
  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }
  std::int32_t GetTextRed() const override { return textRed; }
  std::int32_t GetTextGreen() const override { return textGreen; }
  std::int32_t GetTextBlue() const override { return textBlue; }

  // 0 for the axis y = 0, 1 for x = 0.
  std::int32_t axisIndex = 0;
  // 0 decimal, 1 degrees, 2 radians, 3 thirds of radians.
  std::int32_t units = 0;
  bool labels = false;
  std::int32_t textRed = 0, textGreen = 0, textBlue = 0;
  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;
};
