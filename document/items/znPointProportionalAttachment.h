// The placement of a point-proportional label: an angle and a distance around the proportional
// point, with a distance the renderer presets for the first placement.
#pragma once

#include "document/items/znAttachedItemBehavior.h"

class znPointProportionalAttachment : public znAttachedItemBehavior {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  // The distance scales; the angle stays.
  void Scale(ZQReal factor) override;
  // Angle and distance of another point-proportional attachment; any other changes nothing.
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;

  ZQReal angle = ZQReal(0);
  ZQReal distance = ZQReal(0);
  ZQReal presetDistance = ZQReal(0);
  // The first placement takes the preset distance once.
  bool presetPending = true;
};
