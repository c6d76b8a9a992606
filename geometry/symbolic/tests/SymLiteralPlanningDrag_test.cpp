// Twin figures through the figure's own drag events: one planned as written, one with the
// engine's cheaper bookkeeping; after every event both have the same plan, places and values.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/construction_list.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

struct PlannedFigure {
  // kind 0: a strip of points tied to the two before by user-variable distances; kind 1: that
  // strip with a segment from each point to the next and a point held on the second.
  PlannedFigure(int kind, int n, bool literal) {
    engine.set_literal_planning(literal);
    for (int i = 0; i < n; ++i)
      points.push_back(
          engine.add_point_xy(SymScalar(ZQReal(i)), SymScalar(ZQReal(i % 2 ? 0.9 : 0)), true));
    for (int k = 2; k < n; ++k)
      for (int back : {1, 2}) {
        gobject* p = points[static_cast<std::size_t>(k)].Get();
        gobject* q = points[static_cast<std::size_t>(k - back)].Get();
        const std::wstring name = L"s" + std::to_wstring(k) + L"_" + std::to_wstring(k - back);
        SymScalar v = Var(name.c_str(), ::distance(p->position(), q->position()).value);
        engine.variables().variables().Add(v);
        engine.add_distance(p, q, v);
      }
    if (kind == 1) {
      std::vector<gobject_ptr> segments;
      for (int i = 0; i + 1 < n; ++i)
        segments.push_back(engine.add_segment(points[static_cast<std::size_t>(i)].Get(),
                                              points[static_cast<std::size_t>(i + 1)].Get(),
                                              false));
      points.push_back(engine.add_point_xy(SymScalar(ZQReal(1.4)), SymScalar(ZQReal(0.5)), true));
      engine.add_incidence(points.back().Get(), segments[1].Get());
    }
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  bool Drag(std::size_t i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[i]);
    if (!engine.translate_flagged(ZQReal(dx), ZQReal(dy))) return false;
    return Solve();
  }
  // Each step's target name, in plan order.
  std::vector<std::wstring> Plan() const {
    std::vector<std::wstring> steps;
    if (const construction_list* plan = engine.current_plan())
      plan->for_each([&](const construction& step) {
        const gobject_ptr target = step.target();
        steps.push_back(target ? target->name().ToString() : L"-");
      });
    return steps;
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
};

void ExpectAlike(PlannedFigure& got, PlannedFigure& want, const std::string& where) {
  SCOPED_TRACE(where);
  got.engine.ensure_exact();
  want.engine.ensure_exact();
  EXPECT_EQ(got.engine.status(), want.engine.status());
  EXPECT_EQ(got.engine.variables().trial_result, want.engine.variables().trial_result);
  EXPECT_EQ(got.Plan(), want.Plan());
  for (std::size_t i = 0; i < got.points.size(); ++i) {
    EXPECT_EQ(got.points[i]->position().x.value, want.points[i]->position().x.value) << i;
    EXPECT_EQ(got.points[i]->position().y.value, want.points[i]->position().y.value) << i;
    EXPECT_EQ(got.points[i]->is_held(), want.points[i]->is_held()) << i;
    const SymPoint a = SymBasicGeomObj::ForObject(got.points[i].Get())->SymbolicPoint();
    const SymPoint b = SymBasicGeomObj::ForObject(want.points[i].Get())->SymbolicPoint();
    for (const auto& [x, y] : {std::pair(a.GetX(), b.GetX()), std::pair(a.GetY(), b.GetY())}) {
      ASSERT_EQ(x.Node() != nullptr, y.Node() != nullptr) << i;
      if (x.Node()) {
        EXPECT_EQ(x.Node()->PrintLinear(15), y.Node()->PrintLinear(15)) << i;
      }
    }
  }
}

// Seeded drags of different points, one far across its neighbours' line, so that holds move
// and the trial's plan differs from the figure's.
TEST(LiteralPlanningDrag, FigureDragsPlanAsTheLiteralPlannerDoes) {
  std::mt19937 random(23);
  struct Case {
    int kind;
    int n;
  };
  for (const Case c : {Case{0, 6}, Case{0, 11}, Case{1, 7}}) {
    PlannedFigure got(c.kind, c.n, false);
    PlannedFigure want(c.kind, c.n, true);
    ASSERT_TRUE(got.Solve());
    ASSERT_TRUE(want.Solve());
    ExpectAlike(got, want, "first solve");
    std::uniform_int_distribution<std::size_t> which(0, got.points.size() - 1);
    std::uniform_real_distribution<double> step(-0.3, 0.3);
    for (int drag = 0; drag < 10; ++drag) {
      const std::size_t i = drag == 6 ? got.points.size() / 2 : which(random);
      const double dx = drag == 6 ? 0 : step(random);
      const double dy = drag == 6 ? -4 : step(random);
      EXPECT_EQ(got.Drag(i, dx, dy), want.Drag(i, dx, dy));
      ExpectAlike(got, want, "figure " + std::to_string(c.kind) + " drag " + std::to_string(drag));
    }
  }
}

}  // namespace
