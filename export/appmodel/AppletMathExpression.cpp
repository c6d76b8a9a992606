// App math expressions: the formula's drawing in JavaScript and Lua, and its anchor's bounds.
#include "export/appmodel/AppletMathExpression.h"

#include "engine/nodes/ListRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "export/JavaCodeGenerator.h"
#include "export/LuaCodeGenerator.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/JavaScriptMathCanvas.h"
#include "export/appmodel/LuaMathCanvas.h"

namespace {

// Six digits after the point: 2.5 becomes 2.500000. The canvases get their anchor in this form,
// while the bounds use the 15-digit texts.
CEString Fixed(double value) {
  CEString text;
  FormatString(text, L"%f", value);
  return text;
}

}  // namespace

CEString AppletMathExpression::GetXText() const {
  return ZQReal(x).ToString(15);
}

CEString AppletMathExpression::GetYText() const {
  return ZQReal(y).ToString(15);
}

void AppletMathExpression::BuildFromSymbolic(SymScalarList& variables) {
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}

// The canvas collects the drawing lines while the formula is laid out, because the values those
// lines need are known only once it has been drawn. The definitions can therefore be written first
// and the collected lines after them.
void AppletMathExpression::WriteFormulaDrawing(CodeIndent& writer, MathCanvas& canvas,
                                               CodeGenerator& generator) {
  // The font first: every spacing derives from the size of "X" in the formula's own font.
  canvas.font = font;
  canvas.MeasureReferenceSizes();
  SymScalarList values;
  {
    const ScopedCurrentSymMathDisplay current(canvas);
    formula->Measure(0);
    // The top offset needs the measured box, so this comes after Measure. A height of 20 gives a
    // top of -10, and the box then spans -10 to 10 about the anchor. Place and Draw must get the
    // same offset.
    const SymScalar top =
        middleAtAnchor ? -(formula->Box().height * SymScalar(ZQReal(0.5))) : SymScalar(0);
    formula->Place(0, SymScalar(0), top);
    formula->Draw(0, SymScalar(0), top, values);
  }
  // Values the canvas printed into its lines need definitions as well as those Draw collected, so
  // both sets are joined before the generator sees them.
  SymScalarListIterator printed(canvas.PrintedValues());
  for (const SymScalar* value = printed.First(); value; value = printed.Next())
    values.Append(*value);
  SymScalarList wrapped;
  wrapped.Append(SymScalar(new ListRValue(values)));
  generator.WriteLocalsAndDefinitions(wrapped, writer);
  // The canvas's lines at the writer's own indentation.
  const CEString& text = canvas.Output().text;
  // Only text ended by a line break is copied: two ended lines give two WriteLine calls and no
  // empty third one.
  std::size_t start = 0;
  for (std::size_t end = text.find(L'\n'); end != CEString::npos;
       start = end + 1, end = text.find(L'\n', start))
    writer.WriteLine(text.substr(start, end - start));
}

void AppletMathExpression::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  WriteJavaScriptVisibilityBegin(writer);
  // A separate buffer for the canvas, so that nothing reaches the real writer before the
  // definitions do.
  CodeIndent lines;
  const CEString colour =
      L"'rgba(" + ColourRgbaText(GetRed(), GetGreen(), GetBlue(), transparency) + L")'";
  JavaScriptMathCanvas canvas(name + L"_", context, lines, colour, Fixed(x), Fixed(y));
  JavaScriptAppletCodeGenerator generator;
  WriteFormulaDrawing(writer, canvas, generator);
  WriteJavaScriptVisibilityEnd(writer);
}

// Only the anchor extends the bounds; the formula's size depends on texts the running app
// measures.
void AppletMathExpression::WriteJavaScriptBounds(CodeIndent& writer) {
  writer.WriteLine(L"wrld.extend(" + GetXText() + L", " + GetYText() + L");");
}

void AppletMathExpression::WriteLuaDraw(CodeIndent& writer, const CEString& context) {
  WriteLuaVisibilityBegin(writer);
  writer.WriteLine(L"do");
  ++writer.level;
  CodeIndent lines;
  LuaMathCanvas canvas(name + L"_", context, lines, ColourLuaText(GetRed(), GetGreen(), GetBlue()),
                       Fixed(x), Fixed(y));
  LuaCodeGenerator generator;
  generator.mathLibraryPrefix = true;
  generator.insideHelper = false;
  WriteFormulaDrawing(writer, canvas, generator);
  // The level goes back before "end" is written, so that it lines up with its "do".
  --writer.level;
  writer.WriteLine(L"end");
  WriteLuaVisibilityEnd(writer);
}
