// The placements of new items. Each stops quietly at the first missing piece and leaves the
// item where its add put it.
#include "view/generators/znNewItemPlacement.h"

#include <cmath>
#include <numbers>

#include <wx/dcmemory.h>

#include "document/items/znAngle.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znCoordinate.h"
#include "document/items/znDistance.h"
#include "document/items/znItemCast.h"
#include "document/items/znLabel.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "document/items/znPoint.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPointProportionalAttachment.h"
#include "document/items/znTwoPointAttachment.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "view/generators/znChooseSideVisitor.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znNewItemPlacementLocal {

// Gives a freshly added item its first position, by the placement kind that PlaceNewGeneratorItem
// receives from the generator's row. Stock items start from their parent's own point, angles and
// distances are placed through their attachment's fields, and a point's read-outs are spread
// around it together with its label. Text sizes are measured in pixels and go through the view's
// geometry before they are stored in model units. The helpers return without an error when
// something they need is absent.
void PlaceStock(const znItemHandle& handle) {
  auto* item = AsPtr<znAttachedItem>(handle.lock().get());
  if (!item) return;
  // A circle or conic gives a point on itself: the item starts there, and a radius label then
  // moves halfway in, clear of the centre's point.
  if (item->GetParentCount() == 1) {
    const std::shared_ptr<znItem> parent = item->GetParent(0).lock();
    s_vector hint(0, 0);
    // The position is asked for only when the parent is a circle or conic; if it cannot be read,
    // the item is not moved here.
    if ((Is<znCircle>(parent.get()) || Is<znConic>(parent.get())) &&
        parent->GetNumericPosition(hint))
      item->SetPosition(s_point(hint.x, hint.y), false);
  }
  // Has to follow SetPosition, since it adjusts the place the item has just been given. It also
  // runs for items that got no hint.
  item->AdjustNewPlacement();
}

// The height of the item's text in its own font, in pixels; 0 when it cannot be measured.
double TextHeight(znItem& item, const znViewGeometry* geometry) {
  // A memory DC needs a bitmap selected before it can measure text; one pixel is enough because
  // nothing is drawn.
  wxBitmap bitmap(1, 1);
  wxMemoryDC measuring(bitmap);
  if (!measuring.IsOk()) return 0;
  measuring.SetFont(MakeItemFont(item, geometry));
  return measuring.GetCharHeight();
}

// Sets the radius of the angle's arc from its opening and its text height. Without a usable height
// or geometry the attachment keeps its radius.
void PlaceAngle(znDrawView& view, const znItemHandle& handle) {
  znViewGeometry* geometry = view.GetGeometry();
  const std::shared_ptr<znItem> locked = handle.lock();
  auto* angle = AsPtr<znAngle>(locked.get());
  if (!view.GetDoc() || !geometry || !angle) return;
  auto attachment = std::dynamic_pointer_cast<znLineLineAngleAttachment>(angle->GetAttachment());
  if (!attachment) return;
  const double h = TextHeight(*angle, geometry);
  znAngleGeometry record;
  if (!(h > 0) || !attachment->GetAngleGeometry(*angle, record)) return;
  // Cross product over dot product gives the signed turn from dir1 to dir2, with no need for unit
  // vectors. For (1, 0) and (0, -1) that is -pi/2, which the next step folds to 3*pi/2, so the
  // radius cannot come out negative.
  double theta = std::atan2(
      record.dir1.x.value * record.dir2.y.value - record.dir1.y.value * record.dir2.x.value,
      record.dir1.x.value * record.dir2.x.value + record.dir1.y.value * record.dir2.y.value);
  if (theta < 0) theta += 2 * std::numbers::pi;
  attachment->radius =
      geometry->PixelsToModel(static_cast<double>(AngleLabelRadiusPixels(theta, h)));
}

