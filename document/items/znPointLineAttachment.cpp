// The segment attachment of a distance between a point and a line: the second end is the foot of
// the perpendicular from the point onto the line.
#include "document/items/znPointLineAttachment.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "geometry/numeric/line_kernels.h"

std::shared_ptr<znAttachedItemBehavior> znPointLineAttachment::Clone() const {
  return std::make_shared<znPointLineAttachment>(*this);
}

bool znPointLineAttachment::GetEndPoint(const znAttachedItem& item, s_point& point,
                                        int index) const {
  const auto parent = item.GetParent(index).lock();
  if (Is<znPoint>(parent)) return znTwoPointAttachment::GetEndPoint(item, point, index);
  const auto* line = AsPtr<const znLine>(parent.get());
  if (!line) return false;
  s_point from(0, 0);
  if (!znTwoPointAttachment::GetEndPoint(item, from, (index + 1) % 2)) return false;
  // The foot needs a unit normal.
  s_line unit = line->GetLineGeometry();
  unit.normalize();
  point = foot_of_perpendicular(from, unit);
  return true;
}
