// App conics for the JavaScript and Lua targets: coefficients as named intermediate variables,
// the drawConic calls and the parametrisation functions.
#include "export/appmodel/AppletGeometryConic.h"

#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarList.h"
#include "export/CCodeGenerator.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "geometry/symbolic/SymGCentralConic.h"

namespace {

// Turns a central conic into program text, tied together by names built from the object's own
// name. BuildFromSymbolic puts the six coefficients into the variable list under those names, and
// the draw writers pass the names, not the expressions, to drawConic. For a parametrised conic the
// declaration writer also defines X(t) and Y(t) through the code generator and copies out only the
// text this added.
SymScalar Named(const CEString& name, const SymScalar& value) {
  return SymScalar(new RVIntermediateVariable(name, value));
}

}  // namespace

// Cuts the first occurrence of the earlier text and joins what stood on either side: "ab" within
// "XabY" leaves "XY". An empty earlier text matches at position 0 and removes nothing; if it is
// not found, the whole new text comes back.
CEString NewDefinitionsText(const CEString& before, const CEString& after) {
  const std::size_t at = after.find(before);
  if (at == CEString::npos) return after;
  return after.substr(0, at) + after.substr(at + before.size());
}

// The order A to F is part of the drawConic call in both targets.
CEString SymScalarAppletGeometryConic::Coefficients() const {
  return GetAName() + L", " + GetBName() + L", " + GetCName() + L", " + GetDName() + L", " +
         GetEName() + L", " + GetFName();
}

CEString SymScalarAppletGeometryConic::Width() const {
  CEString text;
  FormatString(text, L"%ld", static_cast<long>(lineWidth));
  return text;
}

void SymScalarAppletGeometryConic::BuildFromSymbolic(SymScalarList& variables) {
  variables.Append(Named(GetAName(), A));
  variables.Append(Named(GetBName(), B));
  variables.Append(Named(GetCName(), C));
  variables.Append(Named(GetDName(), D));
  variables.Append(Named(GetEName(), E));
  variables.Append(Named(GetFName(), F));
  if (hasVisibilityCondition) variables.Append(Named(GetVisibilityName(), visibilityCondition));
}

void SymScalarAppletGeometryConic::WriteJavaScriptDeclaration(CodeIndent& writer,
                                                              CodeGenerator& generator) {
  if (!parametrised) return;
  const auto* conic = dynamic_cast<const SymGCentralConic*>(key.Get());
  auto* functions = dynamic_cast<CCodeGenerator*>(&generator);
  // The formula comes from key, so a key of another kind, or a generator that is not a
  // CCodeGenerator, declares nothing.
  if (!conic || !functions) return;
  // t stays a free symbol: PointAt returns coordinates as expressions in it, and these become the
  // bodies of the two functions.
  const SymScalar t(std::wstring(GetTName()), ZQReal(0), false);
  const SymPoint p = conic->PointAt(t);
  const SymFunction xBody(new SymFunctionBody(p.GetX(), t));
  const SymFunction yBody(new SymFunctionBody(p.GetY(), t));
  const SymFunction x(new SymGenericFunction(ZQName(std::wstring(GetXName())), xBody, true));
  const SymFunction y(new SymGenericFunction(ZQName(std::wstring(GetYName())), yBody, true));
  // Taken before both definitions; a later snapshot would already hold X, and its text would be
  // cut from the output.
  const CEString before = generator.Definitions().text;
  functions->DefineFunction(x, true);
  functions->DefineFunction(y, true);
  writer.text += NewDefinitionsText(before, generator.Definitions().text);
}

void SymScalarAppletGeometryConic::WriteJavaScriptDraw(CodeIndent& writer,
                                                       const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  const CEString start = L"drawConic(wrld, TranMat, " + context + L", " + Coefficients();
  // The fill goes first so that the outline ends up on top. Only the fill carries the object's
  // transparency; the outline passes 0.
  if (IsFilled())
    writer.WriteLine(start + L", true, " +
                     ColourRgbaText(GetFillRed(), GetFillGreen(), GetFillBlue(), transparency) +
                     L", " + Width() + L");");
  writer.WriteLine(start + L", false, " + ColourRgbaText(GetRed(), GetGreen(), GetBlue(), 0) +
                   L", " + Width() + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

// Draws the outline only, with no filled variant, and passes the line style, which the JavaScript
// call does not take.
void SymScalarAppletGeometryConic::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  writer.WriteLine(L"drawConic(wrld, TranMat, " + context + L", " + Coefficients() + L", " +
                   ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " + Width() + L", " +
                   GetLineStyleText() + L")");
  WriteLuaVisibilityEnd(writer);
}
