// The renderer of the vector: its shaft with a filled head at the end point, the head sized
// from the label font and the arrow size, never from the vector's length.
#include "render/renderers/znVectorImage.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znLine.h"
#include "geometry/symbolic/SymGVector.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znVectorImage_cpp {
// Passed to DrawArrowHeadAlways as the head kind for each vector this renderer draws.
constexpr int kFilledHead = 1;
}  // namespace znVectorImage_cpp

void znVectorImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  // The null variable tells DrawEnds to keep the item's current ends, so the zero passed as the
  // value is never read.
  DrawEnds(dc, geometry, item, nullptr, ZQReal(0));
}

void znVectorImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                const znItemLookup*, const SymScalar& variable, ZQReal value) {
  DrawEnds(dc, geometry, item, &variable, value);
}

void znVectorImage::DrawEnds(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                             const SymScalar* variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znVector> vector = LockAs<znVector>(item);
  if (!vector) return;
  // Set ahead of the drawing calls so that shaft and head both come under index 1.
  dc->SetTargetKey(1);
  s_point ends[2];
  // Both ends must exist even when a variable is given. ValueAt is then handed this same local
  // array, so the item's own points stay as they are.
  if (!vector->GetFirstPoint(ends[0]) || !vector->GetSecondPoint(ends[1])) return;
  if (variable) {
    const gobject_ptr object = vector->GetGeometry();
    // The cast gives null for missing geometry as well as for another class, and then nothing is
    // drawn, rather than the arrow at its current place.
    const auto* symbolic = dynamic_cast<const SymGVector*>(object.Get());
    if (!symbolic || !symbolic->ValueAt(*variable, value, ends)) return;
  }
  DrawVector(dc, geometry, *vector, ends[0], ends[1]);
}

void znVectorImage::DrawVector(tqDC* dc, const znViewGeometry* geometry, znVector& vector,
                               const s_point& tail, const s_point& head) {
  if (!dc || !dc->GetDC() || !geometry) return;
  // Must stand before the first SetPen and SetBrush, since it puts back what the context held when
  // it was built.
  const tqPenBrushScope saved(dc);
  const s_point from = geometry->ModelToDeviceReal(tail);
  const s_point to = geometry->ModelToDeviceReal(head);
  const znDisplayProperties& properties = *vector.GetDisplayProperties();
  const int category = vector.GetDisplayCategory();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  // The brush fills the head, so it takes the line colour to match the shaft.
  dc->SetBrush(wxBrush(properties.GetLineColour(category), wxBRUSHSTYLE_SOLID));
  dc->DrawSegment(from, to);
  const double w = GetItemCharWidth(dc, geometry, vector);
  int size = properties.GetArrowSize(category);
  if (size <= 0) size = kDefaultArrowSize;
  // Both sizes are cut to whole device units, not rounded. With size 2 and a character width of 8,
  // the half width is 0.22 * 2 * 8 = 3.52, so 3, and the length 0.55 * 2 * 8 = 8.8, so 8.
  const int halfWidth = static_cast<int>(0.22 * size * w);
  const int length = static_cast<int>(0.55 * size * w);
  dc->DrawArrowHeadAlways(from, to, znVectorImage_cpp::kFilledHead, halfWidth, length);
}
