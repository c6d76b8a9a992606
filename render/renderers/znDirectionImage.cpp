// The base renderer of the direction items: the value label and the mark on the line, an angle
// mark from the reference direction to the line (roomy or crowded) or a slope triangle.
#include "render/renderers/znDirectionImage.h"
#include "render/drawing/tqPenBrushScope.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDirection.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLineLineAngleAttachment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znDirectionTarget.h"
#include "render/renderers/znResultLabel.h"
#include "render/renderers/znTurns.h"

namespace znDirectionImage_cpp {

constexpr double kDirectionHeadHalfAngle = 15;
constexpr int kDirectionFilledHead = 1;
constexpr int kOpenArrow = 0;

using DirectionPenScope = tqPenBrushScope;

// The model angle of a device displacement.
double ModelAngle(const znViewGeometry* geometry, const s_vector& device) {
  // LayoutMark adds directions to the model vertex, so an angle read off device points has to be
  // brought back into the model frame first.
  return geometry->DeviceToModelVector(device).angle().value;
}

// Gives the unit vector from the aiming point towards the tip, the direction in which the head
// points.
s_vector Aim(const s_point& tip, const s_point& from) {
  return (tip - from).normalized();
}

}  // namespace znDirectionImage_cpp

std::shared_ptr<znDirection> znDirectionImage::LockDirection(const znItemHandle& item) {
  return AsPtr<znDirection>(item.lock());
}

void znDirectionImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  DrawItem(dc, geometry, item);
}

// The pixel count is cut to a whole number before conversion: a character width of 7 gives the
// model length of 35 pixels.
ZQReal znDirectionImage::MarkLength(const znViewGeometry* geometry, tqDC* dc, znItem& item) {
  if (!geometry) return 0;
  return geometry->PixelsToModel(static_cast<int>(5.0 * GetItemCharWidth(dc, geometry, item)));
}

// Draws the label first, then the icon beside its rectangle, and the mark last. A hidden symbol
// therefore still leaves the label and icon on screen.
void znDirectionImage::DrawItem(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znDirection> direction = LockDirection(item);
  if (!direction) return;
  // Must exist before the pen and brush are changed below; its destructor puts them back on each
  // way out, including the early returns.
  const znDirectionImage_cpp::DirectionPenScope saved(dc);
  const ZQReal length = MarkLength(geometry, dc, *direction);
  tqMathStyle style = MakeItemMathStyle(*direction, geometry);
  style.mode = direction->GetResultMode();
  wxRect label = DrawLabel(dc, geometry, item, style);
  DrawIconBeside(dc, direction.get(), label);
  const znDisplayProperties& properties = *direction->GetDisplayProperties();
  if (properties.GetHideSymbol(direction->GetDisplayCategory())) return;
  dc->SetTargetKey(1);
  znDirectionMark mark;
  // The crowded state the layout switched; the paint's own copy leaves it as it is.
  bool crowded = direction->crowdedMark;
  if (!LayoutMark(*direction, dc, geometry, length, mark, crowded)) return;
  // DrawMark sets no pen of its own, so the pen must be chosen here. The transparent brush holds
  // until DrawMark switches to a solid one for the heads.
  dc->SetPen(MakeItemPen(properties, direction->GetDisplayCategory(), geometry));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  DrawMark(mark, dc, direction.get(), GetItemCharWidth(dc, geometry, *direction));
}

