// The renderer of the regular polygon: its interior filled under index 1, then the collection's
// count label and ellipsis on top; the typed side count is a whole number from 3 to 100.
#include "render/renderers/znNgonImage.h"

#include <vector>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znNgon.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"

void znNgonImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  DrawFill(dc, geometry, item);
  znPolyLineCollectionImage::Draw(dc, geometry, item);
}

void znNgonImage::DrawFill(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znNgon> ngon = AsPtr<znNgon>(item.lock());
  if (!ngon) return;
  // The vertex items hold the corners in order from vertex 0; one that has gone is left out
  // rather than drawn at the origin.
  std::vector<s_point> corners;
  corners.reserve(ngon->pointMembers.size());
  for (const znItemHandle& member : ngon->pointMembers)
    if (const std::shared_ptr<znItem> vertex = member.lock())
      corners.push_back(geometry->ModelToDeviceReal(vertex->GetAnchorPoint()));
  if (corners.size() <= 2) return;
  const tqPenBrushScope saved(dc);
  dc->SetTargetKey(1);
  dc->SetPen(*wxTRANSPARENT_PEN);
  dc->SetBrush(ngon->GetDisplayProperties()->MakeBrush(ngon->GetDisplayCategory()));
  dc->DrawClippedPolygon(static_cast<int>(corners.size()), corners.data(), 0, 0, true);
}

int znNgonImage::ValidateEdit(znDoc*, const znItemHandle&, const SymExpression* value,
                              bool report) {
  return value ? ValidateCount(*value, report) : 1;
}
