// App polygons: a closed boundary of straight sides between app points and of arc sides, stroked
// and optionally filled, for the Java, JavaScript, Lua and Mathematica programs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletGeometryPoint;
class SymScalarAppletGeometryArc;

class AppletGeometryPolygon : public AppletGeometryObject {
 public:
  static constexpr std::int32_t kVertex = 0;
  static constexpr std::int32_t kArcSide = 1;

  // One corner or one arc side of the boundary; neither is owned, the model's list holds both.
  struct Element {
    std::int32_t kind = kVertex;
    AppletGeometryPoint* vertex = nullptr;
    SymScalarAppletGeometryArc* arc = nullptr;
    // An arc side walked in the arc's own direction.
    bool forward = true;
  };

  CEString GetXName() const { return name + L"X"; }
  CEString GetYName() const { return name + L"Y"; }

  void AddVertex(AppletGeometryPoint* point);
  void AddArcSide(SymScalarAppletGeometryArc* arc, bool forward);

  void WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) override;
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;

  std::vector<Element> elements;

 private:
  // The corners of the Java arrays: a vertex is one, an arc side its samples.
  long JavaPointCount() const;
  // Back to where the boundary began, so that the stroke draws the last side too.
  void WriteJavaScriptClose(CodeIndent& writer, const CEString& context) const;
  void WriteLuaClose(CodeIndent& writer, const CEString& context) const;
};

class SymScalarAppletGeometryPolygon : public AppletGeometryPolygon {
 public:
  void BuildFromSymbolic(SymScalarList& variables) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition = SymScalar(0);
  bool hasVisibilityCondition = false;
};
