// Comparable snapshots of what a rendered formula depends on: font, colour and the whole style.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>

#include <string>

#include "render/drawing/tqMathStyle.h"

struct tqFontKey {
  tqFontKey() = default;
  // Null gives the empty key.
  explicit tqFontKey(const wxFont* font);
  bool operator==(const tqFontKey& other) const;

  int pointSize = -1;
  int family = 0;
  int style = 0;
  int weight = 0;
  bool underlined = false;
  std::wstring faceName;
};

struct tqColourKey {
  tqColourKey() = default;
  // A colour that is not valid gives the empty key.
  explicit tqColourKey(const wxColour& colour);
  bool operator==(const tqColourKey& other) const;

  int red = -1;
  int green = 0;
  int blue = 0;
  int alpha = 0;
};

// Takes the program's angle mode at the time it is made; the device scale is left out, since a
// zoom does not change the picture.
struct tqMathStyleKey {
  tqMathStyleKey() = default;
  explicit tqMathStyleKey(const tqMathStyle& style);
  bool operator==(const tqMathStyleKey& other) const;
  bool operator!=(const tqMathStyleKey& other) const { return !(*this == other); }

  int mode = 0;
  tqFontKey font;
  tqColourKey colour;
  int angleMode = 0;
  bool layoutFlag = false;
  int digits = 0;
  bool valid = false;
};
