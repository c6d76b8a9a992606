// Hangs a label on the anchor point of the first of the two items a pin joins, with an offset.
#pragma once

#include "document/items/znAttachedItemBehavior.h"

class znPointBodyAttachment : public znAttachedItemBehavior {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  void Scale(ZQReal factor) override;
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;

  s_vector offset = s_vector(0, 0);
};
