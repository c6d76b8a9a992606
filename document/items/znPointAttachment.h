// Hangs an item on its parent's anchor point with an offset: the name label of a point, the
// coordinate and area labels, the mechanics symbols.
#pragma once

#include "document/items/znAttachedItemBehavior.h"

class znPointAttachment : public znAttachedItemBehavior {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  void Scale(ZQReal factor) override;
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;

  s_vector offset = s_vector(0, 0);
};
