// The drag handle's code in the Java, Mathematica, JavaScript and Lua programs.
#include "export/appmodel/DragHandleInputUIElement.h"

#include "engine/nodes/RValue.h"
#include "export/appmodel/TextInputScalarUIElement.h"

namespace {

// Writes the code for a handle dragged freely in the plane, where the handle's position and the
// two variables of a vector input must agree. Some writers copy the handle into the variables,
// others the variables into the handle, and the Mathematica ones tie both to one pair. Index
// arguments are running counters: a writer that takes one advances it by one, or later controls
// would address the wrong handle.
CEString HandleMathematicaText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintMathematica(0) : CEString();
}

CEString HandleIndexText(std::int32_t index) {
  CEString text;
  FormatString(text, L"%ld", static_cast<long>(index));
  return text;
}

}  // namespace

DragHandleInputUIElement::DragHandleInputUIElement(const SymVector& value, const ZQReal& size,
                                                   const gobject_ptr& point)
    : InputVectorUIElement(value), pointObject(point), handleSize(size) {
  kind = kDragHandle;
}

CEString DragHandleInputUIElement::MathematicaXName() const {
  return HandleMathematicaText(vector.GetX());
}

CEString DragHandleInputUIElement::MathematicaYName() const {
  return HandleMathematicaText(vector.GetY());
}

CEString DragHandleInputUIElement::MathematicaHandleName() const {
  return L"UIvec" + MathematicaXName() + L"_" + MathematicaYName();
}

// A handle size of 0.1 gives "0.200000", as %f keeps six decimals.
CEString DragHandleInputUIElement::HandleSizeText() const {
  CEString text;
  FormatString(text, L"%f", 2 * handleSize.value);
  return text;
}

void DragHandleInputUIElement::WriteJavaField(CodeIndent& writer) {
  writer.WriteLine(L"DraggableHandle " + identifier + L";");
}

// The written constructor call reads the start position from the owner's two fields, so these must
// hold their values before it runs. The panel is unused, since the handle takes no panel row.
void DragHandleInputUIElement::WriteJavaConstruction(const CEString& owner,
                                                     const CEString& /*panel*/,
                                                     CodeIndent& writer) {
  writer.WriteLine(identifier + L" = new DraggableHandle( " + owner + L"," + owner + L"." +
                   XProgramName() + L"," + owner + L"." + YProgramName() + L" );");
  writer.WriteLine(L"UIhandles.AddHandle(" + identifier + L");");
}

void DragHandleInputUIElement::WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) {
  writer.WriteLine(owner + L"." + XProgramName() + L" = " + identifier + L".GetXValue();");
  writer.WriteLine(owner + L"." + YProgramName() + L" = " + identifier + L".GetYValue();");
}

// The start value is a pair of numbers, x first; WriteMathematicaBinding takes it apart in that
// order.
bool DragHandleInputUIElement::WriteMathematicaVariable(CodeIndent& writer, bool anyBefore) {
  if (anyBefore) writer.text += L",";
  writer.WriteLine(MathematicaHandleName() + L"={" + vector.GetX().Value().ToString(15) + L"," +
                   vector.GetY().Value().ToString(15) + L"}");
  return true;
}

void DragHandleInputUIElement::WriteMathematicaBinding(CodeIndent& writer) {
  const CEString handle = MathematicaHandleName();
  writer.WriteLine(MathematicaXName() + L"=Dynamic@First[" + handle + L"];");
  writer.WriteLine(MathematicaYName() + L"=Dynamic@First[Rest[" + handle + L"]];");
}

void DragHandleInputUIElement::WriteMathematicaLocator(CodeIndent& writer) {
  // The text starts with a comma unconditionally, so it must follow another item.
  writer.WriteLine(L",Locator[Dynamic[" + MathematicaHandleName() + L"]]");
}

bool DragHandleInputUIElement::WriteDragHandleEntry(CodeIndent& writer) {
  writer.WriteLine(L"new Circle(" + XProgramName() + L", " + YProgramName() + L", " +
                   HandleSizeText() + L")");
  return true;
}

// Copies handle to variables. With index 2 the block runs when handle 2 is being dragged or when
// updateAll is set.
void DragHandleInputUIElement::WriteMouseMoveUpdate(CodeIndent& writer, std::int32_t& handleIndex) {
  const CEString n = HandleIndexText(handleIndex);
  writer.WriteLine(L"if ((commonGlobal.currentDraggable == " + n + L") || updateAll ) {");
  writer.WriteLine(XProgramName() + L" = dragHandlesList[" + n + L"].x; " + YProgramName() +
                   L" = dragHandlesList[" + n + L"].y; ");
  writer.WriteLine(L"}");
  ++handleIndex;
}

// Copies variables to handle, the reverse of WriteMouseMoveUpdate; both must count the handles in
// the order of dragHandlesList.
void DragHandleInputUIElement::WriteHandlePositionUpdate(CodeIndent& writer,
                                                         std::int32_t& handleIndex) {
  const CEString n = HandleIndexText(handleIndex);
  writer.WriteLine(L"dragHandlesList[" + n + L"].x = " + XProgramName() + L"; " +
                   L"dragHandlesList[" + n + L"].y = " + YProgramName() + L"; ");
  ++handleIndex;
}

// The variables go to the control here; the opposite copy is in the control entry's onMove
// function.
void DragHandleInputUIElement::WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) {
  const CEString k = LuaControlIndexText(controlIndex);
  writer.WriteLine(L"controlArray[" + k + L"].x = " + XProgramName());
  writer.WriteLine(L"controlArray[" + k + L"].y = " + YProgramName());
  ++controlIndex;
}

bool DragHandleInputUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  if (anyBefore) writer.text += L",";
  // The table stays open after the type so that the onMove field, which brings its own leading
  // comma, falls inside it.
  writer.WriteLine(L"{ x = " + XProgramName() + L", y = " + YProgramName() +
                   L", type = \"dragHandle\"");
  WriteLuaVectorOnMove(*this, writer);
  writer.WriteLine(L"}");
  return true;
}

// setPos takes the screen coordinates sx and sy as they are, while the variables need world ones,
// hence the conversion. onDragHandleMove comes last so that it runs with both variables already
// changed.
void WriteLuaVectorOnMove(const VectorUIElement& element, CodeIndent& writer) {
  writer.WriteLine(L",onMove = function(control,sx,sy)");
  ++writer.level;
  writer.WriteLine(L"control:setPos(sx,sy)");
  writer.WriteLine(L"local p  = transformCoord(commonGlobal.screen2World, sx,sy)");
  writer.WriteLine(element.XProgramName() + L" = p.x");
  writer.WriteLine(element.YProgramName() + L" = p.y");
  writer.WriteLine(L"onDragHandleMove()");
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end");
}
