// The base of the circle-radius items: one circle parent, its label in the circle's frame, and
// the two ends of the radius they draw.
#include "document/items/znCircleRadius.h"

#include "document/items/znCircleCenterRadiusAttachment.h"

znCircleRadius::znCircleRadius(const znItemHandle& circle) {
  SetParent(circle, 0);
  SetAttachment(std::make_shared<znCircleCenterRadiusAttachment>());
}

znCircleRadius::~znCircleRadius() = default;

s_point znCircleRadius::GetEndPoint(int index) const {
  s_point point(0, 0);
  const auto attachment =
      std::dynamic_pointer_cast<znCircleCenterRadiusAttachment>(GetAttachment());
  if (!attachment || !attachment->GetEndPoint(*this, point, index)) return s_point(0, 0);
  return point;
}

gobject_ptr znCircleRadius::GetCircleGeometry() const {
  return GetParentGeometry(0);
}

bool znCircleRadius::HasCircle(const gobject_ptr& object) const {
  const gobject_ptr own = GetCircleGeometry();
  return own && own.Get() == object.Get();
}
