// The renderer of the area and perimeter measures: the result label centred on the item's
// position, a small regular pentagon left of it (filled for an area, outlined for a perimeter)
// and the icon beside it, all under index 1; a click edits the output's name.
#include "render/renderers/znAreaPerimeterMeasureImage.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znAreaMeasure.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znOutputNameTarget.h"

namespace znAreaPerimeterMeasureImage_cpp {

constexpr int kMeasureCategory = 4;
// A regular pentagon standing on a side of length 1: its width and height.
constexpr double kWidth = 1.61803399;
constexpr double kHeight = 1.5383884176;
constexpr double kInteriorAngle = 108;

// The point turned by the angle (degrees, device axes) about the centre.
s_point Turned(const s_point& point, const s_point& centre, double degrees) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double dx = point.x.value - centre.x.value, dy = point.y.value - centre.y.value;
  return s_point(ZQReal(centre.x.value + c * dx - s * dy),
                 ZQReal(centre.y.value + s * dx + c * dy));
}

}  // namespace znAreaPerimeterMeasureImage_cpp

void znAreaPerimeterMeasureImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item) {
  DrawWithCategory(dc, geometry, item, znAreaPerimeterMeasureImage_cpp::kMeasureCategory);
}

void znAreaPerimeterMeasureImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect& bounds,
                                               int) {
  target = znOutputNameTarget::Make(item, bounds, -1);
}

void znAreaPerimeterMeasureImage::DrawWithCategory(tqDC* dc, const znViewGeometry* geometry,
                                                   const znItemHandle& item, int category) {
  using namespace znAreaPerimeterMeasureImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto measure = LockAs<znAreaPerimeterMeasure>(item);
  if (!measure) return;
  const znResult result = measure->GetResult(0);
  tqMathStyle style = MakeItemMathStyle(*measure, geometry);
  style.mode = measure->GetResultMode();
  const int flags = GetLabelFlags();
  dc->SetTargetKey(1);
  const s_point at = measure->GetPosition(false);
  const wxPoint device = geometry->ModelToDevice(at);
  const s_point real = geometry->ModelToDeviceReal(at);
  dc->SetPen(*wxBLACK_PEN);
  const double side = kSide * GetItemCharWidth(dc, geometry, *measure);
  wxRect rect = MeasureResultLabel(dc, result, device, style, flags);
  DrawIconBeside(dc, measure.get(), rect);
  // Standing on its bottom side, centred on the label's height, its right-most corner 0.309 of
  // a side left of the label.
  const s_point p0(ZQReal(rect.x - kWidth * side), ZQReal(real.y.value + kHeight * side / 2));
  const s_point p4(ZQReal(p0.x.value + side), p0.y);
  const s_point p1 = Turned(p4, p0, -kInteriorAngle);
  const s_point p2 = Turned(p0, p1, -kInteriorAngle);
  const s_point p3 = Turned(p0, p4, kInteriorAngle);
  const wxColour colour = measure->GetDisplayProperties()->GetLineColour(category);
  const bool area = Is<znAreaMeasure>(measure);
  const wxBrush brush(colour, area ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
  dc->SetBrush(brush);
  const s_point pentagon[] = {p0, p1, p2, p3, p4};
  dc->DrawClippedPolygon(5, pentagon, 0, 0, true);
  DrawResultLabelAt(dc, result, real, style, flags);
  // The label's typesetting leaves a pen and brush of its own.
  dc->SetPen(*wxBLACK_PEN);
  dc->SetBrush(brush);
}
