// The style of a typeset formula.
#include "render/drawing/tqMathStyle.h"

tqMathStyle::tqMathStyle() : font(wxNORMAL_FONT) {}

void tqMathStyle::SetFont(std::shared_ptr<wxFont> f) {
  ownedFont = std::move(f);
  font = ownedFont.get();
}
