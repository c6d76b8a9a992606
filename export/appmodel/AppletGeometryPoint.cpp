// App points for every target: their bounds, their draws with the label, and the intermediate
// variables their coordinates become.
#include "export/appmodel/AppletGeometryPoint.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

// Writes six decimals, so 4.4 becomes 4.400000, the same form as the fixed Lua size.
CEString Number(double value) {
  CEString text;
  FormatString(text, L"%f", value);
  return text;
}

// The handheld draws every point at the same size.
const CEString kLuaSize = L"1.000000";

}  // namespace

void AppletGeometryPoint::WriteJavaBounds(const CEString& boxName, CodeIndent& writer) {
  writer.WriteLine(boxName + L".Extend(" + GetXName() + L" , " + GetYName() + L");");
}

void AppletGeometryPoint::WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) {
  if (showLabel) {
    CEString colour;
    FormatString(colour, L".setColor(new Color(%ld,%ld,%ld));", static_cast<long>(LabelRed()),
                 static_cast<long>(LabelGreen()), static_cast<long>(LabelBlue()));
    writer.WriteLine(graphicsName + colour);
    // The label lands inside a quoted Java literal, so it is escaped; a bare quote in it would end
    // the string early.
    writer.WriteLine(L"DrawString(" + graphicsName + L" , " + GetXName() + L" , " + GetYName() +
                     L" , \"" + EscapeJavaString(label) + L"\");");
  }
  // A Java graphics object keeps its last colour, so the line colour is set after the label is
  // drawn; otherwise the point would take the label's colour.
  WriteJavaColour(graphicsName, writer);
  // The size is in pixels, as the page's points: the runtime's circles take figure units.
  writer.WriteLine(L"DrawPoint(" + graphicsName + L" , " + GetXName() + L" , " + GetYName() +
                   L" , " + Number(pointSize.value) + L");");
}

// Point and label share one visibility block, so a condition that isn't above 0 hides both.
void AppletGeometryPoint::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // The enlarged size goes to the point and to its label alike: a pointSize of 4 is written as
  // 4.400000.
  const CEString size = Number(pointSize.value * 1.1);
  writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                   L", " + size + L", \"" + ColourHexText(GetRed(), GetGreen(), GetBlue()) +
                   L"\", " + (draggable ? L"true" : L"false") + L");");
  if (showLabel)
    writer.WriteLine(L"drawString(wrld, TranMat, " + context + L", " + GetXName() + L" , " +
                     GetYName() + L" , \"" + EscapeJavaScriptString(label) + L"\", " + size +
                     L", \"" + ColourHexText(LabelRed(), LabelGreen(), LabelBlue()) + L"\", " +
                     labelFont.JavaScriptFontText() + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

// The plain draw has no label and no visibility block, and its closing false ignores the draggable
// flag. A caller that needs the condition honoured has to use WriteJavaScriptDraw.
void AppletGeometryPoint::WriteJavaScriptDrawPlain(CodeIndent& writer, const CEString& context) {
  writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                   L", " + Number(pointSize.value * 1.1) + L", \"" +
                   ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", false);");
}

void AppletGeometryPoint::WriteJavaScriptBounds(CodeIndent& writer) {
  writer.WriteLine(L"wrld.extend(" + GetXName() + L", " + GetYName() + L");");
}

void AppletGeometryPoint::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  // pointSize isn't read here; kLuaSize goes to both calls, and the label call passes no font,
  // unlike the JavaScript one.
  writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                   L", " + kLuaSize + L", " + ColourLuaText(GetRed(), GetGreen(), GetBlue()) +
                   L", " + (draggable ? L"true" : L"false") + L")");
  if (showLabel)
    writer.WriteLine(L"drawString(wrld, TranMat, " + context + L", " + GetXName() + L" , " +
                     GetYName() + L" , \"" + EscapeLuaString(label) + L"\", " + kLuaSize + L", " +
                     ColourLuaText(LabelRed(), LabelGreen(), LabelBlue()) + L")");
  WriteLuaVisibilityEnd(writer);
}

// Leaves out the label, the visibility block and dragging, as the plain JavaScript draw does.
void AppletGeometryPoint::WriteLuaDrawPlain(CodeIndent& writer, const CEString& context) {
  writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                   L", " + kLuaSize + L"," + ColourLuaText(GetRed(), GetGreen(), GetBlue()) +
                   L", false)");
}

void AppletGeometryPoint::WriteLuaBounds(CodeIndent& writer) {
  // The colon is Lua's method call, which hands wrld to the function as its first argument.
  writer.WriteLine(L"wrld:extend(" + GetXName() + L", " + GetYName() + L")");
}

void AppletGeometryPoint::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  WriteMathematicaColour(writer);
  // Only the last element goes without a comma: Mathematica reads a comma before a closing brace
  // as one more element, Null.
  const CEString end = isLast ? L"" : L",";
  if (showLabel)
    writer.WriteLine(L"Text[\"" + EscapeMathematicaString(label) + L"\" , {" + GetXName() + L"," +
                     GetYName() + L"},{1,1}]" + end);
  else
    writer.WriteLine(L"Point[{" + GetXName() + L" , " + GetYName() + L"}]" + end);
}

void SymScalarAppletGeometryPoint::BuildFromSymbolic(SymScalarList& variables) {
  // The draw and bounds writers print these same names, so a point named P needs PX and PY defined
  // before its lines can run.
  variables.Append(SymScalar(new RVIntermediateVariable(GetXName(), x_)));
  variables.Append(SymScalar(new RVIntermediateVariable(GetYName(), y_)));
  // This is the flag HasVisibilityCondition returns, so whenever the writers test the Vis name, a
  // variable of that name has been appended here.
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}

void SymScalarAppletGeometryPointFunction::BuildFromSymbolic(SymScalarList& variables) {
  // Builds a function instead of a plain variable: the name becomes a symbol carrying the
  // definition's current value, the definition is the body and parameter_ the argument. For a
  // point function named F, an arc can then call FX(t) and FY(t) with each sample.
  const auto function = [this](const CEString& functionName, const SymScalar& definition) {
    return SymScalar(new RVIntermediateVariableForFunctionExport(
        SymScalar(std::wstring(functionName), definition.Value(), false), definition, parameter_));
  };
  variables.Append(function(GetXName(), x_));
  variables.Append(function(GetYName(), y_));
  // Visibility stays a plain variable, because the visibility writers test its name without an
  // argument.
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}
