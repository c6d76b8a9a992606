// The straight app objects for every target.
#include "export/appmodel/AppletGeometryLines.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

// Writes segments, infinite lines and axes as drawing calls for the targets that support them. A
// segment holds no coordinates of its own and refers to the variables named by its two points,
// whereas an infinite line first puts its three coefficients into the variable list and then
// refers to those names. BuildFromSymbolic therefore has to supply the variables that the written
// calls mention. JavaScript and Lua calls are wrapped in the visibility condition, and the
// infinite line also has separate bounds writers.
CEString Decimal(std::int32_t value) {
  CEString text;
  FormatString(text, L"%d", static_cast<int>(value));
  return text;
}

// The condition is passed in because the three classes each hold their own copy of these fields.
// Without a condition no variable is added.
void AppendVisibility(const AppletGeometryObject& object, bool has, const SymScalar& condition,
                      SymScalarList& variables) {
  if (has)
    variables.Append(SymScalar(new RVIntermediateVariable(object.GetVisibilityName(), condition)));
}

}  // namespace

void SymScalarAppletGeometryLineSegment::WriteJavaDraw(const CEString& graphicsName,
                                                       CodeIndent& writer) {
  // DrawLine takes no colour argument, so the colour has to be set on the graphics object
  // beforehand.
  WriteJavaColour(graphicsName, writer);
  writer.WriteLine(L"DrawLine(" + graphicsName + L" , " + first_.GetXName() + L" , " +
                   first_.GetYName() + L" , " + second_.GetXName() + L" , " + second_.GetYName() +
                   L"," + Decimal(lineWidth) + L" );");
}

// The end points' coordinates are missing here on purpose of ownership: they carry the points'
// names, and adding them again would define the same names twice.
void SymScalarAppletGeometryLineSegment::BuildFromSymbolic(SymScalarList& variables) {
  AppendVisibility(*this, hasVisibilityCondition, visibilityCondition, variables);
}

