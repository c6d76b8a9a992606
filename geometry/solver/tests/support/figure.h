// A figure of real vertex and edge kinds built into an engine, for end-to-end solving tests.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"

namespace testfigure {

// Owns what it adds; objects are added in the order they are made.
class figure {
 public:
  gpoint* point(s_point p, bool held = true) {
    auto* o = new gpoint(p);
    o->set_d(gobject::d_held | gobject::d_holdable, held);
    return add(o);
  }
  gline* line(const s_line& l) { return add(new gline(l)); }
  // Lines are not held when drawn: a line the figure is built on is fixed.
  gline* fixed_line(const s_line& l) {
    auto* o = new gline(l);
    o->set_d(gobject::d_fixed, true);
    return add(o);
  }
  gbasic_circle* basic_circle(const s_circle& c) { return add(new gbasic_circle(c)); }
  gcircle* circle(gobject* centre, gobject* on) { return add(new gcircle(centre, on)); }
  template <class E, class... Args>
  E* relation(Args&&... args) {
    RefCountPtr<E> e(new E(std::forward<Args>(args)...));
    if (!engine.add_object(e.Get())) return nullptr;
    kept_.emplace_back(e.Get());
    return e.Get();
  }
  std::int32_t solve() { return engine.solve_pass(); }

  template <class T>
  T* add(T* o) {
    kept_.emplace_back(o);
    engine.add_object(o);
    return o;
  }

  constraint_engine engine;

 private:
  std::vector<gobject_ptr> kept_;
};

// |a - b| / scale: residuals of figures at any size compare with one bound.
inline double relative(double a, double b, double scale) {
  return std::fabs(a - b) / scale;
}

}  // namespace testfigure