// Measures without painting: it stores the label's model size in the item, the mark's reach in a
// line-angle attachment, and then settles the crowded state that DrawItem later reads.
void znDirectionImage::LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znDirection> direction = LockDirection(item);
  if (!direction) return;
  // The style DrawItem draws the label in.
  tqMathStyle style = MakeItemMathStyle(*direction, geometry);
  // The result mode must match the one set in DrawItem, or the stored extent would belong to a
  // different text from the one painted.
  style.mode = direction->GetResultMode();
  wxSize size;
  if (LabelSize(dc, geometry, item, style, size)) {
    const ZQReal radius = MarkLength(geometry, dc, *direction) + MarginInModel(geometry);
    const s_vector model = geometry->DeviceToModelVector(s_vector(size.x, size.y));
    if (auto attachment =
            std::dynamic_pointer_cast<znLineLineAngleAttachment>(direction->GetAttachment()))
      attachment->extraRadius = radius;
    // A converted device vector can have negative components when an axis is reversed, so the
    // extent takes absolute values.
    direction->SetLabelExtent(
        s_vector(ZQReal(std::fabs(model.x.value)), ZQReal(std::fabs(model.y.value))));
  }
  // A hidden mark keeps its crowded state, as DrawItem then builds none.
  if (direction->GetDisplayProperties()->GetHideSymbol(direction->GetDisplayCategory())) return;
  // The points are thrown away. The call is made for its side effect, as this overload writes the
  // crowded state back to the item.
  znDirectionMark mark;
  LayoutMark(*direction, dc, geometry, MarkLength(geometry, dc, *direction), mark);
}

bool znDirectionImage::LabelSize(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                 tqMathStyle& style, wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  const std::shared_ptr<znDirection> direction = LockDirection(item);
  if (!direction) return false;
  size = GetResultLabelSize(dc, direction->GetValue(), style, GetLabelFlags());
  return true;
}

// The returned rectangle is measured at the whole-pixel position while the text is drawn at the
// unrounded one, so the two can differ by a fraction of a pixel.
wxRect znDirectionImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                   const znItemHandle& item, tqMathStyle& style) {
  if (!dc || !dc->GetDC() || !geometry) return wxRect(0, 0, 0, 0);
  const std::shared_ptr<znDirection> direction = LockDirection(item);
  if (!direction) return wxRect(0, 0, 0, 0);
  const znResult result = direction->GetValue();
  const int flags = GetLabelFlags();
  dc->SetTargetKey(2);
  const s_point anchor = direction->GetPosition(false);
  const wxRect rect = MeasureResultLabel(dc, result, geometry->ModelToDevice(anchor), style, flags);
  DrawResultLabelAt(dc, result, geometry->ModelToDeviceReal(anchor), style, flags);
  return rect;
}

// Works on a copy and stores it only on success, so an item without marker geometry keeps its
// crowded state.
bool znDirectionImage::LayoutMark(znDirection& item, tqDC* dc, const znViewGeometry* geometry,
                                  ZQReal length, znDirectionMark& mark) {
  bool crowded = item.crowdedMark;
  if (!LayoutMark(item, dc, geometry, length, mark, crowded)) return false;
  item.crowdedMark = crowded;
  return true;
}