void SymScalarAppletGeometryLineSegment::WriteJavaScriptDraw(CodeIndent& writer,
                                                             const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // The hexadecimal colour needs quotes in JavaScript. The Lua call below passes its colour
  // unquoted and adds the line style at the end.
  writer.WriteLine(L"drawLine(TranMat, " + context + L", " + first_.GetXName() + L", " +
                   first_.GetYName() + L", " + second_.GetXName() + L", " + second_.GetYName() +
                   L", \"" + ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", " +
                   Decimal(lineWidth) + L", " + Decimal(arrow) + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

void SymScalarAppletGeometryLineSegment::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  writer.WriteLine(L"drawLine(TranMat, " + context + L", " + first_.GetXName() + L", " +
                   first_.GetYName() + L", " + second_.GetXName() + L", " + second_.GetYName() +
                   L", " + ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " +
                   Decimal(lineWidth) + L", " + Decimal(arrow) + L", " + GetLineStyleText() +
                   L");");
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryLineSegment::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  WriteMathematicaColour(writer);
  // The comma separates this item from the next one in the list, so the last item must go without
  // it.
  writer.WriteLine(L"Line[{{" + first_.GetXName() + L" , " + first_.GetYName() + L"},{" +
                   second_.GetXName() + L" , " + second_.GetYName() + L" }}]" +
                   (isLast ? L"" : L","));
}

void SymScalarAppletGeometryInfiniteLine::WriteJavaDraw(const CEString& graphicsName,
                                                        CodeIndent& writer) {
  WriteJavaColour(graphicsName, writer);
  // Passes the coefficients and no end points, leaving it to the helper to find the visible part.
  // Unlike DrawLine, it is given no line width.
  writer.WriteLine(L"DrawInfiniteLine(" + graphicsName + L" , " + GetAName() + L" , " + GetBName() +
                   L" , " + GetCName() + L");");
}

// Naming the coefficients lets the draw and bounds calls share one computed value each instead of
// repeating the expressions.
void SymScalarAppletGeometryInfiniteLine::BuildFromSymbolic(SymScalarList& variables) {
  variables.Append(SymScalar(new RVIntermediateVariable(GetAName(), a_)));
  variables.Append(SymScalar(new RVIntermediateVariable(GetBName(), b_)));
  variables.Append(SymScalar(new RVIntermediateVariable(GetCName(), c_)));
  AppendVisibility(*this, hasVisibilityCondition, visibilityCondition, variables);
}

void SymScalarAppletGeometryInfiniteLine::WriteJavaScriptDraw(CodeIndent& writer,
                                                              const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  writer.WriteLine(L"drawInfiniteLine(wrld, TranMat, " + context + L", " + GetAName() + L", " +
                   GetBName() + L", " + GetCName() + L", \"" +
                   ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", " + Decimal(lineWidth) +
                   L");");
  WriteJavaScriptVisibilityEnd(writer);
}

// Not wrapped in the visibility condition, unlike the drawing: the line takes part in the bounds
// even while it is hidden.
void SymScalarAppletGeometryInfiniteLine::WriteJavaScriptInfiniteLineBounds(CodeIndent& writer) {
  writer.WriteLine(L"iLineExtend(wrld, " + GetAName() + L", " + GetBName() + L", " + GetCName() +
                   L");");
}

void SymScalarAppletGeometryInfiniteLine::WriteLuaDraw(CodeIndent& writer,
                                                       const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  writer.WriteLine(L"drawInfiniteLine(wrld, TranMat, " + context + L", " + GetAName() + L", " +
                   GetBName() + L", " + GetCName() + L", " +
                   ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " + Decimal(lineWidth) +
                   L", " + GetLineStyleText() + L")");
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryInfiniteLine::WriteLuaInfiniteLineBounds(CodeIndent& writer) {
  writer.WriteLine(L"iLineExtend(wrld, " + GetAName() + L", " + GetBName() + L", " + GetCName() +
                   L")");
}

void SymScalarAppletGeometryInfiniteLine::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  WriteMathematicaColour(writer);
  // These are the variables' names, not their values, so the formula below is worked out by
  // Mathematica from the current coefficients.
  const CEString a = GetAName(), b = GetBName(), c = GetCName();
  const CEString norm = L"(" + a + L"^2+" + b + L"^2)";
  // The point is (-A*C, -B*C) divided by A^2+B^2, and the direction (-B, A) is perpendicular to
  // the normal (A, B). For 3x+4y-10=0 the norm is 25, the point is (1.2, 1.6) and the direction is
  // (-4, 3). A and B must not both be 0, or the norm vanishes.
  writer.WriteLine(L"InfiniteLine[{-" + a + L"*" + c + L"/" + norm + L",-" + b + L"*" + c + L"/" +
                   norm + L"},{-" + b + L"," + a + L"}]" + (isLast ? L"" : L","));
}

// An axis has a constant equation, so it needs no coefficient variables, only its visibility.
void SymScalarAppletGeometryAxis::BuildFromSymbolic(SymScalarList& variables) {
  AppendVisibility(*this, hasVisibilityCondition, visibilityCondition, variables);
}

void SymScalarAppletGeometryAxis::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // The three numbers are the coefficients A, B, C of the axis: index 0 gives 0, 1, 0, which is y
  // = 0, and index 1 gives 1, 0, 0, which is x = 0. The chosen string also opens the quote around
  // the colour. Another index writes no call, but the visibility block is still opened and closed.
  if (axisIndex == 0 || axisIndex == 1)
    writer.WriteLine(L"drawAxis(wrld, TranMat, InvTranMat, " + context +
                     (axisIndex == 0 ? L", 0, 1, 0, \"" : L", 1, 0, 0, \"") +
                     ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", " + Decimal(lineWidth) +
                     L", " + Decimal(axisIndex) + L", " + Decimal(units) + L", " +
                     Decimal(labels ? 1 : 0) + L", \"" +
                     ColourHexText(GetTextRed(), GetTextGreen(), GetTextBlue()) + L"\");");
  WriteJavaScriptVisibilityEnd(writer);
}

void SymScalarAppletGeometryAxis::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  // The same coefficients as in JavaScript, but without the opening quote, because both the axis
  // and the text colour are written in Lua's own form.
  if (axisIndex == 0 || axisIndex == 1)
    writer.WriteLine(L"drawAxis(wrld, TranMat, InvTranMat, " + context +
                     (axisIndex == 0 ? L", 0, 1, 0, " : L", 1, 0, 0, ") +
                     ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " + Decimal(lineWidth) +
                     L", " + Decimal(axisIndex) + L", " + Decimal(units) + L", " +
                     Decimal(labels ? 1 : 0) + L", " +
                     ColourLuaText(GetTextRed(), GetTextGreen(), GetTextBlue()) + L");");
  WriteLuaVisibilityEnd(writer);
}
