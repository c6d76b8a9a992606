// Tests of the exact points kept from run to run: over seeded drags, variable changes and plan
// changes a figure that keeps them ends with the texts, names and numbers of one that derives
// every point afresh, and a drag that only moves the free symbols re-derives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// Every intermediate variable reached, by name: its definition's text and its value.
class KeptDefinitions : public SymScalarFunctional {
 public:
  void Visit(SymScalar& handle) override {
    if (const auto* iv = dynamic_cast<const RVIntermediateVariable*>(handle.Node())) {
      const std::wstring name = iv->NameVariable().Node()->PrintLinear(15);
      if (texts.count(name)) return;
      texts[name] = iv->Definition().Node()->PrintLinear(15);
      values[name] = handle.Value().value;
      SymScalar definition = iv->Definition();
      Visit(definition);
      return;
    }
    if (handle.Node()) WalkOperands(handle);
  }
  void Apply(SymScalar&) override {}
  std::map<std::wstring, std::wstring> texts;
  std::map<std::wstring, double> values;
};

// kind 0: a strip of points, each tied by user-variable distances to the two before it;
// kind 1: a triangle of user-variable sides with a fourth point at one distance from a corner;
// kind 2: that with a second free point and a point tied to it and to the fourth.
struct KeptFigure {
  KeptFigure(int kind, int n, double figureScale, bool keeps) : scale(figureScale) {
    if (!keeps) engine.Context().SetKeepsDerivations(false);
    if (kind == 0) {
      for (int i = 0; i < n; ++i) Point(i, i % 2 ? 0.9 : 0);
      for (int k = 2; k < n; ++k)
        for (int back : {1, 2}) Tie(k, k - back);
    } else {
      Point(0, 0);
      Point(6.2, 0.1);
      Point(0.7, 3.8);
      Point(8, 2);
      Tie(1, 0);
      Tie(2, 1);
      Tie(2, 0);
      Tie(3, 1);
      if (kind == 2) {
        // A second free point, and one tied to it.
        Point(3, -2);
        Point(5, -1);
        Tie(5, 4);
        Tie(5, 3);
      }
    }
  }
  void Point(double x, double y) {
    points.push_back(
        engine.add_point_xy(SymScalar(ZQReal(x * scale)), SymScalar(ZQReal(y * scale)), true));
  }
  void Tie(int i, int j) {
    gobject* p = points[static_cast<std::size_t>(i)].Get();
    gobject* q = points[static_cast<std::size_t>(j)].Get();
    const std::wstring name = L"k" + std::to_wstring(i) + L"_" + std::to_wstring(j);
    SymScalar v = Var(name.c_str(), ::distance(p->position(), q->position()).value);
    engine.variables().variables().Add(v);
    relations.push_back(engine.add_distance(p, q, v));
    sides.push_back(v);
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  bool Drag(int i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[static_cast<std::size_t>(i)]);
    if (!engine.translate_flagged(ZQReal(dx * scale), ZQReal(dy * scale))) return false;
    return Solve();
  }
  void SetSide(std::size_t i, double factor) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, sides[i]);
    values.set_value(0, ZQReal(sides[i].Value().value * factor));
    engine.set_variable_values(values);
  }
  SymPoint Exact(std::size_t i) {
    engine.ensure_exact();
    return SymBasicGeomObj::ForObject(points[i].Get())->SymbolicPoint();
  }
  std::vector<const RValue*> Nodes() {
    std::vector<const RValue*> nodes;
    for (std::size_t i = 0; i < points.size(); ++i) {
      nodes.push_back(Exact(i).GetX().Node());
      nodes.push_back(Exact(i).GetY().Node());
    }
    return nodes;
  }

  double scale;
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<SymScalar> sides;
  std::vector<gobject_ptr> relations;
};

