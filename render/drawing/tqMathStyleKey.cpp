// Comparable snapshots of a formula's style.
#include "render/drawing/tqMathStyleKey.h"

#include <mutex>
#include <utility>

#include "render/drawing/AngleMode.h"

tqFontKey::tqFontKey(const wxFont* font) {
  if (!font || !font->IsOk()) return;
  // The last font's key, kept with the font: a font held there cannot change, and the labels of
  // a paint share a few fonts, whose family is slow to ask. Never destroyed, as the toolkit
  // goes before static destructors run.
  static std::mutex mutex;
  static auto* last = new std::pair<wxFont, tqFontKey>();
  std::lock_guard lock(mutex);
  if (last->first.IsOk() && font->IsSameAs(last->first)) {
    *this = last->second;
    return;
  }
  pointSize = font->GetPointSize();
  family = font->GetFamily();
  style = font->GetStyle();
  weight = font->GetWeight();
  underlined = font->GetUnderlined();
  faceName = font->GetFaceName().ToStdWstring();
  *last = {*font, *this};
}

bool tqFontKey::operator==(const tqFontKey& other) const {
  if (pointSize == -1 || other.pointSize == -1) return pointSize == other.pointSize;
  return pointSize == other.pointSize && family == other.family && style == other.style &&
         weight == other.weight && underlined == other.underlined && faceName == other.faceName;
}

tqColourKey::tqColourKey(const wxColour& colour) {
  if (!colour.IsOk()) return;
  red = colour.Red();
  green = colour.Green();
  blue = colour.Blue();
  alpha = colour.Alpha();
}

bool tqColourKey::operator==(const tqColourKey& other) const {
  if (red == -1 || other.red == -1) return red == other.red;
  return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
}

tqMathStyleKey::tqMathStyleKey(const tqMathStyle& style)
    : mode(style.mode),
      font(style.font),
      colour(style.colour),
      angleMode(GetAngleMode()),
      layoutFlag(style.layoutFlag),
      digits(style.digits),
      valid(true) {}

bool tqMathStyleKey::operator==(const tqMathStyleKey& other) const {
  if (!valid || !other.valid) return valid == other.valid;
  return mode == other.mode && font == other.font && colour == other.colour &&
         angleMode == other.angleMode && layoutFlag == other.layoutFlag && digits == other.digits;
}
