// The CSS and Lua texts of an app formula's font record.
#include "export/appmodel/MathCanvasFont.h"

CEString MathCanvasFont::CssWeightAndStyle() const {
  // Each part ends in a space, because the size is joined on directly after it. Weights other than
  // light and bold stay at 400.
  CEString text = L"400 ";
  if (weight == kLight)
    text = L"300 ";
  else if (weight == kBold)
    text = L"700 ";
  // Only the exact value 1 counts as italic.
  if (italic == 1) text += L"italic ";
  return text;
}

CEString MathCanvasFont::CssFamily() const {
  switch (family) {
    case kDefault:
    case kSwiss: return L"sans-serif";
    case kDecorative: return L"fantasy";
    case kRoman: return L"serif";
    case kScript: return L"cursive";
    case kModern: return L"monospace";
    default: return CEString();
  }
}

CEString MathCanvasFont::LuaFamily() const {
  // The quotes are part of the returned text. Six families fold into two here, so script and
  // decorative fonts both become serif.
  switch (family) {
    case kDecorative:
    case kRoman:
    case kScript: return L"\"serif\"";
    case kDefault:
    case kSwiss:
    case kModern: return L"\"sansserif\"";
    default: return CEString();
  }
}

// Light has no style of its own and prints as regular, "r".
CEString MathCanvasFont::LuaStyle() const {
  const bool slanted = italic == 1;
  if (weight == kBold) return slanted ? L"\"bi\"" : L"\"b\"";
  return slanted ? L"\"i\"" : L"\"r\"";
}

CEString MathCanvasFont::JavaScriptFontText() const {
  // CSS wants weight and style before the size and the family last. Bold kRoman at size 11 gives
  // '700 16px serif'.
  return L"'" + CssWeightAndStyle() + std::to_wstring(size * 3 / 2) + L"px " + CssFamily() + L"'";
}

CEString MathCanvasFont::LuaFontText() const {
  // The same font gives "serif","b",11: three separate arguments, with the size unscaled.
  return LuaFamily() + L"," + LuaStyle() + L"," + std::to_wstring(size);
}
