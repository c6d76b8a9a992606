// The symbolic coordinates relation of a point.
#include "geometry/symbolic/SymCoordinates.h"

#include "engine/nodes/RValue.h"

SymCoordinates::SymCoordinates(gobject* point, const SymVector& coordinates)
    : VectorSymRelation<gcoordinates>(2, point, s_vector(coordinates.ToNumeric())),
      coordinates_(coordinates) {}

void SymCoordinates::SetComponent(int i, const SymScalar& v) {
  if (i == 0) coordinates_.SetComponents(v, coordinates_.GetY());
  if (i == 1) coordinates_.SetComponents(coordinates_.GetX(), v);
}

void SymCoordinates::SetNumericComponents(const std::vector<ZQReal>& numbers) {
  if (numbers.size() < 2) return;
  set_coordinates(s_vector(numbers[0], numbers[1]));
}

ZQReal SymCoordinates::NumericComponent(int i) const {
  const s_point p = current_position();
  return i == 1 ? p.y : p.x;
}

void SymCoordinates::TakeExpressionValue() {
  set_coordinates(s_vector(coordinates_.ToNumeric()));
}

bool SymCoordinates::HasConstantCoordinates() const {
  const SymScalar x = coordinates_.GetX();
  const SymScalar y = coordinates_.GetY();
  return x.Node() && y.Node() && x.Node()->IsConstantExpression() &&
         y.Node()->IsConstantExpression();
}

void SymCoordinates::PlaceFromNumeric(ZQReal x, ZQReal y) {
  set_coordinates(s_vector(x, y));
}
