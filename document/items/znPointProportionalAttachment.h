// The placement of a point-proportional label: an angle and a distance around the proportional
// point, with a distance the renderer presets for the first placement.
#pragma once

#include "document/items/znPlacementRule.h"

// An angle and a distance around a point.
struct znPolarPlacement {
  ZQReal angle = ZQReal(0);
  ZQReal distance = ZQReal(0);
};

class znPointProportionalAttachment
    : public znPlacementRule<znPointProportionalAttachment, znPolarPlacement> {
 public:
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  // The distance scales; the angle stays.
  void Scale(ZQReal factor) override;

  ZQReal presetDistance = ZQReal(0);
  // The first placement takes the preset distance once.
  bool presetPending = true;
};
