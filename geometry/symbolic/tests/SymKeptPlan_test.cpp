// Twin figures through the same events, one keeping plans where its record allows and one always
// planning afresh: after every event both have the same plan, words, places and exact values.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/variable_array.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/construction_list.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// A strip figure whose twins are built and driven by the same calls, so objects, points and
// variables of equal index correspond. Points 0 and 1 are tied to nothing before them, since the
// ties start at k = 2.
struct KeptFigure {
  // A strip of n points, each tied to the two before by user-variable distances; with segments,
  // a segment along each distance and a point on the second segment.
  KeptFigure(int n, bool keeping, bool segments = false) {
    // Set before the first object is added, so the whole life of the figure runs in one mode.
    engine.set_plan_keeping(keeping);
    for (int i = 0; i < n; ++i) AddPoint(i, i % 2 ? 0.9 : 0);
    for (int k = 2; k < n; ++k)
      for (int back : {1, 2}) {
        // Ties go in the order 2-1, 2-0, 3-2, 3-1, 4-3, and so on, which fixes the indices into
        // variables: variables[4] is s4_3, the distance between points 4 and 3.
        Tie(k, k - back);
        if (segments)
          lines.push_back(engine.add_segment(points[static_cast<std::size_t>(k)].Get(),
                                             points[static_cast<std::size_t>(k - back)].Get(),
                                             false));
      }
    if (segments) {
      // The extra point gets index n, after the strip, and starts off its segment: lines[1] joins
      // points 2 and 0 along y = 0, while the point is placed at y = 0.5.
      AddPoint(1.4, 0.5);
      engine.add_incidence(points.back().Get(), lines[1].Get());
    }
  }
  void AddPoint(double x, double y) {
    points.push_back(engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true));
  }
  // The variable takes the distance between the present positions, so the new constraint already
  // holds when it is added. Its name comes from the two indices, so a point added at the index of
  // a removed one gives its ties the same names again.
  void Tie(int k, int j) {
    gobject* p = points[static_cast<std::size_t>(k)].Get();
    gobject* q = points[static_cast<std::size_t>(j)].Get();
    const std::wstring name = L"s" + std::to_wstring(k) + L"_" + std::to_wstring(j);
    SymScalar v = Var(name.c_str(), ::distance(p->position(), q->position()).value);
    engine.variables().variables().Add(v);
    engine.add_distance(p, q, v);
    variables.push_back(v);
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // Flags are cleared first, or the point of the previous drag would move along. The result of the
  // solve is dropped on purpose: some events cannot be solved, and ExpectAlike compares the status
  // of the twins instead.
  void Drag(std::size_t i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[i]);
    engine.translate_flagged(ZQReal(dx), ZQReal(dy));
    Solve();
  }
  // Sets the value and the fixed flag in one call and does not call Solve itself. The index counts
  // Tie calls, and removing a point takes no entry out of variables.
  void SetVariable(std::size_t i, double value, bool fixed) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, variables[i]);
    values.set_value(0, ZQReal(value));
    values.set_flag(0, fixed ? 1 : 0);
    engine.set_variable_values(values);
  }

  // Members are destroyed in reverse order, so the object pointers and variables below are
  // released before the engine; keep it declared first.
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> lines;
  std::vector<SymScalar> variables;
};

