// The renderer of the polygon: its closed outline, straight sides and sides along curves, filled
// with the item's fill and outlined with its line pen under index 1.
#include "render/renderers/znPolygonImage.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPolygon.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/symbolic/SymTwinValues.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

void znPolygonImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znPolygon> polygon = LockAs<znPolygon>(item);
  if (!polygon) return;
  std::vector<s_point> outline;
  // The visible region goes into the outline's construction, so the points depend on the view and
  // are rebuilt at each drawing.
  polygon->BuildOutline(outline, geometry->GetVisibleRegion());
  DrawOutline(dc, geometry, *polygon, outline);
}

// Works from the exact corner points, evaluated with the variable replaced, and never writes to
// the shape. Only corners are collected, so the outline runs straight from one to the next.
void znPolygonImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                 const znItemLookup*, const SymScalar& variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znPolygon> polygon = LockAs<znPolygon>(item);
  if (!polygon) return;
  const gobject_ptr object = polygon->GetGeometry();
  const auto* shape = dynamic_cast<const gcurvilinear_polygon*>(object.Get());
  // One test covers both a missing geometry and a shape of another kind, as the cast of a null
  // pointer is null.
  if (!shape) return;
  // Each side's start corner, in chain order.
  std::vector<s_point> outline;
  for (gob_cursor walk = shape->sides.cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    const auto* side = dynamic_cast<const gpolygon_segment*>(o);
    if (!side) continue;
    s_point at;
    // One failing corner abandons the whole outline. Leaving it out would join its neighbours and
    // show a different polygon.
    if (!side->end1 || !PointValueAt(ExactPointOf(*side->end1), variable, value, at)) return;
    outline.push_back(at);
  }
  DrawOutline(dc, geometry, *polygon, outline);
}

// Takes the item by reference without locking it, so the caller must hold it for the whole call,
// as both drawing methods do.
void znPolygonImage::DrawOutline(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                 const std::vector<s_point>& outline) {
  if (!dc || !dc->GetDC() || !geometry || outline.empty()) return;
  std::vector<s_point> device;
  device.reserve(outline.size());
  for (const s_point& p : outline) device.push_back(geometry->ModelToDeviceReal(p));
  // Declared before any pen or brush is set, so its destructor restores the earlier ones on
  // return, after the null brush and pen below have released the item's own.
  const tqPenBrushScope saved(dc);
  dc->SetTargetKey(1);
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->SetBrush(properties.MakeBrush(category));
  dc->DrawClippedPolygon(static_cast<int>(device.size()), device.data(), 0, 0, true);
  dc->SetBrush(wxNullBrush);
  dc->SetPen(wxNullPen);
}