void PlaceDistance(znDrawView& view, const znItemHandle& handle) {
  const std::shared_ptr<znItem> locked = handle.lock();
  auto* distance = AsPtr<znDistance>(locked.get());
  if (!view.GetDoc() || !view.GetGeometry() || !distance) return;
  auto attachment = std::dynamic_pointer_cast<znTwoPointAttachment>(distance->GetAttachment());
  if (!attachment) return;
  // Between two points the side depends on the rest of the figure, and an answer of 0 leaves the
  // attachment's side alone. Other pairs of parents take the fixed side.
  if (znDrawView::DistanceGenerator::BothParentsArePoints(handle)) {
    const int side = ChooseDistanceSide(view, handle);
    if (side > 0) attachment->side = true;
    if (side < 0) attachment->side = false;
  } else {
    attachment->side = true;
  }
  s_point p0, p1;
  // If either end cannot be read, the side chosen above stays but the offset is not touched.
  if (!attachment->GetEndPoint(*distance, p0, 0) || !attachment->GetEndPoint(*distance, p1, 1))
    return;
  const s_vector d = p1 - p0;
  // One eighth of the distance between the ends, on the chosen side.
  attachment->distance = ZQReal(std::hypot(d.x.value, d.y.value) / 8);
  // Must come after side and distance are set, so that the position read from the attachment can
  // reflect them.
  attachment->SetPosition(*distance, attachment->GetPosition(*distance, false), false);
}

// The read-outs of a point and its label.
class PointDistributeScan : public znItemVisitor {
 public:
  explicit PointDistributeScan(const znItem* point) : point_(point) {}
  void VisitItem(znItem& item, const znItemHandle& self) override {
    auto* attached = AsPtr<znAttachedItem>(&item);
    // Matches on the first parent only; an item that has the point as a later parent is not
    // counted.
    if (!attached || attached->GetParent(0).lock().get() != point_) return;
    if (Is<znLabel>(&item)) {
      found = true;
      labelPosition = attached->GetPosition(true);
    } else if (Is<znCoordinate>(&item)) {
      // Kept in visiting order, which becomes their order around the point.
      items.push_back(self);
    }
  }
  bool found = false;
  s_point labelPosition = s_point(0, 0);
  std::vector<znItemHandle> items;

 private:
  // Not owned: DistributeAroundPoint holds the point's shared pointer while the scan runs.
  const znItem* point_;
};

void PlaceAroundPoint(znDrawView& view, const znItemHandle& handle) {
  auto* item = AsPtr<znAttachedItem>(handle.lock().get());
  if (!item) return;
  // Without a label to start from, the new item is just adjusted on its own.
  if (!DistributeAroundPoint(view, item->GetParent(0))) item->AdjustNewPlacement();
}

void PlaceProportional(const znItemHandle& handle) {
  const std::shared_ptr<znItem> locked = handle.lock();
  auto* point = AsPtr<znPointProportional>(locked.get());
  if (!point) return;
  // pi/6 is 30 degrees.
  if (auto attachment =
          std::dynamic_pointer_cast<znPointProportionalAttachment>(point->GetAttachment()))
    attachment->angle = ZQReal(std::numbers::pi / 6);
}

}  // namespace znNewItemPlacementLocal

