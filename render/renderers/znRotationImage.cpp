// The renderer of the rotation: a circular arrow around its centre, open at the bottom and
// ending in a filled head, and the angle as a label above the item's position, edited in place.
#include "render/renderers/znRotationImage.h"

#include <cmath>

#include <wx/brush.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znTransform.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znCentralTransformTarget.h"

namespace znRotationImage_cpp {

constexpr int kFilledHead = 1;
constexpr double kHeadHalfAngle = 15;
// Every rotation's head takes the constraints' line colour.
constexpr int kHeadCategory = 3;

}  // namespace znRotationImage_cpp

s_point znRotationImage::LabelAnchor(tqDC* dc, const s_point& position) const {
  return s_point(position.x, ZQReal(position.y.value - dc->GetCharHeight()));
}

void znRotationImage::DrawSymbol(tqDC* dc, const znViewGeometry* geometry,
                                 znCentralTransform& transform, const s_point& centre) {
  using namespace znRotationImage_cpp;
  const znDisplayProperties& properties = *transform.GetDisplayProperties();
  dc->SetPen(MakeItemPen(properties, transform.GetDisplayCategory(), geometry));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  const double w = GetItemCharWidth(dc, geometry, transform);
  // The arc's ends sit below the centre at 45 degrees either side, so the arc leaves the lower
  // quarter open; it runs counter-clockwise on screen from the right end to the left one.
  const double radius = geometry->PixelsToModel(std::floor(kRadius * w)).value;
  const double d = radius / std::sqrt(2.0);
  const double x = centre.x.value, y = centre.y.value;
  const s_point left = geometry->ModelToDeviceReal(s_point(x - d, y - d));
  const s_point right = geometry->ModelToDeviceReal(s_point(x + d, y - d));
  dc->DrawArc(right, left, geometry->ModelToDeviceReal(centre));
  dc->SetBrush(wxBrush(properties.GetLineColour(kHeadCategory), wxBRUSHSTYLE_SOLID));
  // Right and steeply down on screen, about along the arc where it ends.
  const double length = std::hypot(0.42, 1.0);
  dc->DrawArrowHead(left, s_vector(0.42 / length, 1 / length), kHeadHalfAngle,
                    static_cast<int>(std::floor(kHeadLength * w)), kFilledHead);
}

std::shared_ptr<znItemTarget> znRotationImage::MakeTarget(
    const znItemHandle& item, std::shared_ptr<znEditRequest> request) const {
  return std::make_shared<znRotationTarget>(item, -1, std::move(request));
}
