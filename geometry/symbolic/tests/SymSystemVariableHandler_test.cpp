// Tests of the hidden items of system variables: which measurements the document already shows
// suppress them, each announcement's items, and drawing in order only with the setting on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymSystemVariableHandler.h"

namespace system_variable_test {

using M = SystemVariableMeasurement;
using Item = SystemVariableItem;

struct StandInDocument : SystemVariableDocument {
  void VisitMeasurements(const std::function<void(const M&)>& visit) const override {
    ++visits;
    for (const M& m : measurements) visit(m);
  }
  std::vector<M> measurements;
  mutable int visits = 0;
};

struct Recorder : SystemVariableRenderer {
  void Draw(const Item& item, std::int32_t mode) override {
    kinds.push_back(item.what);
    modes.push_back(mode);
  }
  std::vector<Item::kind> kinds;
  std::vector<std::int32_t> modes;
};

gobject_ptr Point(double x, double y) {
  return gobject_ptr(new gpoint(s_point(x, y)));
}

SymScalar Symbol(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(1), true);
}

struct Handler {
  Handler() { handler.SetDocument(&document); }
  std::size_t Count(const char* key) const { return handler.Items(key).size(); }
  StandInDocument document;
  SymSystemVariableHandler handler;
};

const gobject_ptr P = Point(0, 0), Q = Point(3, 1), R = Point(-2, 4);

// A distance measured between two points suppresses the distance between those points, in
// either order, and between points exactly where they are; a radius measured of a circle about
// one through the other does too.
TEST(SystemVariables, DistancesAlreadyMeasuredMakeNoHiddenItem) {
  const gobject_ptr circlePQ(new gcircle(P.Get(), Q.Get()));
  const gobject_ptr circlePR(new gcircle(P.Get(), R.Get()));
  struct Case {
    const char* what;
    M measured;
    gobject_ptr end1, end2;
    std::size_t hidden;
  };
  const std::vector<Case> cases = {
      {"same order", {M::kind::distance, P, Q}, P, Q, 0},
      {"either order", {M::kind::distance, P, Q}, Q, P, 0},
      {"points at the same places", {M::kind::distance, Point(0, 0), Point(3, 1)}, Q, P, 0},
      {"one end elsewhere", {M::kind::distance, P, Q}, P, R, 1},
      {"a nearby point is another", {M::kind::distance, P, Point(3, 1 + 1e-12)}, P, Q, 1},
      {"ends not points", {M::kind::distance, P, circlePQ}, P, Q, 1},
      {"radius, centre first", {M::kind::radius, circlePQ, {}}, P, Q, 0},
      {"radius, centre second", {M::kind::radius, circlePQ, {}}, Q, P, 0},
      {"radius of another circle", {M::kind::radius, circlePR, {}}, P, Q, 1},
      {"coordinates are not a distance", {M::kind::coordinate, P, {}}, P, Q, 1},
  };
  for (const Case& c : cases) {
    Handler h;
    h.document.measurements.push_back(c.measured);
    h.handler.DistanceAdded(c.end1, c.end2, Symbol(L"d"));
    EXPECT_EQ(h.Count("distance"), c.hidden) << c.what;
    EXPECT_EQ(h.Count("parents"), 2 * c.hidden) << c.what;
    EXPECT_EQ(h.document.visits, 1) << c.what;
  }
}

// Coordinates: a measured point, or one exactly where it is, suppresses; radius: only a
// measurement of that very circle does.
TEST(SystemVariables, CoordinatesAndRadii) {
  {
    Handler h;
    h.document.measurements.push_back({M::kind::coordinate, Point(3, 1), {}});
    h.handler.CoordinatesAdded(Q, SymVector(Symbol(L"x1"), Symbol(L"y1"), false));
    h.handler.CoordinatesAdded(R, SymVector(Symbol(L"x2"), Symbol(L"y2"), false));
    ASSERT_EQ(h.Count("coordinate"), 1u);
    EXPECT_EQ(h.handler.Items("coordinate")[0].object1.Get(), R.Get());
    EXPECT_EQ(h.Count("parents"), 1u);
  }
  {
    const gobject_ptr circle(new gcircle(P.Get(), Q.Get()));
    const gobject_ptr twin(new gcircle(P.Get(), Q.Get()));
    Handler h;
    h.document.measurements.push_back({M::kind::radius, circle, {}});
    h.handler.RadiusAdded(circle, Symbol(L"r1"));
    EXPECT_EQ(h.Count("radius"), 0u);
    h.handler.RadiusAdded(twin, Symbol(L"r2"));
    EXPECT_EQ(h.Count("radius"), 1u);
  }
}