// Same texts (names and structure), same definitions, same numbers, a measurement over them
// alike.
void ExpectSameAsFresh(KeptFigure& kept, KeptFigure& fresh, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(kept.points.size(), fresh.points.size());
  KeptDefinitions got, want;
  auto near = [](double a, double b) {
    return std::fabs(a - b) <= 1e-11 * std::max({1.0, std::fabs(a), std::fabs(b)});
  };
  for (std::size_t i = 0; i < kept.points.size(); ++i) {
    EXPECT_TRUE(near(kept.points[i]->position().x.value, fresh.points[i]->position().x.value));
    EXPECT_TRUE(near(kept.points[i]->position().y.value, fresh.points[i]->position().y.value));
    SymScalar k[2] = {kept.Exact(i).GetX(), kept.Exact(i).GetY()};
    SymScalar f[2] = {fresh.Exact(i).GetX(), fresh.Exact(i).GetY()};
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(std::wstring(k[c].Node()->PrintLinear(15)),
                std::wstring(f[c].Node()->PrintLinear(15)))
          << "point " << i;
      EXPECT_TRUE(near(k[c].Value().value, f[c].Value().value))
          << "point " << i << ": " << k[c].Value().value << " vs " << f[c].Value().value;
      got.Visit(k[c]);
      want.Visit(f[c]);
    }
  }
  EXPECT_EQ(got.texts, want.texts);
  ASSERT_EQ(got.values.size(), want.values.size());
  for (const auto& [name, value] : want.values)
    EXPECT_TRUE(near(got.values[name], value)) << std::string(name.begin(), name.end());
  SymScalar measured = kept.engine.Measurements().symbolic_distance(kept.points.front().Get(),
                                                                    kept.points.back().Get());
  SymScalar reference = fresh.engine.Measurements().symbolic_distance(fresh.points.front().Get(),
                                                                      fresh.points.back().Get());
  EXPECT_EQ(std::wstring(measured.Node()->PrintLinear(15)),
            std::wstring(reference.Node()->PrintLinear(15)));
  measured.Reevaluate();
  reference.Reevaluate();
  EXPECT_TRUE(near(measured.Value().value, reference.Value().value))
      << measured.Value().value << " vs " << reference.Value().value;
}

// Seeded drags (one of them across the line of its neighbours, which flips branches), side
// changes and a point added (a new plan) on each figure at each scale.
TEST(KeptDerivations, DragsVariableChangesAndNewPlansEndAsAFreshDerivation) {
  std::mt19937 random(80);
  struct Case {
    int kind;
    int n;
  };
  int flipped = 0;
  for (const Case c : {Case{0, 6}, Case{0, 11}, Case{1, 0}, Case{2, 0}}) {
    for (double scale : {0.01, 1.0, 300.0}) {
      KeptFigure kept(c.kind, c.n, scale, true);
      KeptFigure fresh(c.kind, c.n, scale, false);
      ASSERT_TRUE(kept.Solve());
      ASSERT_TRUE(fresh.Solve());
      const std::string figure = "figure " + std::to_string(c.kind) + "/" + std::to_string(c.n) +
                                 " scale " + std::to_string(scale);
      ExpectSameAsFresh(kept, fresh, figure + " solved");
      const int count = static_cast<int>(kept.points.size());
      std::uniform_int_distribution<int> which(0, count - 1);
      std::uniform_int_distribution<std::size_t> side(0, kept.sides.size() - 1);
      std::uniform_real_distribution<double> step(-0.3, 0.3);
      std::uniform_real_distribution<double> stretch(0.9, 1.1);
      for (int event = 0; event < 12; ++event) {
        const std::string where = figure + " event " + std::to_string(event);
        if (event % 4 == 3) {
          const std::size_t s = side(random);
          const double factor = stretch(random);
          kept.SetSide(s, factor);
          fresh.SetSide(s, factor);
        } else if (event == 10) {
          // A user variable takes the name a middle point's coordinate carries: the steps
          // from there on draw other names, over the same input nodes.
          const auto* iv =
              dynamic_cast<const RVIntermediateVariable*>(kept.Exact(count / 2).GetX().Node());
          ASSERT_TRUE(iv);
          const ZQName taken = static_cast<const RVVariable*>(iv->NameVariable().Node())->Name();
          for (KeptFigure* f : {&kept, &fresh}) {
            f->engine.variables().variables().Add(SymScalar(taken, ZQReal(1), true));
            ASSERT_TRUE(f->Drag(0, 0.01, 0));
          }
          EXPECT_NE(std::wstring(kept.Exact(count / 2).GetX().Node()->PrintLinear(15)),
                    std::wstring(taken.ToString()));
        } else if (event == 9) {
          // A point tied to the last two: the plan changes. A stretched side may have left a
          // point of the strip without a place, which the solve reports: alike for both.
          bool solved[2] = {false, false};
          for (KeptFigure* f : {&kept, &fresh}) {
            f->Point(count * 0.5, 2.5);
            f->Tie(count, count - 1);
            f->Tie(count, count - 2);
            solved[f == &fresh] = f->Solve();
          }
          EXPECT_EQ(solved[0], solved[1]);
        } else {
          const int i = event == 6 ? count / 2 : which(random);
          const double dx = event == 6 ? 0 : step(random);
          const double dy = event == 6 ? -4 : step(random);
          const std::vector<const RValue*> before = kept.Nodes();
          const bool solved = kept.Drag(i, dx, dy);
          EXPECT_EQ(solved, fresh.Drag(i, dx, dy));
          if (event == 6 && kept.Nodes() != before) ++flipped;
        }
        ExpectSameAsFresh(kept, fresh, where);
      }
    }
  }
  // The long drags re-derived what they flipped.
  EXPECT_GT(flipped, 0);
}