// Positions are compared without tolerance, because a kept plan must lead to the very same
// arithmetic as a fresh one. A failed ASSERT here leaves only this helper, and the calling test
// goes on to its next event.
void ExpectAlike(KeptFigure& got, KeptFigure& want, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(got.engine.status(), want.engine.status());
  EXPECT_EQ(got.engine.variables().trial_result, want.engine.variables().trial_result);
  // Writes each step as its target's name and read state, with "-" for a step that has no target.
  // A figure without a plan gives an empty list.
  auto steps = [](const KeptFigure& figure) {
    std::vector<std::wstring> out;
    if (const construction_list* plan = figure.engine.current_plan())
      plan->for_each([&out](const construction& step) {
        const gobject_ptr t = step.target();
        out.push_back((t ? t->name().ToString() : L"-") + L":" +
                      std::to_wstring(step.read_state()));
      });
    return out;
  };
  EXPECT_EQ(steps(got), steps(want));
  std::vector<gobject*> x, y;
  got.engine.objects().for_each([&x](gobject& o) { x.push_back(&o); });
  want.engine.objects().for_each([&y](gobject& o) { y.push_back(&o); });
  // Must stop here on a mismatch, as the loop below indexes both lists by the size of the first.
  ASSERT_EQ(x.size(), y.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    EXPECT_EQ(x[i]->word_a(), y[i]->word_a()) << i;
    EXPECT_EQ(x[i]->word_c(), y[i]->word_c()) << i;
    EXPECT_EQ(x[i]->word_d(), y[i]->word_d()) << i;
    EXPECT_EQ(x[i]->constraint_count(), y[i]->constraint_count()) << i;
  }
  got.engine.ensure_exact();
  want.engine.ensure_exact();
  for (std::size_t i = 0; i < got.points.size(); ++i) {
    EXPECT_EQ(got.points[i]->position().x.value, want.points[i]->position().x.value) << i;
    EXPECT_EQ(got.points[i]->position().y.value, want.points[i]->position().y.value) << i;
    const SymPoint p = SymBasicGeomObj::ForObject(got.points[i].Get())->SymbolicPoint();
    const SymPoint q = SymBasicGeomObj::ForObject(want.points[i].Get())->SymbolicPoint();
    for (const auto& [u, v] : {std::pair(p.GetX(), q.GetX()), std::pair(p.GetY(), q.GetY())}) {
      // Two missing nodes count as alike; one missing node ends the comparison before PrintLinear
      // is called through null.
      ASSERT_EQ(u.Node() != nullptr, v.Node() != nullptr) << i;
      if (u.Node()) {
        EXPECT_EQ(u.Node()->PrintLinear(15), v.Node()->PrintLinear(15)) << i;
      }
    }
  }
}

// Each event with the plans its figure's solves keep: a drag plans twice, the trial's plan and
// the settled one.
struct KeptPlanEvent {
  const char* name;
  std::function<void(KeptFigure&)> apply;
  // Growth of the kept plan count during this event alone, not a running total.
  int kept;
};

// The rows form one sequence: each starts from the figure and the kept plans the row before it
// left, so inserting or moving a row can change the counts after it. The moves out of reach cancel
// out: 30 + 0.5 - 30.5 = 0. Point 2 hangs on distances of about 1.35 and 2, so a shift of 30 is
// far beyond their sum.
const KeptPlanEvent kKeptPlanEvents[] = {
    {"a first drag", [](KeptFigure& f) { f.Drag(3, 0.1, 0.05); }, 0},
    {"the same point again", [](KeptFigure& f) { f.Drag(3, -0.1, -0.05); }, 2},
    {"and again", [](KeptFigure& f) { f.Drag(3, 0.02, 0); }, 2},
    // Another point ends the trial's list, and the other trial's plan left other weights.
    {"another point", [](KeptFigure& f) { f.Drag(5, 0.05, 0.1); }, 0},
    {"that point again", [](KeptFigure& f) { f.Drag(5, 0.05, -0.1); }, 2},
    // Far across its neighbours' line: branches turn.
    {"across the line", [](KeptFigure& f) { f.Drag(5, 0, -4); }, 0},
    {"back across", [](KeptFigure& f) { f.Drag(5, 0, 4); }, 1},
    {"a value and its fixed flag", [](KeptFigure& f) { f.SetVariable(4, 1.3, true); }, 0},
    {"a drag after it", [](KeptFigure& f) { f.Drag(5, 0.01, 0); }, 0},
    {"and another", [](KeptFigure& f) { f.Drag(5, -0.01, 0); }, 2},
    // Too far for the third point's two circles to meet: its step no longer verifies.
    {"the second point out of reach", [](KeptFigure& f) { f.Drag(1, 30, 0); }, 0},
    {"still out of reach", [](KeptFigure& f) { f.Drag(1, 0.5, 0); }, 0},
    {"back in reach", [](KeptFigure& f) { f.Drag(1, -30.5, 0); }, 0},
    {"a removal",
     [](KeptFigure& f) {
       // The engine removes the object while points still holds it; only then is the entry popped.
       // This is the end of the strip, so no other point is tied to it, and index 5 stays valid
       // for the drags that follow.
       f.engine.remove_object(f.points.back().Get(), nullptr, true);
       f.points.pop_back();
     },
     0},
    {"a drag after the removal", [](KeptFigure& f) { f.Drag(5, 0.02, 0.02); }, 0},
    {"and another", [](KeptFigure& f) { f.Drag(5, 0.02, -0.02); }, 2},
    {"a new point with its constraints",
     [](KeptFigure& f) {
       f.AddPoint(7, 0.9);
       // With seven points left after the removal, the new one has index 7 and is tied to 6 and 5,
       // as the old one was.
       const int k = static_cast<int>(f.points.size()) - 1;
       f.Tie(k, k - 1);
       f.Tie(k, k - 2);
       f.Solve();
     },
     0},
    {"a drag after the new point", [](KeptFigure& f) { f.Drag(5, -0.02, 0.02); }, 0},
    {"a drag of the new point", [](KeptFigure& f) { f.Drag(f.points.size() - 1, 0.1, 0); }, 0},
    {"and again", [](KeptFigure& f) { f.Drag(f.points.size() - 1, 0.1, 0); }, 2},
};