bool znDirectionImage::LayoutMark(znDirection& item, tqDC* dc, const znViewGeometry* geometry,
                                  ZQReal length, znDirectionMark& mark, bool& crowded) {
  using namespace znDirectionImage_cpp;
  s_vector a, b;
  s_point v;
  if (!geometry || !item.GetMarkerGeometry(a, b, v)) return false;
  const auto device = [&](const s_vector& model) { return geometry->ModelToDeviceReal(model); };
  mark.directionForm = item.IsAngleMode();
  if (!mark.directionForm) {
    // The rise ends at v + s and the run stops level with v below or above it. With length 10 and
    // b = (0.6, 0.8), s is (9, 12), so the run ends at v + (9, 0) and the rise at v + (9, 12).
    const s_vector s = ZQReal(1.5) * length * b;
    mark.p[0] = device(v);
    mark.p[2] = device(v + s);
    mark.p[1] = device(v + s_vector(s.x, ZQReal(0)));
    return true;
  }
  const int charWidth = GetItemCharWidth(dc, geometry, item);
  mark.p[0] = device(v);
  const double e4 = geometry->PixelsToModel(4.0 * charWidth).value;
  // The smallest arc radius: the mark length plus two pixels. An attachment's radius is added on
  // top of it, and the max below also covers a shorter length passed in, which keeps r usable as a
  // divisor.
  const double r0 = (MarkLength(geometry, dc, item) + geometry->PixelsToModel(2)).value;
  double r = length.value;
  if (auto attachment = std::dynamic_pointer_cast<znLineLineAngleAttachment>(item.GetAttachment()))
    r = attachment->radius.value + r0;
  r = std::max(r, r0);
  // The rays run four character widths past the arc, and the chord is measured between these outer
  // ends, not between the arc's ends.
  const s_point q1 = v + ZQReal(r + e4) * a, q2 = v + ZQReal(r + e4) * b;
  const double chord = std::hypot((q1 - q2).x.value, (q1 - q2).y.value);
  mark.p[1] = device(q1);
  mark.p[2] = device(q2);
  const double a0 = ModelAngle(geometry, mark.p[1] - mark.p[0]);
  const double a1 = ModelAngle(geometry, mark.p[2] - mark.p[0]);
  // Reduced because the two angles may lie on either side of the jump at pi: 3 and -3 differ by
  // -6, which becomes about 0.28.
  const double sweep = ReduceAngleToMinusPiToPi(ZQReal(a1 - a0)).value;
  const double h = geometry->PixelsToModel(static_cast<int>(1.5 * charWidth)).value;
  // A line along the reference has no chord: its heads aim along the leader arcs.
  const double delta = chord > 0 ? sweep * h / chord : h / r;
  const s_vector ua = UnitAt(a0), ub = UnitAt(a1);
  // Four head lengths are compared with the chord. With h = 3, a chord of 13 turns the mark roomy
  // and one of 11 turns it crowded, while exactly 12 keeps the state passed in.
  if (crowded && 4 * h < chord) crowded = false;
  if (!crowded && 4 * h > chord) crowded = true;
  const auto at = [&](const s_vector& direction) { return device(v + ZQReal(r) * direction); };
  if (crowded) {
    const double phi = std::tan(geometry->PixelsToModel(5.0 * charWidth).value / r);
    mark.p[3] = at(TurnedBy(ua, -phi));
    mark.p[4] = at(ua);
    mark.p[5] = at(ub);
    mark.p[6] = at(TurnedBy(ub, phi));
    mark.p[7] = at(UnitAt(a0 - delta));
    mark.p[8] = at(UnitAt(a1 + delta));
    mark.kind = 1;
  } else {
    mark.p[3] = at(ua);
    mark.p[4] = at(ub);
    const double t0 = sweep < 0 ? a0 - delta : a0 + delta;
    const double t1 = sweep < 0 ? a1 + delta : a1 - delta;
    mark.p[7] = at(UnitAt(t0));
    mark.p[8] = at(UnitAt(t1));
    mark.kind = 0;
  }
  return true;
}

// Expects a mark that LayoutMark has filled. It leaves the brush changed, so the caller has to
// restore it, as DrawItem does through its scope.
void znDirectionImage::DrawMark(const znDirectionMark& mark, tqDC* dc, znItem* item,
                                int charWidth) {
  using namespace znDirectionImage_cpp;
  if (!dc || !dc->GetDC() || !item) return;
  const s_point* p = mark.p;
  if (!mark.directionForm) {
    dc->DrawArrow(p[0], p[1], kOpenArrow);
    dc->DrawArrow(p[1], p[2], kOpenArrow);
    return;
  }
  dc->DrawSegment(p[0], p[1]);
  dc->DrawSegment(p[0], p[2]);
  dc->DrawArc(p[3], p[4], p[0]);
  dc->SetBrush(wxBrush(item->GetDisplayProperties()->GetLineColour(item->GetDisplayCategory()),
                       wxBRUSHSTYLE_SOLID));
  // The same whole-pixel head length that LayoutMark converts into h for its crowding test and
  // aiming points; change both together.
  const int barb = static_cast<int>(1.5 * charWidth);
  const auto head = [&](const s_point& tip, const s_point& from) {
    dc->DrawArrowHead(tip, Aim(tip, from), kDirectionHeadHalfAngle, barb, kDirectionFilledHead);
  };
  // The layout kind decides which points are tips on the rays: p4 and p5 when crowded, p3 and p4
  // when roomy. The roomy layout does not fill p5 and p6, so they must not be read there.
  if (mark.kind == 1) {
    dc->DrawArc(p[5], p[6], p[0]);
    head(p[4], p[7]);
    head(p[5], p[8]);
  } else {
    head(p[3], p[7]);
    head(p[4], p[8]);
  }
}
