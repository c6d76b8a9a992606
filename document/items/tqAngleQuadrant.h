// Which of the four angles between two lines an angle item means, and the arms it is drawn
// along; with the line helpers those records use.
#pragma once

#include <utility>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

class znLine;

// Whether a's direction angle equals b's or lies less than a half turn anticlockwise from it.
bool LinesAnticlockwise(const s_line& a, const s_line& b);
// The line's unit direction: its normal (a, b) turned a quarter turn clockwise, (b, −a).
s_vector ArmVector(const s_line& line);
// The crossing of the line with the line through a and b; true when it lies on [a, b]. False
// for parallel lines.
bool IntersectLineSegment(const s_line& line, const s_point& a, const s_point& b, s_point& out);

// One arm of an angle: its direction and the near and far points of its line, when they exist.
struct tqAngleArm {
  s_vector direction;
  s_point nearPoint;
  bool hasNear = false;
  s_point farPoint;
  bool hasFar = false;
};

class tqAngleQuadrant {
 public:
  tqAngleQuadrant() = default;
  tqAngleQuadrant(bool first, bool second, bool swap_)
      : firstSide(first), secondSide(second), swap(swap_) {}
  // The inverse of GetLineSides.
  tqAngleQuadrant(const s_line& line1, const s_line& line2, int a, int b);

  // +1 for a set flag, −1 for a clear one: first side, then second.
  std::pair<int, int> GetSideFactors() const;
  std::pair<int, int> GetLineSides(const s_line& line1, const s_line& line2) const;
  ZQReal GetOffsetAngle(const s_line& line1, const s_line& line2) const;
  std::pair<s_vector, s_vector> GetArmDirections(const s_line& line1, const s_line& line2) const;
  // False when an item is missing.
  bool GetArms(const znLine* line1, const znLine* line2, tqAngleArm& arm1, tqAngleArm& arm2) const;

  bool firstSide = false;
  bool secondSide = false;
  bool swap = false;
};
