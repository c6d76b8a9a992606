// Tests of the added-variable notifiers: storing, replaying and tracking one expression.
#include "geometry/symbolic/AddedVariableNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/AddedVariableInExpressionNotifier.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/StoreAddedVariablesNotifier.h"

namespace {

// Writes down every announcement it gets, accepting all or only what the tracked expression
// holds.
class Recorder : public AddedVariableInExpressionNotifier {
 public:
  explicit Recorder(bool all) : all_(all) {}
  bool Accepts(const SymScalar& value) override {
    return all_ || AddedVariableInExpressionNotifier::Accepts(value);
  }
  void DistanceAdded(const gobject_ptr& a, const gobject_ptr& b, const SymScalar& v) override {
    Log("distance", a, b, v);
  }
  void DirectionAdded(const gobject_ptr& a, const gobject_ptr& b, const SymScalar& v) override {
    Log("direction", a, b, v);
  }
  void RadiusAdded(const gobject_ptr& c, const SymScalar& v) override {
    Log("radius", c, gobject_ptr(), v);
  }
  void CoordinatesAdded(const gobject_ptr& p, const SymVector& v) override {
    Log("coordinates", p, gobject_ptr(), v.GetX() + v.GetY());
  }
  void AnimationAdded(const gobject_ptr& a, const gobject_ptr& b, const SymScalar& v) override {
    Log("animation", a, b, v);
  }
  void LineEquationAdded(const gobject_ptr& l, const SymScalar& v) override {
    Log("line", l, gobject_ptr(), v);
  }

  struct Entry {
    std::string what;
    gobject* a;
    gobject* b;
    double value;
  };
  std::vector<Entry> log;

 private:
  void Log(const char* what, const gobject_ptr& a, const gobject_ptr& b, const SymScalar& v) {
    log.push_back({what, a.Get(), b.Get(), v.Value().value});
  }
  bool all_;
};

class Notifiers : public ::testing::Test {
 protected:
  gobject_ptr p{new gpoint(s_point(1, 2))};
  gobject_ptr q{new gpoint(s_point(4, 6))};
  gobject_ptr line{new gline(s_line(0, 1, -2))};
  gobject_ptr circle{new gbasic_circle(s_circle(s_point(0, 0), 2))};
  SymScalar d{L"d0", ZQReal(5.0), true};
  SymScalar theta{L"th0", ZQReal(0.9), true};
  SymScalar u{L"u0", ZQReal(1.0), true};
  SymScalar v{L"v0", ZQReal(2.0), true};
};

TEST_F(Notifiers, AReplayGivesBackEveryAnnouncementInOrderWithSimplifiedValues) {
  StoreAddedVariablesNotifier store;
  // d + d simplifies to 2 d: the value replayed is the simplified one, numerically the same.
  store.DistanceAdded(p, q, d + d);
  store.DirectionAdded(p, q, theta);
  store.RadiusAdded(circle, d * SymScalar(3));
  store.CoordinatesAdded(p, SymVector(u, v, false));
  store.AnimationAdded(p, circle, theta / SymScalar(2));
  store.LineEquationAdded(line, u - v);
  Recorder all(true);
  store.ReplayTo(all);
  const std::vector<std::string> want = {"distance",    "direction", "radius",
                                         "coordinates", "animation", "line"};
  ASSERT_EQ(all.log.size(), want.size());
  const double values[] = {10.0, 0.9, 15.0, 3.0, 0.45, -1.0};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(all.log[i].what, want[i]);
    EXPECT_NEAR(all.log[i].value, values[i], 1e-12) << want[i];
  }
  EXPECT_EQ(all.log[0].a, p.Get());
  EXPECT_EQ(all.log[0].b, q.Get());
  EXPECT_EQ(all.log[2].a, circle.Get());
  EXPECT_EQ(all.log[4].b, circle.Get());
}

