// The formula canvas of TI-Nspire Lua apps: Lua printing, quoting, fonts and measuring.
#include "export/appmodel/LuaMathCanvas.h"

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "export/LuaCodeGenerator.h"
#include "export/appmodel/AppTextEscape.h"

CEString LuaMathCanvas::FontText(std::int32_t size) const {
  // Sizing a copy leaves the canvas's font at its base size for the next call.
  MathCanvasFont sized = font;
  sized.size = size;
  return sized.LuaFontText();
}

CEString LuaMathCanvas::Print(const SymScalar& value) {
  LuaCodeGenerator generator;
  // The value must hold a node, which is used here untested.
  return value.Node()->PrintWith(generator);
}

CEString LuaMathCanvas::Quoted(const CEString& text) const {
  return L"\"" + EscapeLuaString(text) + L"\"";
}

// Only DrawLine ends with this text; the fences name the base class's ending directly.
CEString LuaMathCanvas::LineEnd() const {
  return L",1,\"smooth\")";
}

// Both measurements come through here. A width call reads
// platform.withGC(screenTextWidth,"x","serif","r",11): the font text fills three arguments, and
// withGC supplies the graphics context, so no context name is written. The variable holds 0 until
// the app measures.
SymScalar LuaMathCanvas::Measured(const wchar_t* function, const CEString& text, std::int32_t size,
                                  SimpleNameGenerator& names) const {
  const CEString measure =
      CEString(L"platform.withGC(") + function + L"," + Quoted(text) + L"," + FontText(size) + L")";
  return SymScalar(new RVStringDimensionVariable(names.NewName().AsString(), ZQReal(0), measure),
                   ZQReal(0));
}

SymScalar LuaMathCanvas::MeasureTextWidth(const CEString& text, std::int32_t size,
                                          SimpleNameGenerator& names) {
  return Measured(L"screenTextWidth", text, size, names);
}

// The height is measured too, so each text sized on this canvas takes two new names.
SymScalar LuaMathCanvas::MeasureTextHeight(const CEString& text, std::int32_t size,
                                           SimpleNameGenerator& names) {
  return Measured(L"screenTextHeight", text, size, names);
}
