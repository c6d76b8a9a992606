// The base of an exported app's drawn objects: their shared looks and one writer per target and
// pass, which the object kinds fill in.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/CodeGenerator.h"
#include "geometry/solver/gobject.h"

class GeometryAppletModel;
class SymScalarList;

class AppletGeometryObject {
 public:
  static constexpr std::int32_t kNoFill = 106;
  static constexpr std::int32_t kSolidLine = 100;
  static constexpr std::int32_t kDottedLine = 101;

  AppletGeometryObject() = default;
  AppletGeometryObject(const AppletGeometryObject&) = delete;
  AppletGeometryObject& operator=(const AppletGeometryObject&) = delete;
  virtual ~AppletGeometryObject();

  virtual void WriteJavaColour(const CEString& prefix, CodeIndent& writer);
  virtual void WriteMathematicaColour(CodeIndent& writer);
  virtual void WriteJavaBounds(const CEString& /*boxName*/, CodeIndent& /*writer*/) {}
  virtual void WriteJavaDraw(const CEString& /*graphicsName*/, CodeIndent& /*writer*/) {}
  virtual void WriteJavaDeclaration(CodeIndent& /*writer*/) {}
  virtual void WriteJavaCompute(CodeIndent& /*writer*/) {}
  // Appends the named intermediate variables the object's program code uses.
  virtual void BuildFromSymbolic(SymScalarList& /*variables*/) {}
  virtual void WriteJavaScriptDeclaration(CodeIndent& /*writer*/, CodeGenerator& /*generator*/) {}
  virtual void WriteJavaScriptCompute(CodeIndent& /*writer*/) {}
  virtual void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) = 0;
  virtual void WriteJavaScriptDrawPlain(CodeIndent& writer, const CEString& context) {
    WriteJavaScriptDraw(writer, context);
  }
  virtual void WriteJavaScriptBounds(CodeIndent& /*writer*/) {}
  virtual void WriteJavaScriptInfiniteLineBounds(CodeIndent& /*writer*/) {}
  virtual void MarkFixedUnlessVariable(const SymScalarList& /*variables*/) {}
  // Offered every name the program declares; an object that needs another sets switchedOff.
  virtual void CheckProgramNames(const SymScalarList& /*names*/) {}
  virtual void WriteLuaDeclaration(CodeIndent& /*writer*/, CodeGenerator& /*generator*/) {}
  virtual void WriteLuaCompute(CodeIndent& /*writer*/) {}
  virtual void WriteLuaDraw(CodeIndent& writer, const CEString& context) = 0;
  virtual void WriteLuaDrawPlain(CodeIndent& writer, const CEString& context) {
    WriteLuaDraw(writer, context);
  }
  virtual void WriteLuaBounds(CodeIndent& /*writer*/) {}
  virtual void WriteLuaInfiniteLineBounds(CodeIndent& /*writer*/) {}
  virtual void WriteMathematicaDraw(CodeIndent& /*writer*/, bool /*isLast*/) {}
  virtual void WriteMathematicaShowOptions(CodeIndent& /*writer*/) {}
  virtual void WriteMathematicaCompute(CodeIndent& /*writer*/) {}
  virtual void WriteMathematicaDeclaration(CodeIndent& /*writer*/) {}
  virtual std::int32_t GetRed() const { return lineRed; }
  virtual std::int32_t GetGreen() const { return lineGreen; }
  virtual std::int32_t GetBlue() const { return lineBlue; }
  virtual bool IsFilled() const { return fillStyle != kNoFill; }
  virtual std::int32_t GetFillRed() const { return fillRed; }
  virtual std::int32_t GetFillGreen() const { return fillGreen; }
  virtual std::int32_t GetFillBlue() const { return fillBlue; }
  virtual bool HasVisibilityCondition() const { return false; }
  // The draw writers open and close with these, so that a conditional object draws only while
  // its condition is above 0; the writer's level is the same after the pair as before.
  virtual void WriteJavaScriptVisibilityBegin(CodeIndent& writer);
  virtual void WriteJavaScriptVisibilityEnd(CodeIndent& writer);
  virtual void WriteLuaVisibilityBegin(CodeIndent& writer);
  virtual void WriteLuaVisibilityEnd(CodeIndent& writer);
  virtual void OnModelBuilt(GeometryAppletModel& /*model*/) {}

  CEString GetVisibilityName() const { return name + L"Vis"; }
  // The line style as a quoted word for the Lua writers.
  CEString GetLineStyleText() const;

  // Counted, so that the object the app object was made for outlives the export.
  gobject_ptr key;
  CEString name;
  std::int32_t lineRed = 0, lineGreen = 0, lineBlue = 0;
  std::int32_t fillRed = 0, fillGreen = 0, fillBlue = 0;
  std::int32_t transparency = 0;
  std::int32_t fillStyle = kNoFill;
  std::int32_t lineWidth = 1;
  std::int32_t lineStyle = kSolidLine;
  ZQReal pointSize = ZQReal(0);
  bool fixed = false;
  // The program cannot compute it: no computation and no bounds are written for it.
  bool switchedOff = false;
  bool builderFlag = false;
};
