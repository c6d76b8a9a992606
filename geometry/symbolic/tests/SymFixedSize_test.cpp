// Tests of which relations and circles fix a figure's size: a given nonzero size that holds no
// variable, and the count of the relations that fix the figure.
#include <gtest/gtest.h>

#include <string>

#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace fixed_size_test {

SymScalar Number(int v) {
  return SymScalar(v);
}

SymScalar Variable(SymFigureEngine& engine, const wchar_t* name, double value) {
  SymScalar v(std::wstring(name), ZQReal(value), true);
  engine.variables().variables().Add(v);
  return v;
}

TEST(FixedSize, OnlyAGivenNumberFixesASize) {
  struct Case {
    const char* what;
    bool variable;
    int value;
    bool fixed;
  } cases[] = {
      {"a number", false, 3, true}, {"a variable", true, 3, false}, {"zero", false, 0, false}};
  for (const Case& c : cases) {
    for (bool radius : {false, true}) {
      SymFigureEngine engine;
      const gobject_ptr p = engine.add_point_xy(Number(0), Number(0), true);
      const gobject_ptr q = engine.add_point_xy(Number(3), Number(0), true);
      const SymScalar value = c.variable ? Variable(engine, L"s", c.value) : Number(c.value);
      gobject_ptr relation;
      gobject_ptr circle;
      if (radius) {
        circle = engine.add_circle(p.Get(), q.Get(), false);
        relation = engine.add_radius(circle.Get(), value);
      } else {
        relation = engine.add_distance(p.Get(), q.Get(), value);
      }
      ASSERT_TRUE(relation) << c.what;
      EXPECT_EQ(relation->has_fixed_size(), c.fixed)
          << c.what << (radius ? " radius" : " distance");
      EXPECT_EQ(engine.count_fixing_relations(), c.fixed ? 1 : 0) << c.what;
      if (!radius || c.value == 0) continue;
      ASSERT_EQ(engine.solve(false), constraint_engine::solved) << c.what;
      // A circle through a point has no size of its own; one whose size is fixed has its
      // exact radius's.
      EXPECT_FALSE(circle->has_fixed_size()) << c.what << " circle";
      circle->set_c(gobject::c_rigid, true);
      EXPECT_EQ(circle->has_fixed_size(), c.fixed) << c.what << " circle";
    }
  }
}

// A point is no circle: its size is not given.
TEST(FixedSize, APointHasNoGivenSize) {
  SymFigureEngine engine;
  const gobject_ptr p = engine.add_point_xy(Number(0), Number(0), true);
  EXPECT_FALSE(p->has_fixed_size());
}

}  // namespace fixed_size_test
