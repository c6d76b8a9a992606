// The tic-mark annotations' shared part.
#include "document/items/znTicAnnotation.h"

znTicAnnotation::znTicAnnotation(int& rememberedTics) : rememberedTics_(rememberedTics) {
  displayProperties.SetTicCount(rememberedTics_);
}

znTicAnnotation::~znTicAnnotation() = default;

void znTicAnnotation::RememberDisplayProperties(const znDisplayProperties& properties) {
  rememberedTics_ = properties.GetTicCount(GetDisplayCategory());
}

void znTicAnnotation::GetPropertyMasks(znDisplayPropertyMask& extra,
                                       znDisplayPropertyMask& allowed) const {
  znItem::GetPropertyMasks(extra, allowed);
  extra.Set(DP_TIC_COUNT);
  allowed.Set(DP_TEXT_COLOUR, false).Set(DP_TEXT_FONT, false);
}
