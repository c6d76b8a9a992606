// The symbolic proportional point object.
#include "geometry/symbolic/SymGProportionalpoint.h"

#include <cmath>

#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymConstructProportionalpoint.h"

// Binds a point to a ratio along two others, holding the ratio both as an expression and as a
// number. SetNumericValue writes both together, and the steps from make_step receive this object
// to read the ratio. MeasuredValue instead reads the ratio off the current numeric positions.
SymGProportionalpoint::SymGProportionalpoint(SymFormula* formula, gobject* first, gobject* second,
                                             gobject* point, const SymScalar& value,
                                             const ZQReal& numeric)
    : QuantitativeBinding(formula, first, second, point, numeric),
      SymGeomObj(this),
      ratio_(value) {}

SymGProportionalpoint::~SymGProportionalpoint() = default;

void SymGProportionalpoint::SetNumericValue(const ZQReal& x) {
  ratio_.SetValue(x);
  ratio = x;
}

ZQReal SymGProportionalpoint::MeasuredValue() const {
  const s_point a = member1->position(), b = member2->position(), c = member3->position();
  const s_vector ab = b - a;
  const double l = dot(ab, c - a).value;
  const double m = dot(ab, b - c).value;
  const double o = l + m;
  // The sum o equals |AB|², so this catches ends closer than 1e-4 before the division. For A(0,0),
  // B(4,0), C(1,3), l = 4 and m = 12 give 4/16 = 0.25.
  if (std::abs(o) < 1e-8) return ZQReal(0);
  return ZQReal(l * (1 / o));
}

std::unique_ptr<construction> SymGProportionalpoint::make_step(int which) {
  gobject* a = member1.Get();
  gobject* b = member2.Get();
  gobject* x = member3.Get();
  // The object to be placed goes last among the three, and the final number is its zero-based
  // member position.
  if (which == 3)
    return std::make_unique<SymConstructProportionalpoint>(Formula(), a, b, x, this, 2);
  if (which == 2)
    return std::make_unique<SymConstructProportionalpoint>(Formula(), x, a, b, this, 1);
  return std::make_unique<SymConstructProportionalpoint>(Formula(), x, b, a, this, 0);
}
