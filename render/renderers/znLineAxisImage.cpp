// The renderer of the coordinate axes: the axis cut to the drawing area, an arrow with the
// axis's name at its far end, and the view's ticks along it.
#include "render/renderers/znLineAxisImage.h"

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znLine.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znAxisTicksView.h"

namespace znLineAxisImage_cpp {

// Rounding noise of the cut must not tilt the axis (and lose its arrow).
ZQReal WithoutNoise(ZQReal v) {
  return std::fabs(v.value) < 1e-8 ? ZQReal(0) : v;
}

s_point WithoutNoise(const s_point& p) {
  return s_point(WithoutNoise(p.x), WithoutNoise(p.y));
}

s_vector Unit(const s_point& from, const s_point& to) {
  const double dx = to.x.value - from.x.value, dy = to.y.value - from.y.value;
  const double length = std::hypot(dx, dy);
  return length > 0 ? s_vector(ZQReal(dx / length), ZQReal(dy / length)) : s_vector(1, 0);
}

}  // namespace znLineAxisImage_cpp

void znLineAxisImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  using namespace znLineAxisImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znLineAxis> axis = LockAs<znLineAxis>(item);
  if (!axis) return;
  dc->SetTargetKey(0);
  // The view's device rectangle, clipping or not: the axis always spans the window.
  const s_region area = geometry->DeviceToModelRect(geometry->GetVisibleDeviceRect(dc));
  s_point first, second;
  if (!CutLine(axis->GetLineGeometry(), area, first, second)) return;
  const SavedPenAndBrush saved(dc);
  s_point d1 = geometry->ModelToDeviceReal(WithoutNoise(first));
  s_point d2 = geometry->ModelToDeviceReal(WithoutNoise(second));
  DrawItemLine(dc, geometry, *axis, d1, d2);

  const znDisplayProperties properties = *axis->GetDisplayProperties();
  const int category = axis->GetDisplayCategory();
  const int placement = properties.GetArrowPlacement(category);
  dc->SetBrush(wxBrush(properties.GetLineColour(category), wxBRUSHSTYLE_SOLID));
  dc->SetTextForeground(properties.GetTextColour(category));
  const wxFont font = MakeItemFont(*axis, geometry);
  const wxPoint p1 = ToDevicePoint(d1), p2 = ToDevicePoint(d2);
  if (p1.y == p2.y) {
    if (d1.x.value > d2.x.value) std::swap(d1, d2);  // the arrow goes on the right
    dc->SetFont(font);
    DrawAxisEnd(dc, d2, Unit(d1, d2), wxS("X"), placement);
    if (view) view->DrawAxisTicks(dc->GetDC(), properties, false, 1);
  } else if (p1.x == p2.x) {
    if (d1.y.value > d2.y.value) std::swap(d1, d2);  // the arrow goes at the top
    dc->SetFont(font);
    DrawAxisEnd(dc, d1, Unit(d2, d1), wxS("Y"), placement);
    if (view) view->DrawAxisTicks(dc->GetDC(), properties, true, 2);
  }
}

void znLineAxisImage::DrawAxisEnd(tqDC* dc, const s_point& end, const s_vector& direction,
                                  const wxString& label, int placement) {
  if (!dc || !dc->GetDC() || (placement != kArrowAtStart && placement != kArrowAtEnd)) return;
  wxCoord w0 = 0, h0 = 0;
  dc->GetTextExtent(wxS("X"), &w0, &h0);
  const s_point tail(end.x - direction.x * ZQReal(2.0 * h0),
                     end.y - direction.y * ZQReal(2.0 * h0));
  dc->DrawArrow(tail, end, 1);
  if (placement != kArrowAtEnd) return;
  wxCoord w = 0, h = 0;
  dc->GetTextExtent(label, &w, &h);
  const s_point at = direction.x.value > 0
                         ? s_point(end.x - ZQReal(double(w) + w0 / 2), end.y - ZQReal(2.0 * h))
                         : s_point(end.x + ZQReal(2.0 * w), end.y);
  dc->DrawText(label, at);
}
