// The renderer of the rotational spring-damper-actuator: the element between two lines, held
// on curved levers that leave each line along it, in the angle the item's quadrant names.
#include "render/renderers/znSpringDamperActuatorRotationalImage.h"

#include <cmath>

#include "document/items/znItemCast.h"
#include "document/items/znSpringDamperActuator.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gline.h"
#include "render/drawing/SampleBezier.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znSpringDamperActuatorRotationalImage_cpp {

// Works out where the element between two lines runs and the levers that hold it, as input for the
// inherited Draw. FindEnds computes in model coordinates, taking only its radius from a character
// width in device pixels, and maps the results to the device at the end. Crossing lines give
// points on a circle around the crossing; parallels give points between the two anchor points.
// Draw uses the filled Ends only when FindEnds returns true.
constexpr int kLeverSamples = 20;

s_point Mid(const s_point& a, const s_point& b) {
  return s_point(ZQReal((a.x.value + b.x.value) / 2), ZQReal((a.y.value + b.y.value) / 2));
}

s_point Along(const s_point& p, const s_vector& v, double t) {
  return s_point(ZQReal(p.x.value + t * v.x.value), ZQReal(p.y.value + t * v.y.value));
}

s_vector Unit(const s_vector& v) {
  const double length = std::hypot(v.x.value, v.y.value);
  return length > 0 ? s_vector(ZQReal(v.x.value / length), ZQReal(v.y.value / length))
                    : s_vector(1, 0);
}

// The crossing of p + s·d with q + t·e; false for parallels (or a direction of length 0).
bool Cross(const s_point& p, const s_vector& d, const s_point& q, const s_vector& e, s_point& at) {
  const double det = d.x.value * e.y.value - d.y.value * e.x.value;
  const double scale = std::hypot(d.x.value, d.y.value) * std::hypot(e.x.value, e.y.value);
  // The determinant is the product of both lengths and the sine of the angle, so this compares the
  // sine with 1e-12 whatever the lengths. The negated form also rejects NaN.
  if (!(std::fabs(det) > 1e-12 * scale)) return false;
  const double wx = q.x.value - p.x.value, wy = q.y.value - p.y.value;
  // For p = (0, 0), d = (1, 0), q = (3, -2), e = (0, 1) the determinant is 1 and the factor 3, so
  // the crossing is (3, 0).
  at = Along(p, d, (wx * e.y.value - wy * e.x.value) / det);
  return std::isfinite(at.x.value) && std::isfinite(at.y.value);
}

}  // namespace znSpringDamperActuatorRotationalImage_cpp

bool znSpringDamperActuatorRotationalImage::FindEnds(tqDC* dc, const znViewGeometry* geometry,
                                                     znSpringDamperActuator& item,
                                                     Ends& ends) const {
  using namespace znSpringDamperActuatorRotationalImage_cpp;
  const auto* rotational = AsPtr<const znSpringDamperActuatorRotational>(&item);
  if (!rotational) return false;
  const gline* lines[2] = {nullptr, nullptr};
  std::shared_ptr<znItem> parents[2];
  for (int i = 0; i < 2; ++i) {
    parents[i] = item.GetParent(i).lock();
    if (!parents[i]) return false;
    lines[i] = as_gline(parents[i]->GetGeometry().Get());
    if (!lines[i]) return false;
  }
  const s_line l0 = lines[0]->defining_line(), l1 = lines[1]->defining_line();
  const s_vector t0 = l0.normal.unit_normal(), t1 = l1.normal.unit_normal();
  // About ten characters, as a model length.
  const double c = GetItemCharWidth(dc, geometry, item);
  const int k = 3 * static_cast<int>(c) / 2;
  const s_vector span = geometry->DeviceToModelVector(s_vector(ZQReal(c), ZQReal(k)));
  // With c = 8, k is 12, the diagonal about 14.4 pixels and r the model length of about 144.
  const double r = 10 * std::hypot(span.x.value, span.y.value);
  const s_point a0Ref = lines[0]->anchor_point(), a1Ref = lines[1]->anchor_point();
  s_point x, a0, a1, b0, b1, k0, k1;
  if (Cross(a0Ref, t0, a1Ref, t1, x)) {
    // Each flag reverses the direction along its line, so the pair selects one of the four angles
    // at the crossing.
    const s_vector u0 =
        Unit(s_vector(ZQReal(rotational->quadrant.firstSide ? -t0.x.value : t0.x.value),
                      ZQReal(rotational->quadrant.firstSide ? -t0.y.value : t0.y.value)));
    const s_vector u1 =
        Unit(s_vector(ZQReal(rotational->quadrant.secondSide ? -t1.x.value : t1.x.value),
                      ZQReal(rotational->quadrant.secondSide ? -t1.y.value : t1.y.value)));
    a0 = Along(x, u0, r);
    a1 = Along(x, u1, r);
    const s_point middle = Mid(a0, a1);
    // A quarter of the way along the chord from each a, pushed back out to the radius. For
    // perpendicular lines with r = 100, a0 = (100, 0) and a1 = (0, 100) give b0 = (94.9, 31.6) and
    // b1 = (31.6, 94.9).
    b0 = Along(x, Unit(Mid(middle, a0) - x), r);
    b1 = Along(x, Unit(Mid(middle, a1) - x), r);
    const s_vector chord = b0 - b1;
    // The control point lies both on the line and on the element's axis, so the curve leaves along
    // the one and arrives along the other; in the example above k0 is (126.5, 0). Without a
    // crossing the midpoint makes the lever straight.
    if (!Cross(a0, u0, b1, chord, k0)) k0 = Mid(a0, b0);
    if (!Cross(a1, u1, b1, chord, k1)) k1 = Mid(a1, b1);
  } else {
    a0 = a0Ref;
    a1 = a1Ref;
    const s_point middle = Mid(a0, a1);
    b0 = Mid(middle, a0);
    b1 = Mid(middle, a1);
    k0 = Mid(a0, b0);
    k1 = Mid(a1, b1);
    // Parallels have no crossing: the labels stay where the item places them.
    x = Mid(b0, b1);
  }
  ends.p1 = geometry->ModelToDeviceReal(b0);
  ends.p2 = geometry->ModelToDeviceReal(b1);
  // Moves the labels from the crossing to the middle of the element; for parallels x is that
  // middle already and the shift is zero.
  ends.labelShift = Mid(b0, b1) - x;
  for (const auto& side : {std::vector<s_point>{a0, k0, b0}, std::vector<s_point>{a1, k1, b1}}) {
    std::vector<s_point> control, lever;
    for (const s_point& p : side) control.push_back(geometry->ModelToDeviceReal(p));
    // A lever that cannot be sampled is left out, and the element is still drawn.
    if (SampleBezier(control, kLeverSamples, lever)) ends.levers.push_back(lever);
  }
  return true;
}
