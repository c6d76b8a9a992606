// App arcs in JavaScript and Lua: the end parameters, the wrap of an angle, the samples and the
// polyline through them.
#include "export/appmodel/AppletGeometryArc.h"

#include <memory>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

// Writes the code that samples an arc into a point array and strokes it as a polyline, in
// JavaScript and in Lua. BuildFromSymbolic supplies the variables for the two end parameters; the
// compute text copies them, wraps them on a closed carrier and fills the array by calling the
// point function's x and y functions. The draw and bounds texts read that array and nothing else
// of the curve, so the compute text must run before them. An empty array is the shared sign that
// there is no arc to show.
CEString Decimal(long value) {
  CEString text;
  FormatString(text, L"%ld", value);
  return text;
}

// Stops at zero, so an unmatched call cannot take the indent level below the margin.
void Lower(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
}

}  // namespace

void AppletGeometryArc::WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator&) {
  writer.WriteLine(L"var " + GetPointsName() + L" = new Array();");
}

// Needs pointFunction, which Add sets. The ends are copied into variables of their own, so the
// wrap below changes the copies and leaves the figure's T0 and T1 as they were.
void AppletGeometryArc::WriteJavaScriptCompute(CodeIndent& writer) {
  QUIRELLE_ASSERT(pointFunction != nullptr);
  const CEString t = GetTName(), t0 = t + L"_0", t1 = t + L"_1", ti = t + L"_i",
                 local = t + L"_local", n = Decimal(sampleCount), points = GetPointsName();
  writer.WriteLine(L"var " + t0 + L" = " + GetT0Name() + L";");
  writer.WriteLine(L"var " + t1 + L" = " + GetT1Name() + L";");
  if (wrap) {
    // The wrap runs from the lower end to the upper one, whichever of t0 and t1 that is. With
    // ascending set, t0 = 6 and t1 = 1 make t1 about 7.28, so the arc goes on through the full
    // turn instead of back from 6 to 1. At most one of the two tests moves the end, by a single
    // turn.
    const CEString s = ascending ? t0 : t1, e = ascending ? t1 : t0;
    writer.WriteLine(L"if (" + e + L">" + s + L"+Math.PI*2.0) " + e + L" -= Math.PI*2.0;");
    writer.WriteLine(L"if (" + s + L">" + e + L") " + e + L" += Math.PI*2.0;");
  }
  // Ends that are not numbers give no samples: the array stays empty, nothing is drawn or bounded.
  writer.WriteLine(points + L".length = 0;");
  // This if has no brace and governs the for statement on the next line, so no other statement may
  // be written between them.
  writer.WriteLine(L"if (isFinite(" + t0 + L") && isFinite(" + t1 + L"))");
  writer.WriteLine(L"for (var " + ti + L" = 0; " + ti + L" < " + n + L"; ++" + ti + L")");
  writer.WriteLine(L"{");
  // Index 0 is paired with t0 and the last index with t1, hence the count less one: 150 samples
  // span the indices 0 to 149.
  writer.WriteLine(L"var " + local + L" = lerp(0, " + n + L"-1, " + t0 + L", " + t1 + L", " + ti +
                   L");");
  writer.WriteLine(points + L"[" + ti + L"] = new Point(" + pointFunction->GetXName() + L"(" +
                   local + L"), " + pointFunction->GetYName() + L"(" + local + L"));");
  writer.WriteLine(L"}");
}

void AppletGeometryArc::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  const CEString points = GetPointsName();
  // Without this test an empty array would hand an undefined first point to submitMoveTo.
  writer.WriteLine(L"if (" + points + L".length > 0) {");
  writer.WriteLine(L"submitBeginPath(" + context + L");");
  writer.WriteLine(L"submitMoveTo(TranMat, " + context + L", " + points + L"[0]);");
  WriteJavaScriptPathPoints(writer, true, context);
  writer.WriteLine(L"submitStroke(" + context + L", \"" +
                   ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", " + Decimal(lineWidth) +
                   L");");
  writer.WriteLine(L"}");
  WriteJavaScriptVisibilityEnd(writer);
}

void AppletGeometryArc::WriteJavaScriptPathPoints(CodeIndent& writer, bool forward,
                                                  const CEString& context) {
  // The first literal is made a CEString because two plain wide literals cannot be joined with +.
  writer.WriteLine(CEString(forward ? L"submitPolyLine" : L"submitPolyLineReverse") +
                   L"(TranMat, " + context + L", " + GetPointsName() + L");");
}

void AppletGeometryArc::WriteJavaScriptBounds(CodeIndent& writer) {
  const CEString i = name + L"_i", points = GetPointsName();
  writer.WriteLine(L"for (var " + i + L" = 0; " + i + L" < " + points + L".length; ++" + i + L")");
  writer.WriteLine(L"{");
  writer.WriteLine(L"wrld.extend(" + points + L"[" + i + L"].x, " + points + L"[" + i + L"].y);");
  writer.WriteLine(L"}");
}

void AppletGeometryArc::WriteLuaDeclaration(CodeIndent& writer, CodeGenerator&) {
  writer.WriteLine(L"local " + GetPointsName() + L" = {}");
}

