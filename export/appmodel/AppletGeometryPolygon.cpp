// App polygons in every target: the JavaScript and Lua paths through the vertices and the arcs'
// samples, the Java coordinate arrays and the Mathematica polygon, where an arc side gives its
// samples in the side's direction.
#include "export/appmodel/AppletGeometryPolygon.h"

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

CEString PolygonDecimal(long value) {
  CEString text;
  FormatString(text, L"%ld", value);
  return text;
}

// An expression without a node gives empty text instead of being dereferenced.
CEString PolygonMathematica(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintMathematica(0) : CEString();
}

// The first and last parameter an arc side samples, as the arc's own compute brings them: on a
// closed carrier the later end lies within the turn (s, s + 2π] after the earlier one.
struct ArcEnds {
  // These are pieces of program text, not numbers, and a raised end is a sum; put it in brackets
  // wherever something is subtracted from or multiplied with it.
  CEString from, to;
};

ArcEnds JavaArcEnds(const SymScalarAppletGeometryArc& arc) {
  const CEString t0 = arc.GetT0Name(), t1 = arc.GetT1Name();
  if (!arc.wrap) return {t0, t1};
  // Gives e moved by whole turns into (s, s+2π]. With s = 3π/2 and e = π/2 the difference is π, so
  // the result is 3π/2 + 2π - π = 5π/2. Equal ends give s + 2π, a full turn and not an empty arc.
  // Math.floor is used because Java's % keeps the sign of a negative difference.
  const auto raised = [](const CEString& s, const CEString& e) {
    const CEString d = L"(" + s + L"-" + e + L")";
    return s + L"+Math.PI*2.0-(" + d + L"-Math.PI*2.0*Math.floor(" + d + L"/(Math.PI*2.0)))";
  };
  if (arc.ascending) return {t0, raised(t0, t1)};
  // A descending arc runs from its first end down to its second, so here the first end is the one
  // raised above the other.
  return {raised(t1, t0), t1};
}

ArcEnds MathematicaArcEnds(const SymScalarAppletGeometryArc& arc) {
  const CEString t0 = arc.GetT0Name(), t1 = arc.GetT1Name();
  if (!arc.wrap) return {t0, t1};
  // The same shift as in Java, but Mathematica's Mod with a positive divisor is never negative, so
  // no floor is needed.
  const auto raised = [](const CEString& s, const CEString& e) {
    return s + L"+2*Pi-Mod[" + s + L"-" + e + L",2*Pi]";
  };
  if (arc.ascending) return {t0, raised(t0, t1)};
  return {raised(t1, t0), t1};
}

// A count of 0 or 1 gives one sample, so each arc side fills at least one array slot.
long Samples(const SymScalarAppletGeometryArc& arc) {
  return arc.sampleCount > 1 ? static_cast<long>(arc.sampleCount) : 1;
}

}  // namespace

// Calls to this and to AddArcSide set the order of the boundary. The point's names are read only
// when a draw is written.
void AppletGeometryPolygon::AddVertex(AppletGeometryPoint* point) {
  QUIRELLE_ASSERT(point != nullptr);
  Element element;
  element.kind = kVertex;
  element.vertex = point;
  elements.push_back(element);
}

// With forward false the side runs from the arc's last sample to its first. The point function is
// required because the Java draw calls its two coordinate functions by name.
void AppletGeometryPolygon::AddArcSide(SymScalarAppletGeometryArc* arc, bool forward) {
  QUIRELLE_ASSERT(arc != nullptr && arc->pointFunction != nullptr);
  Element element;
  element.kind = kArcSide;
  element.arc = arc;
  element.forward = forward;
  elements.push_back(element);
}

// Must count just as WriteJavaDraw advances its index, since it sizes the arrays that loop fills.
// Two vertices and an arc of 5 samples give 7.
long AppletGeometryPolygon::JavaPointCount() const {
  long count = 0;
  for (const Element& element : elements)
    count += element.kind == kArcSide ? Samples(*element.arc) : 1;
  return count;
}

