// Tests of the angle paths kept for a result's frame binding: over a strip's drags, value
// changes, a removal and rebindings, every result binds the angle the plain rule gives (each
// symbol asked for on its own), and results asked again over an unchanged figure are proved by
// their kept paths without a walk.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// Points each tied by user-variable distances to the two before it. The solve derives them from
// the last one back, so the first points reach the frame angle only through all the others.
struct PathStrip {
  explicit PathStrip(int n) {
    for (int i = 0; i < n; ++i)
      points.push_back(
          engine.add_point_xy(SymScalar(ZQReal(i)), SymScalar(ZQReal(i % 2 ? 0.9 : 0)), false));
    for (int k = 2; k < n; ++k)
      for (int back : {1, 2}) {
        gobject* p = points[static_cast<std::size_t>(k)].Get();
        gobject* q = points[static_cast<std::size_t>(k - back)].Get();
        const std::wstring name = L"s" + std::to_wstring(k) + L"_" + std::to_wstring(back);
        SymScalar v = Var(name.c_str(), ::distance(p->position(), q->position()).value);
        engine.variables().variables().Add(v);
        engine.add_distance(p, q, v);
        sides.push_back(v);
      }
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  SymPoint Exact(std::size_t i) {
    engine.ensure_exact();
    return SymBasicGeomObj::ForObject(points[i].Get())->SymbolicPoint();
  }
  SymVariableContext& Context() {
    engine.ensure_exact();
    return engine.Context();
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<SymScalar> sides;
};

// The angle SetFixedFrame binds for the result against the rule's: the one angle symbol the
// result contains, each asked for on its own, or none. Returns how many it contains.
std::size_t ExpectRuleBinding(SymVariableContext& context, const SymScalar& result) {
  const SymScalarList& symbols = context.AngleSymbols();
  std::vector<SymScalar> contained;
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const SymScalar s = symbols.ItemAt(i);
    if (s.Node()->IsVariable() && result.Contains(s, true)) contained.push_back(s);
  }
  context.SetFixedFrame(result);
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    const SymScalar s = symbols.ItemAt(i);
    if (!s.Node()->IsVariable()) continue;
    const bool bound = static_cast<const RVVariable*>(s.Node())->IsBound();
    EXPECT_EQ(bound, contained.size() == 1 && contained[0].Node() == s.Node()) << "symbol " << i;
  }
  context.ClearFrameBindings();
  return contained.size();
}

TEST(FrameAnglePaths, EveryResultBindsTheRulesAngleWhateverPathsWereKept) {
  const int n = 12;
  PathStrip strip(n);
  ASSERT_TRUE(strip.Solve());
  ASSERT_EQ(strip.Context().AngleSymbols().Count(), 2);
  auto drag = [&](std::size_t i, double dx) {
    strip.engine.clear_flags();
    strip.engine.flag_object(*strip.points[i]);
    ASSERT_TRUE(strip.engine.translate_flagged(ZQReal(dx), ZQReal(0)));
    ASSERT_TRUE(strip.Solve());
  };
  auto setSide = [&](std::size_t i, double factor) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, strip.sides[i]);
    values.set_value(0, ZQReal(strip.sides[i].Value().value * factor));
    strip.engine.set_variable_values(values);
  };
  // A side of the chain bound to an expression of the angle that only the first point holds.
  SymScalar side = strip.sides[8];
  auto bindSide = [&] {
    const SymScalar second = strip.Context().AngleSymbols().ItemAt(1);
    side.Node()->BindValue(SymScalar(side.Value()) + second - SymScalar(second.Value()));
  };
  struct Round {
    const char* what;
    std::function<void()> before;
    // The figure keeps its nodes: results holding every angle symbol need no walk.
    bool kept;
  };
  const Round rounds[] = {
      {"as solved", [] {}, false},
      {"asked again", [] {}, true},
      {"a drag", [&] { drag(1, 0.01); }, true},
      {"a drag back", [&] { drag(1, -0.01); }, true},
      {"a side's new value", [&] { setSide(3, 1.001); }, true},
      {"a side bound to the first point's angle", bindSide, false},
      {"that side unbound", [&] { side.Node()->UnbindAgain(); }, false},
      {"the free point removed",
       [&] {
         strip.engine.remove_object(strip.points.back().Get(), nullptr, true);
         strip.points.pop_back();
       },
       false},
      {"a drag after the removal", [&] { drag(2, 0.02); }, false},
      {"asked again after it", [] {}, true},
  };
  std::size_t alone = 0, several = 0;
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.what);
    round.before();
    const std::size_t last = strip.points.size() - 1;
    const SymScalar second = strip.Context().AngleSymbols().ItemAt(1);
    const SymVector d = strip.Exact(last) - strip.Exact(0);
    // Built afresh over the figure's nodes each round, as a measurement is; no more of them
    // reach the frame angle than the paths kept to it.
    const SymScalar results[] = {
        sqrt(d.GetX() * d.GetX() + d.GetY() * d.GetY()),
        strip.Exact(1).GetX(),
        strip.Exact(last).GetX(),
        strip.Exact(0).GetY() * SymScalar(2),
        strip.Exact(last).GetY() + second,
        strip.Exact(2).GetX() - strip.Exact(last - 1).GetY(),
        SymScalar(2),
    };
    for (std::size_t k = 0; k < std::size(results); ++k) {
      SCOPED_TRACE("result " + std::to_string(k));
      const SymScalar& result = results[k];
      const std::size_t walks = strip.Context().AngleWalks();
      const std::size_t contained = ExpectRuleBinding(strip.Context(), result);
      alone += contained == 1;
      several += contained > 1;
      if (round.kept && contained > 1) {
        EXPECT_EQ(strip.Context().AngleWalks(), walks);
      }
    }
  }
  EXPECT_GT(alone, 10u);
  EXPECT_GT(several, 10u);
}

}  // namespace
