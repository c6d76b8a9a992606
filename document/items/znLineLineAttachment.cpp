// The segment attachment of a distance between two parallel lines: both ends lie on one
// perpendicular through the midpoint of the lines' anchor points.
#include "document/items/znLineLineAttachment.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/numeric/line_kernels.h"

std::shared_ptr<znAttachedItemBehavior> znLineLineAttachment::Clone() const {
  return std::make_shared<znLineLineAttachment>(*this);
}

bool znLineLineAttachment::GetEndPoint(const znAttachedItem& item, s_point& point,
                                       int index) const {
  const auto own = item.GetParent(index).lock();
  const auto other = item.GetParent((index + 1) % 2).lock();
  const auto* line = AsPtr<const znLine>(own.get());
  const auto* otherLine = AsPtr<const znLine>(other.get());
  if (!line || !otherLine) return false;
  s_vector a(0, 0), b(0, 0);
  if (!line->GetNumericPosition(a) || !otherLine->GetNumericPosition(b)) return false;
  const s_point middle((a.x + b.x) * ZQReal(0.5), (a.y + b.y) * ZQReal(0.5));
  // The foot needs a unit normal.
  s_line unit = line->GetLineGeometry();
  unit.normalize();
  point = foot_of_perpendicular(middle, unit);
  return true;
}
