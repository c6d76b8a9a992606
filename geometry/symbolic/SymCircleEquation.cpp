// The symbolic circle-equation relation.
#include "geometry/symbolic/SymCircleEquation.h"

SymCircleEquation::SymCircleEquation(gobject* circle, const SymCircle& value,
                                     const SymScalar& equation)
    : SymEquationRelation<gcircle_equation>(equation, 3, circle, value.ToNumeric()),
      circle_(value) {}

void SymCircleEquation::SetComponent(int i, const SymScalar& v) {
  switch (i) {
    case 0: circle_.SetEquation(v, circle_.E(), circle_.F()); break;
    case 1: circle_.SetEquation(circle_.D(), v, circle_.F()); break;
    case 2: circle_.SetEquation(circle_.D(), circle_.E(), v); break;
    default: break;
  }
}

SymScalar SymCircleEquation::Component(int i) const {
  switch (i) {
    case 0: return circle_.D();
    case 1: return circle_.E();
    case 2: return circle_.F();
    default: return circle_.Radius();
  }
}

void SymCircleEquation::SetNumericComponents(const std::vector<ZQReal>& numbers) {
  if (numbers.size() < 3) return;
  const ZQReal half(-0.5);
  const ZQReal cx = numbers[0] * half;
  const ZQReal cy = numbers[1] * half;
  const ZQReal q = cx * cx + cy * cy - numbers[2];
  set_circle(s_circle(s_point(cx, cy), q > ZQReal(0) ? sqrt(q) : ZQReal(0)));
}

ZQReal SymCircleEquation::NumericComponent(int i) const {
  const s_circle c = first_end() ? first_end()->as_circle() : as_circle();
  const ZQReal cx = c.centre.x;
  const ZQReal cy = c.centre.y;
  switch (i) {
    case 0: return ZQReal(-2) * cx;
    case 1: return ZQReal(-2) * cy;
    case 2: return cx * cx + cy * cy - c.radius * c.radius;
    default: return c.radius;
  }
}
