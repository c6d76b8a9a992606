// Controls for the Lua and Java program tests that write the lines their kinds' Parts give, and
// the main road's triangle as app objects over the sides a, b, c.
#pragma once

#include <memory>
#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace app_program_stubs {

// Makes a named scalar that starts from a plain number, whereas Named ties its name to another
// expression.
inline SymScalar Var(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

inline SymScalar Named(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

// Turns the zero-based position kept in controlIndex into the one-based index Lua arrays use, as
// text: 0 gives "1", 2 gives "3".
inline CEString Index(std::int32_t index) {
  CEString text;
  FormatString(text, L"%d", static_cast<int>(index + 1));
  return text;
}

// A number box: Lua reads its text, Java its field.
class TextInput : public InputScalarUIElement {
 public:
  // The initial number only fills the box's text and is not taken from value, so a caller who
  // wants the two to agree passes the same number to both. Five significant digits are kept:
  // 3.14159265 becomes "3.1416" and 2.0 becomes "2".
  TextInput(const SymScalar& value, double initial) : InputScalarUIElement(value) {
    FormatString(valueText, L"%.5g", initial);
  }
  // At controlIndex 0, a variable named a gives "a =
  // tonumber(controlArray[1].objValue:getText())". The index then moves on by one, because this
  // control fills one entry of the array and the next control must address its own.
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override {
    writer.WriteLine(ProgramName() + L" = tonumber(controlArray[" + Index(controlIndex) +
                     L"].objValue:getText())");
    ++controlIndex;
  }
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override {
    // The separator goes in front of an entry, and only when one has been written before, so the
    // list has no leading comma.
    if (anyBefore) writer.text += L",";
    // The label is escaped because it lands inside a quoted Lua string; valueText goes in bare, as
    // a number literal.
    writer.WriteLine(L"{label = \"" + EscapeLuaString(label) + L"\", value = " + valueText +
                     L", type = \"textInput\"}");
    return true;
  }
  void WriteJavaField(CodeIndent& writer) override {
    writer.WriteLine(L"RealTextField " + identifier + L";");
  }
  void WriteJavaConstruction(const CEString& owner, const CEString& panel,
                             CodeIndent& writer) override {
    writer.WriteLine(identifier + L" = new RealTextField( " + owner + L"." + ProgramName() +
                     L" );");
    writer.WriteLine(panel + L".add(new Label( \"" + EscapeJavaString(label) + L"\"));");
    writer.WriteLine(panel + L".add(" + identifier + L");");
  }
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) override {
    writer.WriteLine(owner + L"." + ProgramName() + L" = " + identifier + L".GetValue();");
  }
  CEString valueText;
};

// A text read-out of one value with five significant digits.
class ReadOut : public OutputScalarUIElement {
 public:
  ReadOut(const SymScalar& value, const wchar_t* text) : OutputScalarUIElement(value) {
    label = text;
  }
  // The format ends up inside the generated string.format call, so rounding happens when the Lua
  // program runs, not when it is written.
  void WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) override {
    writer.WriteLine(L"controlArray[" + Index(controlIndex) +
                     L"].objValue:setText(string.format(\"" + PrintfFormat() + L"\"," +
                     ProgramName() + L"))");
    ++controlIndex;
  }
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override {
    if (anyBefore) writer.text += L",";
    // The 0.0 is a fixed starting value; the line from WriteLuaUpdateOutput puts the computed one
    // in its place.
    writer.WriteLine(L"{label = \"" + EscapeLuaString(label) +
                     L"\", value = 0.0, type = \"output\"}");
    return true;
  }
  void WriteJavaField(CodeIndent& writer) override {
    writer.WriteLine(L"RealLabel " + identifier + L";");
  }
  void WriteJavaConstruction(const CEString& owner, const CEString& panel,
                             CodeIndent& writer) override {
    writer.WriteLine(identifier + L" = new RealLabel( " + owner + L"." + ProgramName() + L" );");
    writer.WriteLine(panel + L".add(new Label( \"" + EscapeJavaString(label) + L"\"));");
    writer.WriteLine(panel + L".add(" + identifier + L");");
  }
  void WriteJavaUpdateOutput(const CEString& owner, CodeIndent& writer) override {
    writer.WriteLine(identifier + L".SetValue(" + owner + L"." + ProgramName() + L");");
  }
};

