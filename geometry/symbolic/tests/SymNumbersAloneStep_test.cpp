// Tests of the drag's trial passes placed by numbers alone: seeded drags of several figures at
// several scales end where passes that derive every exact value end, with the same exact values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "geometry/solver/construction_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstructCD.h"
#include "geometry/symbolic/SymConstructCDD.h"
#include "geometry/symbolic/SymConstructLDD.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymNullPointConstruction.h"
#include "geometry/symbolic/SymNumbersAloneStep.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"
#include "geometry/symbolic/tests/support/IntermediateDefinitions.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using exact_checks::SameExactly;
using symbolic_test::Var;

struct NumbersAloneFigure {
  // kind 0: a strip of points tied to the two before by user-variable distances; kind 1: a
  // triangle of user-variable sides; kind 2: that triangle with a point at one distance from C;
  // kind 3: the triangle with its three sides drawn as segments and a point on AB; kind 4: the
  // strip with a segment from each point to the next and a point on the second.
  NumbersAloneFigure(int kind, int n, double figureScale, bool literal) : scale(figureScale) {
    engine.set_literal_trial(literal);
    if (kind == 0 || kind == 4) {
      for (int i = 0; i < n; ++i) Point(i, i % 2 ? 0.9 : 0);
      for (int k = 2; k < n; ++k)
        for (int back : {1, 2}) Tie(k, k - back);
      if (kind == 4) {
        for (int i = 0; i + 1 < n; ++i) Join(i, i + 1);
        OnSegment(1.4, 0.5, 1);
      }
      return;
    }
    Point(0, 0);
    Point(6.2, 0.1);
    Point(0.7, 3.8);
    Tie(1, 0, 6);
    Tie(2, 1, 5);
    Tie(2, 0, 4);
    if (kind == 2) {
      Point(8, 2);
      Tie(3, 1, 2.5);
    } else if (kind == 3) {
      Join(0, 1);
      Join(1, 2);
      Join(2, 0);
      OnSegment(2.5, 0.3, 0);
    }
  }
  void Point(double x, double y) {
    points.push_back(
        engine.add_point_xy(SymScalar(ZQReal(x * scale)), SymScalar(ZQReal(y * scale)), true));
  }
  // Point i at a user variable's distance from point j: its current one, or value × scale.
  void Tie(int i, int j, double value = -1) {
    gobject* p = points[static_cast<std::size_t>(i)].Get();
    gobject* q = points[static_cast<std::size_t>(j)].Get();
    const std::wstring name = L"s" + std::to_wstring(i) + L"_" + std::to_wstring(j);
    const double d = value < 0 ? ::distance(p->position(), q->position()).value : value * scale;
    SymScalar v = Var(name.c_str(), d);
    engine.variables().variables().Add(v);
    engine.add_distance(p, q, v);
    sides.push_back(v);
  }
  void Join(int i, int j) {
    segments.push_back(engine.add_segment(points[static_cast<std::size_t>(i)].Get(),
                                          points[static_cast<std::size_t>(j)].Get(), false));
  }
  // A point placed near the segment and held on it.
  void OnSegment(double x, double y, std::size_t segment) {
    Point(x, y);
    engine.add_incidence(points.back().Get(), segments[segment].Get());
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  bool Drag(int i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[static_cast<std::size_t>(i)]);
    if (!engine.translate_flagged(ZQReal(dx * scale), ZQReal(dy * scale))) return false;
    return Solve();
  }
  SymScalar Measured() {
    return engine.Measurements().symbolic_distance(points.front().Get(), points.back().Get());
  }

  // The texts of every point's exact coordinates and of the measurement, and the definitions
  // they reach.
  std::vector<std::wstring> Texts(std::map<std::wstring, std::wstring>& definitions) {
    engine.ensure_exact();
    symbolic_test::IntermediateDefinitions walk;
    std::vector<std::wstring> texts;
    auto add = [&](SymScalar e) {
      texts.push_back(e.Node() ? std::wstring(e.Node()->PrintLinear(15)) : L"-");
      walk.Visit(e);
    };
    for (const gobject_ptr& p : points) {
      const SymPoint exact = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
      add(exact.GetX());
      add(exact.GetY());
    }
    for (const gobject_ptr& l : segments) {
      const SymLine exact = SymBasicGeomObj::ForObject(l.Get())->SymbolicLine();
      add(exact.A());
      add(exact.B());
      add(exact.C());
    }
    add(Measured());
    definitions = walk.definitions;
    return texts;
  }

  double scale;
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> segments;
  std::vector<SymScalar> sides;
};

void ExpectSameFigure(NumbersAloneFigure& got, NumbersAloneFigure& want, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(got.engine.variables().trial_result, want.engine.variables().trial_result);
  const double tolerance = 1e-9 * std::max(1.0, got.scale);
  for (std::size_t i = 0; i < got.points.size(); ++i) {
    EXPECT_NEAR(got.points[i]->position().x.value, want.points[i]->position().x.value, tolerance);
    EXPECT_NEAR(got.points[i]->position().y.value, want.points[i]->position().y.value, tolerance);
  }
  std::map<std::wstring, std::wstring> got_definitions, want_definitions;
  EXPECT_EQ(got.Texts(got_definitions), want.Texts(want_definitions));
  EXPECT_EQ(got_definitions, want_definitions);
  SymScalar measured = got.Measured();
  measured.Reevaluate();
  SymScalar reference = want.Measured();
  reference.Reevaluate();
  EXPECT_NEAR(measured.Value().value, reference.Value().value, tolerance);
}