// Moves the point's existing coordinate read-outs as well as the new one, so that they stay evenly
// spaced. The checks come before the first move, so a false return has changed nothing.
bool DistributeAroundPoint(znDrawView& view, const znItemHandle& handle) {
  using namespace znNewItemPlacementLocal;
  const std::shared_ptr<znItem> point = handle.lock();
  znDoc* document = view.GetDoc();
  s_vector at(0, 0);
  if (!document || !view.GetGeometry() || !Is<znPoint>(point) || !point->GetNumericPosition(at))
    return false;
  const s_point centre(at.x, at.y);
  PointDistributeScan scan(point.get());
  document->Accept(scan, false);
  if (!scan.found || scan.items.empty()) return false;
  const s_vector v = scan.labelPosition - centre;
  const double radius = std::hypot(v.x.value, v.y.value);
  // A label exactly on the point gives no direction to start from; the negated test also catches
  // NaN.
  if (!(radius > 0) || !std::isfinite(radius)) return false;
  // The label takes one share of the circle and stays put. With three read-outs the step is 90
  // degrees, so a label at 0 puts them at 90, 180 and 270.
  const double step = 2 * std::numbers::pi / static_cast<double>(scan.items.size() + 1);
  double angle = std::atan2(v.y.value, v.x.value) + step;
  for (const znItemHandle& entry : scan.items) {
    auto* item = AsPtr<znAttachedItem>(entry.lock().get());
    if (!item) continue;
    const s_vector offset = item->GetPosition(true) - centre;
    double d = std::hypot(offset.x.value, offset.y.value);
    // A read-out keeps its own distance from the point; one still on the point, or at NaN, takes
    // the label's distance instead.
    if (!(d >= 1e-8)) d = radius;
    item->SetPosition(
        s_point(centre.x.value + d * std::cos(angle), centre.y.value + d * std::sin(angle)), true);
    // Advanced only after a placed item, so a skipped entry leaves no gap between its neighbours.
    angle += step;
  }
  return true;
}

// Grows with both the opening and the text: pi/2 with a height of 12 gives 94 pixels. The angle is
// in radians.
long AngleLabelRadiusPixels(double angle, double textHeight) {
  return std::lround(5 * angle * textHeight);
}

// Positive stands for the attachment's side true, negative for false, and 0 for no decision.
// PlaceDistance relies on these signs.
int ChooseDistanceSide(znDrawView& view, const znItemHandle& handle) {
  const std::shared_ptr<znItem> locked = handle.lock();
  auto* distance = AsPtr<znDistance>(locked.get());
  znDoc* document = view.GetDoc();
  if (!distance || !document) return 0;
  znDrawView::DistanceGenerator::ChooseSideVisitor visitor(distance->GetParent(0),
                                                           distance->GetParent(1));
  document->Accept(visitor, false);
  int result = visitor.Result();
  znViewGeometry* geometry = view.GetGeometry();
  znCanvas* canvas = view.GetCanvas();
  // The window's middle breaks a tie only when the visitor has both point positions; otherwise the
  // 0 is returned as it is.
  if (result != 0 || !visitor.bothPoints || !canvas || !geometry) return result;
  // A tie: away from the middle of the visible window.
  const wxRect r = canvas->GetClientRect();
  const s_point c =
      geometry->DeviceToModel(wxPoint((r.x * 2 + r.width - 1) / 2, (r.y * 2 + r.height - 1) / 2));
  const s_vector along = visitor.secondPosition - visitor.firstPosition;
  const s_vector toCentre = c - visitor.firstPosition;
  // Signed turn from the segment to the window's middle, taken at the first point and folded into
  // 0 to 2*pi below.
  double alpha = std::atan2(along.x.value * toCentre.y.value - along.y.value * toCentre.x.value,
                            along.x.value * toCentre.x.value + along.y.value * toCentre.y.value);
  if (alpha < 0) alpha += 2 * std::numbers::pi;
  // Points (0, 0) and (10, 0) with the middle at (5, 5) give pi/4, so the answer is -1; with the
  // middle at (5, -5) it is 7*pi/4 and the answer is 1.
  return alpha < std::numbers::pi ? -1 : 1;
}

void PlaceNewGeneratorItem(znDrawView& view, znGeneratorPlacement placement,
                           const znItemHandle& item) {
  using namespace znNewItemPlacementLocal;
  // A kind without a case here would leave the item where its add put it.
  switch (placement) {
    case znGeneratorPlacement::stock:
    case znGeneratorPlacement::direction:
      // Straight lines give no hint, so a direction keeps where its add put it.
      PlaceStock(item);
      return;
    case znGeneratorPlacement::aroundPoint: PlaceAroundPoint(view, item); return;
    case znGeneratorPlacement::angle: PlaceAngle(view, item); return;
    case znGeneratorPlacement::distanceSide: PlaceDistance(view, item); return;
    case znGeneratorPlacement::proportional: PlaceProportional(item); return;
  }
}