// Directions: only between two points, along the segment joining them; a measured direction
// of a line with exactly that normal suppresses it.
TEST(SystemVariables, DirectionsBetweenPoints) {
  const gobject_ptr line(new gline(s_line(0, 1, 0)));
  {
    Handler h;
    h.handler.DirectionAdded(P, line, Symbol(L"t"));
    h.handler.DirectionAdded(line, P, Symbol(L"t"));
    EXPECT_EQ(h.Count("angle"), 0u);
    EXPECT_EQ(h.Count("parents"), 0u);
  }
  {
    Handler h;
    h.document.measurements.push_back(
        {M::kind::direction, gobject_ptr(new gsegment(P.Get(), Q.Get())), {}});
    h.handler.DirectionAdded(P, Q, Symbol(L"t"));
    EXPECT_EQ(h.Count("angle"), 0u);
    h.handler.DirectionAdded(P, R, Symbol(L"u"));
    ASSERT_EQ(h.Count("angle"), 1u);
    const Item& hidden = h.handler.Items("angle")[0];
    EXPECT_EQ(hidden.object1->kind(), gk_segment);
    const s_line along = hidden.object1->as_line();
    EXPECT_NEAR(along.normal.x.value * 2 + along.normal.y.value * -4, 0, 1e-12);
    ASSERT_EQ(h.Count("parents"), 1u);
    EXPECT_EQ(h.handler.Items("parents")[0].object1.Get(), hidden.object1.Get());
  }
}

// A point moving on a curve: the point is whichever end is a point; no point, nothing.
TEST(SystemVariables, PointsOnCurves) {
  const gobject_ptr circle(new gcircle(P.Get(), Q.Get()));
  Handler h;
  h.handler.AnimationAdded(circle, circle, Symbol(L"s"));
  EXPECT_EQ(h.Count("point_proportional"), 0u);
  h.handler.AnimationAdded(circle, R, Symbol(L"s"));
  ASSERT_EQ(h.Count("point_proportional"), 1u);
  const Item& item = h.handler.Items("point_proportional")[0];
  EXPECT_EQ(item.object1.Get(), R.Get());
  EXPECT_EQ(item.object2.Get(), circle.Get());
  EXPECT_TRUE(item.relation);
  EXPECT_EQ(h.document.visits, 0);
}

// No document: nothing at all. The same variable twice: two items. Clear empties every key.
TEST(SystemVariables, NoDocumentRepeatsAndClear) {
  SymSystemVariableHandler alone;
  alone.DistanceAdded(P, Q, Symbol(L"d"));
  alone.CoordinatesAdded(P, SymVector(Symbol(L"x"), Symbol(L"y"), false));
  EXPECT_TRUE(alone.Items("distance").empty());
  EXPECT_TRUE(alone.Items("coordinate").empty());
  Handler h;
  h.handler.DistanceAdded(P, Q, Symbol(L"d"));
  h.handler.DistanceAdded(P, Q, Symbol(L"d"));
  EXPECT_EQ(h.Count("distance"), 2u);
  h.handler.TrackExpression(Symbol(L"d"));
  EXPECT_TRUE(h.handler.Accepts(Symbol(L"d")));
  h.handler.Clear();
  EXPECT_EQ(h.Count("distance"), 0u);
  EXPECT_EQ(h.Count("parents"), 0u);
  EXPECT_FALSE(h.handler.Accepts(Symbol(L"d")));
}

// With the setting off nothing is drawn however many items there are; on, coordinates,
// distances, radii, points on curves, then each direction with its segment, all in mode 2.
TEST(SystemVariables, DrawingOrderAndTheSetting) {
  const gobject_ptr circle(new gcircle(P.Get(), R.Get()));
  Handler h;
  Recorder empty;
  EXPECT_FALSE(h.handler.Draw(empty, true));
  h.handler.DirectionAdded(P, Q, Symbol(L"t"));
  h.handler.AnimationAdded(R, circle, Symbol(L"s"));
  h.handler.RadiusAdded(circle, Symbol(L"r"));
  h.handler.DistanceAdded(P, Q, Symbol(L"d"));
  h.handler.CoordinatesAdded(P, SymVector(Symbol(L"x"), Symbol(L"y"), false));
  Recorder off;
  EXPECT_FALSE(h.handler.Draw(off, false));
  EXPECT_TRUE(off.kinds.empty());
  Recorder on;
  EXPECT_TRUE(h.handler.Draw(on, true));
  EXPECT_EQ(on.kinds, (std::vector<Item::kind>{Item::kind::coordinate, Item::kind::distance,
                                               Item::kind::radius, Item::kind::point_proportional,
                                               Item::kind::direction, Item::kind::line}));
  EXPECT_EQ(on.modes, std::vector<std::int32_t>(6, SymSystemVariableHandler::kRenderMode));
}

}  // namespace system_variable_test
