// The base renderer of the parallel items: chevrons on each marked line, every line of a group
// pointing its chevrons the way the first one does; drawn through the item lookup.
#include "render/renderers/znParallelImage.h"

#include <cmath>

#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znParallelImage_cpp {
// Turns a marked line into a row of arrow heads in two steps. DrawLineMarks checks that the line
// is shown, gets its frame and settles which way it points; DrawChevrons then spaces the heads in
// model space and draws them in device space. The caller keeps the reference vector between calls,
// starting from zero, and that is what aligns a group.
constexpr double kChevronHalfAngle = 30;
constexpr int kOpenHead = 0;
}  // namespace znParallelImage_cpp

void znParallelImage::DrawLineMarks(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                    const std::shared_ptr<znItem>& line, int count,
                                    s_vector& reference, s_vector& direction,
                                    const znItemLookup* lookup) {
  if (!line || !line->IsShown(lookup, false)) return;
  const gobject_ptr object = line->GetGeometry();
  s_point start(0, 0);
  if (!GetMarkFrame(object.Get(), start, direction)) return;
  const double t = dot(direction, reference).value;
  // With reference (1, 0) a direction of (-2, 1) gives -2 and is turned to (2, -1). A product
  // within 1e-8 of zero, as with the first line's zero reference, leaves the direction alone.
  if (std::fabs(t) >= 1e-8 && t < 0) direction = -direction;
  // A line with almost no length does not replace the reference, so later lines still have a
  // usable one.
  if (std::hypot(direction.x.value, direction.y.value) >= 1e-8) reference = direction;
  DrawChevrons(dc, geometry, item, start, direction, count);
}

void znParallelImage::DrawChevrons(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                   const s_point& start, const s_vector& direction, int count) {
  using namespace znParallelImage_cpp;
  if (count <= 0 || !dc || !geometry) return;
  const double length = std::hypot(direction.x.value, direction.y.value);
  // Written as a negated test so that a NaN length is rejected along with zero.
  if (!(length > 0)) return;
  // Cut to whole pixels and used for both arm length and spacing: a character width of 7.6 gives
  // 15.
  const int arm = static_cast<int>(2.0 * GetItemCharWidth(dc, geometry, item));
  const s_vector unit(ZQReal(direction.x.value / length), ZQReal(direction.y.value / length));
  const s_vector step = geometry->PixelsToModel(arm) * unit;
  // Only the linear part of the view applies to a direction. It can change the length, so the
  // result is normalised again before it aims the heads.
  const s_vector device = geometry->GetModelToDevice().apply_linear(unit);
  const double deviceLength = std::hypot(device.x.value, device.y.value);
  if (!(deviceLength > 0)) return;
  const s_vector aim(ZQReal(device.x.value / deviceLength), ZQReal(device.y.value / deviceLength));
  s_point p = start;
  for (int j = 0; j < count; ++j, p = p + step)
    dc->DrawArrowHead(geometry->ModelToDeviceReal(p), aim, kChevronHalfAngle, arm, kOpenHead);
}
