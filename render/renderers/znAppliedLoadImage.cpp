// The base of the applied force and torque renderers: filled arrow shapes of a fixed screen
// size, the value label beside them, and the value edited in place from arrow or label.
#include "render/renderers/znAppliedLoadImage.h"

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/results/znResult.h"
#include "geometry/numeric/transform.h"
#include "render/drawing/SvgIcons.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znResultLabel.h"

// Supplies what load renderers share: a size unit, filled shapes, a label and an edit target. A
// subclass works out its placements, calls DrawShapes and then DrawValueLabel; the two set
// different target keys. CreateTarget ignores which part was hit and opens an editor filled from
// the subclass's ValueText.
int znAppliedLoadImage::ArrowUnit(tqDC* dc, const znViewGeometry* geometry, znItem& item) {
  return 3 * GetItemCharWidth(dc, geometry, item) / 2;
}

void znAppliedLoadImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                      const znItemHandle& handle, const wxRect& bounds, int index) {
  // Cleared first, so a handle whose item is gone leaves no old target behind.
  target.reset();
  const std::shared_ptr<znItem> item = LockItem(handle);
  if (!item) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(handle);
  request->rect = bounds;
  request->SetText(ValueText(*item));
  // Index -1 stands for the whole item, so arrow and label behave alike.
  target = std::make_shared<znItemTargetWithRequest>(handle, -1, request);
  (void)index;
}

void znAppliedLoadImage::DrawShapes(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                    const Shape& shape, const std::vector<transform>& placements) {
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  // The pen is put back at the end, but the brush set below stays selected for the caller.
  const wxPen previous = dc->GetPen();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->SetBrush(properties.MakeBrush(category));
  dc->SetTargetKey(kArrow);
  for (const transform& to : placements) DrawPointLists(dc, shape, to, true);
  dc->SetPen(previous.IsOk() ? previous : wxNullPen);
}

void znAppliedLoadImage::DrawValueLabel(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                                        const znResult& value, const s_point& anchor,
                                        const s_vector& direction, double distance,
                                        const s_vector& offset) {
  tqMathStyle style = MakeItemMathStyle(item, geometry);
  style.mode = 0;
  dc->SetTargetKey(kLabel);
  // Measured about the origin, because the distance to the centre depends on the label's own size;
  // the rectangle is moved there afterwards.
  wxRect rect = MeasureResultLabel(dc, value, wxPoint(0, 0), style, kLabelCentred);
  const int diagonal = static_cast<int>(std::hypot(double(rect.width), double(rect.height)));
  // Half the diagonal clears the arrow's end in whatever direction the label lies: 40 by 30 has
  // diagonal 50, so a distance of 24 gives a reach of 49.
  const double reach = distance + diagonal / 2;
  const s_point centre(ZQReal(anchor.x.value + direction.x.value * reach + offset.x.value),
                       ZQReal(anchor.y.value + direction.y.value * reach + offset.y.value));
  // The rectangle, which places the icon, goes to whole pixels, while the text below keeps the
  // unrounded centre.
  rect.Offset(static_cast<int>(std::lround(centre.x.value)),
              static_cast<int>(std::lround(centre.y.value)));
  DrawIconBeside(dc, &item, rect);
  DrawResultLabelAt(dc, value, centre, style, kLabelCentred);
}