TEST(KeptPlan, EventsKeepOrReplanAsAFreshPlanningWould) {
  KeptFigure got(8, true);
  KeptFigure want(8, false);
  ASSERT_TRUE(got.Solve());
  ASSERT_TRUE(want.Solve());
  ExpectAlike(got, want, "first solve");
  for (const KeptPlanEvent& e : kKeptPlanEvents) {
    // The engine's count is cumulative, so it is read before the event to get the event's own
    // share.
    const int before = got.engine.kept_plan_count();
    e.apply(got);
    e.apply(want);
    ExpectAlike(got, want, e.name);
    EXPECT_EQ(got.engine.kept_plan_count() - before, e.kept) << e.name;
  }
  // Shows that the twin really planned afresh throughout; otherwise the comparisons would prove
  // nothing.
  EXPECT_EQ(want.engine.kept_plan_count(), 0);
}

// Seeded runs of drags of one point, some of them far across its neighbours' line, so that a
// kept trial's plan meets branches other than the ones it read when it was made.
TEST(KeptPlan, SeededDragRunsEndAsAFreshPlanning) {
  // Each number is drawn once and given to both twins. The standard leaves the algorithms of the
  // distributions to the library, so the actual drags may differ between platforms despite the
  // fixed seed.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> step(-0.3, 0.3);
  for (const auto& [n, segments] : {std::pair(5, false), std::pair(9, false), std::pair(7, true)}) {
    KeptFigure got(n, true, segments);
    KeptFigure want(n, false, segments);
    ASSERT_TRUE(got.Solve());
    ASSERT_TRUE(want.Solve());
    // The range is taken from the built figure, so with segments it includes the extra point:
    // indices 0 to 7 for n = 7.
    std::uniform_int_distribution<std::size_t> which(0, got.points.size() - 1);
    std::size_t i = 0;
    for (int event = 0; event < 40; ++event) {
      // A point is dragged four times in a row, which gives its plan a chance to be kept. The
      // third drag of each run is the far one: event 2 moves by -3, event 6 by 3, event 10 by -3
      // again.
      if (event % 4 == 0) i = which(random);
      const bool far = event % 4 == 2;
      const double dx = far ? 0 : step(random);
      const double dy = far ? (event % 8 == 2 ? -3 : 3) : step(random);
      got.Drag(i, dx, dy);
      want.Drag(i, dx, dy);
      ExpectAlike(got, want,
                  "strip " + std::to_string(n) + (segments ? " with segments" : "") + " event " +
                      std::to_string(event));
    }
    // Guards against a run that passes merely because no plan was kept.
    EXPECT_GT(got.engine.kept_plan_count(), 10);
  }
}

// An n-gon's planning reads more than its words: its figure never keeps a plan.
TEST(KeptPlan, AnNgonsFigurePlansAfresh) {
  SymFigureEngine engine;
  const SymScalar n = Var(L"n", 5);
  engine.variables().variables().Add(n);
  const gobject_ptr c = engine.add_point_xy(SymScalar(ZQReal(0)), SymScalar(ZQReal(0)), true);
  const gobject_ptr v = engine.add_point_xy(SymScalar(ZQReal(2)), SymScalar(ZQReal(0)), true);
  const gobject_ptr ngon = engine.add_regular_polygon(c.Get(), v.Get(), n);
  ASSERT_TRUE(ngon);
  ASSERT_TRUE(engine.add_count(ngon.Get(), n));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  // Repeats the drag of one point, the pattern that lets a strip keep its plans, so the zero count
  // at the end is a real result.
  for (int i = 0; i < 3; ++i) {
    engine.clear_flags();
    engine.flag_object(*v);
    engine.translate_flagged(ZQReal(0.1), ZQReal(0));
    ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  }
  variable_array values;
  values.resize(1);
  values.set_variable(0, n);
  values.set_value(0, ZQReal(6));
  engine.set_variable_values(values);
  auto* g = dynamic_cast<SymGNgon*>(ngon.Get());
  // Both indices are inclusive, hence the + 1. The count of 6 is read with no further solve call,
  // so the new value of n must have reached the polygon through set_variable_values.
  EXPECT_EQ(g->HighestIndex() - g->LowestIndex() + 1, 6);
  EXPECT_EQ(engine.kept_plan_count(), 0);
}

}  // namespace
