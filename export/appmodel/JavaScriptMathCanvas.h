// The formula canvas of HTML5 apps: its lines call common.js, measuring with the canvas
// context's measureText at the formula's font.
#pragma once

#include "export/appmodel/MathCanvas.h"

class JavaScriptMathCanvas : public MathCanvas {
 public:
  using MathCanvas::MathCanvas;

  SymScalar MeasureTextWidth(const CEString& text, std::int32_t size,
                             SimpleNameGenerator& names) override;
  // Not measured: the font's pixel size, (size * 3) / 2.
  SymScalar MeasureTextHeight(const CEString& text, std::int32_t size,
                              SimpleNameGenerator& names) override;
  // The CSS font at (size * 3) / 2 pixels, single-quoted.
  CEString FontText(std::int32_t size) const override;

 protected:
  CEString Print(const SymScalar& value) override;
  CEString Quoted(const CEString& text) const override;
};

// The CSS font of the record at its own size.
CEString JavaScriptFontText(const MathCanvasFont& font);
