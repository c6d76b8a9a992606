// The draggable point's code in the JavaScript, Lua and Java programs: the path parameter of the
// handle's position, brought into the variable's range, and the handle kept on the point.
#include "export/appmodel/DraggablePointProportionalScalarUIElement.h"

#include <cassert>

#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/TextInputScalarUIElement.h"

namespace {

// Writes the program code for a handle that slides along a path, where the input is a single
// number, the parameter on the path. ResolvePath picks the runtime function that turns the
// handle's position into that parameter; the value is then clamped or, for angles, mapped into the
// range from minimum to maximum. Separate writers put the handle back on the point afterwards.
// JavaScript and Lua have their own text, but both take the path call and the angle decision from
// the same two methods.
const ZQReal kDraggablePi = ZQReal(3.141592653589793);

// Numbers reach the program with six decimals: pi becomes 3.141593, and comparisons there use such
// rounded limits.
CEString DraggableFixed(const ZQReal& value) {
  CEString text;
  FormatString(text, L"%f", value.value);
  return text;
}

CEString DraggableIndexText(std::int32_t index) {
  CEString text;
  FormatString(text, L"%ld", static_cast<long>(index));
  return text;
}

CEString JoinedNames(const std::vector<CEString>& names) {
  CEString text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i ? L" , " : L"") + names[i];
  return text;
}

}  // namespace

// The path may be null, and secondPoint counts only when the path is itself a point. The methods
// that write the point's coordinates assert that point is set.
DraggablePointProportionalScalarUIElement::DraggablePointProportionalScalarUIElement(
    const SymScalar& value, ZQReal initial, ZQReal low, ZQReal high,
    AppletGeometryObject* pointObject, AppletGeometryObject* pathObject,
    AppletGeometryObject* secondPointObject, ZQReal size)
    : InputScalarUIElement(value),
      point(pointObject),
      path(pathObject),
      secondPoint(secondPointObject),
      handleSize(size),
      initialValue(initial),
      minimum(low),
      maximum(high) {}

ZQReal DraggablePointProportionalScalarUIElement::NormalizeAngle(const ZQReal& x) {
  return atan2(sin(x), cos(x));
}

ZQReal DraggablePointProportionalScalarUIElement::GapMidAngle(const ZQReal& a, const ZQReal& b) {
  ZQReal mid = (a + b) * ZQReal(2).Reciprocal();
  if (a < b) mid = NormalizeAngle(mid + kDraggablePi);
  return mid;
}

// The function graph derives from the parametric curve, so it is tested first.
DraggablePointProportionalScalarUIElement::PathCall
DraggablePointProportionalScalarUIElement::ResolvePath() const {
  PathCall call;
  // A null path, a point without a second point and a type not listed below all return the default
  // call; the writers leave out the parameter update when follow is kNothing.
  if (!path) return call;
  if (const auto* circle = dynamic_cast<const AppletGeometryCircle*>(path)) {
    // The names become the arguments after the handle's x and y, in this order.
    call = {L"parameterOnCircle", {circle->GetXName(), circle->GetYName()}, Follow::kAngle};
  } else if (dynamic_cast<const SymScalarAppletGeometryFunction*>(path)) {
    call = {L"parameterOnFunction", {}, Follow::kClamp};
  } else if (const auto* line = dynamic_cast<const SymScalarAppletGeometryInfiniteLine*>(path)) {
    call = {
        L"parameterOnLine", {line->GetAName(), line->GetBName(), line->GetCName()}, Follow::kClamp};
  } else if (const auto* conic = dynamic_cast<const SymScalarAppletGeometryConic*>(path)) {
    call = {L"parameterOnConic",
            {conic->GetAName(), conic->GetBName(), conic->GetCName(), conic->GetDName(),
             conic->GetEName(), conic->GetFName(), conic->GetXName(), conic->GetYName()},
            Follow::kConicAngle};
  } else if (const auto* curve =
                 dynamic_cast<const SymScalarAppletGeometryParametricCurve*>(path)) {
    call = {L"parameterOnCurve",
            {curve->GetXName(), curve->GetYName(), curve->GetStart().ToString(15),
             curve->GetEnd().ToString(15)},
            Follow::kClamp};
  } else if (const auto* first = dynamic_cast<const AppletGeometryPoint*>(path)) {
    // Two points stand for a segment that has no object of its own and give the same call as the
    // segment case below.
    if (const auto* second = dynamic_cast<const AppletGeometryPoint*>(secondPoint))
      call = {L"parameterOnSegment",
              {first->GetXName(), first->GetYName(), second->GetXName(), second->GetYName()},
              Follow::kClamp};
  } else if (const auto* segment = dynamic_cast<const SymScalarAppletGeometryLineSegment*>(path)) {
    call = {L"parameterOnSegment",
            {segment->First().GetXName(), segment->First().GetYName(), segment->Second().GetXName(),
             segment->Second().GetYName()},
            Follow::kClamp};
  }
  return call;
}

