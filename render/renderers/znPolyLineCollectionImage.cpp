// The base renderer of the polyline collections (regular polygons, curve approximations): the
// editable count label under index 2 and the ellipsis mark under index 3, each part selectable
// on its own.
#include "render/renderers/znPolyLineCollectionImage.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPolyLineCollection.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znPolyLineCollectionItemTarget.h"
#include "render/renderers/znTranslationImage.h"
#include "render/validators/ExpressionValidators.h"
#include "render/validators/ValidatorManager.h"

// Besides drawing, this stores the label's size and the mark's length on the collection in model
// units, so both follow the view and the text style of the latest drawing.
void znPolyLineCollectionImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                     const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto collection = LockAs<znPolyLineCollection>(item);
  if (!collection) return;
  const ZQReal count = collection->GetCountValue();
  // Written as a negated comparison so that a NaN fails too. A count of 1 stops here, while 2 goes
  // on.
  if (!count.IsFinite() || !std::isfinite(count.value) || !(count.value > 1)) return;

  // The count is the label's value: the collection holds no evaluated result of its own.
  const znResult result = collection->GetValueResult();
  tqMathStyle style = MakeItemMathStyle(*collection, geometry);
  style.mode = collection->GetResultMode();
  const int flags = GetLabelFlags();
  // Measured with the same result, style and flags as the label drawn below, so the stored size
  // matches what appears.
  const wxSize size = GetResultLabelSize(dc, result, style, flags);
  const s_vector model = geometry->DeviceToModelVector(wxSize(size.x, size.y));
  // A device size can map to a negative model component where an axis runs the other way, hence
  // the absolute values.
  collection->labelSize =
      s_vector(ZQReal(std::fabs(model.x.value)), ZQReal(std::fabs(model.y.value)));
  const double h = GetItemCharWidth(dc, geometry, *collection);
  // Four character widths, cut to whole pixels before the conversion: a width of 7.6 gives 30
  // pixels.
  collection->markLength = geometry->PixelsToModel(std::floor(4 * h));

  dc->SetTargetKey(2);
  const s_point at = collection->GetPosition(false);
  DrawResultLabelAt(dc, result, geometry->ModelToDeviceReal(at), style, flags);

  s_point a, b;
  // The label is already drawn by now, so a collection without ellipsis ends still shows its
  // count.
  if (!collection->GetEllipsisEnds(a, b)) return;
  const s_vector d = b - a;
  const double length = std::hypot(d.x.value, d.y.value);
  // The length divides the direction below, so coinciding ends must stop here. The negated test
  // catches a NaN as well.
  if (!(length > 0) || !std::isfinite(length)) return;
  dc->SetTargetKey(3);
  const int r = static_cast<int>(std::floor(h / 2));
  const znDisplayProperties& properties = *collection->GetDisplayProperties();
  const int category = collection->GetDisplayCategory();
  // The cross marks, the same number of pixels long at every scale and zoom.
  const ZQReal half = znTranslationImage::DefaultScaleLength(geometry, kCrossHalfLength);
  // The ellipsis direction turned a quarter turn and scaled to the half length. For d = (3, 4) the
  // length is 5 and n is (-0.8, 0.6) times half, so each stroke, running from end - n to end + n,
  // is twice the half length.
  const s_vector n(ZQReal(-d.y.value / length) * half, ZQReal(d.x.value / length) * half);
  wxPen dotted = MakeItemPen(properties, category, geometry);
  znDisplayProperties::ApplyPenStyle(dotted, znDisplayProperties::kDot);
  dc->SetPen(dotted);
  for (const s_point& end : {a, b})
    dc->DrawLine(geometry->ModelToDevice(end - n), geometry->ModelToDevice(end + n));
  // The dotted style was meant for the strokes alone; the dots get a fresh solid pen and a brush
  // of the same colour.
  const wxPen solid = MakeItemPen(properties, category, geometry);
  dc->SetPen(solid);
  dc->SetBrush(wxBrush(solid.GetColour(), wxBRUSHSTYLE_SOLID));
  // The step is (1 - 0.7) / 2 = 0.15, which puts the dots at 0.35, 0.5 and 0.65 of the way from a
  // to b, the last one at kLastDot.
  const double step = (1 - 2 * kFirstDot) / 2;
  for (int i = 0; i < 3; ++i)
    dc->DrawCircle(geometry->ModelToDevice(a + ZQReal(kFirstDot + i * step) * d), r);
  // A fourth dot, at the stored marker, appears only while the ellipsis itself is selected and its
  // points flag is set.
  if (collection->ownSelected && collection->ellipsisPoints)
    dc->DrawCircle(geometry->ModelToDevice(collection->ellipsisMarker), r);
}

bool znPolyLineCollectionImage::GetHighlightColour(const znItemHandle& item, int index, int* width,
                                                   wxColour* colour) {
  const auto collection = LockAs<znPolyLineCollection>(item);
  if (!collection) return false;
  int category = collection->highlight;
  // A selected part overrides the item's highlight. IsPartSelected answers false for an index
  // outside 1 to 3, which leaves the highlight in force.
  if (znPolyLineCollectionItemTarget::IsPartSelected(*collection, index)) category = 7;
  return CategoryHighlight(category, width, colour);
}

void znPolyLineCollectionImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect& bounds,
                                             int index) {
  // Cleared first, so the caller gets an empty target, not a stale one, when the item is gone or
  // of another class.
  target.reset();
  const auto collection = LockAs<znPolyLineCollection>(item);
  if (!collection) return;
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  // The request is filled for every index; the target decides later which parts hand it out.
  request->SetText(collection->GetCountText());
  target = std::make_shared<znPolyLineCollectionItemTarget>(item, index, std::move(request));
}

// The validators are added by address and live in this function, so the manager must finish with
// them before it returns.
int znPolyLineCollectionImage::ValidateCount(const SymExpression& value, bool report) {
  IsPositiveIntegerValidator whole(kFewest, kMost);
  IsPositiveValidator positive;
  IsANumberValidator number;
  ValidatorManager manager(value);
  manager.Add(&whole);
  manager.Add(&positive);
  manager.Add(&number);
  return manager.Validate(report);
}
