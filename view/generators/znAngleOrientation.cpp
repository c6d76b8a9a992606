// The choice of an angle's quadrant by the reference point.
#include "view/generators/znAngleOrientation.h"

#include <cmath>
#include <numbers>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/numeric/line_kernels.h"

namespace znAngleOrientationLocal {

double Cross(const s_vector& u, const s_vector& v) {
  return u.x.value * v.y.value - u.y.value * v.x.value;
}

// How badly the quadrant's sector fits the point: the turn between the direction to the point
// and the sector's middle, a half turn more when the point lies outside the sector.
double Misfit(const std::pair<s_vector, s_vector>& arms, const s_point& vertex,
              const s_point& reference) {
  const s_vector to = reference - vertex;
  const s_vector middle = arms.first + arms.second;
  double d = std::atan2(to.y.value, to.x.value) - std::atan2(middle.y.value, middle.x.value);
  d = std::remainder(d, 2 * std::numbers::pi);
  const bool inside = Cross(arms.first, to) >= 0 && Cross(to, arms.second) >= 0;
  return std::fabs(d) + (inside ? 0 : std::numbers::pi);
}

}  // namespace znAngleOrientationLocal

bool ChooseAngleOrientation(const znItemHandle& first, const znItemHandle& second,
                            tqAngleQuadrant& quadrant, const s_point& reference, std::int32_t taken,
                            bool allowTaken) {
  using namespace znAngleOrientationLocal;
  const auto a = AsPtr<znLine>(first.lock());
  const auto b = AsPtr<znLine>(second.lock());
  if (!a || !b || !a->GetGeometry() || !b->GetGeometry()) return false;
  const s_line lineA = a->GetLineGeometry(), lineB = b->GetLineGeometry();
  line_meeting status = line_meeting::crossing;
  const s_point vertex = intersect_lines(lineA, lineB, reference, status);
  if (status == line_meeting::parallel) return false;
  bool found = false;
  double best = 0;
  tqAngleQuadrant chosen = quadrant;
  for (int bit = 0; bit < 4; ++bit) {
    if (!allowTaken && (taken >> bit) & 1) continue;
    const tqAngleQuadrant candidate((bit & 1) != 0, (bit & 2) != 0, false);
    const double misfit = Misfit(candidate.GetArmDirections(lineA, lineB), vertex, reference);
    if (!found || misfit < best) {
      found = true;
      best = misfit;
      chosen = candidate;
    }
  }
  if (found) quadrant = chosen;
  return found;
}
