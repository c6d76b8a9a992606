// The style of a typeset formula: mode, colour, font, layout flag, zoom and digits.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <memory>

// Copyable; the font pointer is not owned unless ownedFont holds it, so a style built on a
// caller's font must not outlive it.
struct tqMathStyle {
  tqMathStyle();

  void SetColour(const wxColour& c) { colour = c; }
  void SetFont(std::shared_ptr<wxFont> f);
  void SetFontCopy(const wxFont& f) { SetFont(std::make_shared<wxFont>(f)); }

  // 0 typesets the formula, 1 draws its numeric text.
  int mode = 0;
  wxColour colour;
  std::shared_ptr<wxFont> ownedFont;
  const wxFont* font = nullptr;
  // The layout builder's first option: the definitions of intermediate variables beside the value.
  bool layoutFlag = false;
  // Device units per page unit, at least 1; the picture cache ignores it.
  int deviceScale = 1;
  int digits = 7;
  // The pen width of the formula's strokes.
  int lineWidth = 1;
};
