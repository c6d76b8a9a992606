// The tic-mark annotations' shared part.
#include "document/items/znTicAnnotation.h"

// Carries a tic count from one annotation to the next: construction starts from a counter held by
// reference, and remembering a record writes its count back there. The counter must therefore
// outlive the item.
znTicAnnotation::znTicAnnotation(const znItemHandle& item, int& rememberedTics)
    : item_(item), rememberedTics_(rememberedTics) {
  displayProperties.SetTicCount(rememberedTics_);
}

void znTicAnnotation::RememberDisplayProperties(const znDisplayProperties& properties) {
  rememberedTics_ = properties.GetTicCount(GetDisplayCategory());
}

void znTicAnnotation::GetPropertyMasks(znDisplayPropertyMask& extra,
                                       znDisplayPropertyMask& allowed) const {
  znItem::GetPropertyMasks(extra, allowed);
  extra.Set(DP_TIC_COUNT);
  allowed.Set(DP_TEXT_COLOUR, false).Set(DP_TEXT_FONT, false);
}
