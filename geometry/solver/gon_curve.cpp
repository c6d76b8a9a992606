// A point on a curve, an animated point and a count.
#include "geometry/solver/gon_curve.h"

#include <cmath>
#include <limits>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject_cast.h"

bool lies_on_curve(const gobject& curve, const s_point& p, ZQReal tolerance) {
  if (!numeric_scale::is_finite(p)) return false;
  ZQReal parameter(0);
  const s_point nearest = project_by_code(curve, kNearestProjection, p, parameter);
  if (!numeric_scale::is_finite(nearest)) return false;
  return ZQReal(numeric_scale::magnitude(nearest - p)) < tolerance;
}

bool gon_curve::is_satisfied(ZQReal tolerance) const {
  const gobject* point = first_end();
  const gobject* curve = second_end();
  if (!point || !curve) return true;
  return lies_on_curve(*curve, point->position(), tolerance);
}

bool gon_curve::is_known() const {
  return first_end() && second_end() && first_end()->is_known() && second_end()->is_known();
}

ganimation::ganimation(gobject* point, gobject* curve, ZQReal v, ZQReal start, ZQReal end)
    : gon_curve(point, curve, 127), value_(v), start_(start), end_(end) {
  sync_parameter();
}

edge_ptr ganimation::make_like(gobject* first, gobject* second) const {
  return edge_ptr(new ganimation(first, second, value_, start_, end_));
}

void ganimation::sync_parameter() {
  set_parameter(value_);
}

bool ganimation::set_range(const std::wstring& start, const std::wstring& end) {
  const ZQReal a(start);
  const ZQReal b(end);
  if (!numeric_scale::is_finite(a) || !numeric_scale::is_finite(b)) return false;
  if (std::fabs(a.value) < 1000000 && std::fabs(b.value) < 1000000) {
    start_ = a;
    end_ = b;
    sync_parameter();
  }
  return true;
}

void gcount::set_value(ZQReal v) {
  if (!numeric_scale::is_finite(v)) return;
  // A count beyond the 32-bit range has no integer to convert to: the count stays.
  const double whole = std::floor(v.value);
  if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      whole > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return;
  count_ = static_cast<std::int32_t>(whole);
}
