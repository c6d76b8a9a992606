// The mechanics symbols' JavaScript drawing lines, their computed values and their Lua blocks.
#include "export/appmodel/AppletMechanicsObjects.h"

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/GeometryAppletModel.h"

// Turns the mechanics symbols into drawing calls of the JavaScript program, one helper call for
// each force, torque, mass or spring symbol. A symbol holds no position of its own: it passes on
// the names of its parents' computed coordinates, which ParentName forms from a parent's name and
// a suffix. The parents must therefore have been named before the symbol is written.
// BuildFromSymbolic adds what the program has to compute for the symbol, and the draw methods send
// their finished line through WriteJavaScriptLine, which sets it between the visibility lines.
void AppletMechanicsSymbol::BuildFromSymbolic(SymScalarList& variables) {
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}

void AppletMechanicsSymbol::WriteLuaDraw(CodeIndent& writer, const CEString& /*context*/) {
  WriteLuaVisibilityBegin(writer);
  WriteLuaVisibilityEnd(writer);
}

// The line is written as it stands, so callers pass a complete statement with its semicolon.
void AppletMechanicsSymbol::WriteJavaScriptLine(CodeIndent& writer, const CEString& line) {
  WriteJavaScriptVisibilityBegin(writer);
  writer.WriteLine(line);
  WriteJavaScriptVisibilityEnd(writer);
}

// Stroke and fill are both as transparent as the object.
CEString AppletMechanicsSymbol::LineRgba() const {
  // Gives only the list inside the parentheses; the callers add the quotes and rgba( ) around it.
  return ColourRgbaText(GetRed(), GetGreen(), GetBlue(), transparency);
}

CEString AppletMechanicsSymbol::FillRgba() const {
  return ColourRgbaText(GetFillRed(), GetFillGreen(), GetFillBlue(), transparency);
}

CEString AppletMechanicsSymbol::WidthText() const {
  CEString text;
  // The cast makes the argument the int that %d requires and drops any fraction.
  FormatString(text, L"%d", static_cast<int>(lineWidth));
  return text;
}

CEString AppletMechanicsSymbol::ParentName(std::size_t index, const wchar_t* suffix) const {
  QUIRELLE_ASSERT(index < parentNames.size());
  // The range is tested again after the assertion, so an index beyond the parents yields an empty
  // text instead of reading past the end. With one parent, index 1 gives an empty text.
  return index < parentNames.size() ? parentNames[index] + suffix : CEString();
}

void SymScalarAppletMechanicsAppliedTorque::WriteJavaScriptDraw(CodeIndent& writer,
                                                                const CEString& /*context*/) {
  CEString line;
  // The arguments are the first parent's X and Y, then the second's, so the order in which the
  // parents were added decides which end comes first. The temporary strings behind c_str() live
  // until the call has returned.
  FormatString(
      line, L"drawAppliedTorque(TranMat, ctx, %ls, %ls, %ls, %ls, %d, 'rgba(%ls)', 'rgba(%ls)');",
      ParentName(0, L"X").c_str(), ParentName(0, L"Y").c_str(), ParentName(1, L"X").c_str(),
      ParentName(1, L"Y").c_str(), static_cast<int>(lineWidth), LineRgba().c_str(),
      FillRgba().c_str());
  WriteJavaScriptLine(writer, line);
}

void SymScalarAppletMechanicsInfiniteLineAppliedTorque::WriteJavaScriptDraw(
    CodeIndent& writer, const CEString& /*context*/) {
  CEString line;
  // One parent supplies all three names, the line's A, B and C coefficients. This helper also
  // takes wrld, which the two-point torque does not need.
  FormatString(line,
               L"drawInfiniteLineAppliedTorque(wrld, TranMat, ctx, %ls, %ls, %ls, %d, 'rgba(%ls)', "
               L"'rgba(%ls)');",
               ParentName(0, L"A").c_str(), ParentName(0, L"B").c_str(),
               ParentName(0, L"C").c_str(), static_cast<int>(lineWidth), LineRgba().c_str(),
               FillRgba().c_str());
  WriteJavaScriptLine(writer, line);
}

// The names must agree with those WriteJavaScriptDraw spells out: a force named P is computed as
// PX and PY. The base class then adds the visibility condition, if there is one.
void SymScalarAppletMechanicsAppliedForce::BuildFromSymbolic(SymScalarList& variables) {
  variables.Append(SymScalar(new RVIntermediateVariable(name + L"X", forceX)));
  variables.Append(SymScalar(new RVIntermediateVariable(name + L"Y", forceY)));
  AppletMechanicsSymbol::BuildFromSymbolic(variables);
}

void SymScalarAppletMechanicsAppliedForce::WriteJavaScriptDraw(CodeIndent& writer,
                                                               const CEString& /*context*/) {
  // The parent's coordinates give the place and the object's own X and Y the force components.
  WriteJavaScriptLine(writer, L"drawForceArrow(TranMat, ctx, " + ParentName(0, L"X") + L", " +
                                  ParentName(0, L"Y") + L", " + name + L"X, " + name + L"Y, " +
                                  WidthText() + L", 'rgba(" + LineRgba() + L")', 'rgba(" +
                                  FillRgba() + L")');");
}

void SymScalarAppletMechanicsMassObject::WriteJavaScriptDraw(CodeIndent& writer,
                                                             const CEString& /*context*/) {
  WriteJavaScriptLine(writer, L"drawMass(TranMat, ctx, " + ParentName(0, L"X") + L", " +
                                  ParentName(0, L"Y") + L", " + WidthText() + L", 'rgba(" +
                                  LineRgba() + L")', 'rgba(" + FillRgba() + L")');");
}

void SymScalarAppletMechanicsSpringDamperActuator::WriteJavaScriptDraw(
    CodeIndent& writer, const CEString& /*context*/) {
  // Here the line colour comes before the width, unlike in the other helpers, and there is no
  // fill. The last argument is a JavaScript boolean.
  WriteJavaScriptLine(writer, L"drawSDA(TranMat, ctx, " + ParentName(0, L"X") + L", " +
                                  ParentName(0, L"Y") + L", " + ParentName(1, L"X") + L", " +
                                  ParentName(1, L"Y") + L", 'rgba(" + LineRgba() + L")', " +
                                  WidthText() + L", " + (hasSpring ? L"true" : L"false") + L");");
}

void SymScalarAppletMechanicsRotationalSpringDamperActuator::WriteJavaScriptDraw(
    CodeIndent& writer, const CEString& /*context*/) {
  WriteJavaScriptLine(writer, L"/* placeholder for RotationalSpringDamperActuator draw code */");
}
