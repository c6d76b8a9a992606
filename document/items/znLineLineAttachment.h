// The segment attachment of a distance between two parallel lines: both ends lie on one
// perpendicular through the midpoint of the lines' anchor points.
#pragma once

#include "document/items/znTwoPointAttachment.h"

class znLineLineAttachment : public znTwoPointAttachment {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  bool GetEndPoint(const znAttachedItem& item, s_point& point, int index) const override;
};
