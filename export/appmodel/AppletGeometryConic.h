// App conics: the six coefficients the program computes, the drawing calls, and the conic's own
// parametrisation for a point dragged along it.
#pragma once

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"

// The text a declaration generator's definitions gained since they held `before`: DefineFunction
// puts its definitions in front, helpers may follow behind; the earlier text is written once only.
CEString NewDefinitionsText(const CEString& before, const CEString& after);

// A central conic A·x² + B·x·y + C·y² + D·x + E·y + F = 0 of the figure.
class SymScalarAppletGeometryConic : public AppletGeometryObject {
 public:
  SymScalarAppletGeometryConic(const SymScalar& a, const SymScalar& b, const SymScalar& c,
                               const SymScalar& d, const SymScalar& e, const SymScalar& f)
      : A(a), B(b), C(c), D(d), E(e), F(f) {}

  CEString GetAName() const { return name + L"A"; }
  CEString GetBName() const { return name + L"B"; }
  CEString GetCName() const { return name + L"C"; }
  CEString GetDName() const { return name + L"D"; }
  CEString GetEName() const { return name + L"E"; }
  CEString GetFName() const { return name + L"F"; }
  CEString GetTName() const { return name + L"T"; }
  CEString GetXName() const { return name + L"X"; }
  CEString GetYName() const { return name + L"Y"; }

  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator& generator) override;
  void WriteLuaDeclaration(CodeIndent& writer, CodeGenerator& generator) override {
    WriteJavaScriptDeclaration(writer, generator);
  }
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  SymScalar A, B, C, D, E, F;
  // Set when a draggable point moves on the conic: only then are X(t) and Y(t) declared.
  bool parametrised = false;
  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;

 private:
  CEString Coefficients() const;
  CEString Width() const;
};
