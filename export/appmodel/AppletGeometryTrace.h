// App traces: copies of objects drawn for many values of one variable into an auxiliary
// canvas, and the point traces whose visibility the program computes.
#pragma once

#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"
#include "export/appmodel/GeometryAppletModel.h"

// A range end as the program's language spells it, Lua's or JavaScript's; an infinite end keeps
// its sign and is never the word "inf".
CEString RangeEndText(const ZQReal& value, bool lua);

class AppletGeometryTrace : public AppletGeometryObject {
 public:
  AppletGeometryTrace(const SymScalar& steppedVariable, const ZQReal& first, const ZQReal& last,
                      const ZQReal& samples)
      : variable(steppedVariable), start(first), end(last), sampleCount(samples) {}

  // Not owned: the objects stay in the model's object list.
  void AddTracedObject(AppletGeometryObject* object) { tracedObjects.push_back(object); }

  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;

  CEString GetAuxName() const { return name + L"_auxCtx"; }

  SymScalar variable;
  ZQReal start, end, sampleCount;
  std::vector<AppletGeometryObject*> tracedObjects;

 private:
  CEString VariableText() const;
  CEString OpacityText() const;
  // The steps, or 0 when the count is below 1 or not a number: the objects are then drawn once
  // at the variable's own value.
  int Steps() const;
};

class SymScalarAppletGeometryTrace : public AppletGeometryTrace {
 public:
  using AppletGeometryTrace::AppletGeometryTrace;
  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;
};

class SymScalarAppletGeometryPointTrace : public AppletGeometryPointTrace {
 public:
  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;
};