void AppletGeometryPolygon::WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) {
  const CEString xs = GetXName(), ys = GetYName(), n = PolygonDecimal(JavaPointCount());
  WriteJavaColour(graphicsName, writer);
  writer.WriteLine(L"double[] " + xs + L" = new double[" + n + L"];");
  writer.WriteLine(L"double[] " + ys + L" = new double[" + n + L"];");
  long index = 0;
  for (const Element& element : elements) {
    if (element.kind == kVertex) {
      const CEString i = PolygonDecimal(index++);
      writer.WriteLine(xs + L"[" + i + L"] = " + element.vertex->GetXName() + L";");
      writer.WriteLine(ys + L"[" + i + L"] = " + element.vertex->GetYName() + L";");
      continue;
    }
    // The Java program has the arc's ends and its point functions but not its samples: the
    // side's samples are taken here, in the side's direction.
    const SymScalarAppletGeometryArc& arc = *element.arc;
    const long samples = Samples(arc);
    const ArcEnds ends = JavaArcEnds(arc);
    // The index of the side's first slot makes its loop names distinct. The divisor last is
    // samples - 1, so that both ends are hit, and 1 for a single sample, which avoids dividing by
    // zero. With 5 samples k/4 runs from 0 to 1, and a backward side uses 4-k to run from 1 to 0.
    const CEString k = name + L"_k" + PolygonDecimal(index),
                   t = name + L"_t" + PolygonDecimal(index),
                   last = PolygonDecimal(samples > 1 ? samples - 1 : 1),
                   first = PolygonDecimal(index),
                   step = element.forward ? k : L"(" + last + L"-" + k + L")";
    writer.WriteLine(L"for (int " + k + L" = 0; " + k + L" < " + PolygonDecimal(samples) + L"; ++" +
                     k + L")");
    writer.WriteLine(L"{");
    ++writer.level;
    // The inner brackets around the start are needed because a raised start is itself a sum. The
    // .0 keeps the divisor a double.
    writer.WriteLine(L"double " + t + L" = " + ends.from + L"+(" + ends.to + L"-(" + ends.from +
                     L"))*" + step + L"/" + last + L".0;");
    writer.WriteLine(xs + L"[" + first + L"+" + k + L"] = " + arc.pointFunction->GetXName() + L"(" +
                     t + L");");
    writer.WriteLine(ys + L"[" + first + L"+" + k + L"] = " + arc.pointFunction->GetYName() + L"(" +
                     t + L");");
    if (writer.level > 0) --writer.level;
    writer.WriteLine(L"}");
    // Moves past the whole side: an arc of 5 samples starting at slot 2 fills 2 to 6, and the next
    // element starts at 7.
    index += samples;
  }
  writer.WriteLine(L"DrawPolygon(" + graphicsName + L" , " + xs + L" , " + ys + L" , " + n +
                   L" , " + (IsFilled() ? L"1" : L"0") + L" );");
}

void AppletGeometryPolygon::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  if (elements.empty()) return;
  WriteMathematicaColour(writer);
  CEString corners;
  for (const Element& element : elements) {
    if (!corners.empty()) corners += L",";
    if (element.kind == kVertex) {
      corners += L"{" + element.vertex->GetXName() + L"," + element.vertex->GetYName() + L"}";
      continue;
    }
    // The module defines no point functions: the samples come from the coordinates themselves.
    const SymScalarAppletGeometryArc& arc = *element.arc;
    const auto* function =
        dynamic_cast<const SymScalarAppletGeometryPointFunction*>(arc.pointFunction);
    const ArcEnds ends = MathematicaArcEnds(arc);
    // Direction is handled by swapping the ends, so the sample fractions below can always rise
    // from 0 to 1.
    const CEString from = element.forward ? ends.from : ends.to,
                   to = element.forward ? ends.to : ends.from,
                   last = PolygonDecimal(Samples(arc) > 1 ? Samples(arc) - 1 : 1);
    if (!function) continue;
    // Table yields a list of points, and Apply[Sequence, ...] splices them into the corner list;
    // without it the polygon would get a nested list. With last = 4, Range[0,4]/4 gives the
    // fractions 0, 1/4, 1/2, 3/4 and 1.
    corners += L"Apply[Sequence,Table[{" + PolygonMathematica(function->GetX()) + L"," +
               PolygonMathematica(function->GetY()) + L"},{" +
               PolygonMathematica(function->GetParameter()) + L"," + from + L"+(" + to + L"-(" +
               from + L"))*Range[0," + last + L"]/" + last + L"}]]";
  }
  writer.WriteLine(L"Polygon[{" + corners + L"}]" + (isLast ? L"" : L","));
}

void AppletGeometryPolygon::WriteJavaScriptClose(CodeIndent& writer,
                                                 const CEString& context) const {
  // Needs at least one element; the draw returns early on an empty boundary before it gets here.
  const Element& first = elements.front();
  if (first.kind == kVertex) {
    writer.WriteLine(L"submitLineTo(TranMat, " + context + L", new Point(" +
                     first.vertex->GetXName() + L", " + first.vertex->GetYName() + L"));");
    return;
  }
  const CEString points = first.arc->GetPointsName();
  // Returns to the first sample in the side's direction: index 0 forward, length-1 backward. The
  // length is tested in the written program, because the number of points is known only when it
  // runs.
  writer.WriteLine(L"if (" + points + L".length > 0) submitLineTo(TranMat, " + context + L", " +
                   points + L"[" + (first.forward ? CEString(L"0") : points + L".length-1") +
                   L"]);");
}

