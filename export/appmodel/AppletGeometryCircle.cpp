// App circles for every target: bounds as the enclosing square, the disk and outline, and the
// intermediate variables of centre and radius.
#include "export/appmodel/AppletGeometryCircle.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/GeometryAppletModel.h"

// Writes a circle's drawing and bounds for Java, JavaScript, Lua and Mathematica.
// BuildFromSymbolic defines variables for the centre and radius, and the other methods refer to
// them by name, so those definitions must come first in the written program. The targets differ in
// how they fill: JavaScript makes a separate call for the disk, Java and Lua pass a flag, and
// Mathematica chooses another primitive.
CEString SymScalarAppletGeometryCircle::Width() const {
  CEString text;
  // The cast makes the argument match %d whatever integer type the width has.
  FormatString(text, L"%d", static_cast<int>(lineWidth));
  return text;
}

CEString SymScalarAppletGeometryCircle::Outline(const CEString& context) const {
  // The zero stands where the fill call passes its transparency, so the outline does not take on
  // the fill's value.
  return L"drawCircle(TranMat, " + context + L", " + GetXName() + L", " + GetYName() + L", " +
         GetRName() + L", false, " + ColourRgbaText(GetRed(), GetGreen(), GetBlue(), 0) + L", " +
         Width() + L");";
}

// Two opposite corners are enough to span the square: centre (2, 3) with radius 1 gives (1, 2) and
// (3, 4).
void SymScalarAppletGeometryCircle::WriteJavaBounds(const CEString& boxName, CodeIndent& writer) {
  const CEString x = GetXName(), y = GetYName(), r = GetRName();
  writer.WriteLine(boxName + L".Extend(" + x + L" - " + r + L" , " + y + L" - " + r + L");");
  writer.WriteLine(boxName + L".Extend(" + x + L" + " + r + L" , " + y + L" + " + r + L");");
}

void SymScalarAppletGeometryCircle::WriteJavaDraw(const CEString& graphicsName,
                                                  CodeIndent& writer) {
  // Written before the circle because the DrawCircle call itself carries no colour.
  WriteJavaColour(graphicsName, writer);
  writer.WriteLine(L"DrawCircle(" + graphicsName + L" , " + GetXName() + L" , " + GetYName() +
                   L" , " + GetRName() + L" , " + (IsFilled() ? L"1" : L"0") + L"," + Width() +
                   L");");
}

void SymScalarAppletGeometryCircle::BuildFromSymbolic(SymScalarList& variables) {
  variables.Append(SymScalar(new RVIntermediateVariable(GetXName(), x_)));
  variables.Append(SymScalar(new RVIntermediateVariable(GetYName(), y_)));
  variables.Append(SymScalar(new RVIntermediateVariable(GetRName(), r_)));
  // The visibility variable is defined just for circles with a condition.
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}

void SymScalarAppletGeometryCircle::WriteJavaScriptDraw(CodeIndent& writer,
                                                        const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // The disk goes first so that the outline is drawn over its edge. Two calls are needed, as each
  // one carries a single colour.
  if (IsFilled())
    writer.WriteLine(L"drawCircle(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                     L", " + GetRName() + L", true, " +
                     ColourRgbaText(GetFillRed(), GetFillGreen(), GetFillBlue(), transparency) +
                     L", " + Width() + L");");
  writer.WriteLine(Outline(context));
  WriteJavaScriptVisibilityEnd(writer);
}

// Leaves out the disk even when the circle is filled, and keeps the same visibility test and
// outline as the full drawing.
void SymScalarAppletGeometryCircle::WriteJavaScriptDrawPlain(CodeIndent& writer,
                                                             const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  writer.WriteLine(Outline(context));
  WriteJavaScriptVisibilityEnd(writer);
}

void SymScalarAppletGeometryCircle::WriteJavaScriptBounds(CodeIndent& writer) {
  const CEString x = GetXName(), y = GetYName(), r = GetRName();
  writer.WriteLine(L"wrld.extend(" + x + L" - " + r + L", " + y + L" - " + r + L");");
  writer.WriteLine(L"wrld.extend(" + x + L" + " + r + L", " + y + L" + " + r + L");");
}

void SymScalarAppletGeometryCircle::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  const bool filled = IsFilled();
  // One call carries both the line and the fill colour. An unfilled circle still passes {0,0,0},
  // which holds the fill's place so that the width and line style keep their positions.
  writer.WriteLine(
      L"drawCircle(TranMat, " + context + L", " + GetXName() + L", " + GetYName() + L", " +
      GetRName() + L"," + (filled ? L"true" : L"false") + L", " +
      ColourLuaText(GetRed(), GetGreen(), GetBlue()) + L", " +
      (filled ? ColourLuaText(GetFillRed(), GetFillGreen(), GetFillBlue()) : CEString(L"{0,0,0}")) +
      L", " + Width() + L", " + GetLineStyleText() + L");");
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryCircle::WriteLuaBounds(CodeIndent& writer) {
  const CEString x = GetXName(), y = GetYName(), r = GetRName();
  writer.WriteLine(L"wrld:extend(" + x + L" - " + r + L", " + y + L" - " + r + L")");
  writer.WriteLine(L"wrld:extend(" + x + L" + " + r + L", " + y + L" + " + r + L")");
}

void SymScalarAppletGeometryCircle::WriteMathematicaDraw(CodeIndent& writer, bool isLast) {
  WriteMathematicaColour(writer);
  // The comma separates this primitive from the next list element. The last one omits it, since
  // Mathematica reads a trailing comma as an extra Null element.
  writer.WriteLine((IsFilled() ? L"Disk[{" : L"Circle[{") + GetXName() + L"," + GetYName() + L"}," +
                   GetRName() + L"]" + (isLast ? L"" : L","));
}
