// The renderer of the point item: a disc of the points' colour and size, scaled with the view.
#include "render/renderers/znPointImage.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPoint.h"
#include "geometry/symbolic/SymGPoint.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znPointImage_cpp {

// Points draw in the points' display category whatever the item's own.
constexpr int kPointCategory = 0;

}  // namespace znPointImage_cpp

void znPointImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znPoint> point = LockAs<znPoint>(item);
  if (!point) return;
  DrawPoint(dc, geometry, *point, GetDevicePosition(*point, geometry));
}

void znPointImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                               const znItemLookup*, const SymScalar& variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znPoint> point = LockAs<znPoint>(item);
  if (!point) return;
  const gobject_ptr object = point->GetGeometry();
  s_point at;
  // A symbolic point is evaluated at the value without touching the item. Any other geometry, a
  // missing object included, fails the cast and is drawn at its present anchor, the same place for
  // every value.
  if (const auto* symbolic = dynamic_cast<const SymGPoint*>(object.Get())) {
    if (!symbolic->ValueAt(variable, value, at)) return;
  } else if (!point->FindAnchorPoint(at)) {
    return;  // a numeric point does not depend on the variable
  }
  DrawPoint(dc, geometry, *point, geometry->ModelToDeviceReal(at));
}

s_point znPointImage::GetDevicePosition(znItem& item, const znViewGeometry* geometry) {
  if (!geometry) return s_point(0, 0);
  return geometry->ModelToDeviceReal(item.GetAnchorPoint());
}

// A size of 3 at scale 1.5 gives 4.5 and so radius 4; a size of 3 at scale 0.2 gives 0.6 and so
// radius 1. Without a geometry the size is used unscaled.
int znPointImage::PointRadius(znItem& item, const znViewGeometry* geometry) {
  const double size = item.GetDisplayProperties()->GetPointSize(znPointImage_cpp::kPointCategory);
  const double scaled = geometry ? size * geometry->ScaleToDevice().value : size;
  if (!(scaled >= 1)) return 1;  // also a scale that is not a number
  // The cap is applied before the cast, because converting a double beyond the range of int is
  // undefined; an infinite scale ends at 1000000 too.
  return static_cast<int>(std::min(std::trunc(scaled), 1e6));
}

// Shared by both drawing methods, which differ only in how they find the position. The position is
// already in device coordinates, while the radius is scaled here.
void znPointImage::DrawPoint(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                             const s_point& position) {
  if (!dc || !dc->GetDC()) return;
  // Copies taken before the ink is set, so the context leaves with the pen and brush it came with.
  // One that was not valid is put back as the null pen or brush.
  const wxPen pen = dc->GetPen();
  const wxBrush brush = dc->GetBrush();
  dc->SetTargetKey(1);
  const int radius = PointRadius(item, geometry);
  const wxColour colour =
      item.GetDisplayProperties()->GetPointColour(znPointImage_cpp::kPointCategory);
  const SolidInk& ink = MakeSolidInk(colour, 2);
  dc->SetPen(ink.pen);
  dc->SetBrush(ink.brush);
  dc->DrawDot(position, ZQReal(radius));
  dc->SetPen(pen.IsOk() ? pen : wxNullPen);
  dc->SetBrush(brush.IsOk() ? brush : wxNullBrush);
}
