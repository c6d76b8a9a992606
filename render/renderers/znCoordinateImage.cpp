// The base renderer of the coordinate items: the item's result as a label at its point with
// the item's icon beside it, all under key 1; plain, it draws the hidden system-variable
// coordinates with the label hanging from the point.
#include "render/renderers/znCoordinateImage.h"

#include "document/items/znCoordinate.h"
#include "document/items/znItemCast.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znResultLabel.h"

void znCoordinateImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  DrawResultLabel(dc, geometry, item, 4);
}

void znCoordinateImage::DrawResultLabel(tqDC* dc, const znViewGeometry* geometry,
                                        const znItemHandle& item, int) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znCoordinate> coordinate = LockQuantity(item);
  if (!coordinate) return;
  const znResult result = coordinate->GetValue();
  tqMathStyle style = MakeItemMathStyle(*coordinate, geometry);
  style.mode = coordinate->GetResultMode();
  dc->SetTargetKey(1);
  const s_point at = coordinate->GetPosition(false);
  const int flags = GetLabelFlags();
  wxRect rect = MeasureResultLabel(dc, result, geometry->ModelToDevice(at), style, flags);
  DrawIconBeside(dc, coordinate.get(), rect);
  DrawResultLabelAt(dc, result, geometry->ModelToDeviceReal(at), style, flags);
}
