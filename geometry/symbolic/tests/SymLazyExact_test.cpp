// Tests of exact values derived only when read: seeded random edits of figures on an engine that
// defers them and on one that derives them at every solve end alike, bit for bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/IntermediateDefinitions.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

std::string Hex(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// One figure under edit; both roads make the same calls in the same order.
struct LazyFigure {
  LazyFigure(bool lazy, bool keepReadPlaces) {
    engine.set_lazy_exact(lazy);
    if (keepReadPlaces) engine.keep_read_places(true);
  }

  gobject* Pick(std::vector<gobject_ptr>& from, std::mt19937& random) {
    if (from.empty()) return nullptr;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)].Get();
  }

  // Every live object's kind, status bits and numbers, in hex; the solve's answers.
  std::vector<std::string> Numbers() {
    std::vector<std::string> out;
    engine.objects().for_each_live([&](gobject& o) {
      std::string line =
          std::to_string(o.kind()) + (o.is_known() ? " k" : " -") + (o.is_defined() ? "d" : "-");
      if (const gbasic_geomobj* valued = as_geomobj(&o))
        for (const ZQReal& c : valued->value.c) line += " " + Hex(c.value);
      if (InFamily(o, graph_family::conic)) {
        const s_ellipse& e = static_cast<const gellipse&>(o).ellipse;
        for (const s_point& p : {e.p0, e.p1, e.p2}) line += " " + Hex(p.x.value) + Hex(p.y.value);
      }
      out.push_back(line);
    });
    out.push_back("status " + std::to_string(engine.status()) + " trial " +
                  std::to_string(engine.variables().trial_result) + " variables " +
                  std::to_string(engine.variables().variables().Count()));
    return out;
  }

  // Every record's exact parameters and the definitions they reach, after the engine's read.
  std::vector<std::wstring> Exact(std::map<std::wstring, std::wstring>& definitions) {
    engine.ensure_exact();
    symbolic_test::IntermediateDefinitions walk;
    std::vector<std::wstring> out;
    engine.objects().for_each_live([&](gobject& o) {
      const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&o);
      if (!record) return;
      out.push_back(std::to_wstring(record->ValueKind()) + L" " + std::to_wstring(record->Mode()));
      for (int i = 0; i < 4; ++i) {
        SymScalar p = record->Parameter(i);
        out.push_back(p.Node() ? std::wstring(p.Node()->PrintLinear(15)) : L"-");
        walk.Visit(p);
      }
    });
    definitions = walk.definitions;
    return out;
  }

  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> lines;
  std::vector<gobject_ptr> distances;
  std::vector<std::int32_t> answers;
};

// The edit, the same on both figures; a refused one leaves both alike.
void Edit(LazyFigure& f, int op, std::mt19937& random, int serial) {
  std::uniform_real_distribution<double> place(-5, 5);
  auto solve = [&] { f.answers.push_back(f.engine.solve(false)); };
  switch (op) {
    case 0:
    case 1: {
      f.points.push_back(f.engine.add_point_xy(SymScalar(ZQReal(place(random))),
                                               SymScalar(ZQReal(place(random))), true));
      solve();
      break;
    }
    case 2: {
      gobject* a = f.Pick(f.points, random);
      gobject* b = f.Pick(f.points, random);
      if (!a || a == b) break;
      const std::wstring name = L"d" + std::to_wstring(serial);
      SymScalar v = Var(name.c_str(), ::distance(a->position(), b->position()).value);
      f.engine.variables().variables().Add(v);
      if (gobject_ptr d = f.engine.add_distance(a, b, v)) f.distances.push_back(d);
      solve();
      break;
    }
    case 3: {
      gobject* a = f.Pick(f.points, random);
      gobject* b = f.Pick(f.points, random);
      if (!a || a == b) break;
      if (gobject_ptr s = f.engine.add_segment(a, b, false)) f.lines.push_back(s);
      solve();
      break;
    }
    case 4: {
      // A new point held on a line or circle.
      gobject* on = f.Pick(f.lines, random);
      if (!on) break;
      f.points.push_back(f.engine.add_point_xy(SymScalar(ZQReal(place(random))),
                                               SymScalar(ZQReal(place(random))), true));
      f.engine.add_incidence(f.points.back().Get(), on);
      solve();
      break;
    }
    case 5: {
      gobject* c = f.Pick(f.points, random);
      gobject* p = f.Pick(f.points, random);
      if (!c || c == p) break;
      if (gobject_ptr circle = f.engine.add_circle(c, p, false)) f.lines.push_back(circle);
      solve();
      break;
    }
    case 6: {
      if (gobject_ptr l = f.engine.add_line(SymScalar(ZQReal(place(random))), SymScalar(1),
                                            SymScalar(ZQReal(place(random))), true))
        f.lines.push_back(l);
      solve();
      break;
    }
    case 7: {
      // A midpoint: a step that never runs by numbers alone.
      gobject* a = f.Pick(f.points, random);
      gobject* b = f.Pick(f.points, random);
      if (!a || a == b) break;
      f.points.push_back(f.engine.add_point_xy(SymScalar(ZQReal(place(random))),
                                               SymScalar(ZQReal(place(random))), true));
      f.engine.add_midpoint(a, b, f.points.back().Get());
      solve();
      break;
    }
    case 8: {
      gobject* d = f.Pick(f.distances, random);
      if (!d) break;
      f.engine.set_relation_value(d, SymScalar(ZQReal(1 + std::abs(place(random)))));
      solve();
      break;
    }
    case 9: {
      gobject* p = f.Pick(f.points, random);
      if (!p) break;
      f.engine.remove_object(p, nullptr, true);
      f.answers.push_back(f.engine.status());
      break;
    }
    default: {
      gobject* p = f.Pick(f.points, random);
      if (!p) break;
      f.engine.clear_flags();
      f.engine.flag_object(*p);
      const double dx = place(random) / 20, dy = place(random) / 20;
      if (f.engine.translate_flagged(ZQReal(dx), ZQReal(dy))) solve();
      break;
    }
  }
}