DraggablePointProportionalScalarUIElement::AngleMapping
DraggablePointProportionalScalarUIElement::DecideAngleMapping() const {
  AngleMapping mapping;
  const ZQReal range = maximum - minimum;
  mapping.a = NormalizeAngle(minimum);
  mapping.b = NormalizeAngle(maximum);
  // Normalising removes whole turns; the offset keeps them so that the writers can add them back.
  // A range of 6.5 to 7.5 gives a = 0.216815, b = 1.216815 and offset 6.283185. An offset under
  // 1e-8 is treated as rounding and not written.
  mapping.offset = minimum - mapping.a;
  mapping.writeOffset = !(abs(mapping.offset) < ZQReal(1e-8));
  // A range shorter than a full turn leaves a gap the handle can point into. The tolerance keeps a
  // full turn that falls slightly short through rounding from counting as partial. For a full turn
  // the gap is not set, and the writers do not read it.
  if (range < kDraggablePi + kDraggablePi - ZQReal(1e-8)) {
    mapping.gap = GapMidAngle(mapping.a, mapping.b);
    // On the line from -pi to pi the middle of the gap lies below a, above b, or, when the range
    // passes through pi, between b and a. The shape records which, so that the writers can pass
    // their limits in rising order.
    if (mapping.a < mapping.b)
      mapping.shape = mapping.gap < mapping.a ? AngleMapping::Shape::kPartialLowGap
                                              : AngleMapping::Shape::kPartialHighGap;
    else
      mapping.shape = AngleMapping::Shape::kCrossing;
  } else {
    mapping.shape =
        mapping.a > mapping.b ? AngleMapping::Shape::kWholeUnwrap : AngleMapping::Shape::kWhole;
  }
  return mapping;
}

void DraggablePointProportionalScalarUIElement::WriteJavaField(CodeIndent& writer) {
  writer.WriteLine(JavaClassName() + L" " + identifier + L";");
}

void DraggablePointProportionalScalarUIElement::WriteJavaUpdateInput(const CEString& owner,
                                                                     CodeIndent& writer) {
  WriteJavaScalarInputUpdate(*this, owner, writer);
}

bool DraggablePointProportionalScalarUIElement::WriteDragHandleEntry(CodeIndent& writer) {
  assert(point);
  CEString size;
  FormatString(size, L"%f", 2 * handleSize.value);
  writer.WriteLine(L"new Circle(" + point->name + L"X, " + point->name + L"Y, " + size + L")");
  return true;
}

void DraggablePointProportionalScalarUIElement::WriteMouseMoveUpdate(CodeIndent& writer,
                                                                     std::int32_t& handleIndex) {
  const CEString i = DraggableIndexText(handleIndex);
  const CEString v = ProgramName();
  writer.WriteLine(L"if ((commonGlobal.currentDraggable == " + i + L") || updateAll ) {");
  const PathCall call = ResolvePath();
  if (call.follow != Follow::kNothing) {
    CEString line = v + L" = " + call.function + L"(dragHandlesList[" + i +
                    L"].x , dragHandlesList[" + i + L"].y ";
    // An empty name list, as for a function graph, must not leave a comma before the closing
    // bracket.
    line += call.names.empty() ? L");" : L", " + JoinedNames(call.names) + L" );";
    writer.WriteLine(line);
    if (call.follow == Follow::kClamp) WriteJavaScriptClamp(writer);
    // The angle mapping works on values from -pi to pi, so a larger conic parameter is folded
    // first: 4 becomes -2.283185.
    if (call.follow == Follow::kConicAngle)
      writer.WriteLine(L"if (" + v + L">Math.PI) " + v + L"-=2*Math.PI;");
    if (call.follow == Follow::kAngle || call.follow == Follow::kConicAngle)
      WriteJavaScriptAngleMapping(writer);
  }
  writer.WriteLine(L"}");
  // The counter moves on even when the block is empty, because the handle still has its place in
  // the list.
  ++handleIndex;
}

