// The symbolic dilatation.
#include "geometry/symbolic/SymGDilatation.h"

#include <cmath>

#include "engine/core/SymScalarArithmetic.h"

namespace {

// k·p + (1 - k)·c, inverse p / k + (1 - 1 / k)·c; a factor 0 keeps infinite inverse entries.
SymTransform DilatationMap(const SymPoint& c, const SymScalar& k) {
  const SymScalar zero(0), one(1);
  const SymScalar x = c.GetX(), y = c.GetY();
  const SymScalar ik = one / k;
  return SymTransform(SymVector(k, zero, false), SymVector(zero, k, false),
                      SymVector((one - k) * x, (one - k) * y, false), SymVector(ik, zero, false),
                      SymVector(zero, ik, false), SymVector((one - ik) * x, (one - ik) * y, false),
                      k * k, abs(k));
}

}  // namespace

SymGDilatation::SymGDilatation(SymFormula* formula, const SymVector& centre,
                               const SymScalar& factor, ZQReal numericFactor)
    : gdilatation(centre.ToNumeric(), numericFactor), SymGCentralTransform(formula, this) {
  SetCentre(centre);
  SetParameter(factor);
  UpdateTransform();
}

SymGDilatation::~SymGDilatation() = default;

void SymGDilatation::UpdateTransform() {
  const SymScalar& k = ParameterScalar();
  SetTransform(DilatationMap(Centre(), k));
  set_parameter(k.Value());
  update_transform();
}

ZQReal SymGDilatation::NumericValue() const {
  const ZQReal f = parameter();
  if (std::fabs(f.value) < 1e-8) return ParameterScalar().Value();
  return f;
}
