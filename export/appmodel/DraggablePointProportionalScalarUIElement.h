// The control of an input variable that places a point on a path: the point itself is a drag
// handle, and dragging it sets the variable to the path parameter of the handle's position.
#pragma once

#include <vector>

#include "engine/core/ZQReal.h"
#include "export/appmodel/UIElement.h"

class AppletGeometryObject;

class DraggablePointProportionalScalarUIElement : public InputScalarUIElement {
 public:
  // The objects are the model's; the range holds the initial value.
  DraggablePointProportionalScalarUIElement(const SymScalar& value, ZQReal initial, ZQReal low,
                                            ZQReal high, AppletGeometryObject* pointObject,
                                            AppletGeometryObject* pathObject,
                                            AppletGeometryObject* secondPointObject, ZQReal size);

  void WriteJavaField(CodeIndent& writer) override;
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) override;
  bool WriteDragHandleEntry(CodeIndent& writer) override;
  void WriteMouseMoveUpdate(CodeIndent& writer, std::int32_t& handleIndex) override;
  void WriteHandlePositionUpdate(CodeIndent& writer, std::int32_t& handleIndex) override;
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override;
  void WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
  CEString JavaClassName() const { return L"DraggableHandle"; }

  // atan2(sin x, cos x): in (-pi, pi].
  static ZQReal NormalizeAngle(const ZQReal& x);
  // The middle of the part of the circle outside the range a..b.
  static ZQReal GapMidAngle(const ZQReal& a, const ZQReal& b);

  AppletGeometryObject* point;
  AppletGeometryObject* path;
  AppletGeometryObject* secondPoint;
  ZQReal handleSize = ZQReal(0);
  ZQReal initialValue = ZQReal(0);
  ZQReal minimum = ZQReal(0);
  ZQReal maximum = ZQReal(0);

 private:
  // What the handle's position turns into on this path: the runtime function, the path's
  // names after the position, and how the result is brought into the range.
  enum class Follow { kNothing, kClamp, kAngle, kConicAngle };
  struct PathCall {
    CEString function;
    std::vector<CEString> names;
    Follow follow = Follow::kNothing;
  };
  PathCall ResolvePath() const;

  // The decision of the angle mapping, shared by both targets: the bounds and which snap goes
  // into which branch.
  struct AngleMapping {
    enum class Shape { kPartialLowGap, kPartialHighGap, kCrossing, kWholeUnwrap, kWhole };
    Shape shape = Shape::kWhole;
    ZQReal a, b, gap, offset;
    bool writeOffset = false;
  };
  AngleMapping DecideAngleMapping() const;

  void WriteJavaScriptClamp(CodeIndent& writer) const;
  void WriteJavaScriptThreeWay(CodeIndent& writer, const ZQReal& p, const ZQReal& q,
                               const ZQReal& r, const CEString& s1, const CEString& s2,
                               const CEString& s3) const;
  void WriteJavaScriptAngleMapping(CodeIndent& writer) const;
  void WriteLuaOnMove(CodeIndent& writer) const;
  void WriteLuaParameterUpdate(CodeIndent& writer) const;
  void WriteLuaClamp(CodeIndent& writer) const;
  void WriteLuaThreeWay(CodeIndent& writer, const ZQReal& p, const ZQReal& q, const ZQReal& r,
                        const CEString& s1, const CEString& s2, const CEString& s3) const;
  void WriteLuaAngleMapping(CodeIndent& writer) const;
};
