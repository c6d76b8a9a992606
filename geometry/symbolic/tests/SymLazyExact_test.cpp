// Tests of exact values derived only when read: seeded random edits of figures on an engine that
// defers them and on one that derives them at every solve end alike, bit for bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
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

// The %a form writes a double's exact binary value, so equal strings mean equal numbers down to
// the last bit. It also keeps 0 apart from -0, which == on doubles would let pass as alike.
std::string Hex(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// One figure under edit; both roads make the same calls in the same order.
struct LazyFigure {
  // The mode is set while the engine is still empty, so every object added later is handled under
  // it.
  LazyFigure(bool lazy, bool keepReadPlaces) {
    engine.set_lazy_exact(lazy);
    if (keepReadPlaces) engine.keep_read_places(true);
  }

  // An empty list gives null and draws nothing from the generator. The two figures' generators
  // stay in step as long as their lists have the same length. Entries are not erased when an
  // object is removed from the engine, so a removed object can still be picked.
  gobject* Pick(std::vector<gobject_ptr>& from, std::mt19937& random) {
    if (from.empty()) return nullptr;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)].Get();
  }

  // Every live object's kind, status bits and numbers, in hex; the solve's answers.
  std::vector<std::string> Numbers() {
    // This deliberately does not call ensure_exact(), so the numbers can be compared while the
    // lazy engine still has exact values pending.
    std::vector<std::string> out;
    engine.objects().for_each_live([&](gobject& o) {
      std::string line =
          std::to_string(o.kind()) + (o.is_known() ? " k" : " -") + (o.is_defined() ? "d" : "-");
      // Objects that are not geometric have no value here and add just their kind and status.
      if (const gbasic_geomobj* valued = as_geomobj(&o))
        for (const ZQReal& c : valued->value.c) line += " " + Hex(c.value);
      if (InFamily(o, graph_family::conic)) {
        const s_ellipse& e = static_cast<const gellipse&>(o).ellipse;
        for (const s_point& p : {e.p0, e.p1, e.p2}) line += " " + Hex(p.x.value) + Hex(p.y.value);
      }
      out.push_back(line);
    });
    // The closing line also compares the count of variables, so a variable left over on one road
    // shows even when every object agrees.
    out.push_back("status " + std::to_string(engine.status()) + " trial " +
                  std::to_string(engine.variables().trial_result) + " variables " +
                  std::to_string(engine.variables().variables().Count()));
    return out;
  }

  // Every record's exact parameters and the definitions they reach, after the engine's read.
  std::vector<std::wstring> Exact(std::map<std::wstring, std::wstring>& definitions) {
    // This must come before the walk: on the lazy engine the records' parameters may still be
    // waiting to be derived.
    engine.ensure_exact();
    symbolic_test::IntermediateDefinitions walk;
    std::vector<std::wstring> out;
    engine.objects().for_each_live([&](gobject& o) {
      const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&o);
      if (!record) return;
      out.push_back(std::to_wstring(record->ValueKind()) + L" " + std::to_wstring(record->Mode()));
      for (int i = 0; i < 4; ++i) {
        SymScalar p = record->Parameter(i);
        // A parameter without a node still writes a mark, so each record gives five entries and
        // the two lists stay aligned.
        out.push_back(p.Node() ? std::wstring(p.Node()->PrintLinear(15)) : L"-");
        walk.Visit(p);
      }
    });
    // The caller's map is replaced, not added to, so the same map can be passed to a second read.
    definitions = walk.definitions;
    return out;
  }

  // Members are destroyed in reverse order, so the handles below are released before the engine
  // goes. Keep the engine declared first.
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<gobject_ptr> lines;
  std::vector<gobject_ptr> distances;
  // Holds what each solve returned and, after a removal, the engine's status. It grows over the
  // whole run and is compared whole, so the roads must also agree on how many solves ran.
  std::vector<std::int32_t> answers;
  // Set, every solve is preceded by a read of the changed, unsolved figure.
  bool readBeforeSolve = false;
  std::vector<std::vector<std::wstring>> earlyReads;
};

