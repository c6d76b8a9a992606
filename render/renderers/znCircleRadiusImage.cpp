// The base renderer of the circle-radius items: the value label and the radius mark along the
// ray from the centre through the label, broken for the label, or a leader from the label to
// the nearest circle point when the label does not fit on the radius.
#include "render/renderers/znCircleRadiusImage.h"
#include "render/drawing/tqPenBrushScope.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znCircleRadius.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "geometry/solver/gobject.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znResultLabel.h"

namespace znCircleRadiusImage_cpp {

// Draws a label and then a mark that depends on where the label landed. DrawWithCategory gets the
// label's device rectangle from the virtual DrawLabel and tries DrawInside; only when that refuses
// does DrawOutside run. LayOut is a separate pass that draws nothing and stores the label's model
// size in the item through the virtual LabelSize. Derived renderers replace the two label methods
// as a pair and keep the mark.
constexpr double kRadiusHeadHalfAngle = 15;
constexpr int kRadiusFilledHead = 1;
constexpr std::int32_t kEngineCircleKind = 5;

// The context's pen and brush, put back (after the null pen) when the scope ends.
struct RadiusPenScope : tqPenBrushScope {
  explicit RadiusPenScope(tqDC* dc) : tqPenBrushScope(dc, true) {}
};

double RadiusLength(const s_vector& v) {
  return std::hypot(v.x.value, v.y.value);
}

// Rotates by an angle in radians and keeps the length: (1, 0) turned by pi/2 gives (0, 1).
s_vector Turned(const s_vector& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return s_vector(ZQReal(c * v.x.value - s * v.y.value), ZQReal(s * v.x.value + c * v.y.value));
}

// The fraction is cut off, not rounded: a character width of 7 gives 17.5 and so 17 pixels.
int HeadLength(int charWidth) {
  return static_cast<int>(2.5 * charWidth);
}

}  // namespace znCircleRadiusImage_cpp

void znCircleRadiusImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  DrawWithCategory(dc, geometry, item, 4);
}

void znCircleRadiusImage::DrawWithCategory(tqDC* dc, const znViewGeometry* geometry,
                                           const znItemHandle& item, int category) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znCircleRadius> radius = LockQuantity(item);
  if (!radius) return;
  const s_point anchor = radius->GetPosition(false);
  tqMathStyle style = MakeItemMathStyle(*radius, geometry);
  style.mode = radius->GetResultMode();
  // The label comes first because both ways of drawing the mark need its rectangle to leave a gap.
  wxRect label = DrawLabel(dc, geometry, item, style);
  DrawIconBeside(dc, radius.get(), label);
  const znDisplayProperties& properties = *radius->GetDisplayProperties();
  const int own = radius->GetDisplayCategory();
  // Hiding the symbol drops only the mark; the label and icon are already drawn, and the pen and
  // brush are not yet touched.
  if (properties.GetHideSymbol(own)) return;
  const znCircleRadiusImage_cpp::RadiusPenScope saved(dc);
  dc->SetTargetKey(0);
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->SetBrush(wxBrush(properties.GetLineColour(own), wxBRUSHSTYLE_SOLID));
  // DrawInside decides before its first stroke, so a refusal leaves nothing half drawn under the
  // leader.
  if (!DrawInside(dc, geometry, *radius, anchor, label))
    DrawOutside(dc, geometry, *radius, anchor, label);
}

void znCircleRadiusImage::LayOut(tqDC* dc, const znViewGeometry* geometry,
                                 const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znCircleRadius> radius = LockQuantity(item);
  if (!radius) return;
  // The style DrawWithCategory draws the label in.
  tqMathStyle style = MakeItemMathStyle(*radius, geometry);
  style.mode = radius->GetResultMode();
  wxSize size;
  if (!LabelSize(dc, geometry, item, style, size)) return;
  const s_vector model = geometry->DeviceToModelVector(s_vector(size.x, size.y));
  // The sizes are made positive because a view whose y axis runs against the device's turns a
  // positive height into a negative one.
  radius->SetLabelExtent(
      s_vector(ZQReal(std::fabs(model.x.value)), ZQReal(std::fabs(model.y.value))));
}

bool znCircleRadiusImage::LabelSize(tqDC* dc, const znViewGeometry* geometry,
                                    const znItemHandle& item, tqMathStyle& style, wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  const std::shared_ptr<znCircleRadius> radius = LockQuantity(item);
  if (!radius) return false;
  size = GetResultLabelSize(dc, radius->GetValue(), style, GetLabelFlags());
  return true;
}

