// The frame attachment of the circle-radius labels, which also answers the two ends of the
// radius they draw.
#pragma once

#include "document/items/znThreePointAttachment.h"

class znCircleCenterRadiusAttachment : public znThreePointAttachment {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  // A new label put on the circle moves halfway to the centre.
  void AdjustNewPlacement() override;
  // Index 0 the circle's centre, 1 its radius point; false unless parent 0 is a circle.
  bool GetEndPoint(const znAttachedItem& item, s_point& point, int index) const;
};
