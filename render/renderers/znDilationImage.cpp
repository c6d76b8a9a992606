// The renderer of the dilation: four arrows pointing away from its centre along the screen's
// axes, and the factor as a label at the item's position, edited in place.
#include "render/renderers/znDilationImage.h"

#include <cmath>

#include <wx/brush.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znTransform.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znCentralTransformTarget.h"

namespace znDilationImage_cpp {

// Supplies the parts in which a dilation differs from other central transforms: the symbol at the
// centre, the anchor of the factor's label and the edit target. The symbol is built in device
// pixels from the item's character width, so arms and heads scale together with its text.
constexpr int kFilledHead = 1;
// Every dilation's heads take the constraints' line colour.
constexpr int kHeadCategory = 3;

}  // namespace znDilationImage_cpp

// Rounds the position to whole pixels and lifts it by the character height less 2.5. With a height
// of 16, (50.6, 100.4) becomes (51, 86.5). The dc is used unchecked, so it must not be null.
s_point znDilationImage::LabelAnchor(tqDC* dc, const s_point& position) const {
  const double y = std::round(position.y.value) - dc->GetCharHeight() + 2.5;
  return s_point(ZQReal(std::round(position.x.value)), ZQReal(y));
}

void znDilationImage::DrawSymbol(tqDC* dc, const znViewGeometry* geometry,
                                 znCentralTransform& transform, const s_point& centre) {
  using namespace znDilationImage_cpp;
  const znDisplayProperties& properties = *transform.GetDisplayProperties();
  dc->SetPen(MakeItemPen(properties, transform.GetDisplayCategory(), geometry));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  const double w = GetItemCharWidth(dc, geometry, transform);
  const double arm = kArmLength * w;
  const s_point c0 = geometry->ModelToDeviceReal(centre);
  // The whole symbol sits one pixel above the converted centre; shafts and heads both start from
  // this shifted point, so they stay aligned.
  const double x = c0.x.value, y = c0.y.value - 1;
  const s_point c{ZQReal(x), ZQReal(y)};
  // Device y grows downwards, so adding the arm gives the lower end.
  const s_point down(ZQReal(x), ZQReal(y + arm)), up(ZQReal(x), ZQReal(y - arm));
  const s_point right(ZQReal(x + arm), ZQReal(y)), left(ZQReal(x - arm), ZQReal(y));
  dc->DrawSegment(c, down);
  dc->DrawSegment(up, c);
  dc->DrawSegment(left, c);
  dc->DrawSegment(c, right);
  // The shafts were drawn with a transparent brush; the solid one has to be set before the arrows
  // so that their heads are filled.
  dc->SetBrush(wxBrush(properties.GetLineColour(kHeadCategory), wxBRUSHSTYLE_SOLID));
  // The casts drop the fraction, so a product of 5.9 gives 5 pixels, and one below 1 gives 0.
  const int halfWidth = static_cast<int>(kHeadHalfWidth * w);
  const int length = static_cast<int>(kHeadLength * w);
  for (const s_point& end : {down, up, left, right})
    dc->DrawArrow(c, end, kFilledHead, halfWidth, length);
}

std::shared_ptr<znItemTarget> znDilationImage::MakeTarget(
    const znItemHandle& item, std::shared_ptr<znEditRequest> request) const {
  return std::make_shared<znDilationTarget>(item, -1, std::move(request));
}