TEST_F(Notifiers, LineEquationsOfOtherKindsAreNotKeptAndAClearedStoreReplaysNothing) {
  StoreAddedVariablesNotifier store;
  store.LineEquationAdded(circle, u);
  store.LineEquationAdded(p, u);
  EXPECT_TRUE(store.StoredItems().empty());
  store.DistanceAdded(p, q, d);
  store.Clear();
  Recorder all(true);
  store.ReplayTo(all);
  EXPECT_TRUE(all.log.empty());
}

// A bare symbol is kept as its own node, which is what the plain road's full simplification
// gives back too; a bound one is still simplified, to the same value on both roads.
TEST_F(Notifiers, ABareSymbolIsStoredAsTheNodeThePlainRoadGivesBack) {
  SymScalar positive(L"r0", ZQReal(3.0), true);
  positive.Node()->SetSignAssumption(RValue::kSignPositive);
  SymScalar bound(L"b0", ZQReal(4.0), true);
  bound.Node()->BindValue(u + u);
  const struct {
    const SymScalar* value;
    bool bare;
  } cases[] = {{&d, true}, {&positive, true}, {&bound, false}};
  const bool before = StoreAddedVariablesNotifier::SimplifiesBareSymbols();
  for (const auto& c : cases) {
    std::vector<SymScalar> stored;
    for (const bool plain : {true, false}) {
      StoreAddedVariablesNotifier::SetSimplifiesBareSymbols(plain);
      StoreAddedVariablesNotifier store;
      store.DistanceAdded(p, q, *c.value);
      stored.push_back(dynamic_cast<SymEdge&>(*store.StoredItems().front().relation).Value());
    }
    const std::wstring name = c.value->Node()->PrintLinear(15);
    EXPECT_EQ(stored[0].Node()->PrintLinear(15), stored[1].Node()->PrintLinear(15)) << name;
    EXPECT_EQ(stored[0].Value().value, stored[1].Value().value) << name;
    if (c.bare) {
      EXPECT_EQ(stored[0].Node(), c.value->Node()) << name;
      EXPECT_EQ(stored[1].Node(), c.value->Node()) << name;
    }
  }
  StoreAddedVariablesNotifier::SetSimplifiesBareSymbols(before);
}

TEST_F(Notifiers, AnExpressionNotifierAcceptsOnlyValuesSharingItsVariables) {
  Recorder tracking(false);
  tracking.TrackExpression(d * theta + SymScalar(1));
  EXPECT_TRUE(tracking.Accepts(d));
  EXPECT_TRUE(tracking.Accepts(u + theta));
  EXPECT_FALSE(tracking.Accepts(u));
  EXPECT_FALSE(tracking.Accepts(u * v));
  // A constant has no variable to share; the default notifier accepts anything.
  EXPECT_FALSE(tracking.Accepts(SymScalar(3)));
  StoreAddedVariablesNotifier store;
  EXPECT_TRUE(store.Accepts(SymScalar(3)));

  // Coordinates are announced when y alone holds a tracked variable.
  tracking.TrackExpression(v);
  AddedVariableNotifier::AnnounceCoordinates(tracking, p, SymVector(u, v, false));
  AddedVariableNotifier::AnnounceCoordinates(tracking, q, SymVector(u, d, false));
  AddedVariableNotifier::AnnounceDirection(tracking, p, q, theta);
  ASSERT_EQ(tracking.log.size(), 1u);
  EXPECT_EQ(tracking.log[0].a, p.Get());

  // A replay passes only what the receiver accepts.
  store.DistanceAdded(p, q, d);
  store.DirectionAdded(p, q, theta);
  store.CoordinatesAdded(q, SymVector(u, v, false));
  tracking.log.clear();
  tracking.TrackExpression(theta + v);
  store.ReplayTo(tracking);
  ASSERT_EQ(tracking.log.size(), 2u);
  EXPECT_EQ(tracking.log[0].what, "direction");
  EXPECT_EQ(tracking.log[1].what, "coordinates");
}

}  // namespace
