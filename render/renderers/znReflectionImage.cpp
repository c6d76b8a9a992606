// The renderer of the reflection: a small diamond on its mirror, centred on a segment's or
// vector's midpoint, or on a point of a line.
#include "render/renderers/znReflectionImage.h"

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znTransform.h"
#include "geometry/solver/gsegment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

void znReflectionImage::DrawMark(tqDC* dc, const znViewGeometry* geometry, znTransform& transform) {
  const std::shared_ptr<znItem> mirror = transform.GetParent(0).lock();
  if (!mirror) return;
  const gobject_ptr object = mirror->GetGeometry();
  const gline* line = object && object->is_linear() ? as_gline(object.Get()) : nullptr;
  if (!line) return;
  // A segment's (and a vector's) point is its midpoint, which needs both ends.
  const auto* segment = dynamic_cast<const gsegment*>(line);
  if (segment && (!segment->end1 || !segment->end2)) return;
  const s_point centre = line->anchor_point();
  const s_vector along = line->direction_vector();
  const double length = std::hypot(along.x.value, along.y.value);
  if (!(length > 0) || !std::isfinite(length)) return;
  const double dx = along.x.value / length, dy = along.y.value / length;
  const double w = GetItemCharWidth(dc, geometry, transform);
  const double v = geometry->PixelsToModel(kHalfDiagonal * w).value;
  const double x = centre.x.value, y = centre.y.value;
  auto corner = [&](double u, double n) {
    // u along the mirror, n along its normal (the direction turned a quarter turn).
    return geometry->ModelToDeviceReal(
        s_point(ZQReal(x + v * (u * dx - n * dy)), ZQReal(y + v * (u * dy + n * dx))));
  };
  const s_point back = corner(-1, 0), below = corner(0, -1), ahead = corner(1, 0),
                above = corner(0, 1);
  dc->SetTargetKey(0);
  dc->SetPen(
      MakeItemPen(*transform.GetDisplayProperties(), transform.GetDisplayCategory(), geometry));
  dc->DrawSegment(back, below);
  dc->DrawSegment(below, ahead);
  dc->DrawSegment(back, above);
  dc->DrawSegment(above, ahead);
}
