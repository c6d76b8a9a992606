// The renderer of the infinite line: the line cut to the drawing area, drawn as one segment.
#include "render/renderers/znLineInfiniteImage.h"

#include "document/items/znLine.h"
#include "geometry/symbolic/SymGLine.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"

// Draws a line without ends by cutting it to the drawing area and stroking what is left. Draw
// takes the item's current line and DrawAtValue evaluates its symbolic line at a given value; both
// hand the result to DrawInfiniteLine, which does the cutting, conversion and pen handling.
void znLineInfiniteImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znLineInfinite> line = LockAs<znLineInfinite>(item);
  if (!line) return;
  DrawInfiniteLine(dc, geometry, *line, line->GetLineGeometry());
}

// Accepts a znLine, where Draw asks for a znLineInfinite.
void znLineInfiniteImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry,
                                      const znItemHandle& item, const znItemLookup*,
                                      const SymScalar& variable, ZQReal value) {
  if (!dc || !geometry) return;
  const std::shared_ptr<znLine> line = LockAs<znLine>(item);
  if (!line) return;
  const gobject_ptr object = line->GetGeometry();
  // Geometry of another kind, or none, gives null here and nothing is drawn.
  const auto* symbolic = dynamic_cast<const SymGLine*>(object.Get());
  s_line at;
  if (symbolic && symbolic->ValueAt(variable, value, at)) DrawInfiniteLine(dc, geometry, *line, at);
}

void znLineInfiniteImage::DrawInfiniteLine(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                           const s_line& line) {
  if (!dc || !dc->GetDC() || !geometry) return;
  // Set before the cut, so the key changes even when the line misses the area; the pen is touched
  // only after a hit.
  dc->SetTargetKey(1);
  s_point first, second;
  if (!CutLine(line, GetDrawingArea(dc, geometry), first, second)) return;
  const SavedPenAndBrush saved(dc);
  DrawItemLine(dc, geometry, item, geometry->ModelToDeviceReal(first),
               geometry->ModelToDeviceReal(second));
}