// The edit, the same on both figures; a refused one leaves both alike.
void Edit(LazyFigure& f, int op, std::mt19937& random, int serial) {
  std::uniform_real_distribution<double> place(-5, 5);
  // The read before the solve keeps the records' text and drops the definitions. On the lazy
  // engine it also forces whatever the previous solve left pending.
  auto solve = [&] {
    if (f.readBeforeSolve) {
      std::map<std::wstring, std::wstring> definitions;
      f.earlyReads.push_back(f.Exact(definitions));
    }
    f.answers.push_back(f.engine.solve(false));
  };
  switch (op) {
    case 0:
    case 1: {
      // The order in which the two coordinates are drawn is the compiler's choice, but both
      // figures go through this same call and so get the same pair.
      f.points.push_back(f.engine.add_point_xy(SymScalar(ZQReal(place(random))),
                                               SymScalar(ZQReal(place(random))), true));
      solve();
      break;
    }
    case 2: {
      gobject* a = f.Pick(f.points, random);
      gobject* b = f.Pick(f.points, random);
      // Testing a alone for null is enough, since both picks come from one list and are null
      // together. The same point picked twice skips the edit and its solve.
      if (!a || a == b) break;
      // The step number makes the name unique within a run: step 7 adds "d7".
      const std::wstring name = L"d" + std::to_wstring(serial);
      // The variable is given the distance the points have now, so the new relation agrees with
      // the figure's present numbers.
      SymScalar v = Var(name.c_str(), ::distance(a->position(), b->position()).value);
      f.engine.variables().variables().Add(v);
      // A refused distance comes back null and is not kept for later picks, yet the solve below
      // still runs.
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
      // Leaving here draws no coordinates, which is harmless because the other figure leaves at
      // the same place.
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
      // Circles share the list with segments and lines, so a later incidence edit can pick any of
      // them.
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
      // The draw lies between -5 and 5, so the new length lies between 1 and 6 and is never zero
      // or negative: -3.2 gives 4.2.
      f.engine.set_relation_value(d, SymScalar(ZQReal(1 + std::abs(place(random)))));
      solve();
      break;
    }
    case 9: {
      gobject* p = f.Pick(f.points, random);
      if (!p) break;
      // With the last argument true the removal solves by itself, so the status is recorded in
      // place of a solve's return value and no early read takes place.
      f.engine.remove_object(p, nullptr, true);
      f.answers.push_back(f.engine.status());
      break;
    }
    // The test draws operations from 0 to 12, so 10, 11 and 12 all land here and a drag is three
    // draws in thirteen.
    default: {
      gobject* p = f.Pick(f.points, random);
      if (!p) break;
      // Flags from an earlier drag are cleared first, so the translation is asked for this point
      // alone.
      f.engine.clear_flags();
      f.engine.flag_object(*p);
      // Dividing by 20 keeps each shift within a quarter of a unit either way.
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
  // The list may still hold removed points, so they are screened out before measuring. "-" means
  // nothing was measured, while "0" below stands for a result without a node.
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
    // ops is drawn once per step and shared, while each figure has its own generator from the same
    // seed. A single shared generator would hand the second figure different coordinates.
    std::mt19937 ops(c.seed), gotRandom(c.seed * 7919), wantRandom(c.seed * 7919);
    std::uniform_int_distribution<int> kind(0, 12), read(0, 9);
    // Reads of a changed figure before its solve come from a stream of their own.
    std::mt19937 early(c.seed * 104729);
    int pending = 0;
    for (int step = 0; step < c.steps; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      // The first four steps add points, so the edits that need two points have some to pick from.
      const int op = step < 4 ? 0 : kind(ops);
      got.readBeforeSolve = want.readBeforeSolve = early() % 4 == 0;
      Edit(got, op, gotRandom, step);
      Edit(want, op, wantRandom, step);
      ASSERT_FALSE(want.engine.exact_pending());
      // Counted before any read of this step, since a read would clear the pending state.
      pending += got.engine.exact_pending() ? 1 : 0;
      ASSERT_EQ(got.answers, want.answers);
      ASSERT_EQ(got.earlyReads, want.earlyReads);
      ASSERT_EQ(got.Numbers(), want.Numbers());
      // Three draws in ten read everything and two measure one distance. The other five read
      // nothing, so values can stay pending across several edits.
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
    // Without this check the test could pass with a lazy engine that never deferred anything.
    EXPECT_GT(pending, 0) << "no solve left its exact values pending";
  }
}

// A triangle of three points held by literal lengths, with a fourth point on a segment.
void BuildTriangle(LazyFigure& f) {
  // The start only roughly fits the lengths, so the solve has points to move: the second and third
  // corners stand about 2.76 apart and are held at 2.5. Solving is left to the caller.
  const double at[3][2] = {{0, 0}, {3, 0.1}, {1, 2}};
  for (const auto& p : at)
    f.points.push_back(
        f.engine.add_point_xy(SymScalar(ZQReal(p[0])), SymScalar(ZQReal(p[1])), true));
  for (const auto& [i, j, d] :
       {std::tuple{0, 1, 3.0}, std::tuple{1, 2, 2.5}, std::tuple{2, 0, 2.2}})
    f.distances.push_back(
        f.engine.add_distance(f.points[i].Get(), f.points[j].Get(), SymScalar(ZQReal(d))));
  f.lines.push_back(f.engine.add_segment(f.points[0].Get(), f.points[1].Get(), false));
  f.points.push_back(f.engine.add_point_xy(SymScalar(ZQReal(1)), SymScalar(ZQReal(0.2)), true));
  f.engine.add_incidence(f.points.back().Get(), f.lines.back().Get());
}

// Each case solves a fresh pair of figures, changes both, reads before any further solve of the
// test's own, then solves and reads again. The eager figure derived its values at its last solve,
// so it shows what the lazy one must still produce after its inputs have changed.
TEST(LazyExact, AReadBetweenAChangeAndItsSolveGivesTheLastSolvesValuesAsTheEagerRoad) {
  struct Case {
    const char* name;
    std::function<void(LazyFigure&)> change;
    // Whether the change's solve could not plan the figure and put the pending plan back.
    bool planFails;
  };
  const Case cases[] = {
      {"a length's new number",
       [](LazyFigure& f) {
         f.engine.set_relation_value(f.distances[0].Get(), SymScalar(ZQReal(3.5)));
       },
       false},
      {"a point dragged",
       [](LazyFigure& f) {
         f.engine.clear_flags();
         f.engine.flag_object(*f.points[0]);
         f.engine.translate_flagged(ZQReal(0.3), ZQReal(-0.2));
       },
       false},
      {"a point removed without a solve",
       [](LazyFigure& f) { f.engine.remove_object(f.points[3].Get(), nullptr, false); }, false},
      {"a new point held by a length to every corner, solved",
       [](LazyFigure& f) {
         // A point in the plane has two degrees of freedom, and the lengths 1.5, 1.75 and 2 to
         // three corners are one condition too many.
         f.points.push_back(
             f.engine.add_point_xy(SymScalar(ZQReal(2)), SymScalar(ZQReal(1.5)), true));
         for (int k = 0; k < 3; ++k)
           f.engine.add_distance(f.points.back().Get(), f.points[k].Get(),
                                 SymScalar(ZQReal(1.5 + 0.25 * k)));
         f.answers.push_back(f.engine.solve(false));
       },
       true},
      {"the point on the segment held by two lengths more, solved",
       [](LazyFigure& f) {
         // The point on the segment has one degree of freedom left, so two more lengths ask too
         // much of it.
         f.engine.add_distance(f.points[3].Get(), f.points[2].Get(), SymScalar(ZQReal(1.9)));
         f.engine.add_distance(f.points[3].Get(), f.points[0].Get(), SymScalar(ZQReal(0.7)));
         f.answers.push_back(f.engine.solve(false));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LazyFigure got(true, false), want(false, false);
    for (LazyFigure* f : {&got, &want}) {
      BuildTriangle(*f);
      ASSERT_EQ(f->engine.solve(false), constraint_engine::solved);
    }
    // The case means something only if the values are still pending when the change is made.
    ASSERT_TRUE(got.engine.exact_pending());
    c.change(got);
    c.change(want);
    ASSERT_EQ(got.answers, want.answers);
    // The first three changes must leave the status at solved, the last two must not.
    EXPECT_EQ(got.engine.status() != constraint_engine::solved, c.planFails);
    const std::vector<std::string> before = got.Numbers();
    std::map<std::wstring, std::wstring> gotDefinitions, wantDefinitions;
    EXPECT_EQ(got.Exact(gotDefinitions), want.Exact(wantDefinitions));
    EXPECT_EQ(gotDefinitions, wantDefinitions);
    EXPECT_EQ(got.Numbers(), before);
    // The next solve derives from the change on both roads.
    EXPECT_EQ(got.engine.solve(false), want.engine.solve(false));
    EXPECT_EQ(got.Exact(gotDefinitions), want.Exact(wantDefinitions));
    EXPECT_EQ(gotDefinitions, wantDefinitions);
  }
}

}  // namespace
