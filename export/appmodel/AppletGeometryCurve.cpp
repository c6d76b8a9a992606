// App parametric curves and function graphs for JavaScript, Lua and Mathematica: coordinate
// functions through the declaration generator, drawCurve and drawFunction, their bounds, and the
// sampled line of Mathematica.
#include "export/appmodel/AppletGeometryCurve.h"

#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarList.h"
#include "export/CCodeGenerator.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

// Writes parametric curves and function graphs as calls to runtime helpers, or as a sampled line
// in Mathematica. The formulas come from the moving point: Declare turns its coordinates, which
// are expressions in the parameter, into named functions, and the draw and bounds writers then
// refer to those functions by name, so the declarations must be in the program too. A function
// graph reuses this path without an X function, since its parameter is x itself. Two separate
// checks against lists of variables can mark a curve as fixed or switched off.
CEString CurveDecimal(long value) {
  CEString text;
  FormatString(text, L"%ld", value);
  return text;
}

CEString CurveMathematica(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintMathematica(0) : CEString();
}

}  // namespace

// A parameter without a node gives empty text, which ParameterIsAmong treats as not being a
// variable.
CEString SymScalarAppletGeometryParametricCurve::ParameterText() const {
  return parameter.Node() ? parameter.Node()->PrintLinear(15) : CEString();
}

CEString SymScalarAppletGeometryParametricCurve::ParameterJavaText() const {
  return parameter.Node() ? parameter.Node()->PrintJava(1) : CEString();
}

// Hexadecimal text without quotes; the JavaScript writers add them, while the Lua writers use
// ColourLuaText instead.
CEString SymScalarAppletGeometryParametricCurve::ColourText() const {
  return ColourHexText(GetRed(), GetGreen(), GetBlue());
}

CEString SymScalarAppletGeometryParametricCurve::WidthText() const {
  return CurveDecimal(static_cast<long>(lineWidth));
}

// The coordinates are functions of the parameter and not single values, so they do not go into
// this list; Declare handles them.
void SymScalarAppletGeometryParametricCurve::BuildFromSymbolic(SymScalarList& variables) {
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}

void SymScalarAppletGeometryParametricCurve::Declare(CodeIndent& writer, CodeGenerator& generator,
                                                     bool withX) {
  const auto* moving = dynamic_cast<const SymScalarAppletGeometryPoint*>(point);
  auto* functions = dynamic_cast<CCodeGenerator*>(&generator);
  // A null point also fails the cast, so a curve without a symbolic point, a parameter or a
  // suitable generator declares nothing.
  if (!moving || !functions || !parameter.Node()) return;
  const auto define = [&](const CEString& functionName, const SymScalar& coordinate) {
    const SymFunction body(new SymFunctionBody(coordinate, parameter));
    functions->DefineFunction(
        SymFunction(new SymGenericFunction(ZQName(std::wstring(functionName)), body, true)), true);
  };
  // Must be read before the first define, because the difference from this text is what gets
  // written.
  const CEString before = generator.Definitions().text;
  if (withX) define(GetXName(), moving->GetX());
  define(GetYName(), moving->GetY());
  writer.text += NewDefinitionsText(before, generator.Definitions().text);
}

void SymScalarAppletGeometryParametricCurve::WriteJavaScriptDeclaration(CodeIndent& writer,
                                                                        CodeGenerator& generator) {
  Declare(writer, generator, true);
}

