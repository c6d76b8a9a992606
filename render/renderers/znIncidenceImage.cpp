// The renderer of the incidence: a small bow tie centred on the point and lying along the curve
// it is on, three character widths each way.
#include "render/renderers/znIncidenceImage.h"

#include <cmath>

#include <wx/pen.h>

#include "document/items/znIncidence.h"
#include "document/items/znItemCast.h"
#include "geometry/numeric/s_line.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

// Builds the symbol in two stages, in constructor order: the model points from the incidence's
// position and tangent line, then the same five points converted to device coordinates. Draw sizes
// the symbol from the item's character width, gives up when no valid symbol came out, and
// otherwise passes its four segments through a visitor to the drawing context.
znIncidenceImage::ModelSymbol::ModelSymbol(const znItemHandle& item, const znViewGeometry& geometry,
                                           int size) {
  const auto incidence = AsPtr<znIncidence>(item.lock());
  if (!incidence) return;
  s_point at(0, 0);
  ZQReal parameter(0);
  s_line carrier;
  if (!incidence->GetPointPosition(at, parameter) || !incidence->GetTangentLine(carrier)) return;
  const double length = size * std::abs(geometry.GetPixelSize().x.value);
  // Written as a negated test so that a NaN length is turned away as well as zero.
  if (!(length > 0)) return;
  const s_vector normal = carrier.normal;
  // The normal turned by a quarter, so it runs along the carrier. With normal (0, 1), length 4 and
  // the point at the origin, the corners become (-4, 2), (-4, -2), (4, 2) and (4, -2).
  const s_vector along(-normal.y, normal.x);
  const s_vector v1 = along * ZQReal(length);
  const s_vector v2 = normal * ZQReal(length / 2);
  points[0] = at;
  points[1] = at + v1 + v2;
  points[2] = at + v1 - v2;
  points[3] = at - v1 + v2;
  points[4] = at - v1 - v2;
  valid = true;
}

znIncidenceImage::DeviceSymbol::DeviceSymbol(const znItemHandle& item,
                                             const znViewGeometry& geometry, int size)
    : ModelSymbol(item, geometry, size) {
  // Runs even when the base part stopped early, so the device points mean something only while
  // valid is true.
  for (int i = 0; i < 5; ++i) device[i] = geometry.ModelToDeviceReal(points[i]);
}

void znIncidenceImage::DeviceSymbol::VisitLines(LineVisitor& visitor) const {
  if (!valid) return;
  visitor.VisitLine(device[1], device[2]);
  visitor.VisitLine(device[3], device[4]);
  visitor.VisitLine(device[1], device[4]);
  visitor.VisitLine(device[2], device[3]);
}

void znIncidenceImage::DrawSymbolVisitor::VisitLine(const s_point& from, const s_point& to) {
  if (dc_) dc_->DrawSegment(from, to);
}

void znIncidenceImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto incidence = LockAs<znIncidence>(item);
  if (!incidence) return;
  const int width = GetItemCharWidth(dc, geometry, *incidence);
  const DeviceSymbol symbol(item, *geometry, 3 * width);
  if (!symbol.valid) return;
  dc->SetTargetKey(0);
  const tqPenBrushScope keep(dc, true);
  dc->SetPen(
      MakeItemPen(*incidence->GetDisplayProperties(), incidence->GetDisplayCategory(), geometry));
  DrawSymbolVisitor draw(dc);
  symbol.VisitLines(draw);
}