// A point dragged in two dimensions: no panel row, an entry with its move function.
class DragHandle : public VectorUIElement {
 public:
  DragHandle(const SymScalar& x, const SymScalar& y) : VectorUIElement(SymVector(x, y, false)) {
    kind = kDragHandle;
  }
  // Copies the program's coordinates into the control, the opposite direction to TextInput; the
  // way back from the control is the onMove function in its entry.
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override {
    writer.WriteLine(L"controlArray[" + Index(controlIndex) + L"].x = " + XProgramName());
    writer.WriteLine(L"controlArray[" + Index(controlIndex) + L"].y = " + YProgramName());
    ++controlIndex;
  }
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override {
    if (anyBefore) writer.text += L",";
    // The table stays open here: onMove follows as a further field, which is why the next line
    // starts with a comma, and the brace comes after the function's end.
    writer.WriteLine(L"{ x = " + XProgramName() + L", y = " + YProgramName() +
                     L", type = \"dragHandle\"");
    writer.WriteLine(L",onMove = function(control,sx,sy)");
    ++writer.level;
    writer.WriteLine(L"control:setPos(sx,sy)");
    writer.WriteLine(L"local p  = transformCoord(commonGlobal.screen2World, sx,sy)");
    // Both coordinates are stored before onDragHandleMove is called, so that the handler works
    // with the new position. They come from p, the screen position converted to world coordinates.
    writer.WriteLine(XProgramName() + L" = p.x");
    writer.WriteLine(YProgramName() + L" = p.y");
    writer.WriteLine(L"onDragHandleMove()");
    --writer.level;
    writer.WriteLine(L"end");
    writer.WriteLine(L"}");
    return true;
  }
  void WriteJavaField(CodeIndent& writer) override {
    writer.WriteLine(L"DraggableHandle " + identifier + L";");
  }
  // The panel is ignored since a handle is registered with UIhandles instead, which is why
  // JavaPanelRows returns 0.
  void WriteJavaConstruction(const CEString& owner, const CEString&, CodeIndent& writer) override {
    writer.WriteLine(identifier + L" = new DraggableHandle( " + owner + L"," + owner + L"." +
                     XProgramName() + L"," + owner + L"." + YProgramName() + L" );");
    writer.WriteLine(L"UIhandles.AddHandle(" + identifier + L");");
  }
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) override {
    writer.WriteLine(owner + L"." + XProgramName() + L" = " + identifier + L".GetXValue();");
    writer.WriteLine(owner + L"." + YProgramName() + L" = " + identifier + L".GetYValue();");
  }
  std::int32_t JavaPanelRows() const override { return 0; }
};

// Shares the one re-roll entry at the head of the control array.
class RandomInput : public InputScalarUIElement {
 public:
  explicit RandomInput(const SymScalar& value) : InputScalarUIElement(value) {}
  bool IsRandomInput() const override { return true; }
  // Writes nothing and leaves controlIndex alone; advancing it would shift the controls that
  // follow onto wrong entries.
  void WriteLuaUpdateOutput(CodeIndent&, std::int32_t&) override {}
  void WriteLuaInit(CodeIndent& writer) override {
    // Lua's math.random() lies in [0, 1), so the result is 1, 2 or 3: a draw of 0.5 gives
    // floor(1.5) = 1, hence 2.
    writer.WriteLine(ProgramName() + L" = 1 + math.floor(3 * math.random()) * 1");
    writer.WriteLine(L" ");
  }
};

// The point pointers do not own anything; the objects are handed to the model in AddTriangle, so a
// Triangle must not be used after its model is gone.
struct Triangle {
  SymScalar a, b, c, angle;
  AppletGeometryPoint *A = nullptr, *B = nullptr, *C = nullptr;
};

// The main road's figure as its solved coordinates give it: A at the origin, B at (c, 0), C
// where its distances from A and B are b and a; the read-out is the angle at A.
inline Triangle AddTriangle(GeometryAppletModel& model, double a, double b, double c) {
  Triangle t{Var(L"a", a), Var(L"b", b), Var(L"c", c), SymScalar()};
  const SymScalar two(ZQReal(2));
  const SymScalar x = (t.b * t.b + t.c * t.c - t.a * t.a) / (two * t.c);
  // The positive root places C above the side AB.
  const SymScalar y = sqrt(t.b * t.b - x * x);
  const SymScalar zero(ZQReal(0));
  t.angle = Named(L"angle", acos((t.b * t.b + t.c * t.c - t.a * t.a) / (two * t.b * t.c)));
  auto add = [&model](const SymScalar& px, const SymScalar& py) {
    auto* point = static_cast<AppletGeometryPoint*>(
        model.objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(px, py)));
    model.AddItemObject(point);
    return point;
  };
  t.A = add(zero, zero);
  t.B = add(t.c, zero);
  t.C = add(x, y);
  // The segments are built from the points, so this loop has to follow the three add calls. Items
  // enter the model as A, B, C, then AB, BC, CA.
  for (auto [p, q] : {std::pair{t.A, t.B}, std::pair{t.B, t.C}, std::pair{t.C, t.A}})
    model.AddItemObject(
        model.objects.Add(std::make_unique<SymScalarAppletGeometryLineSegment>(*p, *q)));
  return t;
}

}  // namespace app_program_stubs
