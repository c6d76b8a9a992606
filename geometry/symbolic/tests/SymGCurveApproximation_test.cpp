// Tests of the symbolic curve approximation: control points made through the facade on the
// curve at equal parameter steps, the count rule, index parameters, the sums over segments and
// its removal.
#include "geometry/symbolic/SymGCurveApproximation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>

#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SegmentFunction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "support/ExactChecks.h"

namespace {

SymScalar ApproxTInt(int v) {
  return SymScalar(v);
}

SymScalar ApproxTVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), true);
}

double ApproxTValue(const SymScalar& e) {
  return exact_checks::ValueWith(e, {});
}

class ApproxTRecorder : public ZQObjectCreationHandler {
 public:
  void object_left(gobject& object) override { left.insert(&object); }
  void object_created(const gobject_ptr&, const gobject_ptr&) override { ++made; }
  std::set<const gobject*> left;
  int made = 0;
};

class SymGCurveApproximationTest : public ::testing::Test {
 protected:
  SymGCurveApproximationTest() {
    auto owned = std::make_unique<ApproxTRecorder>();
    recorder = owned.get();
    engine.set_object_creation_handler(std::move(owned));
  }
  // The circle about (cx, cy) through (cx + r, cy), with its centre and the point fixed.
  gobject_ptr Circle(int cx, int cy, int r) {
    centre = engine.add_point_xy(ApproxTInt(cx), ApproxTInt(cy), false);
    through = engine.add_point_xy(ApproxTInt(cx + r), ApproxTInt(cy), false);
    engine.add_coordinate(centre.Get(), ApproxTInt(cx), ApproxTInt(cy));
    engine.add_coordinate(through.Get(), ApproxTInt(cx + r), ApproxTInt(cy));
    return engine.add_circle(centre.Get(), through.Get(), false);
  }
  int LiveOfKind(std::int32_t kind) {
    int n = 0;
    engine.objects().for_each([&](gobject& o) { n += (!o.is_removed() && o.kind() == kind); });
    return n;
  }
  static SymGCurveApproximation* Of(const gobject_ptr& o) {
    return static_cast<SymGCurveApproximation*>(o.Get());
  }

  SymFigureEngine engine;
  ApproxTRecorder* recorder = nullptr;
  gobject_ptr centre, through;
};

TEST_F(SymGCurveApproximationTest, TheCountIsTheIntegerPartAndAtLeastThree) {
  const gobject_ptr c = Circle(0, 0, 1);
  const struct {
    double value;
    int count;
  } cases[] = {{2.9, 3}, {4.9, 4}, {1, 3}, {7, 7}};
  for (const auto& k : cases) {
    SymGCurveApproximation a(engine.Formula(), c.Get(), ApproxTVar(L"n", k.value), ZQReal(k.value),
                             true, false);
    EXPECT_EQ(a.point_count, k.count);
    a.SetSegmentCount(ZQReal(k.value));
    EXPECT_EQ(a.point_count, k.count);
    EXPECT_DOUBLE_EQ(a.CountScalar().Value().value, k.count);
  }
}

TEST_F(SymGCurveApproximationTest, NegativeIndicesCountFromTheEnd) {
  const gobject_ptr c = Circle(0, 0, 1);
  const SymScalar n = ApproxTVar(L"n", 6);
  SymGCurveApproximation closed(engine.Formula(), c.Get(), n, ZQReal(6), true, false);
  SymGCurveApproximation open(engine.Formula(), c.Get(), n, ZQReal(6), false, false);
  EXPECT_TRUE(exact_checks::SameExactly(closed.IndexToParameter(-1), n - ApproxTInt(1)));
  EXPECT_TRUE(exact_checks::SameExactly(open.IndexToParameter(-1), n));
  EXPECT_TRUE(exact_checks::SameExactly(open.IndexToParameter(2), ApproxTInt(2)));
  // Sums: empty for a = b; backwards negated only where direction matters.
  EXPECT_TRUE(closed.SumOverSegments(SegmentAreaContribution(), 1, 1).IsZero());
  const double forward = ApproxTValue(closed.SumOverSegments(SegmentAreaContribution(), 0, 2));
  EXPECT_NEAR(ApproxTValue(closed.SumOverSegments(SegmentAreaContribution(), 2, 0)), -forward,
              1e-9);
  const double length = ApproxTValue(closed.SumOverSegments(SegmentPerimeterContribution(), 0, 2));
  EXPECT_NEAR(ApproxTValue(closed.SumOverSegments(SegmentPerimeterContribution(), 2, 0)), length,
              1e-9);
}

// The indices a chain has: 0 up to its end index, and the end point -1 only when open.
TEST_F(SymGCurveApproximationTest, AValidIndexLiesInTheChain) {
  const gobject_ptr c = Circle(0, 0, 1);
  const struct {
    bool closed;
    std::int32_t end, index;
    bool valid;
  } cases[] = {{false, 4, -1, true}, {true, 4, -1, false}, {false, 4, -2, false},
               {true, 4, 0, true},   {true, 4, 4, true},   {false, 4, 5, false},
               {true, 0, 1, false},  {false, 0, 0, true}};
  for (const auto& k : cases) {
    SymGCurveApproximation a(engine.Formula(), c.Get(), ApproxTVar(L"n", 6), ZQReal(6), k.closed,
                             false);
    a.SetHighestIndex(k.end);
    EXPECT_EQ(a.IsValidIndex(k.index), k.valid) << k.closed << " " << k.end << " " << k.index;
  }
}

