// The base renderer of the congruence items: groups of tic strokes across the middle of the
// marked segments and lines, drawn through the item lookup.
#include "render/renderers/znCongruenceImage.h"

#include <cmath>

#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znCongruenceImage_cpp {

s_point TicPixel(const znViewGeometry* geometry, const s_point& model) {
  const s_point p = geometry->ModelToDeviceReal(model);
  return s_point(ZQReal(std::round(p.x.value)), ZQReal(std::round(p.y.value)));
}

}  // namespace znCongruenceImage_cpp

void znCongruenceImage::DrawTics(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                 const s_point& centre, const s_vector& direction, int count) {
  if (count <= 0 || !dc || !geometry) return;
  const double s = geometry->PixelsToModel(GetItemCharWidth(dc, geometry, item)).value;
  double dx = direction.x.value, dy = direction.y.value;
  const double length = std::hypot(dx, dy);
  if (!(length * length > 1e-12)) {
    dx = 1;
    dy = 0;
  } else {
    dx /= length;
    dy /= length;
  }
  const s_vector step(ZQReal(dx * s), ZQReal(dy * s));
  const s_vector across(ZQReal(-dy * s), ZQReal(dx * s));
  s_point p = centre - ZQReal((count - 1) / 2) * step;
  for (int i = 0; i < count; ++i, p = p + step)
    dc->DrawSegment(znCongruenceImage_cpp::TicPixel(geometry, p + across),
                    znCongruenceImage_cpp::TicPixel(geometry, p - across));
}
