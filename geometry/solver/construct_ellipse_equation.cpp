// The step that places a conic from the equation relation that carries it.
#include "geometry/solver/construct_ellipse_equation.h"

#include "geometry/solver/gellipse.h"
#include "geometry/solver/gline_equation.h"

void construct_ellipse_equation::compute() {
  auto* t = dynamic_cast<gellipse*>(target_.Get());
  const auto* equation = dynamic_cast<const gellipse_equation*>(relation_.Get());
  if (!t || !equation) {
    skip();
    return;
  }
  s_ellipse e = equation->ellipse();
  if (dot(e.axis_vectors().first, t->ellipse.axis_vectors().first) < ZQReal(0)) e.flip_axes();
  // No previous value is kept for a conic.
  t->ellipse = e;
  t->set_c(gobject::c_known, true);
  t->set_a(gobject::a_defined, true);
  mark_computed();
}
