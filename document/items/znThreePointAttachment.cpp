// Places a label by two coefficients in the frame a circle or conic offers (its centre and two
// axes as long as the radius), so the label keeps its place as the curve grows, shrinks or moves.
#include "document/items/znThreePointAttachment.h"

#include <cmath>

#include "document/items/znAttachedItem.h"

namespace {

bool ThreePointFrame(const znAttachedItem& item, s_vector& origin, s_vector& first,
                     s_vector& second) {
  const auto parent = item.GetParent(0).lock();
  return parent && parent->GetNumericCircle(origin, first, second);
}

// The coefficient of d along the axis; 0 for an axis that is practically a point.
ZQReal ThreePointCoefficient(const s_vector& d, const s_vector& axis) {
  const double square = (axis.x * axis.x + axis.y * axis.y).value;
  if (std::abs(square) < 1e-8) return ZQReal(0);
  return ZQReal((d.x * axis.x + d.y * axis.y).value / square);
}

}  // namespace

s_point znThreePointAttachment::GetPosition(const znAttachedItem& item, bool) {
  s_vector origin(0, 0), first(0, 0), second(0, 0);
  if (!ThreePointFrame(item, origin, first, second)) return s_point(0, 0);
  return s_point(origin.x + first.x * u + second.x * v, origin.y + first.y * u + second.y * v);
}

void znThreePointAttachment::SetPosition(const znAttachedItem& item, const s_point& point, bool) {
  s_vector origin(0, 0), first(0, 0), second(0, 0);
  if (!ThreePointFrame(item, origin, first, second)) return;
  const s_vector d(point.x - origin.x, point.y - origin.y);
  u = ThreePointCoefficient(d, first);
  v = ThreePointCoefficient(d, second);
}