wxRect znCircleRadiusImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                      const znItemHandle& item, tqMathStyle& style) {
  if (!dc || !dc->GetDC() || !geometry) return wxRect(0, 0, 0, 0);
  const std::shared_ptr<znCircleRadius> radius = LockQuantity(item);
  if (!radius) return wxRect(0, 0, 0, 0);
  const znResult result = radius->GetValue();
  const int flags = GetLabelFlags();
  dc->SetTargetKey(1);
  const s_point anchor = radius->GetPosition(false);
  // The rectangle is measured about the whole-pixel anchor, while the label is drawn about the
  // unrounded one.
  const wxRect rect = MeasureResultLabel(dc, result, geometry->ModelToDevice(anchor), style, flags);
  DrawResultLabelAt(dc, result, geometry->ModelToDeviceReal(anchor), style, flags);
  return rect;
}

bool znCircleRadiusImage::DrawInside(tqDC* dc, const znViewGeometry* geometry, znCircleRadius& item,
                                     const s_point& anchor, const wxRect& label) {
  using namespace znCircleRadiusImage_cpp;
  const int charWidth = GetItemCharWidth(dc, geometry, item);
  const int gap = static_cast<int>(1.5 * charWidth);
  const s_point centre = item.GetEndPoint(0), point = item.GetEndPoint(1);
  // Both vectors point to the centre, so their reversal cancels out and the turn is the angle from
  // the radius point to the label. With centre (0, 0), point (5, 0) and anchor (0, 3) it is a
  // quarter turn, and the radius vector (5, 0) becomes (0, 5).
  const double turn = ((centre - anchor).angle() - (centre - point).angle()).value;
  const s_vector toward = Turned(point - centre, turn);
  const s_point cd = geometry->ModelToDeviceReal(centre);
  const s_point rd = geometry->ModelToDeviceReal(centre + toward);
  const wxPoint ci = ToDevicePoint(cd), ri = ToDevicePoint(rd);
  // A radius that shrinks to one pixel has no direction to normalize below.
  if (ci == ri) return false;
  const s_point c(ci.x, ci.y), r(ri.x, ri.y);
  const s_vector h = znDistanceImage::LabelGap(item, c, r, label, charWidth);
  const s_point middle((c.x + r.x) / ZQReal(2), (c.y + r.y) / ZQReal(2));
  const s_vector w = (r - c).normalized();
  const s_point a = geometry->ModelToDeviceReal(anchor);
  // The anchor is projected onto the line between the rounded ends, as rounding can leave it
  // slightly off that line. With c (0, 0), r (100, 0) and a (60, 1), middle is (50, 0) and foot is
  // (60, 0).
  const s_point foot = middle + dot(a - middle, w) * w;
  // For a radius of 100 pixels, a gap of 12 and a half label of 20, a foot 60 from the centre
  // needs 92 and fits; a foot at 70 needs 102 and is refused.
  if (RadiusLength(r - c) < RadiusLength(foot - c) + gap + RadiusLength(h)) return false;
  // The two pieces leave the label free only while h points from r towards c, so the order of the
  // ends given to LabelGap matters.
  dc->DrawSegment(c, foot + h);
  dc->DrawSegment(r, foot - h);
  // Taken from the model vector, not the rounded pixels, so a short radius does not tilt its head.
  const s_vector direction = geometry->ModelToDeviceExact(toward.normalized()).normalized();
  dc->DrawArrowHead(r, direction, kRadiusHeadHalfAngle, HeadLength(charWidth), kRadiusFilledHead);
  return true;
}

void znCircleRadiusImage::DrawOutside(tqDC* dc, const znViewGeometry* geometry,
                                      znCircleRadius& item, const s_point& anchor,
                                      const wxRect& label) {
  using namespace znCircleRadiusImage_cpp;
  const std::shared_ptr<znItem> circle = item.GetParent(0).lock();
  const gobject_ptr object = circle ? circle->GetGeometry() : gobject_ptr();
  // The label stays without a mark when the parent is gone or has another kind of geometry.
  if (!object || object->kind() != kEngineCircleKind) return;
  int flag = 0;
  const s_point nearest = object->nearest_point(anchor, flag);
  const int charWidth = GetItemCharWidth(dc, geometry, item);
  const s_point a = geometry->ModelToDeviceReal(anchor);
  // Leader and head both use this whole pixel, so they meet exactly.
  const wxPoint pi = geometry->ModelToDevice(nearest);
  const s_point p(pi.x, pi.y);
  const s_vector h = znDistanceImage::LabelGap(item, a, p, label, charWidth);
  dc->DrawSegment(p, a - h);
  // The head points outwards from the centre as in DrawInside, not along the leader.
  const s_vector direction =
      geometry->ModelToDeviceExact((nearest - item.GetEndPoint(0)).normalized()).normalized();
  dc->DrawArrowHead(pi, direction, kRadiusHeadHalfAngle, HeadLength(charWidth), kRadiusFilledHead);
}