TEST(NumbersAloneStep, TheFreePointAndTheOneAndTwoConditionStepsAreTheStepsOfNumbers) {
  NumbersAloneFigure figure(2, 0, 1, false);
  ASSERT_TRUE(figure.Solve());
  std::set<std::string> kinds;
  figure.engine.current_plan()->for_each([&](const construction& step) {
    if (dynamic_cast<const SymNullPointConstruction*>(&step)) kinds.insert("free");
    if (dynamic_cast<const SymConstructCD*>(&step)) kinds.insert("one");
    if (dynamic_cast<const SymConstructCDD*>(&step)) kinds.insert("two");
    EXPECT_TRUE(NumbersAloneStep(step));
    // Each of these steps answers for itself, as the list does.
    EXPECT_TRUE(step.numbers_alone());
  });
  EXPECT_EQ(kinds, (std::set<std::string>{"free", "one", "two"}));
  EXPECT_TRUE(figure.engine.current_plan()->numbers_alone());
}

// The segments' lines, through two known points, serve a pass of numbers too.
TEST(NumbersAloneStep, SegmentLinesThroughTwoPointsAreStepsOfNumbers) {
  NumbersAloneFigure figure(3, 0, 1, false);
  ASSERT_TRUE(figure.Solve());
  int lines = 0;
  figure.engine.current_plan()->for_each([&](const construction& step) {
    if (dynamic_cast<const SymConstructLDD*>(&step)) ++lines;
    EXPECT_TRUE(NumbersAloneStep(step));
    // The line step answers for itself, as the list does.
    EXPECT_TRUE(step.numbers_alone());
  });
  EXPECT_GE(lines, 2);
  EXPECT_TRUE(figure.engine.current_plan()->numbers_alone());
}

// Seeded drags, some of them long enough to cross a branch, on each figure at each scale: the
// figure, the branch report and every exact value agree with passes that derive them all.
TEST(NumbersAloneStep, DragsEndAsWithPassesThatDeriveEveryExactValue) {
  std::mt19937 random(41);
  struct Case {
    int kind;
    int n;
  };
  int crossed = 0;
  for (const Case c : {Case{0, 5}, Case{0, 9}, Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{4, 7}}) {
    for (double scale : {0.01, 1.0, 250.0}) {
      NumbersAloneFigure got(c.kind, c.n, scale, false);
      NumbersAloneFigure want(c.kind, c.n, scale, true);
      ASSERT_TRUE(got.Solve());
      ASSERT_TRUE(want.Solve());
      const int count = static_cast<int>(got.points.size());
      std::uniform_int_distribution<int> which(0, count - 1);
      std::uniform_real_distribution<double> step(-0.3, 0.3);
      for (int drag = 0; drag < 10; ++drag) {
        const bool strip = c.kind == 0 || c.kind == 4;
        const int i = drag == 6 ? (strip ? count / 2 : 2) : which(random);
        // The seventh drag pulls a point far across the line of its neighbours.
        const double dx = drag == 6 ? 0 : step(random);
        const double dy = drag == 6 ? (strip ? -4 : -8) : step(random);
        const bool got_solved = got.Drag(i, dx, dy);
        EXPECT_EQ(got_solved, want.Drag(i, dx, dy));
        crossed += want.engine.variables().trial_result ? 1 : 0;
        ExpectSameFigure(got, want,
                         "figure " + std::to_string(c.kind) + " scale " + std::to_string(scale) +
                             " drag " + std::to_string(drag));
      }
    }
  }
  EXPECT_GT(crossed, 0);
}

// The triangle's exact values through drags are those a figure solved afresh at the dragged
// place derives, and its measured side stays exactly the side's variable.
TEST(NumbersAloneStep, TheTrianglesExactValuesAreThoseOfAFreshSolve) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> step(-0.5, 0.5);
  NumbersAloneFigure dragged(1, 0, 1, false);
  ASSERT_TRUE(dragged.Solve());
  for (int drag = 0; drag < 6; ++drag) {
    ASSERT_TRUE(dragged.Drag(drag % 3, step(random), step(random)));
    NumbersAloneFigure fresh(1, 0, 1, false);
    for (std::size_t i = 0; i < 3; ++i) {
      auto* p = dynamic_cast<gpoint*>(fresh.points[i].Get());
      ASSERT_TRUE(p);
      p->set_position(dragged.points[i]->position());
    }
    ASSERT_TRUE(fresh.Solve());
    std::map<std::wstring, std::wstring> got, want;
    EXPECT_EQ(dragged.Texts(got), fresh.Texts(want));
    EXPECT_EQ(got, want);
    // B to A is the side c.
    EXPECT_TRUE(SameExactly(dragged.Measured(), dragged.sides[2]));
  }
}

}  // namespace
