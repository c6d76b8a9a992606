// The base of the coordinate items.
#include "document/items/znCoordinate.h"

#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/items/znPointAttachment.h"

// Ties a label to one point: the constructor stores the point as parent 0 and installs a point
// attachment, and the accessors lock that parent again at each call. A vanished parent therefore
// gives null, false or 0.
znCoordinate::znCoordinate(const znItemHandle& point) {
  SetParent(point, 0);
  SetAttachment(std::make_shared<znPointAttachment>());
}

znCoordinate::~znCoordinate() = default;

void znCoordinate::GetPropertyMasks(znDisplayPropertyMask& extra,
                                    znDisplayPropertyMask& allowed) const {
  extra = znDisplayPropertyMask{DP_DECIMAL_DIGITS, DP_PRECISION_TYPE};
  allowed = ~DP_LINE_GROUP;
  // Annotations lose the digit and precision settings from the allowed set only; extra still names
  // them.
  if (GetRole() == znQuantityRole::annotation)
    allowed.Set(DP_DECIMAL_DIGITS, false).Set(DP_PRECISION_TYPE, false);
}

std::shared_ptr<znPoint> znCoordinate::GetPoint() const {
  return AsPtr<znPoint>(GetParent(0).lock());
}

// Unlike GetPoint, this accepts a parent of whatever item type and returns its geometry.
gobject_ptr znCoordinate::GetPointGeometry() const {
  const std::shared_ptr<znItem> parent = GetParent(0).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}

bool znCoordinate::HasPoint(const gobject_ptr& object) const {
  const std::shared_ptr<znPoint> point = GetPoint();
  // The null test on object keeps a point without geometry from matching a null argument.
  return point && object && point->GetGeometry().Get() == object.Get();
}

ZQReal znCoordinate::GetParentPointSize() const {
  const std::shared_ptr<znPoint> point = GetPoint();
  if (!point) return ZQReal(0);
  return ZQReal(point->displayProperties.GetPointSize(point->GetDisplayCategory()));
}
