#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/TransformedObjectCreationHandler.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

SymScalar XformTInt(int v) {
  return SymScalar(v);
}

// Notes, at every notice, which facade it was told.
class XformTTellingHandler : public TransformedObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr& owner, const gobject_ptr& created) override {
    told.push_back(engine());
    made.push_back(created);
    sources.push_back(owner);
  }
  std::vector<figure_engine*> told;
  std::vector<gobject_ptr> made;
  std::vector<gobject_ptr> sources;
};

// The plain handler of the other layers still hears of every image.
class XformTPlainHandler : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr&, const gobject_ptr& created) override {
    made.push_back(created);
  }
  std::vector<gobject_ptr> made;
};

// Turning the flagged points by one radian about the origin: the handler knows the facade during
// the call only, and each image sits at its source moved by the vector.
TEST(TransformFlagged, TheHandlerKnowsTheFacadeOnlyWhileTheImagesAreMade) {
  SymFigureEngine engine;
  const gobject_ptr centre = engine.add_point_xy(XformTInt(0), XformTInt(0), false);
  const gobject_ptr t = engine.add_rotation(centre.Get(), XformTInt(1));
  ASSERT_TRUE(t);
  const struct { int x, y; } sources[] = {{1, 3}, {-4, 2}, {5, -5}};
  std::vector<gobject_ptr> points;
  for (const auto& s : sources) {
    points.push_back(engine.add_point_xy(XformTInt(s.x), XformTInt(s.y), false));
    engine.flag_object(*points.back());
  }
  XformTTellingHandler handler;
  engine.transform_flagged(*t, &handler);
  EXPECT_EQ(handler.engine(), nullptr);
  ASSERT_EQ(handler.made.size(), points.size());
  for (figure_engine* told : handler.told) EXPECT_EQ(told, &engine);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const s_point from = handler.sources[i]->position();
    const s_point to = handler.made[i]->position();
    EXPECT_NEAR(to.x.value, std::cos(1.0) * from.x.value - std::sin(1.0) * from.y.value, 1e-9) << i;
    EXPECT_NEAR(to.y.value, std::sin(1.0) * from.x.value + std::cos(1.0) * from.y.value, 1e-9) << i;
  }

  // A handler already told some other facade gets that one back afterwards.
  auto flagOne = [&](int x, int y) {
    engine.clear_flags();
    const gobject_ptr p = engine.add_point_xy(XformTInt(x), XformTInt(y), false);
    engine.flag_object(*p);
    return p;
  };
  const gobject_ptr late = flagOne(7, 7);
  SymFigureEngine other;
  handler.set_engine(&other);
  handler.told.clear();
  engine.transform_flagged(*t, &handler);
  ASSERT_EQ(handler.told.size(), 1u);
  EXPECT_EQ(handler.told[0], &engine);
  EXPECT_EQ(handler.engine(), &other);

  const gobject_ptr last = flagOne(-7, 7);
  XformTPlainHandler plain;
  engine.transform_flagged(*t, &plain);
  EXPECT_EQ(plain.made.size(), 1u);
}

}  // namespace
