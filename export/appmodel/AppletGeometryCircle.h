// App circles: centre and radius computed by the program, drawn and bounded in every target.
#pragma once

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletGeometryCircle : public AppletGeometryObject {
 public:
  CEString GetXName() const { return name + L"X"; }
  CEString GetYName() const { return name + L"Y"; }
  CEString GetRName() const { return name + L"R"; }
};

// A circle of the figure: centre and radius are expressions of the app's variables.
class SymScalarAppletGeometryCircle : public AppletGeometryCircle {
 public:
  SymScalarAppletGeometryCircle(const SymScalar& x, const SymScalar& y, const SymScalar& r)
      : x_(x), y_(y), r_(r) {}

  void WriteJavaBounds(const CEString& boxName, CodeIndent& writer) override;
  void WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) override;
  void BuildFromSymbolic(SymScalarList& variables) override;
  // A filled circle: the disk, then the outline over it.
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  // The outline only, still under the visibility condition.
  void WriteJavaScriptDrawPlain(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaBounds(CodeIndent& writer) override;
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  CEString Outline(const CEString& context) const;
  CEString Width() const;

  SymScalar x_, y_, r_;
};