// The mouse can leave the path, so the handle is given the point's own coordinates. The written
// line must run after the point has been recomputed, or the handle gets the old position.
void DraggablePointProportionalScalarUIElement::WriteHandlePositionUpdate(
    CodeIndent& writer, std::int32_t& handleIndex) {
  assert(point);
  const CEString i = DraggableIndexText(handleIndex);
  writer.WriteLine(L"dragHandlesList[" + i + L"].x = " + point->name + L"X; " +
                   L"dragHandlesList[" + i + L"].y = " + point->name + L"Y; ");
  ++handleIndex;
}

// With a range of 0 to 1, a parameter of 1.3 is set to 1.000000, so a drag past an end stops
// there.
void DraggablePointProportionalScalarUIElement::WriteJavaScriptClamp(CodeIndent& writer) const {
  const CEString v = ProgramName();
  writer.WriteLine(L"if(" + v + L"<" + DraggableFixed(minimum) + L") " + v + L"=" +
                   DraggableFixed(minimum) + L";");
  writer.WriteLine(L"if(" + v + L">" + DraggableFixed(maximum) + L") " + v + L"=" +
                   DraggableFixed(maximum) + L";");
}

// Needs p <= q <= r. The intervals are open below and closed above, so a value on a shared limit
// matches one branch only. The else branch takes both v <= p and v > r, which on a circle form one
// stretch through pi. An empty statement leaves the variable unchanged.
void DraggablePointProportionalScalarUIElement::WriteJavaScriptThreeWay(
    CodeIndent& writer, const ZQReal& p, const ZQReal& q, const ZQReal& r, const CEString& s1,
    const CEString& s2, const CEString& s3) const {
  const CEString v = ProgramName();
  writer.WriteLine(L"if ((" + v + L">" + DraggableFixed(p) + L") && (" + v + L"<=" +
                   DraggableFixed(q) + L")) " + s1 + L";");
  writer.WriteLine(L"else if ((" + v + L">" + DraggableFixed(q) + L") && (" + v + L"<=" +
                   DraggableFixed(r) + L")) " + s2 + L";");
  writer.WriteLine(L"else " + s3 + L";");
}

void DraggablePointProportionalScalarUIElement::WriteJavaScriptAngleMapping(
    CodeIndent& writer) const {
  const CEString v = ProgramName();
  const AngleMapping m = DecideAngleMapping();
  const CEString smin = v + L"=" + DraggableFixed(m.a), smax = v + L"=" + DraggableFixed(m.b);
  const CEString unwrap = L"if (" + v + L"< " + DraggableFixed(m.a) + L") " + v + L" += 2*Math.PI;";
  using Shape = AngleMapping::Shape;
  switch (m.shape) {
    case Shape::kPartialLowGap:
      // For 0 to 1.570796 the gap is -2.356194: -1 goes to 0, 1 stays, and both 3 and -3 go to
      // 1.570796, their nearer end.
      WriteJavaScriptThreeWay(writer, m.gap, m.a, m.b, smin, L"", smax);
      break;
    case Shape::kPartialHighGap:
      // For -2 to -1 the gap is 1.641593: -1.5 stays, 0 goes to -1, and both 2 and -3 go to -2.
      WriteJavaScriptThreeWay(writer, m.a, m.b, m.gap, L"", smax, smin);
      break;
    case Shape::kCrossing:
      // For 2.5 to 3.783185, b is -2.5 and the gap 0: -1 goes to -2.5 plus a turn, 1 goes to 2.5,
      // and -3, which is inside the range, is unwrapped to 3.283185.
      WriteJavaScriptThreeWay(writer, m.b, m.gap, m.a, smax + L"+2*Math.PI", smin, unwrap);
      break;
    case Shape::kWholeUnwrap: writer.WriteLine(unwrap); break;
    case Shape::kWhole: break;
  }
  // Comes after the switch because the shapes compare against the normalised ends.
  if (m.writeOffset) writer.WriteLine(v + L"+=" + DraggableFixed(m.offset) + L";");
}

void DraggablePointProportionalScalarUIElement::WriteLuaUpdateInput(CodeIndent& /*writer*/,
                                                                    std::int32_t& controlIndex) {
  // The position is written by WriteLuaUpdateOutput instead, but the control must still be
  // counted, or the next ones would get the wrong index.
  ++controlIndex;
}

void DraggablePointProportionalScalarUIElement::WriteLuaUpdateOutput(CodeIndent& writer,
                                                                     std::int32_t& controlIndex) {
  assert(point);
  CEString j;
  // Lua arrays count from 1, so controlIndex 0 addresses controlArray[1].
  FormatString(j, L"%ld", static_cast<long>(controlIndex + 1));
  writer.WriteLine(L"controlArray[" + j + L"].x = " + point->name + L"X");
  writer.WriteLine(L"controlArray[" + j + L"].y = " + point->name + L"Y");
  ++controlIndex;
}

