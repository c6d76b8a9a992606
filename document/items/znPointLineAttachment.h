// The segment attachment of a distance between a point and a line: the second end is the foot of
// the perpendicular from the point onto the line.
#pragma once

#include "document/items/znTwoPointAttachment.h"

class znPointLineAttachment : public znTwoPointAttachment {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  bool GetEndPoint(const znAttachedItem& item, s_point& point, int index) const override;
};
