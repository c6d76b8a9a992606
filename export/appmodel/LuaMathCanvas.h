// The formula canvas of TI-Nspire Lua apps: its lines call common.lua, measuring through the
// handheld's graphics context.
#pragma once

#include "export/appmodel/MathCanvas.h"

class LuaMathCanvas : public MathCanvas {
 public:
  using MathCanvas::MathCanvas;

  SymScalar MeasureTextWidth(const CEString& text, std::int32_t size,
                             SimpleNameGenerator& names) override;
  SymScalar MeasureTextHeight(const CEString& text, std::int32_t size,
                              SimpleNameGenerator& names) override;
  // Family, style and point size, unscaled.
  CEString FontText(std::int32_t size) const override;

 protected:
  // Through a Lua generator, so that no Java name (Math., safePow) reaches Lua.
  CEString Print(const SymScalar& value) override;
  // Double-quoted: the Lua escape leaves single quotes as they are.
  CEString Quoted(const CEString& text) const override;
  // The handheld's smooth line style, without a semicolon.
  CEString LineEnd() const override;

 private:
  SymScalar Measured(const wchar_t* function, const CEString& text, std::int32_t size,
                     SimpleNameGenerator& names) const;
};
