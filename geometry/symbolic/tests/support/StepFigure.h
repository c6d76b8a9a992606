// Test support for the symbolic steps: a context figure with circle twins, relations added as
// the planner leaves them, and the numeric check of an exact line.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "geometry/solver/gcircle.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/tests/support/ContextFigure.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace step_figure {

// A circle with its exact record, as the circle twins will be.
struct TwinCircle : gbasic_circle, SymGCirc {
  explicit TwinCircle(const s_circle& c) : gbasic_circle(c), SymGCirc(this) {
    SetCircle(SymCircle(SymScalar(c.centre.x), SymScalar(c.centre.y), SymScalar(c.radius)));
  }
};

using symbolic_test::Var;

class StepFigure : public context_figure::ContextFigure {
 protected:
  StepFigure() : formulas(context) {}

  gobject_ptr Circle(double x, double y, double r) {
    gobject_ptr o(new TwinCircle(s_circle(s_point(x, y), r)));
    engine.add_object(o.Get());
    return o;
  }
  // The line twin of the exact line.
  gobject_ptr ExactLine(const SymLine& exact) {
    gobject_ptr o(new SymGLine(&formulas, exact));
    engine.add_object(o.Get());
    return o;
  }
  // A relation in the engine, marked as the planner marks those it takes into a step.
  template <class E, class... Args>
  E* Relation(Args&&... args) {
    RefCountPtr<E> e(new E(std::forward<Args>(args)...));
    engine.add_object(e.Get());
    engine.mark_released(*e);
    kept.emplace_back(e.Get());
    return e.Get();
  }
  // One run of a step as the plan runs it.
  template <class Step>
  static void Run(Step& step) {
    step.prepare();
    if (step.inputs_ready()) {
      step.compute();
      step.after_compute();
    } else {
      step.skip();
    }
  }

  SymFormula formulas;
  std::vector<gobject_ptr> kept;
};

// The exact line, evaluated from its cached numbers, is the numeric line: same unit normal, same
// constant, at the figure's scale.
inline void ExpectSameLine(const SymLine& exact, s_line numeric, double scale = 1) {
  const s_line e = exact.ToNumericNormalized();
  numeric.normalize();
  EXPECT_NEAR(e.normal.x.value, numeric.normal.x.value, 1e-9);
  EXPECT_NEAR(e.normal.y.value, numeric.normal.y.value, 1e-9);
  EXPECT_NEAR(e.c.value / scale, numeric.c.value / scale, 1e-9);
}

// (n·p + c) / |n| with the variable set to value.
inline double SignedDistanceAt(const SymLine& l, double px, double py, const SymScalar& var,
                               double value) {
  const double a = l.A().ValueAt(var, ZQReal(value)).value;
  const double b = l.B().ValueAt(var, ZQReal(value)).value;
  const double c = l.C().ValueAt(var, ZQReal(value)).value;
  return (a * px + b * py + c) / std::hypot(a, b);
}

}  // namespace step_figure
