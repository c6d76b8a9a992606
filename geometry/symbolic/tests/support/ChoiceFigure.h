// Test support for the step choice of the twins: a twin figure whose makers are open to case
// tables, and the choice asked both ways.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "geometry/solver/construction.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/tests/support/TwinFigure.h"

namespace choice_figure {

class ChoiceFigure : public twin_figure::TwinFigure {
 public:
  using TwinFigure::Circle;
  using TwinFigure::engine;
  using TwinFigure::formula;
  using TwinFigure::Keep;
  using TwinFigure::LineTwin;
  using TwinFigure::Segment;
  using TwinFigure::Translation;
  using TwinFigure::Twin;

  // The engine takes every relation a case adds.
  template <class E, class... Args>
  E* Relation(Args&&... args) {
    E* e = Keep(new E(std::forward<Args>(args)...), false);
    EXPECT_TRUE(engine.add_object(e)) << "the engine refused a relation";
    return e;
  }
  // A point the planner has to place: neither pinned nor free.
  SymGPoint* Placed(double x, double y) {
    SymGPoint* p = Twin(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)));
    p->set_d(gobject::d_held, false);
    return p;
  }
  SymGLine* Line(double a, double b, double c) {
    return LineTwin(
        SymLine(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)), SymScalar(ZQReal(c)), false));
  }
  // A circle twin without its own centre and point relations: only the relations a case adds
  // bear on it.
  SymGCircle* BareCircle(double x, double y, double r) {
    SymGCircle* c = Circle(Twin(SymScalar(ZQReal(x)), SymScalar(ZQReal(y))),
                           Twin(SymScalar(ZQReal(x + r)), SymScalar(ZQReal(y))));
    engine.remove_object(c->concentric_edge.Get());
    engine.remove_object(c->incidence_edge.Get());
    return c;
  }
};

// The step the object chooses with its count as the planner keeps it; null when none applies.
// Asking without create gives the same answer and makes nothing.
inline std::unique_ptr<construction> Choose(gobject& v) {
  v.recount();
  std::unique_ptr<construction> asked;
  const bool applies = v.choose_construction(asked, false);
  EXPECT_EQ(asked, nullptr) << "asking made a step";
  std::unique_ptr<construction> step;
  EXPECT_EQ(v.choose_construction(step, true), applies);
  EXPECT_EQ(step != nullptr, applies);
  return step;
}

template <class Step>
bool Is(const construction* c) {
  return dynamic_cast<const Step*>(c) != nullptr;
}

inline bool IsSymbolic(const construction* c) {
  return dynamic_cast<const SymConstruction*>(c) != nullptr;
}

}  // namespace choice_figure
