// The renderer of the moment of inertia: a filled, rounded body lying along its line, the value
// typeset beside it and editable in place.
#include "render/renderers/znMomentImage.h"

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znMoment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMechanicsLabel.h"

namespace znMomentImage_cpp {

// Draws the body in device space from a line held in model space. Draw takes a midpoint or anchor
// and a direction from the moment's parent, converts both, and sizes the body from the point size
// and character width. DrawInertiaSymbol then builds two six-point outlines, and FillBezier
// samples and fills each with the brush Draw has already set. The label is drawn after the body
// from the same centre, normal and radius, and CreateTarget supplies the request that edits its
// text.
constexpr int kBezierSteps = 50;

s_point Plus(const s_point& p, double k, const s_vector& v) {
  return s_point(p.x.value + k * v.x.value, p.y.value + k * v.y.value);
}

// The curve of the six control points, sampled at 50 steps, filled with the current brush.
void FillBezier(tqDC* dc, const s_point (&controls)[6]) {
  s_point samples[kBezierSteps + 1];
  // The bound is inclusive, so t reaches both 0 and 1 and the 51 samples begin and end exactly on
  // the first and last control points.
  for (int i = 0; i <= kBezierSteps; ++i) {
    const double t = double(i) / kBezierSteps, u = 1 - t;
    // Bernstein weights of degree 5.
    const double b[6] = {u * u * u * u * u,      5 * t * u * u * u * u, 10 * t * t * u * u * u,
                         10 * t * t * t * u * u, 5 * t * t * t * t * u, t * t * t * t * t};
    double x = 0, y = 0;
    for (int k = 0; k < 6; ++k) {
      x += b[k] * controls[k].x.value;
      y += b[k] * controls[k].y.value;
    }
    samples[i] = s_point(x, y);
  }
  dc->DrawClippedPolygon(kBezierSteps + 1, samples, 0, 0, true);
}

// A vector too short to have a direction becomes (1, 0), which avoids dividing by zero and lays
// the body along the device x axis.
s_vector UnitOrX(const s_vector& v) {
  const double length = std::hypot(v.x.value, v.y.value);
  if (length <= 1e-12) return s_vector(1, 0);
  return s_vector(v.x.value / length, v.y.value / length);
}

}  // namespace znMomentImage_cpp

// Expects d to be of unit length, since radius and length are multiplied by it directly. With c
// (0, 0), d (1, 0), radius 10 and length 60, the straight middle ends at x = 30 and -30 and the
// tips lie at 40 and -40. Halfway along the upper curve the four offset controls weigh 30/32, so
// the body is 9.375 high there, a little under the radius.
void znMomentImage::DrawInertiaSymbol(tqDC* dc, const s_point& c, double radius, const s_vector& d,
                                      double length) {
  using znMomentImage_cpp::Plus;
  const s_vector n(-d.y.value, d.x.value);
  const double h = length / 2;
  const s_point a = Plus(c, h, d), b = Plus(c, -h, d);
  const s_point c1 = Plus(a, radius, d), d1 = Plus(b, -radius, d);
  const s_point upper[6] = {
      c1, Plus(c1, radius, n), Plus(a, radius, n), Plus(b, radius, n), Plus(d1, radius, n), d1};
  // Runs back from d1 to c1 on the other side of the axis. Both halves share the two tips, so they
  // meet along the axis.
  const s_point lower[6] = {
      d1, Plus(d1, -radius, n), Plus(b, -radius, n), Plus(a, -radius, n), Plus(c1, -radius, n), c1};
  znMomentImage_cpp::FillBezier(dc, upper);
  znMomentImage_cpp::FillBezier(dc, lower);
}

void znMomentImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  using namespace znMomentImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto moment = LockAs<znMoment>(item);
  if (!moment || !moment->GetMomentObject()) return;
  const auto parent = moment->GetParent(0).lock();
  if (!parent) return;
  s_point q(0, 0);
  s_vector along(0, 0), span(0, 0);
  if (const auto* segment = AsPtr<const znLineSegment>(parent.get())) {
    s_point first(0, 0), second(0, 0);
    if (segment->GetFirstPoint(first) && segment->GetSecondPoint(second)) {
      q = s_point((first.x.value + second.x.value) / 2, (first.y.value + second.y.value) / 2);
      // Only a segment sets span. For an infinite line it stays zero, which later leaves the body
      // at its full length.
      along = span = second - first;
    }
  } else if (const auto* line = AsPtr<const znLine>(parent.get())) {
    line->FindAnchorPoint(q);
    along = line->GetDirection();
  }
  const s_point centre = geometry->ModelToDeviceReal(q);
  const s_vector offset = geometry->ModelToDeviceExact(moment->GetPosition(false) - q);
  // Normalised after the conversion, because radius and length are in device units and the view's
  // scale must not enter them again.
  const s_vector d = UnitOrX(geometry->ModelToDeviceExact(along));
  const s_vector n = UnitOrX(s_vector(-d.y.value, d.x.value));
  const s_vector deviceSpan = geometry->ModelToDeviceExact(span);
  const double squared =
      deviceSpan.x.value * deviceSpan.x.value + deviceSpan.y.value * deviceSpan.y.value;
  const double spanLength = squared > 1e-12 ? std::sqrt(squared) : 0;
  const int category = moment->GetDisplayCategory();
  const znDisplayProperties& properties = *moment->GetDisplayProperties();
  // With point size 4 and character width 5 the radius is 14 and the full length 84. A segment 50
  // device units long cuts the length to 50, and the round ends still add 14 on each side.
  const double radius =
      0.7 * (properties.GetPointSize(category) * GetItemCharWidth(dc, geometry, *moment));
  double length = 6 * radius;
  // On a short segment the body's straight middle is as long as the segment.
  if (spanLength > 0 && spanLength < length) length = spanLength;
  const wxPen pen = dc->GetPen();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->SetBrush(properties.MakeBrush(category));
  dc->SetTargetKey(2);
  DrawInertiaSymbol(dc, centre, radius, d, length);
  // The earlier pen goes back before the label is drawn, so the label does not start with the
  // item's outline pen.
  dc->SetPen(pen);
  znMechanicsLabel::Draw(*this, dc, geometry, *moment, moment->GetValueResult(), centre, n, radius,
                         offset, GetLabelFlags());
}

void znMomentImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                 const wxRect& bounds, int) {
  // Cleared first, so an item that is gone or is not a moment leaves the target empty.
  target.reset();
  const auto moment = LockAs<znMoment>(item);
  if (moment)
    target = std::make_shared<znMomentTarget>(
        item, -1, znMechanicsLabel::ValueRequest(item, bounds, moment->GetMomentText()));
}
