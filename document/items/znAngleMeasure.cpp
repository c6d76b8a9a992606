// An angle measure.
#include "document/items/znAngleMeasure.h"

#include <cmath>
#include <numbers>

#include "document/items/znLine.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Measures the angle between two lines, as a number from the applied frame or as an exact
// expression from the lines' side factors. ExactValue keeps the signs of those factors, and
// HaveSidesChanged compares them with the current ones, so that IsStale reports true once a line
// has turned over.
ZQReal znAngleMeasure::ComputeNumericValue(figure_engine*) {
  s_vector first(0, 0), second(0, 0);
  s_point vertex(0, 0);
  if (!GetAngleFrame(applied, first, second, vertex)) return ZQReal(0);
  constexpr double turn = 2 * std::numbers::pi;
  // fmod keeps the sign of the difference, so a negative one needs a full turn added: directions
  // at 170 and -170 degrees give -340, then 20.
  double angle = std::fmod(
      std::atan2(second.y.value, second.x.value) - std::atan2(first.y.value, first.x.value), turn);
  if (angle < 0) angle += turn;
  return ZQReal(angle);
}

bool znAngleMeasure::CurrentSides(int& s0, int& s1) const {
  const std::shared_ptr<znLine> first = GetLine(0), second = GetLine(1);
  if (!first || !second || !first->GetGeometry() || !second->GetGeometry()) return false;
  const auto [a, b] =
      GetQuadrant().GetLineSides(first->GetLineGeometry(), second->GetLineGeometry());
  s0 = a;
  s1 = b;
  return true;
}

SymExpression znAngleMeasure::ExactValue(SymFigureEngine& facade) {
  int s0 = 1, s1 = 1;
  if (!CurrentSides(s0, s1)) return SymExpression();
  SymScalar angle = facade.Measurements().symbolic_angle(GetLineGeometry(0).Get(),
                                                         GetLineGeometry(1).Get(), s0, s1, false);
  if (!angle.Node()) return SymExpression();
  if (GetQuadrant().swap) angle = SymScalar(2) * Pi() - angle;
  // Stored only once the angle exists, so a failed attempt leaves the earlier signs. A factor of 0
  // counts as -1, as in HaveSidesChanged.
  sideSign0 = s0 < 1 ? -1 : 1;
  sideSign1 = s1 < 1 ? -1 : 1;
  return SymExpression(angle);
}

bool znAngleMeasure::HaveSidesChanged() const {
  if (resultMode == 1) return false;
  int s0 = 1, s1 = 1;
  if (!CurrentSides(s0, s1)) return false;
  const auto differs = [](std::int32_t sign, int side) {
    // A stored 0 is the initial state, with no exact value to compare against, and is not a
    // change.
    return sign != 0 && (sign < 0) != (side < 1);
  };
  return differs(sideSign0, s0) || differs(sideSign1, s1);
}

bool znAngleMeasure::IsStale() {
  if (resultMode == 1) return false;
  return znItemSymbolicResult::IsStale() || HaveSidesChanged();
}