// A relation given another variable of the same value changes one input node of its point and
// none of the numbers: the point is derived again over the new variable, as afresh.
TEST(KeptDerivations, ARelationsNewVariableOfTheSameValueDerivesItsPointAgain) {
  KeptFigure kept(0, 7, 1.0, true);
  KeptFigure fresh(0, 7, 1.0, false);
  ASSERT_TRUE(kept.Solve());
  ASSERT_TRUE(fresh.Solve());
  ASSERT_EQ(kept.relations.size(), fresh.relations.size());
  // Both relations of a middle point, then the last one of the strip.
  for (const std::size_t r : {std::size_t{4}, std::size_t{5}, kept.relations.size() - 1}) {
    const std::wstring name = L"w" + std::to_wstring(r);
    for (KeptFigure* f : {&kept, &fresh}) {
      SymScalar w = Var(name.c_str(), f->sides[r].Value().value);
      f->engine.variables().variables().Add(w);
      f->engine.set_relation_value(f->relations[r].Get(), w);
      ASSERT_TRUE(f->Solve());
    }
    ExpectSameAsFresh(kept, fresh, "relation " + std::to_string(r));
  }
}

// A small drag of the strip changes the values of the free symbols only: every exact point keeps
// its nodes and takes the new numbers, which are those of a figure that derives afresh. A figure
// with a second free point derives afresh every time.
TEST(KeptDerivations, ASmallDragKeepsEveryPointsNodesAndRefreshesTheirNumbers) {
  for (const int kind : {0, 2}) {
    SCOPED_TRACE("figure " + std::to_string(kind));
    KeptFigure kept(kind, 9, 1.0, true);
    KeptFigure fresh(kind, 9, 1.0, false);
    ASSERT_TRUE(kept.Solve());
    ASSERT_TRUE(fresh.Solve());
    const int dragged = kind == 0 ? 1 : 4;
    for (int drag = 0; drag < 4; ++drag) {
      const std::vector<const RValue*> before = kept.Nodes();
      const std::vector<const RValue*> freshBefore = fresh.Nodes();
      const double dx = drag % 2 ? -0.05 : 0.07;
      ASSERT_TRUE(kept.Drag(dragged, dx, 0.02));
      ASSERT_TRUE(fresh.Drag(dragged, dx, 0.02));
      EXPECT_EQ(kept.Nodes() == before, kind == 0);
      // The figure that derives afresh has new nodes for every derived point.
      EXPECT_NE(fresh.Nodes(), freshBefore);
      ExpectSameAsFresh(kept, fresh, "drag " + std::to_string(drag));
    }
    EXPECT_EQ(kept.engine.Context().KeptDerivationCount() > 0, kind == 0);
    EXPECT_EQ(fresh.engine.Context().KeptDerivationCount(), 0u);
  }
}

