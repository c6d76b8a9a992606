// The frame attachment of the circle-radius labels, which also answers the two ends of the
// radius they draw.
#include "document/items/znCircleCenterRadiusAttachment.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"

std::shared_ptr<znAttachedItemBehavior> znCircleCenterRadiusAttachment::Clone() const {
  return std::make_shared<znCircleCenterRadiusAttachment>(*this);
}

void znCircleCenterRadiusAttachment::AdjustNewPlacement() {
  u = u * ZQReal(0.5);
  v = v * ZQReal(0.5);
}

bool znCircleCenterRadiusAttachment::GetEndPoint(const znAttachedItem& item, s_point& point,
                                                 int index) const {
  const auto parent = item.GetParent(0).lock();
  const auto* circle = AsPtr<const znCircle>(parent.get());
  if (!circle || (index != 0 && index != 1)) return false;
  point = index == 0 ? circle->GetCentre() : circle->GetRadiusPoint();
  return true;
}
