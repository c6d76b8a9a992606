// Tests of the replayed refresh of kept points: over drags, side changes and a branch flip a
// figure that replays ends with the very bits of a twin whose every refresh walks.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/tests/support/HandleBits.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace {

using symbolic_test::Var;

// A strip of points, each at user-variable distances from the two before it.
struct Strip {
  // The replay switch is the only difference between two strips built with the same n and scale,
  // so a difference in their results comes from the refresh. It is set before a point exists, so
  // the whole life of the figure runs in one mode.
  Strip(int n, double scale, bool replays) {
    engine.Context().SetReplaysKeptRefresh(replays);
    for (int i = 0; i < n; ++i)
      points.push_back(engine.add_point_xy(SymScalar(ZQReal(i * scale)),
                                           SymScalar(ZQReal((i % 2 ? 0.9 : 0.0) * scale)), true));
    // Point k adds two sides, so sides holds 2 * (n - 2) entries, 6 for n = 5, and its last entry
    // joins points n - 1 and n - 3. Points 0 and 1 get no distance between them.
    for (int k = 2; k < n; ++k)
      for (int back : {1, 2}) {
        gobject* p = points[static_cast<std::size_t>(k)].Get();
        gobject* q = points[static_cast<std::size_t>(k - back)].Get();
        const std::wstring name = L"r" + std::to_wstring(k) + L"_" + std::to_wstring(back);
        // The variable starts at the distance as drawn, so the first solve begins from a figure
        // that already fits: about 1.345 * scale to the previous point and 2 * scale to the one
        // before it.
        SymScalar v = Var(name.c_str(), ::distance(p->position(), q->position()).value);
        engine.variables().variables().Add(v);
        engine.add_distance(p, q, v);
        sides.push_back(v);
      }
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // Flags are cleared first so that only point i is translated. A refused translation returns
  // false without solving.
  bool Drag(std::size_t i, double dx, double dy) {
    engine.clear_flags();
    engine.flag_object(*points[i]);
    return engine.translate_flagged(ZQReal(dx), ZQReal(dy)) && Solve();
  }
  void SetSide(std::size_t i, double factor) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, sides[i]);
    // The factor applies to the side's present value, not to the length first drawn.
    values.set_value(0, ZQReal(sides[i].Value().value * factor));
    engine.set_variable_values(values);
  }
  // Every point's numeric place and every handle of its exact coordinates, as bits.
  std::vector<std::uint64_t> Bits() {
    engine.ensure_exact();
    HandleBits bits;
    for (const gobject_ptr& p : points) {
      // Bit patterns make the comparison exact: 0.0 and -0.0 differ here, though == calls them
      // equal.
      bits.bits.push_back(std::bit_cast<std::uint64_t>(p->position().x.value));
      bits.bits.push_back(std::bit_cast<std::uint64_t>(p->position().y.value));
      const SymPoint exact = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
      SymScalar x = exact.GetX(), y = exact.GetY();
      bits.Visit(x);
      bits.Visit(y);
    }
    return bits.bits;
  }
  // Measured across the strip, which re-evaluates trees the points share.
  double Measure() {
    SymScalar measured =
        engine.Measurements().symbolic_distance(points.front().Get(), points.back().Get());
    measured.Reevaluate();
    return measured.Value().value;
  }
  // Node identities, two per point in point order. The pointers are only compared, never followed,
  // so equal lists mean that the exact coordinates still sit on the same nodes.
  std::vector<const RValue*> Nodes() {
    engine.ensure_exact();
    std::vector<const RValue*> nodes;
    for (const gobject_ptr& p : points) {
      const SymPoint exact = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
      nodes.push_back(exact.GetX().Node());
      nodes.push_back(exact.GetY().Node());
    }
    return nodes;
  }

  // Declared first, so it is destroyed last, after the handles in points and sides have been
  // released.
  SymFigureEngine engine;
  std::vector<gobject_ptr> points;
  std::vector<SymScalar> sides;
};

enum Event { kSmallDrag, kSide, kLastSide, kFlip, kDragFirst };
const Event kEvents[] = {kSmallDrag, kSmallDrag, kSide,      kLastSide,  kSmallDrag,
                         kDragFirst, kSide,      kFlip,      kSmallDrag, kLastSide,
                         kSide,      kSmallDrag, kSmallDrag, kFlip};

TEST(KeptRefreshReplay, DragsSideChangesAndAFlipEndWithTheWalksBits) {
  std::mt19937 random(19);
  // Two sizes, three scales and 14 events make 84 events in all, 12 of them flips. An event that
  // is no flip and changes nodes counts in neither total.
  int kept = 0, flipped = 0;
  for (const int n : {5, 12}) {
    for (const double scale : {0.02, 1.0, 250.0}) {
      const std::string figure = "strip " + std::to_string(n) + " scale " + std::to_string(scale);
      Strip replayed(n, scale, true), walked(n, scale, false);
      ASSERT_TRUE(replayed.Solve());
      ASSERT_TRUE(walked.Solve());
      // Starts at 1, leaving point 0 to kDragFirst.
      std::uniform_int_distribution<std::size_t> which(1, static_cast<std::size_t>(n) - 1);
      std::uniform_int_distribution<std::size_t> side(0, replayed.sides.size() - 1);
      std::uniform_real_distribution<double> step(-0.05, 0.05), stretch(0.95, 1.05);
      int index = 0;
      for (const Event event : kEvents) {
        SCOPED_TRACE(figure + " event " + std::to_string(index++));
        const std::vector<const RValue*> before = replayed.Nodes();
        if (event == kSide || event == kLastSide) {
          const std::size_t s = event == kLastSide ? replayed.sides.size() - 1 : side(random);
          // Drawn once and given to both twins, as are the drag steps below; separate draws would
          // move the figures apart.
          const double factor = stretch(random);
          replayed.SetSide(s, factor);
          walked.SetSide(s, factor);
        } else {
          // A flip takes a middle point across the line of its two neighbours.
          const std::size_t i = event == kDragFirst ? 0 : event == kFlip ? n / 2 : which(random);
          const double dx = event == kFlip ? 0 : step(random) * scale;
          // For n = 5 and 12 the middle index is 2 and 6, both even. Such a point is drawn at y =
          // 0 with its neighbours at 0.9 * scale, so moving up by 2.5 * scale carries it past
          // their line and beyond its mirror place at 1.8 * scale.
          const double dy = event == kFlip ? (i % 2 ? -2.5 : 2.5) * scale : step(random) * scale;
          const bool solved = replayed.Drag(i, dx, dy);
          // A drag may fail, provided that it fails for both twins.
          ASSERT_EQ(solved, walked.Drag(i, dx, dy));
        }
        if (replayed.Nodes() == before)
          ++kept;
        else if (event == kFlip)
          ++flipped;
        ASSERT_EQ(replayed.Bits(), walked.Bits());
        // The trace line has already advanced index, so this runs after events 3, 6, 9 and 12.
        // Both twins measure at the same moments, so later events start from trees re-evaluated
        // alike.
        if (index % 3 == 0) {
          ASSERT_EQ(std::bit_cast<std::uint64_t>(replayed.Measure()),
                    std::bit_cast<std::uint64_t>(walked.Measure()));
        }
      }
    }
  }
  // Most events kept their points, so the replay ran; the flips derived afresh.
  EXPECT_GT(kept, 50);
  EXPECT_GT(flipped, 0);
}

}  // namespace
