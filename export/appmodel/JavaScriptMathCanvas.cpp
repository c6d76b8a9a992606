// The formula canvas of HTML5 apps: JavaScript printing, quoting, fonts and measuring.
#include "export/appmodel/JavaScriptMathCanvas.h"

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "export/appmodel/AppTextEscape.h"

// Uses the record's own size, where the canvas's FontText puts in the size it is asked for.
CEString JavaScriptFontText(const MathCanvasFont& font) {
  return font.JavaScriptFontText();
}

CEString JavaScriptMathCanvas::FontText(std::int32_t size) const {
  // The size is set on a copy, so the canvas's own font keeps the base size from which the level
  // sizes are worked out.
  MathCanvasFont sized = font;
  sized.size = size;
  return sized.JavaScriptFontText();
}

CEString JavaScriptMathCanvas::Print(const SymScalar& value) {
  // The node is used without a test, so the value must not be empty.
  return value.Node()->PrintJava(1);
}

CEString JavaScriptMathCanvas::Quoted(const CEString& text) const {
  return L"'" + EscapeJavaScriptString(text) + L"'";
}

// The width is known only when the app runs. The result is a new variable with the placeholder
// value 0, whose definition is the measuring call.
SymScalar JavaScriptMathCanvas::MeasureTextWidth(const CEString& text, std::int32_t size,
                                                 SimpleNameGenerator& names) {
  const CEString measure =
      L"screenTextWidth(" + ContextName() + L"," + Quoted(text) + L"," + FontText(size) + L")";
  return SymScalar(new RVStringDimensionVariable(names.NewName().AsString(), ZQReal(0), measure),
                   ZQReal(0));
}

SymScalar JavaScriptMathCanvas::MeasureTextHeight(const CEString&, std::int32_t size,
                                                  SimpleNameGenerator&) {
  // Integer division rounds down: size 11 gives 33 / 2 = 16. No name is used up.
  return SymScalar(size * 3 / 2);
}
