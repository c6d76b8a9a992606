// Keeps a label at a stored place of its own whatever its parent does, for as long as the parent
// lives: the reaction-force and acceleration labels.
#pragma once

#include "document/items/znPlacementRule.h"

// The label's own place, in model units.
struct znFixedPlacement {
  s_vector position = s_vector(0, 0);
};

class znPointOffsetAttachment : public znPlacementRule<znPointOffsetAttachment, znFixedPlacement> {
 public:
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  // The stored place itself is scaled, so the label moves towards or away from the origin.
  void Scale(ZQReal factor) override;
};