// Seeded runs of adds as a user makes them (a point placed and solved while still free, then
// tied to the last two, solving after each tie), each followed by drags of the new point: after
// every event the figure ends as one that plans and derives afresh, and once the new point is
// tied a second drag of it keeps every point's nodes again.
TEST(KeptDerivations, SeededAddsOfFreePointsThenTiedKeepAgainAndEndAsAFreshDerivation) {
  std::mt19937 random(115);
  std::uniform_real_distribution<double> step(-0.05, 0.05);
  std::uniform_real_distribution<double> spot(-0.8, 0.8);
  KeptFigure kept(0, 2, 1.0, true);
  KeptFigure fresh(0, 2, 1.0, false);
  // The twin plans afresh too.
  fresh.engine.set_plan_keeping(false);
  for (KeptFigure* f : {&kept, &fresh}) {
    f->Tie(1, 0);
    ASSERT_TRUE(f->Solve());
  }
  const int adds = 8;
  int keptDrags = 0;
  for (int event = 0; event < adds; ++event) {
    const std::string where = "add " + std::to_string(event);
    const int count = static_cast<int>(kept.points.size());
    // Tied to the last two points, which are tied to each other, in either order.
    const bool swap = std::bernoulli_distribution(0.5)(random);
    const int first = swap ? count - 2 : count - 1;
    const int second = swap ? count - 1 : count - 2;
    const gobject& near = *kept.points[static_cast<std::size_t>(first)];
    const double x = near.position().x.value + spot(random);
    const double y = near.position().y.value + 1.5;
    for (KeptFigure* f : {&kept, &fresh}) f->Point(x, y);
    ASSERT_EQ(kept.Solve(), fresh.Solve()) << where;
    ExpectSameAsFresh(kept, fresh, where + " free");
    for (const int other : {first, second}) {
      for (KeptFigure* f : {&kept, &fresh}) f->Tie(count, other);
      ASSERT_EQ(kept.Solve(), fresh.Solve()) << where;
      ExpectSameAsFresh(kept, fresh, where + " tied to " + std::to_string(other));
    }
    for (int drag = 0; drag < 2; ++drag) {
      const std::vector<const RValue*> before = kept.Nodes();
      const double dx = step(random), dy = step(random);
      const bool solved = kept.Drag(count, dx, dy);
      ASSERT_EQ(solved, fresh.Drag(count, dx, dy)) << where;
      if (drag == 1) keptDrags += kept.Nodes() == before;
      ExpectSameAsFresh(kept, fresh, where + " drag " + std::to_string(drag));
    }
  }
  EXPECT_EQ(keptDrags, adds);
}

// After drags that took every kept point again (so their names' look-ups are known absent), a
// user variable takes the name a kept coordinate carries: the next drag must see it taken and
// draw the steps from there on afresh, as the figure that derives everything does.
TEST(KeptDerivations, AUserVariableTakingAKeptNameAfterDragsIsSeenAtTheNextDrag) {
  const int n = 9;
  struct Case {
    int point;
    bool x;
  };
  for (const Case c : {Case{2, true}, Case{3, false}, Case{n / 2, true}}) {
    SCOPED_TRACE("point " + std::to_string(c.point) + (c.x ? " x" : " y"));
    KeptFigure kept(0, n, 1.0, true);
    KeptFigure fresh(0, n, 1.0, false);
    ASSERT_TRUE(kept.Solve());
    ASSERT_TRUE(fresh.Solve());
    for (int drag = 0; drag < 3; ++drag) {
      const std::vector<const RValue*> before = kept.Nodes();
      for (KeptFigure* f : {&kept, &fresh}) ASSERT_TRUE(f->Drag(1, drag % 2 ? -0.03 : 0.04, 0));
      ASSERT_EQ(kept.Nodes(), before) << "the kept points were taken again";
    }
    const SymPoint exact = kept.Exact(static_cast<std::size_t>(c.point));
    const auto* iv =
        dynamic_cast<const RVIntermediateVariable*>((c.x ? exact.GetX() : exact.GetY()).Node());
    ASSERT_TRUE(iv) << "a named coordinate";
    const ZQName taken = static_cast<const RVVariable*>(iv->NameVariable().Node())->Name();
    for (KeptFigure* f : {&kept, &fresh}) {
      f->engine.variables().variables().Add(SymScalar(taken, ZQReal(1), true));
      ASSERT_TRUE(f->Drag(1, 0.01, 0));
    }
    const SymPoint now = kept.Exact(static_cast<std::size_t>(c.point));
    EXPECT_NE(std::wstring((c.x ? now.GetX() : now.GetY()).Node()->PrintLinear(15)),
              std::wstring(taken.ToString()));
    ExpectSameAsFresh(kept, fresh, "after the name was taken");
  }
}