// Follows the same steps as the JavaScript form with a third of the samples, 50 for the default
// 150, and with indices from 1. The table is emptied from its last index down, so it stays a
// proper sequence while it shrinks.
void AppletGeometryArc::WriteLuaCompute(CodeIndent& writer) {
  QUIRELLE_ASSERT(pointFunction != nullptr);
  const CEString t = GetTName(), t0 = t + L"_0", t1 = t + L"_1", ti = t + L"_i",
                 local = t + L"_local", m = Decimal(LuaSampleCount()), points = GetPointsName();
  writer.WriteLine(L"local " + t0 + L" = " + GetT0Name() + L";");
  writer.WriteLine(L"local " + t1 + L" = " + GetT1Name() + L";");
  if (wrap) {
    const CEString s = ascending ? t0 : t1, e = ascending ? t1 : t0;
    writer.WriteLine(L"if (" + s + L">" + e + L") then " + e + L" = " + e + L" + math.pi*2.0 end");
    writer.WriteLine(L"if (" + e + L">" + s + L"+math.pi*2.0) then " + e + L" = " + e +
                     L" - math.pi*2.0 end");
  }
  // As in JavaScript: ends that are not numbers leave the array empty.
  writer.WriteLine(L"for " + ti + L" = #" + points + L", 1, -1 do " + points + L"[" + ti +
                   L"] = nil end");
  // A NaN is the one number that differs from itself, so the two equalities reject it; the
  // comparisons with math.huge reject both infinities.
  writer.WriteLine(L"if (" + t0 + L" == " + t0 + L" and " + t1 + L" == " + t1 + L" and math.abs(" +
                   t0 + L") ~= math.huge and math.abs(" + t1 + L") ~= math.huge) then");
  writer.WriteLine(L"for " + ti + L" = 1, " + m + L" do");
  ++writer.level;
  writer.WriteLine(L"local " + local + L" = lerp(1, " + m + L", " + t0 + L", " + t1 + L", " + ti +
                   L")");
  writer.WriteLine(points + L"[" + ti + L"] = Point(" + pointFunction->GetXName() + L"(" + local +
                   L"), " + pointFunction->GetYName() + L"(" + local + L"));");
  Lower(writer);
  writer.WriteLine(L"end");
  writer.WriteLine(L"end");
}

void AppletGeometryArc::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  // Index 1 is nil in an empty table, which Lua takes as false. Unlike in JavaScript, the stroke
  // settings are written before the path, and they include the line style.
  writer.WriteLine(L"if " + GetPointsName() + L"[1] then");
  writer.WriteLine(context + L":submitStroke(" + ColourLuaText(GetRed(), GetGreen(), GetBlue()) +
                   L", " + Decimal(lineWidth) + L", " + GetLineStyleText() + L")");
  writer.WriteLine(context + L":submitBeginPath()");
  writer.WriteLine(context + L":submitMoveTo(TranMat, " + GetPointsName() + L"[1])");
  WriteLuaPathPoints(writer, true, context);
  writer.WriteLine(L"end");
  WriteLuaVisibilityEnd(writer);
}

void AppletGeometryArc::WriteLuaPathPoints(CodeIndent& writer, bool forward,
                                           const CEString& context) {
  writer.WriteLine(context + (forward ? L":submitPolyLine" : L":submitPolyLineReverse") +
                   L"(TranMat," + GetPointsName() + L")");
}

void AppletGeometryArc::WriteLuaBounds(CodeIndent& writer) {
  const CEString i = name + L"_i", points = GetPointsName();
  writer.WriteLine(L"for " + i + L" = 1, #" + points + L" do");
  ++writer.level;
  writer.WriteLine(L"wrld:extend(" + points + L"[" + i + L"].x, " + points + L"[" + i + L"].y);");
  Lower(writer);
  writer.WriteLine(L"end");
}

SymScalarAppletGeometryArc* SymScalarAppletGeometryArc::Add(
    AppletGeometryObjectList& list, const SymScalar& t0, const SymScalar& t1, const SymScalar& x,
    const SymScalar& y, const SymScalar& parameter, bool closedCarrier, std::int32_t samples) {
  // Plain new is used because the constructor is private and std::make_unique could not reach it.
  auto* arc = static_cast<SymScalarAppletGeometryArc*>(list.Add(
      std::unique_ptr<AppletGeometryObject>(new SymScalarAppletGeometryArc(t0, t1, samples))));
  arc->wrap = closedCarrier;
  // The direction is taken from the values at this moment and fixed in the written code, so later
  // changes of the ends keep the arc's sense. Equal values count as descending.
  if (closedCarrier) arc->ascending = t1.Value().value > t0.Value().value;
  arc->parameterText = parameter.Node() ? parameter.Node()->PrintJava(1) : CEString();
  // Added after the arc, which keeps a plain pointer to it; the list must therefore outlive any
  // use of the arc.
  arc->pointFunction = static_cast<AppletGeometryPoint*>(
      list.Add(std::make_unique<SymScalarAppletGeometryPointFunction>(x, y, parameter)));
  return arc;
}

// Defines the names that the compute texts read as end parameters. The point's coordinates are not
// added here, as they belong to the point function object.
void SymScalarAppletGeometryArc::BuildFromSymbolic(SymScalarList& variables) {
  variables.Append(SymScalar(new RVIntermediateVariable(GetT0Name(), t0_)));
  variables.Append(SymScalar(new RVIntermediateVariable(GetT1Name(), t1_)));
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}
