// The symbolic angle relation between two lines.
#include "geometry/symbolic/SymAngle.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/AngleTurns.h"

SymAngle::SymAngle(gobject* line1, gobject* line2, const AngleValue& value)
    : QuantitativeBinding(line1, line2, value.Radians(), 0, 0), value_(value) {}

SymAngle::SymAngle(gobject* line1, gobject* line2, const AngleValue& value, int reversed,
                   int from_geometry)
    : QuantitativeBinding(line1, line2, value.Radians(), reversed, from_geometry), value_(value) {}

edge_ptr SymAngle::make_like(gobject* first, gobject* second) const {
  return edge_ptr(new SymAngle(first, second, value_, 0, 1));
}

void SymAngle::SetNumericValue(const ZQReal& x) {
  value_.angle.SetValue(x);
  set_value(x);
}

bool SymAngle::IsZeroValue() const {
  return value_.angle.IsZero();
}

SymScalar SymAngle::SignedAngleFrom(const gobject* line) const {
  SymScalar a = Value();
  if (half_turn()) a = a + Pi();
  const bool fromSecond = line == second_end();
  if (sense() == fromSecond) a = -a;
  return ReduceToOneTurn(a);
}