// A read through the facade's measurements, the same on both figures.
std::wstring Measured(LazyFigure& f, std::mt19937& random) {
  gobject* a = f.Pick(f.points, random);
  gobject* b = f.Pick(f.points, random);
  if (!a || a == b || a->is_removed() || b->is_removed()) return L"-";
  SymScalar d = f.engine.Measurements().symbolic_distance(a, b);
  return d.Node() ? std::wstring(d.Node()->PrintLinear(15)) : L"0";
}

TEST(LazyExact, SeededEditsWithReadsAtRandomEndAsEverySolveDerivingAtOnce) {
  struct Case {
    unsigned seed;
    int steps;
    bool keepReadPlaces;
  };
  for (const Case c : {Case{1, 30, false}, Case{2, 30, true}, Case{3, 40, false}, Case{4, 40, true},
                       Case{5, 40, false}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    LazyFigure got(true, c.keepReadPlaces), want(false, c.keepReadPlaces);
    std::mt19937 ops(c.seed), gotRandom(c.seed * 7919), wantRandom(c.seed * 7919);
    std::uniform_int_distribution<int> kind(0, 12), read(0, 9);
    int pending = 0;
    for (int step = 0; step < c.steps; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const int op = step < 4 ? 0 : kind(ops);
      Edit(got, op, gotRandom, step);
      Edit(want, op, wantRandom, step);
      ASSERT_FALSE(want.engine.exact_pending());
      pending += got.engine.exact_pending() ? 1 : 0;
      ASSERT_EQ(got.answers, want.answers);
      ASSERT_EQ(got.Numbers(), want.Numbers());
      const int r = read(ops);
      if (r < 3) {
        // A read leaves the figure's numbers bit for bit as they were.
        const std::vector<std::string> before = got.Numbers();
        std::map<std::wstring, std::wstring> gotDefinitions, wantDefinitions;
        ASSERT_EQ(got.Exact(gotDefinitions), want.Exact(wantDefinitions));
        EXPECT_EQ(gotDefinitions, wantDefinitions);
        EXPECT_FALSE(got.engine.exact_pending());
        EXPECT_EQ(got.Numbers(), before);
      } else if (r < 5) {
        const std::vector<std::string> before = got.Numbers();
        EXPECT_EQ(Measured(got, gotRandom), Measured(want, wantRandom));
        EXPECT_EQ(got.Numbers(), before);
      }
    }
    std::map<std::wstring, std::wstring> gotDefinitions, wantDefinitions;
    EXPECT_EQ(got.Exact(gotDefinitions), want.Exact(wantDefinitions));
    EXPECT_EQ(gotDefinitions, wantDefinitions);
    EXPECT_GT(pending, 0) << "no solve left its exact values pending";
  }
}

}  // namespace
