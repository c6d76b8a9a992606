// Hangs a label on the anchor point of the first of the two items a pin joins, with an offset.
#pragma once

#include "document/items/znPlacementRule.h"

class znPointBodyAttachment : public znAnchorOffsetRule<znPointBodyAttachment> {};
