// Test support for relations: known numeric ends and variables of the user's kind.
#pragma once

#include <string>

#include "engine/core/RefCountObject.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace known_ends {

using symbolic_test::Var;

// The variable's own number, as the variable engine leaves it after a solve.
inline double OwnValue(const SymScalar& variable) {
  return dynamic_cast<const RVVariable*>(variable.Node())->OwnValue().value;
}

template <class T>
RefCountPtr<T> Known(T* object) {
  object->set_c(gobject::c_known, true);
  return RefCountPtr<T>(object);
}

inline RefCountPtr<gpoint> Point(double x, double y) {
  return Known(new gpoint(s_point(x, y)));
}

inline RefCountPtr<gline> Line(double a, double b, double c) {
  return Known(new gline(s_line(a, b, c)));
}

inline RefCountPtr<gbasic_circle> Circle(double x, double y, double r) {
  return Known(new gbasic_circle(s_circle(s_point(x, y), r)));
}

}  // namespace known_ends
