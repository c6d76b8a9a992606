// Hangs an item on its parent's anchor point with an offset: the name label of a point, the
// coordinate and area labels, the mechanics symbols.
#pragma once

#include "document/items/znPlacementRule.h"

class znPointAttachment : public znAnchorOffsetRule<znPointAttachment> {};