// Between drags, which link each kept derivation to the one taken after it, a change drops
// derivations: the next drags follow no link into them and end as the figure that derives
// afresh.
TEST(KeptDerivations, DerivationsDroppedBetweenDragsLeaveNoLinkBehind) {
  enum Change { kRemoveLast, kRemoveMiddle, kKeepingOffAndOn, kNewPlan };
  const int n = 8;
  for (const Change change : {kRemoveLast, kRemoveMiddle, kKeepingOffAndOn, kNewPlan}) {
    SCOPED_TRACE("change " + std::to_string(change));
    KeptFigure kept(0, n, 1.0, true);
    KeptFigure fresh(0, n, 1.0, false);
    ASSERT_TRUE(kept.Solve());
    ASSERT_TRUE(fresh.Solve());
    for (int drag = 0; drag < 3; ++drag)
      for (KeptFigure* f : {&kept, &fresh}) ASSERT_TRUE(f->Drag(1, drag % 2 ? -0.03 : 0.04, 0));
    for (KeptFigure* f : {&kept, &fresh}) {
      if (change == kRemoveLast || change == kRemoveMiddle) {
        const std::size_t i = change == kRemoveLast ? n - 1 : n / 2;
        f->engine.remove_object(f->points[i].Get(), nullptr, true);
        f->points.erase(f->points.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (change == kNewPlan) {
        f->Tie(n - 1, n - 4);
      } else if (f == &kept) {
        f->engine.Context().SetKeepsDerivations(false);
        f->engine.Context().SetKeepsDerivations(true);
      }
      f->Solve();
    }
    for (int drag = 0; drag < 3; ++drag) {
      const bool solved = kept.Drag(1, drag % 2 ? -0.02 : 0.05, 0.01);
      ASSERT_EQ(solved, fresh.Drag(1, drag % 2 ? -0.02 : 0.05, 0.01));
      ExpectSameAsFresh(kept, fresh, "drag " + std::to_string(drag));
    }
  }
}

// Each take links the derivation taken before it to it; a drop of any kind ends every link, so
// takes after it reach no freed derivation (the sanitizer build sees one) and the look-ups still
// find what the map holds.
TEST(KeptDerivations, ADropOfAnyKindEndsTheLinksBetweenTakes) {
  enum Drop { kForget, kRemoved, kClear };
  for (const Drop drop : {kForget, kRemoved, kClear}) {
    SCOPED_TRACE("drop " + std::to_string(drop));
    SymFigureEngine engine;
    std::vector<gobject_ptr> targets;
    for (int i = 0; i < 4; ++i)
      targets.push_back(engine.add_point_xy(SymScalar(ZQReal(i)), SymScalar(ZQReal(0)), false));
    SymKeptDerivations kept;
    const SymKeptDerivations::Inputs none;
    for (const gobject_ptr& t : targets) {
      SymKeptDerivations::Derivation d;
      d.target = t;
      d.step = SymKeptDerivations::kOneConditionPoint;
      kept.Keep(std::move(d));
    }
    // Two runs in the same order link every derivation to the next; a third in the other
    // order asks for others than the linked ones.
    for (int run = 0; run < 3; ++run)
      for (std::size_t i = 0; i < targets.size(); ++i) {
        const gobject* t = targets[run < 2 ? i : targets.size() - 1 - i].Get();
        const auto* d = kept.Find(t, SymKeptDerivations::kOneConditionPoint, none);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->target.Get(), t);
        kept.Taken(*d);
      }
    if (drop == kForget) {
      kept.Forget(targets[1].Get());
    } else if (drop == kRemoved) {
      // Nothing was removed since this look; the next one must see the removal.
      kept.DropRemoved();
      EXPECT_TRUE(kept.Find(targets[1].Get(), SymKeptDerivations::kOneConditionPoint, none));
      engine.remove_object(targets[1].Get(), nullptr, false);
      ASSERT_TRUE(targets[1]->is_removed());
      kept.DropRemoved();
    } else {
      kept.Clear();
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const auto* d = kept.Find(targets[i].Get(), SymKeptDerivations::kOneConditionPoint, none);
      ASSERT_EQ(d != nullptr, drop != kClear && i != 1) << "target " << i;
      if (d) kept.Taken(*d);
    }
  }
}

// The same positions bit for bit, the same texts and names, the same exact numbers: a refresh
// sums and multiplies in the operands' stored order, a derivation as it builds, so these agree
// to rounding.
void ExpectSameAsPlain(KeptFigure& kept, KeptFigure& plain, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(kept.points.size(), plain.points.size());
  KeptDefinitions got, want;
  auto near = [](double a, double b) {
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
  };
  for (std::size_t i = 0; i < kept.points.size(); ++i) {
    EXPECT_EQ(kept.points[i]->position().x.value, plain.points[i]->position().x.value) << i;
    EXPECT_EQ(kept.points[i]->position().y.value, plain.points[i]->position().y.value) << i;
    SymScalar k[2] = {kept.Exact(i).GetX(), kept.Exact(i).GetY()};
    SymScalar f[2] = {plain.Exact(i).GetX(), plain.Exact(i).GetY()};
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(std::wstring(k[c].Node()->PrintLinear(15)),
                std::wstring(f[c].Node()->PrintLinear(15)))
          << "point " << i;
      EXPECT_TRUE(near(k[c].Value().value, f[c].Value().value)) << "point " << i;
      got.Visit(k[c]);
      want.Visit(f[c]);
    }
  }
  EXPECT_EQ(got.texts, want.texts);
  ASSERT_EQ(got.values.size(), want.values.size());
  for (const auto& [name, value] : want.values)
    EXPECT_TRUE(near(got.values[name], value)) << std::string(name.begin(), name.end());
}

