// The numeric value of a basic geometric vertex.
#include "geometry/solver/geometry_value.h"

#include "geometry/numeric/transform.h"

void geometry_value::set(const s_point& p) {
  kind = point;
  c[0] = p.x;
  c[1] = p.y;
}

void geometry_value::set_vector(const s_vector& v) {
  kind = vector;
  c[0] = v.x;
  c[1] = v.y;
  c[2] = ZQReal(0);
}

void geometry_value::set(const s_line& l) {
  kind = line;
  c[0] = l.normal.x;
  c[1] = l.normal.y;
  c[2] = l.c;
}

void geometry_value::set(const s_circle& circ) {
  kind = circle;
  c[0] = circ.centre.x;
  c[1] = circ.centre.y;
  c[2] = circ.radius;
}

namespace {

bool IsIdentity(const transform& t) {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      if (!(t.matrix_entry(row, col) == ZQReal(row == col ? 1 : 0))) return false;
  return true;
}

}  // namespace

void geometry_value::apply(const transform& t) {
  // The identity moves nothing (the frame's turn by zero on every run): worked through, it would
  // scale a line's normal to length 1 again and so move the line by an ulp, and back, each time.
  if (IsIdentity(t)) return;
  switch (kind) {
    case circle: set(transformed(as_circle(), t)); break;
    case point: {
      // The curve parameter stays with the point.
      const ZQReal parameter = c[3];
      set(t.apply(as_point()));
      c[3] = parameter;
      break;
    }
    case line: set(transformed(as_line(), t)); break;
    case vector: set_vector(t.apply_linear(s_vector(c[0], c[1]))); break;
    case none: break;
  }
}

bool operator==(const geometry_value& a, const geometry_value& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case geometry_value::circle:
    case geometry_value::line:
      if (!(a.c[2] == b.c[2])) return false;
      [[fallthrough]];
    case geometry_value::point:
    case geometry_value::vector: return a.c[0] == b.c[0] && a.c[1] == b.c[1];
    case geometry_value::none: break;
  }
  return false;
}
