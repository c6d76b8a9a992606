// App traces in JavaScript and Lua: the variable stepped through its range with the geometry
// recomputed at each step, the copies drawn into an auxiliary canvas, the variable put back.
#include "export/appmodel/AppletGeometryTrace.h"

#include <cmath>
#include <limits>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"

// Writes the app code that draws a trace: copies of the traced objects for successive values of
// one variable. Both draw methods emit the same sequence: make an auxiliary canvas, save the
// variable, step it and recompute the geometry, draw the objects, restore the variable, recompute
// again and put the canvas on the app's own context. The loop runs in the emitted program, so the
// traced objects are asked for their plain drawing lines once per language. The helpers spell the
// range ends, the opacity and the step count. BuildFromSymbolic contributes the visibility
// condition to the computed variables.
CEString RangeEndText(const ZQReal& value, bool lua) {
  // A double kept as it is may itself be an IEEE infinity or NaN.
  if (value.IsFinite() && std::isfinite(value.value)) return value.ToString(15);
  // Infinity is recognised in either form, as the ZQReal's own state or as an IEEE infinity held
  // in its double.
  if (value.IsInfinite() || std::isinf(value.value)) {
    const CEString huge = lua ? L"math.huge" : L"Infinity";
    return value.IsNegative() ? L"-" + huge : huge;
  }
  // Lua has no literal for a NaN, so it is computed; the parentheses keep the quotient one operand
  // wherever the text is inserted.
  return lua ? L"(0/0)" : L"NaN";
}

CEString AppletGeometryTrace::VariableText() const {
  // A variable without a node gives an empty text.
  return variable.Node() ? variable.Node()->PrintJava(1) : CEString();
}

CEString AppletGeometryTrace::OpacityText() const {
  CEString text;
  // A transparency of 30 gives 0.700000; dividing by 100.0 rather than 100 keeps the fraction.
  FormatString(text, L"%f", (100 - transparency) / 100.0);
  return text;
}

int AppletGeometryTrace::Steps() const {
  // The negated comparison also turns away a NaN, for which >= is false.
  if (!sampleCount.IsFinite() || !(sampleCount.value >= 1)) return 0;
  // Counts too large for int are capped before the cast, whose result would otherwise be
  // undefined. Below the cap the fraction is dropped: 2.9 gives 2 steps.
  if (sampleCount.value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(sampleCount.value));
}

void AppletGeometryTrace::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  const CEString aux = GetAuxName(), v = VariableText(), counter = v + L"_i",
                 opacity = OpacityText();
  const int steps = Steps();
  CEString n;
  FormatString(n, L"%d", steps);
  writer.WriteLine(L"var " + aux + L" = submitCreateAux(" + context + L", " + opacity + L");");
  // The value is saved before the loop overwrites the variable, since the drawing after the trace
  // depends on it.
  writer.WriteLine(L"var " + v + L"_init = " + v + L";");
  if (steps > 0) {
    writer.WriteLine(L"for (var " + counter + L" = 0; " + counter + L" < " + n + L"; ++" + counter +
                     L")");
    writer.WriteLine(L"{");
    // The counter covers the same span that is handed to lerp: with 5 steps it runs from 0 to 4
    // and the span is written as 0 to 5-1.
    writer.WriteLine(v + L" = lerp(0, " + n + L"-1, " + RangeEndText(start, false) + L", " +
                     RangeEndText(end, false) + L", " + counter + L");");
    writer.WriteLine(L"computeGeometry();");
  } else {
    // A bare block stands in for the loop, so that the closing brace below has a partner in both
    // cases.
    writer.WriteLine(L"{");
  }
  for (AppletGeometryObject* object : tracedObjects) object->WriteJavaScriptDrawPlain(writer, aux);
  writer.WriteLine(L"}");
  // Restoring the variable is not enough: the geometry still belongs to the last step until it is
  // computed again, and later objects would be drawn from it.
  writer.WriteLine(v + L" = " + v + L"_init;");
  writer.WriteLine(L"computeGeometry();");
  writer.WriteLine(L"submitDrawAux(" + context + L", " + aux + L", " + opacity + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

void AppletGeometryTrace::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  const CEString aux = GetAuxName(), v = VariableText(), counter = v + L"_i",
                 opacity = OpacityText();
  const int steps = Steps();
  CEString n;
  FormatString(n, L"%d", steps);
  writer.WriteLine(L"local " + aux + L" = " + context + L":createAuxiliaryContext()");
  writer.WriteLine(L"local " + v + L"_init = " + v + L";");
  if (steps > 0) {
    // Lua's for includes its upper bound, so counting from 1 to n makes n passes, and lerp gets
    // the span 1 to n to match.
    writer.WriteLine(L"for " + counter + L" = 1, " + n + L" do");
    ++writer.level;
    writer.WriteLine(v + L" = lerp(1, " + n + L" , " + RangeEndText(start, true) + L", " +
                     RangeEndText(end, true) + L", " + counter + L")");
    writer.WriteLine(L"computeGeometry()");
  } else {
    // Both a Lua loop and a plain do block finish with "end", so the lines after the branch serve
    // either one.
    writer.WriteLine(L"do");
    ++writer.level;
  }
  for (AppletGeometryObject* object : tracedObjects) object->WriteLuaDrawPlain(writer, aux);
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end");
  writer.WriteLine(v + L" = " + v + L"_init;");
  writer.WriteLine(L"computeGeometry()");
  writer.WriteLine(context + L":drawAuxiliaryContext(" + aux + L", " + opacity + L")");
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryTrace::BuildFromSymbolic(SymScalarList& variables) {
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}

void SymScalarAppletGeometryPointTrace::BuildFromSymbolic(SymScalarList& variables) {
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}