bool DraggablePointProportionalScalarUIElement::WriteLuaControlEntry(CodeIndent& writer,
                                                                     bool anyBefore) {
  assert(point);
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{ x = " + point->name + L"X, y = " + point->name +
                   L"Y, type = \"dragHandle\"");
  WriteLuaOnMove(writer);
  writer.WriteLine(L"}");
  return true;
}

void DraggablePointProportionalScalarUIElement::WriteLuaOnMove(CodeIndent& writer) const {
  writer.WriteLine(L",onMove = function(control,sx,sy)");
  ++writer.level;
  writer.WriteLine(L"control:setPos(sx,sy)");
  WriteLuaParameterUpdate(writer);
  writer.WriteLine(L"onDragHandleMove()");
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end");
}

void DraggablePointProportionalScalarUIElement::WriteLuaParameterUpdate(CodeIndent& writer) const {
  const PathCall call = ResolvePath();
  if (call.follow == Follow::kNothing) return;
  const CEString v = ProgramName();
  writer.WriteLine(L"local p  = transformCoord(commonGlobal.screen2World, sx,sy)");
  // The control takes the world position because the path function is given the figure's
  // coordinates, not the screen's.
  writer.WriteLine(L"control.x,control.y = p.x,p.y\t");
  if (call.names.empty())
    writer.WriteLine(v + L" = " + call.function + L"(control.x , control.y );");
  else
    writer.WriteLine(v + L" = " + call.function + L"(control.x , control.y , " +
                     JoinedNames(call.names) + L" );");
  if (call.follow == Follow::kClamp) WriteLuaClamp(writer);
  if (call.follow == Follow::kConicAngle)
    writer.WriteLine(L"if (" + v + L">math.pi) then " + v + L"=" + v + L"-2*math.pi end");
  if (call.follow == Follow::kAngle || call.follow == Follow::kConicAngle)
    WriteLuaAngleMapping(writer);
}

void DraggablePointProportionalScalarUIElement::WriteLuaClamp(CodeIndent& writer) const {
  const CEString v = ProgramName();
  writer.WriteLine(L"if " + v + L"<" + DraggableFixed(minimum) + L" then " + v + L"=" +
                   DraggableFixed(minimum) + L" end");
  writer.WriteLine(L"if " + v + L">" + DraggableFixed(maximum) + L" then " + v + L"=" +
                   DraggableFixed(maximum) + L" end");
}

// A single end closes the whole chain, so a third statement that is itself an if must bring its
// own end.
void DraggablePointProportionalScalarUIElement::WriteLuaThreeWay(
    CodeIndent& writer, const ZQReal& p, const ZQReal& q, const ZQReal& r, const CEString& s1,
    const CEString& s2, const CEString& s3) const {
  const CEString v = ProgramName();
  writer.WriteLine(L"if (" + v + L">" + DraggableFixed(p) + L") and (" + v + L"<=" +
                   DraggableFixed(q) + L") then " + s1 + L" ");
  writer.WriteLine(L"elseif (" + v + L">" + DraggableFixed(q) + L") and (" + v + L"<=" +
                   DraggableFixed(r) + L") then " + s2 + L" ");
  writer.WriteLine(L"else " + s3 + L" end");
}

void DraggablePointProportionalScalarUIElement::WriteLuaAngleMapping(CodeIndent& writer) const {
  const CEString v = ProgramName();
  const AngleMapping m = DecideAngleMapping();
  const CEString smin = v + L"=" + DraggableFixed(m.a), smax = v + L"=" + DraggableFixed(m.b);
  using Shape = AngleMapping::Shape;
  switch (m.shape) {
    case Shape::kPartialLowGap: WriteLuaThreeWay(writer, m.gap, m.a, m.b, smin, L"", smax); break;
    case Shape::kPartialHighGap: WriteLuaThreeWay(writer, m.a, m.b, m.gap, L"", smax, smin); break;
    case Shape::kCrossing:
      WriteLuaThreeWay(writer, m.b, m.gap, m.a, smax + L"+2*math.pi", smin,
                       L"if " + v + L"<0 then " + v + L" = " + v + L" + 2*math.pi end");
      break;
    case Shape::kWholeUnwrap:
      writer.WriteLine(L"if " + v + L"<" + DraggableFixed(m.a) + L" then " + v + L" = " + v +
                       L" + 2*math.pi end");
      break;
    case Shape::kWhole: break;
  }
  // Lua has no += operator, so the sum is written out.
  if (m.writeOffset) writer.WriteLine(v + L"=" + v + L"+" + DraggableFixed(m.offset));
}
