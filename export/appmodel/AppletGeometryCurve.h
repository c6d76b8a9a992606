// App parametric curves and function graphs: the coordinate functions the program declares, the
// runtime's drawing and bounds calls, and the switch-off of a curve whose parameter is not a
// program variable.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletGeometryPoint;

class AppletGeometryParametricCurve : public AppletGeometryObject {
 public:
  AppletGeometryParametricCurve(AppletGeometryPoint* movingPoint, std::int32_t samples,
                                double first, double last)
      : point(movingPoint), sampleCount(samples), start(first), end(last) {}

  CEString GetXName() const { return name + L"X"; }
  CEString GetYName() const { return name + L"Y"; }
  ZQReal GetStart() const { return start; }
  ZQReal GetEnd() const { return end; }

  // Not owned: the model's list holds it, before the curve.
  AppletGeometryPoint* point;
  std::int32_t sampleCount;
  ZQReal start, end;
};

// The curve (x(t), y(t)) of the figure; t is its parameter.
class SymScalarAppletGeometryParametricCurve : public AppletGeometryParametricCurve {
 public:
  SymScalarAppletGeometryParametricCurve(AppletGeometryPoint* movingPoint,
                                         const SymScalar& parameterVariable, double first,
                                         double last, std::int32_t samples)
      : AppletGeometryParametricCurve(movingPoint, samples, first, last),
        parameter(parameterVariable) {}

  CEString ParameterText() const;
  CEString ParameterJavaText() const;

  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator& generator) override;
  void WriteLuaDeclaration(CodeIndent& writer, CodeGenerator& generator) override {
    WriteJavaScriptDeclaration(writer, generator);
  }
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  void WriteLuaBounds(CodeIndent& writer) override;
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;
  void MarkFixedUnlessVariable(const SymScalarList& variables) override;
  void CheckProgramNames(const SymScalarList& names) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar parameter;
  SymScalar visibilityCondition = SymScalar(0);
  bool hasVisibilityCondition = false;

 protected:
  // Whether the list holds the parameter as a variable of the program.
  bool ParameterIsAmong(const SymScalarList& variables) const;
  // Defines Y, and X before it when asked, through the generator's DefineFunction; writes only
  // what the definitions gained.
  void Declare(CodeIndent& writer, CodeGenerator& generator, bool withX);
  // The line of sampled points over [from, to]; nothing when a range end is not a number.
  void WriteMathematicaLine(CodeIndent& writer, bool isLast, const ZQReal& from, const ZQReal& to);
  CEString ColourText() const;
  CEString WidthText() const;
};

// The graph y = f(x) of the figure; x is its parameter.
class SymScalarAppletGeometryFunction : public SymScalarAppletGeometryParametricCurve {
 public:
  SymScalarAppletGeometryFunction(AppletGeometryPoint* movingPoint,
                                  const SymScalar& parameterVariable, double first, double last,
                                  std::int32_t samples)
      : SymScalarAppletGeometryParametricCurve(movingPoint, parameterVariable, first, last,
                                               samples),
        boundedDomain(first != last) {}

  void WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator& generator) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  void WriteLuaBounds(CodeIndent& writer) override;
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;

  // Drawn only between start and end.
  bool boundedDomain;
};
