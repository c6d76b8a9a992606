// The symbolic line-equation relation.
#include "geometry/symbolic/SymLineEquation.h"

#include <algorithm>
#include <cmath>

SymLineEquation::SymLineEquation(gobject* line, const SymLine& value, const SymScalar& equation,
                                 bool fixed)
    : SymEquationRelation<gline_equation>(equation, 3, line, value.ToNumericNormalized()),
      line_(value),
      fixed_(fixed ? 1 : 0) {}

namespace {

// The numeric normalisation leaves normals shorter than its fixed threshold alone; brought to
// the size of their largest coefficient first, equations typed at any scale normalise alike.
s_line Normalised(const s_line& l) {
  const ZQReal big = std::max(abs(l.normal.x), abs(l.normal.y));
  s_line out = l;
  if (big.IsFinite() && std::isfinite(big.value) && big.value > 0) {
    const ZQReal k = big.Reciprocal();
    out = s_line(l.normal.x * k, l.normal.y * k, l.c * k);
  }
  out.normalize();
  return out;
}

}  // namespace

void SymLineEquation::SetComponent(int i, const SymScalar& v) {
  switch (i) {
    case 0: line_ = SymLine(SymVector(v, line_.B(), false), line_.C()); break;
    case 1: line_ = SymLine(SymVector(line_.A(), v, false), line_.C()); break;
    case 2: line_ = SymLine(line_.Normal(), v); break;
    default: break;
  }
}

SymScalar SymLineEquation::Component(int i) const {
  switch (i) {
    case 0: return line_.A();
    case 1: return line_.B();
    case 2: return line_.C();
    default: return SymScalar(0);
  }
}

void SymLineEquation::SetNumericComponents(const std::vector<ZQReal>& numbers) {
  if (numbers.size() < 3) return;
  const s_line solved(numbers[0], numbers[1], numbers[2]);
  line_.SetNumericValues(solved);
  set_line(Normalised(solved));
}

ZQReal SymLineEquation::NumericComponent(int i) const {
  const s_line l = first_end() ? first_end()->as_line() : as_line();
  switch (i) {
    case 1: return l.normal.y;
    case 2: return l.c;
    default: return l.normal.x;
  }
}

bool SymLineEquation::HasConstantComponent() const {
  return !IsFixed() && VectorSymEdge::HasConstantComponent();
}

SymLine SymLineEquation::OrientedLine(const s_vector& d) const {
  const s_vector n(line_.A().Value(), line_.B().Value());
  if (dot(n, d) > ZQReal(0)) return line_;
  return line_.Negated();
}