// Generated circles and counts: the control points sit on the circle at equal steps from the
// start point, numerically and exactly.
TEST_F(SymGCurveApproximationTest, ClosedApproximationsStepEvenlyRoundTheCircle) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(-6, 6), radius(1, 5), count(3, 8);
  for (int figure = 0; figure < 5; ++figure) {
    SymFigureEngine e;
    const int cx = coordinate(random), cy = coordinate(random), r = radius(random);
    const int n = count(random);
    const gobject_ptr o = e.add_point_xy(ApproxTInt(cx), ApproxTInt(cy), false);
    const gobject_ptr p = e.add_point_xy(ApproxTInt(cx + r), ApproxTInt(cy), false);
    e.add_coordinate(o.Get(), ApproxTInt(cx), ApproxTInt(cy));
    e.add_coordinate(p.Get(), ApproxTInt(cx + r), ApproxTInt(cy));
    const gobject_ptr circle = e.add_circle(o.Get(), p.Get(), false);
    const gobject_ptr start = e.add_point_xy(ApproxTInt(cx), ApproxTInt(cy + r), false);
    const gobject_ptr a =
        e.add_curve_approximation(circle.Get(), ApproxTInt(n), start.Get(), start.Get());
    ASSERT_TRUE(a);
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    SymGCurveApproximation& approx = *Of(a);
    ASSERT_EQ(approx.HighestIndex(), n - 1);
    EXPECT_EQ(approx.CollectSides().size(), static_cast<std::size_t>(n));
    const s_point s = start->position();
    const double a0 = std::atan2(s.y.value - cy, s.x.value - cx);
    EXPECT_NEAR(std::hypot(s.x.value - cx, s.y.value - cy), r, 1e-9);
    for (int k = 0; k < n; ++k) {
      gobject* q = approx.ControlPoint(k);
      ASSERT_NE(q, nullptr);
      // The direction of travel is the circle's own; either way the step is a whole n-th.
      const double ak = std::atan2(q->position().y.value - cy, q->position().x.value - cx);
      const double turns = (ak - a0) / (2 * std::numbers::pi) * n;
      EXPECT_NEAR(std::abs(std::remainder(turns, 1.0)), 0, 1e-7) << figure << " " << k;
      EXPECT_NEAR(std::hypot(q->position().x.value - cx, q->position().y.value - cy), r, 1e-9);
      const SymPoint exact = approx.SymbolicPointAtParameter(ApproxTInt(k));
      EXPECT_NEAR(ApproxTValue(exact.GetX()), q->position().x.value, 1e-7) << figure << " " << k;
      EXPECT_NEAR(ApproxTValue(exact.GetY()), q->position().y.value, 1e-7) << figure << " " << k;
    }
    // Distinct points: the step is not zero.
    EXPECT_GT(std::hypot(approx.ControlPoint(1)->position().x.value - s.x.value,
                         approx.ControlPoint(1)->position().y.value - s.y.value),
              1e-3);
  }
}

TEST_F(SymGCurveApproximationTest, AnOpenApproximationEndsAtItsEndPointAndASymbolOneIsOpen) {
  const gobject_ptr c = Circle(0, 0, 2);
  const gobject_ptr s = engine.add_point_xy(ApproxTInt(2), ApproxTInt(0), false);
  const gobject_ptr t = engine.add_point_xy(ApproxTInt(0), ApproxTInt(2), false);
  const gobject_ptr a =
      engine.add_curve_approximation(c.Get(), SymScalar(ZQReal(4.9)), s.Get(), t.Get());
  ASSERT_TRUE(a);
  EXPECT_EQ(Of(a)->point_count, 4);
  EXPECT_EQ(Of(a)->HighestIndex(), 3);
  // Points 1 to 3, their sides, and the closing segment to the end point.
  EXPECT_EQ(recorder->made, 7);
  EXPECT_NE(Of(a)->ClosingSegment(), nullptr);

  const gobject_ptr b =
      engine.add_curve_approximation(c.Get(), ApproxTVar(L"n", 5), t.Get(), t.Get());
  ASSERT_TRUE(b);
  EXPECT_EQ(Of(b)->HighestIndex(), 4);
  EXPECT_EQ(Of(b)->ClosingSegment(), nullptr);
  EXPECT_TRUE(Of(b)->IsClosingPair(4, 0));
  EXPECT_FALSE(Of(a)->IsClosingPair(3, -1));
}

TEST_F(SymGCurveApproximationTest, DeletingItTakesItsPointsAndSidesButNotTheUsersPoints) {
  const gobject_ptr c = Circle(0, 0, 2);
  const gobject_ptr s = engine.add_point_xy(ApproxTInt(2), ApproxTInt(0), false);
  const gobject_ptr t = engine.add_point_xy(ApproxTInt(0), ApproxTInt(2), false);
  const gobject_ptr a = engine.add_curve_approximation(c.Get(), ApproxTInt(4), s.Get(), t.Get());
  ASSERT_TRUE(a);
  std::vector<gobject*> made;
  for (int i = 1; i <= 3; ++i) made.push_back(Of(a)->ControlPoint(i));
  const std::vector<gobject*> sides = Of(a)->CollectSides();
  engine.remove_object(a.Get(), recorder, false);
  for (gobject* p : made) EXPECT_EQ(recorder->left.count(p), 1u);
  for (gobject* side : sides) EXPECT_EQ(recorder->left.count(side), 1u);
  for (const gobject_ptr& kept : {s, t, c, centre, through})
    EXPECT_EQ(recorder->left.count(kept.Get()), 0u);
  EXPECT_EQ(LiveOfKind(gk_segment), 0);
  EXPECT_EQ(LiveOfKind(gk_point), 4);
  EXPECT_EQ(engine.solve(false), constraint_engine::solved);
}

}  // namespace
