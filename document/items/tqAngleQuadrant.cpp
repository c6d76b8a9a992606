// Which of the four angles between two lines an angle item means, and the arms it is drawn
// along; with the line helpers those records use.
#include "document/items/tqAngleQuadrant.h"

#include <cmath>
#include <numbers>

#include "document/items/znLine.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_segment.h"

// Turns two directed lines and a pair of forward flags into one of their four sectors, and back
// into line sides, bisector offsets and drawable arms. LinesAnticlockwise settles which line comes
// first in the turn, and the conversions consult it afresh, so flags keep their meaning only while
// the lines keep their directions and order.
bool LinesAnticlockwise(const s_line& a, const s_line& b) {
  constexpr double pi = std::numbers::pi;
  double d = a.angle().value - b.angle().value;
  d = std::remainder(d, 2 * pi);  // into [−π, π]
  // Equal directions count as anticlockwise, opposite ones do not: with a at 90° and b at 0° the
  // answer is true, exchanged it is false.
  if (std::fabs(d) <= 1e-8) return true;
  return d > 0 && std::fabs(d - pi) > 1e-8;
}

s_vector ArmVector(const s_line& line) {
  return s_vector(line.normal.y, -line.normal.x).normalized();
}

bool IntersectLineSegment(const s_line& line, const s_point& a, const s_point& b, s_point& out) {
  const s_line through = line_through(a, b, line);
  line_meeting status = line_meeting::crossing;
  // The output is written before either test, so it is changed even when the answer is false.
  out = intersect_lines(line, through, a, status);
  if (status == line_meeting::parallel) return false;
  return point_on_segment(out, a, b);
}

tqAngleQuadrant::tqAngleQuadrant(const s_line& line1, const s_line& line2, int a, int b) {
  const bool c = LinesAnticlockwise(line1, line2);
  // The side of line1 a sector lies on depends on which way it runs along line2, so a decides
  // secondSide and b decides firstSide. With c true, a = −1 and b = 1 set both flags; a zero
  // leaves its flag clear.
  secondSide = (c ? a : -a) < 0;
  firstSide = (c ? b : -b) > 0;
}

std::pair<int, int> tqAngleQuadrant::GetSideFactors() const {
  return {firstSide ? 1 : -1, secondSide ? 1 : -1};
}

std::pair<int, int> tqAngleQuadrant::GetLineSides(const s_line& line1, const s_line& line2) const {
  int s1 = secondSide ? -1 : 1, s2 = firstSide ? 1 : -1;
  if (!LinesAnticlockwise(line1, line2)) {
    s1 = -s1;
    s2 = -s2;
  }
  return {s1, s2};
}

// The turn from the bisector of the both-forward sector to this sector's bisector. With line1 at
// 90° and line2 at 0° these are 45° and, for firstSide alone, 135°, hence +π/2.
ZQReal tqAngleQuadrant::GetOffsetAngle(const s_line& line1, const s_line& line2) const {
  constexpr double pi = std::numbers::pi;
  if (firstSide && secondSide) return ZQReal(0.0);
  if (!firstSide && !secondSide) return ZQReal(pi);
  const bool c = LinesAnticlockwise(line1, line2);
  if (c) return ZQReal(firstSide ? pi / 2 : -pi / 2);
  return ZQReal(firstSide ? -pi / 2 : pi / 2);
}

std::pair<s_vector, s_vector> tqAngleQuadrant::GetArmDirections(const s_line& line1,
                                                                const s_line& line2) const {
  s_vector d1 = ArmVector(line1), d2 = ArmVector(line2);
  bool c = LinesAnticlockwise(line1, line2);
  if (!firstSide) {
    d1 = -d1;
    // Reversing one arm exchanges which of the two comes first anticlockwise; reversing both
    // restores the order.
    c = !c;
  }
  if (!secondSide) {
    d2 = -d2;
    c = !c;
  }
  std::pair<s_vector, s_vector> arms = c ? std::make_pair(d2, d1) : std::make_pair(d1, d2);
  // Exchanging the arms makes the anticlockwise sweep cover the rest of the turn, the reflex
  // angle.
  if (swap) std::swap(arms.first, arms.second);
  return arms;
}

bool tqAngleQuadrant::GetArms(const znLine* line1, const znLine* line2, tqAngleArm& arm1,
                              tqAngleArm& arm2) const {
  if (!line1 || !line2) return false;
  const auto fill = [](const znLine* line, bool flag, tqAngleArm& arm) {
    s_point first, second;
    const bool hasFirst = line->GetFirstPoint(first);
    const bool hasSecond = line->GetSecondPoint(second);
    const s_vector direction = line->GetDirection();
    // A backward arm leaves from the line's second point, so near and far change places along with
    // the direction.
    if (flag)
      arm = {direction, first, hasFirst, second, hasSecond};
    else
      arm = {-direction, second, hasSecond, first, hasFirst};
  };
  fill(line1, firstSide, arm1);
  fill(line2, secondSide, arm2);
  return true;
}
