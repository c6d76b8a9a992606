// The font record of app formulas and point labels, and its CSS and Lua texts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/CEString.h"

struct MathCanvasFont {
  enum Family : std::int32_t {
    kDefault = 0,
    kDecorative = 1,
    kRoman = 2,
    kScript = 3,
    kSwiss = 4,
    kModern = 5
  };
  enum Weight : std::int32_t { kNormal = 0, kLight = 1, kBold = 2 };

  // "400 ", "300 " or "700 ", then "italic " for an italic font: the size follows directly.
  CEString CssWeightAndStyle() const;
  // The CSS generic family; empty for an unknown code.
  CEString CssFamily() const;
  CEString CssFamilyText() const { return CssFamily(); }
  // "serif" or "sansserif" with its double quotes; empty for an unknown code.
  CEString LuaFamily() const;
  // "bi", "b", "i" or "r" with its double quotes: the handheld has no light style.
  CEString LuaStyle() const;

  // The single-quoted canvas font: the pixel size is the point size times 3/2, truncated.
  CEString JavaScriptFontText() const;
  // The family, style and size arguments of the handheld's font calls.
  CEString LuaFontText() const;

  std::int32_t size = 11;
  std::int32_t family = kDefault;
  std::int32_t italic = 0;
  std::int32_t weight = kNormal;
  // Neither is read by the mappings.
  std::uint8_t flags = 0;
  CEString faceName;
};
