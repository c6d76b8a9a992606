// App arcs: a piece of a carrier curve sampled between its end parameters into a point array,
// stroked as a polyline in JavaScript and Lua.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletGeometryObjectList;
class AppletGeometryPoint;

class AppletGeometryArc : public AppletGeometryObject {
 public:
  explicit AppletGeometryArc(std::int32_t samples) : sampleCount(samples) {}

  CEString GetT0Name() const { return name + L"T0"; }
  CEString GetT1Name() const { return name + L"T1"; }
  CEString GetTName() const { return name + L"T"; }
  CEString GetPointsName() const { return name + L"_points"; }

  void WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator& generator) override;
  void WriteJavaScriptCompute(CodeIndent& writer) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  void MarkFixedUnlessVariable(const SymScalarList& /*variables*/) override {}
  void WriteLuaDeclaration(CodeIndent& writer, CodeGenerator& generator) override;
  void WriteLuaCompute(CodeIndent& writer) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaBounds(CodeIndent& writer) override;
  // The samples in the arc's order, or reversed for a polygon side walked backwards.
  virtual void WriteJavaScriptPathPoints(CodeIndent& writer, bool forward, const CEString& context);
  virtual void WriteLuaPathPoints(CodeIndent& writer, bool forward, const CEString& context);

  // Not owned: the model's list holds it, right after the arc.
  AppletGeometryPoint* pointFunction = nullptr;
  CEString parameterText;
  std::int32_t sampleCount;
  // An angle on a closed carrier: the end is brought within one turn above the start.
  bool wrap = false;
  bool ascending = false;

 private:
  std::int32_t LuaSampleCount() const { return sampleCount / 3; }
};

// An arc of the figure from its end parameters and its carrier's point at the parameter.
class SymScalarAppletGeometryArc : public AppletGeometryArc {
 public:
  // Appends the arc and then its point function to the list, which names them.
  static SymScalarAppletGeometryArc* Add(AppletGeometryObjectList& list, const SymScalar& t0,
                                         const SymScalar& t1, const SymScalar& x,
                                         const SymScalar& y, const SymScalar& parameter,
                                         bool closedCarrier, std::int32_t samples = 150);

  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  SymScalarAppletGeometryArc(const SymScalar& t0, const SymScalar& t1, std::int32_t samples)
      : AppletGeometryArc(samples), t0_(t0), t1_(t1) {}

  SymScalar t0_, t1_;
};
