// The graph vertex that holds a symbolic scalar.
#include "geometry/solver/gSymScalar.h"

gSymScalar::gSymScalar(const SymScalar& value) : value_(value), numeric_(value.Value()) {}

void gSymScalar::set_numeric(ZQReal number) {
  value_.SetValue(number);
  numeric_ = number;
}
