// A figure built through the engine facade for the item tests: points at given places, the
// objects over them, solved.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"

class ItemFigure : public ::testing::Test {
 protected:
  static SymScalar Real(double v) { return SymScalar(ZQReal(v)); }
  gobject_ptr Point(double x, double y) { return engine.add_point_xy(Real(x), Real(y), false); }
  // The line a x + b y + c = 0.
  gobject_ptr Line(double a, double b, double c) {
    return engine.add_line(Real(a), Real(b), Real(c), false);
  }
  void Solve() { ASSERT_EQ(engine.solve(false), constraint_engine::solved); }
  // An item of the class over the object, held as the item set holds it.
  template <class Item, class... Arguments>
  static std::shared_ptr<Item> Make(Arguments&&... arguments) {
    return std::make_shared<Item>(std::forward<Arguments>(arguments)...);
  }

  SymFigureEngine engine;
};