// Seeded relation values (new numbers, and a number where a variable stood), variable changes
// and drags: a derivation done again keeps its coordinates' nodes, so the points derived over
// them keep theirs, and a number over a number keeps the other bindings; the figure ends as the
// twin that binds every variable again, takes new nodes and derives everything over them again,
// and as one that derives afresh.
TEST(KeptDerivations, ARelationsNewValueKeepsTheNodesOfWhatItDoesNotReshape) {
  std::mt19937 random(38);
  struct Case {
    int kind;
    int n;
  };
  int keptNodes = 0;
  for (const Case c : {Case{0, 7}, Case{0, 12}, Case{1, 0}, Case{2, 0}}) {
    KeptFigure kept(c.kind, c.n, 1.0, true);
    KeptFigure plain(c.kind, c.n, 1.0, true);
    KeptFigure fresh(c.kind, c.n, 1.0, false);
    plain.engine.Context().SetKeepsRederivedNodes(false);
    plain.engine.set_keeps_bindings_for_numbers(false);
    for (KeptFigure* f : {&kept, &plain, &fresh}) ASSERT_TRUE(f->Solve());
    const std::string figure = "figure " + std::to_string(c.kind) + "/" + std::to_string(c.n);
    std::uniform_int_distribution<std::size_t> relation(0, kept.relations.size() - 1);
    std::uniform_real_distribution<double> stretch(0.97, 1.03);
    std::uniform_real_distribution<double> step(-0.05, 0.05);
    for (int event = 0; event < 10; ++event) {
      const std::string where = figure + " event " + std::to_string(event);
      const std::size_t r = relation(random);
      const double factor = stretch(random);
      bool solved[3] = {false, false, false};
      const bool variable = !kept.sides[r].Node()->IsConstantExpression();
      const std::vector<const RValue*> before = kept.Nodes();
      const double dx = step(random), dy = step(random);
      for (KeptFigure* f : {&kept, &plain, &fresh}) {
        bool& ok = solved[f == &kept ? 0 : f == &plain ? 1 : 2];
        if (event % 5 == 4) {
          ok = f->Drag(1, dx, dy);
        } else if (event % 5 == 2 && variable) {
          f->SetSide(r, factor);
          ok = f->Solve();
        } else {
          const SymScalar value(ZQReal(f->sides[r].Value().value * factor));
          f->engine.set_relation_value(f->relations[r].Get(), value);
          f->sides[r] = value;
          ok = f->Solve();
        }
      }
      EXPECT_EQ(solved[0], solved[1]) << where;
      EXPECT_EQ(solved[0], solved[2]) << where;
      if (event % 5 != 4 && (event % 5 != 2 || !variable)) keptNodes += kept.Nodes() == before;
      ExpectSameAsPlain(kept, plain, where);
      ExpectSameAsFresh(kept, fresh, where);
    }
  }
  // The strips' value changes reshape no point: every node stays.
  EXPECT_GT(keptNodes, 0);
}

}  // namespace
