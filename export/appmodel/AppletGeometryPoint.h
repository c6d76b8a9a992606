// App points: the drawn point with its label for every target, the point of the figure with
// symbolic coordinates, the point a curve moves, and the point function an arc samples.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"
#include "export/appmodel/MathCanvasFont.h"

// Other objects reach its coordinates by name; a drag handle marks it draggable.
class AppletGeometryPoint : public AppletGeometryObject {
 public:
  CEString GetXName() const { return name + L"X"; }
  CEString GetYName() const { return name + L"Y"; }

  void WriteJavaBounds(const CEString& boxName, CodeIndent& writer) override;
  void WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptDrawPlain(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDrawPlain(CodeIndent& writer, const CEString& context) override;
  void WriteLuaBounds(CodeIndent& writer) override;
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;

  // The label colour, each component of -1 taking the line colour's.
  std::int32_t LabelRed() const { return labelRed < 0 ? GetRed() : labelRed; }
  std::int32_t LabelGreen() const { return labelGreen < 0 ? GetGreen() : labelGreen; }
  std::int32_t LabelBlue() const { return labelBlue < 0 ? GetBlue() : labelBlue; }

  CEString label;
  bool showLabel = false;
  std::int32_t labelRed = -1, labelGreen = -1, labelBlue = -1;
  bool draggable = false;
  MathCanvasFont labelFont;
};

// A point of the figure: its coordinates are expressions of the app's variables.
class SymScalarAppletGeometryPoint : public AppletGeometryPoint {
 public:
  SymScalarAppletGeometryPoint(const SymScalar& x, const SymScalar& y) : x_(x), y_(y) {}
  // The coordinate expressions, which a curve defines its coordinate functions from.
  const SymScalar& GetX() const { return x_; }
  const SymScalar& GetY() const { return y_; }
  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  SymScalar x_, y_;
};

// The point a graph or a parametric curve moves along its parameter: its coordinates are the
// curve's formulas, no place of the figure, so no program draws it or extends its world by it.
class SymScalarAppletGeometryCurvePoint : public SymScalarAppletGeometryPoint {
 public:
  using SymScalarAppletGeometryPoint::SymScalarAppletGeometryPoint;
  void WriteJavaBounds(const CEString& /*boxName*/, CodeIndent& /*writer*/) override {}
  void WriteJavaDraw(const CEString& /*graphicsName*/, CodeIndent& /*writer*/) override {}
  void WriteMathematicaDraw(CodeIndent& /*writer*/, bool /*isLast*/) override {}
};

// A point whose coordinates are functions of one parameter: X and Y name two functions the
// program defines, which an arc calls with its samples.
class SymScalarAppletGeometryPointFunction : public AppletGeometryPoint {
 public:
  SymScalarAppletGeometryPointFunction(const SymScalar& x, const SymScalar& y,
                                       const SymScalar& parameter)
      : x_(x), y_(y), parameter_(parameter) {}
  // What a program without the functions samples: the coordinates in the parameter.
  const SymScalar& GetX() const { return x_; }
  const SymScalar& GetY() const { return y_; }
  const SymScalar& GetParameter() const { return parameter_; }
  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }
  // X and Y name functions, not coordinates: the world is never extended by them, and no
  // program draws a point at them.
  void WriteJavaScriptBounds(CodeIndent& /*writer*/) override {}
  void WriteLuaBounds(CodeIndent& /*writer*/) override {}
  void WriteJavaBounds(const CEString& /*boxName*/, CodeIndent& /*writer*/) override {}
  void WriteJavaDraw(const CEString& /*graphicsName*/, CodeIndent& /*writer*/) override {}
  void WriteMathematicaDraw(CodeIndent& /*writer*/, bool /*isLast*/) override {}

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  SymScalar x_, y_, parameter_;
};
