// The renderer of the circle item: an ellipse inscribed in the circle's device box, filled with
// the item's fill, its outline alone at another value of a swept variable, and the arc of it
// that the curve-trace mode draws.
#include "render/renderers/znCircleImage.h"

#include <wx/pen.h>

#include <algorithm>
#include <cmath>

#include "document/items/znCircle.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znLineCacheItem.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGPoint.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znCircleImage_cpp {

// The full ellipse and the trace arc both set this target key, so either drawing counts as the
// same part of the item.
constexpr int kCircleKey = 1;

// Half away from zero, as device corners are.
int RoundAway(double v) {
  // Converting NaN or an infinity to int is undefined, and the clamp below would let NaN through,
  // so both become 0 here.
  if (!std::isfinite(v)) return 0;
  const double r = std::round(v);
  // The clamp works on the double, before the cast, because a value outside int's range must not
  // reach the conversion.
  return static_cast<int>(std::clamp(r, -1073741824.0, 1073741824.0));
}

}  // namespace znCircleImage_cpp

// Half the width and height of the circle's device box. The radius is mapped as a vector, one
// component per axis, and the absolute values drop the minus sign that an axis running the other
// way on the device gives.
s_vector znCircleImage::DeviceHalfExtents(const znViewGeometry& geometry, const ZQReal& radius) {
  const s_vector image = geometry.ModelToDeviceExact(s_vector(radius, radius));
  return s_vector(std::abs(image.x.value), std::abs(image.y.value));
}

void znCircleImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znCircle> circle = LockAs<znCircle>(item);
  if (!circle) return;
  // The null brush selects the item's own fill in DrawCircle.
  DrawCircle(dc, geometry, *circle, circle->GetCentre(), circle->GetRadiusPoint(), nullptr);
}

void znCircleImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                const znItemLookup*, const SymScalar& variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znCircle> circle = LockAs<znCircle>(item);
  if (!circle) return;
  const gobject_ptr object = circle->GetGeometry();
  const auto* engineCircle = As<gcircle>(object.Get());
  if (!engineCircle) return;
  // Only symbolic points can be evaluated at another value; if either defining point is of another
  // type, nothing is drawn.
  const auto* centre = dynamic_cast<const SymGPoint*>(engineCircle->centre.Get());
  const auto* point = dynamic_cast<const SymGPoint*>(engineCircle->radius_point.Get());
  if (!centre || !point) return;
  s_point c, p;
  if (!centre->ValueAt(variable, value, c) || !point->ValueAt(variable, value, p)) return;
  // Checked before the radius is computed, so a value at which a point runs off to infinity leaves
  // out that one circle.
  if (!IsFiniteReal(c.x) || !IsFiniteReal(c.y) || !IsFiniteReal(p.x) || !IsFiniteReal(p.y)) return;
  // A member of an envelope is an outline only, whatever the circle's fill.
  DrawCircle(dc, geometry, *circle, c, p, wxTRANSPARENT_BRUSH);
}

void znCircleImage::DrawCircle(tqDC* dc, const znViewGeometry* geometry, znCircle& circle,
                               s_point centre, s_point radiusPoint, const wxBrush* brush) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const tqPenBrushScope saved(dc, true);
  dc->SetTargetKey(znCircleImage_cpp::kCircleKey);
  const s_point c = geometry->ModelToDeviceReal(centre);
  // The radius is measured in model units and scaled afterwards: centre (1, 2) and radius point
  // (4, 6) give 5.
  const ZQReal r = (radiusPoint - centre).length();
  const s_vector half = DeviceHalfExtents(*geometry, r);
  const znDisplayProperties& properties = *circle.GetDisplayProperties();
  const int category = circle.GetDisplayCategory();
  dc->SetBrush(brush ? *brush : properties.MakeBrush(category));
  dc->SetPen(MakeItemPen(properties, category, geometry));
  // The ellipse is given by its top left corner and full size: centre (100, 80) with half extents
  // 30 and 30 gives corner (70, 50) and size 60 by 60.
  dc->DrawEllipse(s_point(c.x.value - half.x.value, c.y.value - half.y.value),
                  ZQReal(2 * half.x.value), ZQReal(2 * half.y.value));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
}

void znCircleImage::DrawCircleArc(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item, const ZQReal& start,
                                  const ZQReal& end) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znCircle> circle = LockAs<znCircle>(item);
  if (!circle) return;
  const s_point centre = circle->GetCentre();
  const s_point radiusPoint = circle->GetRadiusPoint();
  const tqPenBrushScope saved(dc, true);
  dc->SetTargetKey(znCircleImage_cpp::kCircleKey);
  const s_point c = geometry->ModelToDeviceReal(centre);
  const s_vector half = DeviceHalfExtents(*geometry, (radiusPoint - centre).length());
  // The corner is rounded but the side below is truncated: a centre x of 100.3 with half extent
  // 20.4 gives left edge 80 and side 40.
  const wxPoint corner(znCircleImage_cpp::RoundAway(c.x.value - half.x.value),
                       znCircleImage_cpp::RoundAway(c.y.value - half.y.value));
  // The trace arc is round in device pixels: the horizontal extent serves both axes.
  const double side = std::trunc(2 * half.x.value);
  // A side that is not finite gives an extent of 0. No lower bound is needed, as half extents are
  // never negative.
  const int extent = std::isfinite(side) ? static_cast<int>(std::min(side, 1073741824.0)) : 0;
  const znDisplayProperties& properties = *circle->GetDisplayProperties();
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->SetPen(MakeItemPen(properties, circle->GetDisplayCategory(), geometry));
  dc->DrawEllipticArc(corner, wxSize(extent, extent), start.value, end.value, true);
}