void AppletGeometryPolygon::WriteLuaClose(CodeIndent& writer, const CEString& context) const {
  const Element& first = elements.front();
  if (first.kind == kVertex) {
    writer.WriteLine(context + L":submitLineTo(TranMat, Point(" + first.vertex->GetXName() + L", " +
                     first.vertex->GetYName() + L"))");
    return;
  }
  // Lua arrays start at 1, so the first sample is [1] forward and [#points] backward. On an empty
  // array both read nil, and the written if skips the line.
  const CEString points = first.arc->GetPointsName(),
                 at = points + L"[" + (first.forward ? CEString(L"1") : L"#" + points) + L"]";
  writer.WriteLine(L"if " + at + L" then " + context + L":submitLineTo(TranMat, " + at + L") end");
}

void AppletGeometryPolygon::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  // A boundary of no element has nothing to draw.
  if (elements.empty()) return;
  WriteJavaScriptVisibilityBegin(writer);
  writer.WriteLine(L"submitBeginPath(" + context + L");");
  const Element& first = elements.front();
  // Only a vertex gets a move here. When an arc comes first, its own path points follow
  // submitBeginPath directly.
  if (first.kind == kVertex)
    writer.WriteLine(L"submitMoveTo(TranMat, " + context + L", new Point(" +
                     first.vertex->GetXName() + L", " + first.vertex->GetYName() + L"));");
  // The loop starts again at the first element, so a leading vertex gets a line to itself after
  // the move, which adds no length.
  for (const Element& element : elements) {
    if (element.kind == kVertex)
      writer.WriteLine(L"submitLineTo(TranMat, " + context + L", new Point(" +
                       element.vertex->GetXName() + L", " + element.vertex->GetYName() + L"));");
    else
      element.arc->WriteJavaScriptPathPoints(writer, element.forward, context);
  }
  WriteJavaScriptClose(writer, context);
  // Fill and stroke come after the closed path here. The hex colour is quoted by this code, while
  // the rgba text goes in just as ColourRgbaText returns it.
  if (IsFilled())
    writer.WriteLine(L"submitFill(" + context + L", " +
                     ColourRgbaText(GetFillRed(), GetFillGreen(), GetFillBlue(), transparency) +
                     L");");
  writer.WriteLine(L"submitStroke(" + context + L", \"" +
                   ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", " +
                   PolygonDecimal(static_cast<long>(lineWidth)) + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

void AppletGeometryPolygon::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  if (elements.empty()) return;
  WriteLuaVisibilityBegin(writer);
  // Unlike JavaScript, the Lua program gets its fill and stroke before the path begins, so these
  // lines must stay above submitBeginPath. The fill colour carries no transparency.
  if (IsFilled())
    writer.WriteLine(context + L":submitFill( " +
                     ColourLuaText(GetFillRed(), GetFillGreen(), GetFillBlue()) + L")");
  writer.WriteLine(context + L":submitStroke( " + ColourLuaText(GetRed(), GetGreen(), GetBlue()) +
                   L", " + PolygonDecimal(static_cast<long>(lineWidth)) + L", " +
                   GetLineStyleText() + L")");
  writer.WriteLine(context + L":submitBeginPath()");
  const Element& first = elements.front();
  if (first.kind == kVertex)
    writer.WriteLine(context + L":submitMoveTo(TranMat, Point(" + first.vertex->GetXName() + L", " +
                     first.vertex->GetYName() + L"))");
  for (const Element& element : elements) {
    if (element.kind == kVertex)
      writer.WriteLine(context + L":submitLineTo(TranMat, Point(" + element.vertex->GetXName() +
                       L", " + element.vertex->GetYName() + L"))");
    else
      element.arc->WriteLuaPathPoints(writer, element.forward, context);
  }
  WriteLuaClose(writer, context);
  // Written for unfilled polygons too, so the end of the block doesn't depend on IsFilled.
  writer.WriteLine(context + L":clearFill()");
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryPolygon::BuildFromSymbolic(SymScalarList& variables) {
  // Only the condition is appended; the corner names printed by the draws are defined by the
  // points and arcs themselves.
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}