void SymScalarAppletGeometryParametricCurve::WriteJavaScriptDraw(CodeIndent& writer,
                                                                 const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // X and Y are passed as functions, not as values: the helper receives their names and the two
  // ends of the range.
  writer.WriteLine(L"drawCurve(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                   L", " + RangeEndText(start, false) + L", " + RangeEndText(end, false) + L", \"" +
                   ColourText() + L"\", " + WidthText() + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

void SymScalarAppletGeometryParametricCurve::WriteLuaDraw(CodeIndent& writer,
                                                          const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  writer.WriteLine(L"drawCurve(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                   L", " + RangeEndText(start, true) + L", " + RangeEndText(end, true) + L", " +
                   ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " + WidthText() + L", " +
                   GetLineStyleText() + L")");
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryParametricCurve::WriteJavaScriptBounds(CodeIndent& writer) {
  // The path of a dragged point bounds nothing: the point does.
  if (builderFlag) return;
  writer.WriteLine(L"addCurveBounds(wrld, " + GetXName() + L", " + GetYName() + L", " +
                   RangeEndText(start, false) + L", " + RangeEndText(end, false) + L");");
}

void SymScalarAppletGeometryParametricCurve::WriteLuaBounds(CodeIndent& writer) {
  // The same exception as in the JavaScript bounds; the two conditions have to stay alike for both
  // targets to frame the same figure.
  if (builderFlag) return;
  writer.WriteLine(L"addCurveBounds(wrld, " + GetXName() + L", " + GetYName() + L", " +
                   RangeEndText(start, true) + L", " + RangeEndText(end, true) + L")");
}

void SymScalarAppletGeometryParametricCurve::WriteMathematicaLine(CodeIndent& writer, bool isLast,
                                                                  const ZQReal& from,
                                                                  const ZQReal& to) {
  // Mathematica has no curve primitive of ours: the curve is a line through its samples. A
  // range it cannot sample writes nothing, not even the colour, so no item is left empty.
  const auto* moving = dynamic_cast<const SymScalarAppletGeometryPoint*>(point);
  if (!moving || !parameter.Node() || !from.IsFinite() || !to.IsFinite()) return;
  // Samples are points and steps are the gaps between them: 101 samples give 100 steps. Counts of
  // 2 or less give one step, so the line still has two points and the division by n below is never
  // by zero.
  const long steps = sampleCount > 2 ? static_cast<long>(sampleCount) - 1 : 1;
  const CEString t = CurveMathematica(parameter), s = from.ToString(15), e = to.ToString(15),
                 n = CurveDecimal(steps);
  WriteMathematicaColour(writer);
  // Table runs t over an explicit list of values. From -1 to 1 with 3 samples, n is 2 and the list
  // is -1+(1-(-1))*{0,1,2}/2, that is -1, 0, 1. The inner parentheses matter for a negative start,
  // as two adjacent minus signs would be read as a decrement.
  writer.WriteLine(L"Line[Table[{" + CurveMathematica(moving->GetX()) + L"," +
                   CurveMathematica(moving->GetY()) + L"},{" + t + L"," + s + L"+(" + e + L"-(" +
                   s + L"))*Range[0," + n + L"]/" + n + L"}]]" + (isLast ? L"" : L","));
}

void SymScalarAppletGeometryParametricCurve::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  WriteMathematicaLine(writer, isLast, start, end);
}

bool SymScalarAppletGeometryParametricCurve::ParameterIsAmong(
    const SymScalarList& variables) const {
  // The lookup goes by printed name: a new scalar is made from the parameter's text, so the
  // parameter's own node is not what the list is searched for.
  const CEString text = ParameterText();
  if (text.empty()) return false;
  return variables.ContainsEqual(SymScalar(std::wstring(text), ZQReal(0), false));
}

// Only ever sets the flag: a later call with a list that does hold the parameter does not clear
// it.
void SymScalarAppletGeometryParametricCurve::MarkFixedUnlessVariable(
    const SymScalarList& variables) {
  if (!ParameterIsAmong(variables)) fixed = true;
}

// A curve with no parameter is switched off as well, since its empty text is never found. Like the
// fixed mark, this is not undone here.
void SymScalarAppletGeometryParametricCurve::CheckProgramNames(const SymScalarList& names) {
  if (!ParameterIsAmong(names)) switchedOff = true;
}

// The inherited WriteLuaDeclaration calls this method virtually, so the Lua program also gets Y
// alone.
void SymScalarAppletGeometryFunction::WriteJavaScriptDeclaration(CodeIndent& writer,
                                                                 CodeGenerator& generator) {
  Declare(writer, generator, false);
}

void SymScalarAppletGeometryFunction::WriteJavaScriptDraw(CodeIndent& writer,
                                                          const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // Equal ends stand for an unbounded graph, and the helper is told so by 0, 0. Ends -2 and 5 are
  // passed as they are, while a graph built with 3 and 3 passes 0, 0.
  const CEString from = boundedDomain ? RangeEndText(start, false) : CEString(L"0"),
                 to = boundedDomain ? RangeEndText(end, false) : CEString(L"0");
  writer.WriteLine(L"drawFunction(wrld, TranMat, " + context + L", " + GetYName() + L", " + from +
                   L", " + to + L", \"" + ColourText() + L"\", " + WidthText() + L")");
  WriteJavaScriptVisibilityEnd(writer);
}

void SymScalarAppletGeometryFunction::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  const CEString from = boundedDomain ? RangeEndText(start, true) : CEString(L"0"),
                 to = boundedDomain ? RangeEndText(end, true) : CEString(L"0");
  writer.WriteLine(L"drawFunction(wrld, TranMat, " + context + L", " + GetYName() + L", " + from +
                   L", " + to + L", " + ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " +
                   WidthText() + L", " + GetLineStyleText() + L");");
  WriteLuaVisibilityEnd(writer);
}

// Replaces the parametric version together with its builderFlag test, so a graph writes its bounds
// regardless of that flag. The ends go out as stored, without the 0, 0 substitution of the draw
// call.
void SymScalarAppletGeometryFunction::WriteJavaScriptBounds(CodeIndent& writer) {
  writer.WriteLine(L"addFunctionBounds(wrld, " + GetYName() + L", " + RangeEndText(start, false) +
                   L", " + RangeEndText(end, false) + L");");
}

void SymScalarAppletGeometryFunction::WriteLuaBounds(CodeIndent& writer) {
  writer.WriteLine(L"addFunctionBounds(wrld, " + GetYName() + L", " + RangeEndText(start, true) +
                   L", " + RangeEndText(end, true) + L")");
}

void SymScalarAppletGeometryFunction::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  // A graph over every x has no range Mathematica could sample without the plot's own.
  if (boundedDomain) WriteMathematicaLine(writer, isLast, start, end);
}
