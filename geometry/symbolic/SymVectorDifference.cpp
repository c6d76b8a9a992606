// The symbolic vector-difference relation of two points.
#include "geometry/symbolic/SymVectorDifference.h"

SymVectorDifference::SymVectorDifference(gobject* first, gobject* second,
                                         const SymVector& difference)
    : VectorSymRelation<gvector_difference>(2, first, second, s_vector(difference.ToNumeric())),
      difference_(difference) {}

void SymVectorDifference::SetComponent(int i, const SymScalar& v) {
  if (i == 0) difference_.SetComponents(v, difference_.GetY());
  if (i == 1) difference_.SetComponents(difference_.GetX(), v);
}

void SymVectorDifference::SetNumericComponents(const std::vector<ZQReal>& numbers) {
  if (numbers.size() < 2) return;
  set_difference(s_vector(numbers[0], numbers[1]));
}

ZQReal SymVectorDifference::NumericComponent(int i) const {
  if (!first_end() || !second_end()) return ZQReal(0);
  const s_vector d = second_end()->position() - first_end()->position();
  return i == 1 ? d.y : d.x;
}

void SymVectorDifference::TakeExpressionValue() {
  set_difference(s_vector(difference_.ToNumeric()));
}
