// Exact and numeric forms of plane transforms.
#include "geometry/symbolic/ExactTransform.h"

#include <cmath>

#include "geometry/numeric/transform.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymGTransform.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

SymScalar Constant(const ZQReal& v) {
  if (v.IsFinite() && std::fabs(v.value) < 1e9 && v.value == std::round(v.value))
    return SymScalar(static_cast<int>(v.value));
  return SymScalar(v);
}

SymVector Row(const transform& t, int row, bool inverse) {
  const ZQReal a = inverse ? t.inverse_entry(row, 0) : t.matrix_entry(row, 0);
  const ZQReal b = inverse ? t.inverse_entry(row, 1) : t.matrix_entry(row, 1);
  return SymVector(Constant(a), Constant(b), false);
}

SymVector Shift(const transform& t, bool inverse) {
  const ZQReal x = inverse ? t.inverse_entry(0, 2) : t.matrix_entry(0, 2);
  const ZQReal y = inverse ? t.inverse_entry(1, 2) : t.matrix_entry(1, 2);
  return SymVector(Constant(x), Constant(y), false);
}

s_vector NumericRow(const SymTransform& t, int row, bool inverse) {
  const SymScalar a = inverse ? t.InverseElement(row, 0) : t.Element(row, 0);
  const SymScalar b = inverse ? t.InverseElement(row, 1) : t.Element(row, 1);
  return s_vector(a.Value(), b.Value());
}

s_vector NumericShift(const SymTransform& t, bool inverse) {
  const SymScalar x = inverse ? t.InverseElement(0, 2) : t.Element(0, 2);
  const SymScalar y = inverse ? t.InverseElement(1, 2) : t.Element(1, 2);
  return s_vector(x.Value(), y.Value());
}

}  // namespace

SymTransform ExactTransform(const transform& t) {
  return SymTransform(Row(t, 0, false), Row(t, 1, false), Shift(t, false), Row(t, 0, true),
                      Row(t, 1, true), Shift(t, true), Constant(t.determinant()),
                      Constant(t.scale()));
}

bool ExactTransformOf(const gobject& transformVertex, SymTransform& out) {
  // A symbolic transformation keeps its map exactly, in the figure's symbols.
  if (const auto* exact = dynamic_cast<const SymGTransform*>(&transformVertex)) {
    out = exact->Transform();
    return true;
  }
  const auto* vertex = dynamic_cast<const gtransform*>(&transformVertex);
  if (!vertex) return false;
  out = ExactTransform(vertex->get_transform());
  return true;
}

transform NumericTransform(const SymTransform& t) {
  transform numeric(NumericRow(t, 0, false), NumericRow(t, 1, false), NumericShift(t, false),
                    NumericRow(t, 0, true), NumericRow(t, 1, true), NumericShift(t, true));
  numeric.update_derived();
  return numeric;
}
