// Tests of the symbolic regular polygon: its side count, vertices made through the facade and
// placed by the solver, the vertex range after the count changes, and its removal.
#include "geometry/symbolic/SymGNgon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

SymScalar GNgonInt(int v) {
  return SymScalar(v);
}

using symbolic_test::Var;

double Value(const SymScalar& e) {
  return exact_checks::ValueWith(e, {});
}

// Notes which objects the engine reports as created or gone. The tests only compare or count these
// raw pointers and do not dereference them, so an entry stays usable after its object is removed.
// The vector keeps repeats, so its size is the number of creation reports.
class Recorder : public ZQObjectCreationHandler {
 public:
  void object_left(gobject& object) override { left.insert(&object); }
  void object_created(const gobject_ptr&, const gobject_ptr& created) override {
    made.push_back(created.Get());
  }
  std::set<const gobject*> left;
  std::vector<const gobject*> made;
};

class SymGNgonTest : public ::testing::Test {
 protected:
  SymGNgonTest() {
    auto owned = std::make_unique<Recorder>();
    // The raw pointer must be taken before the move, which leaves owned null. The engine then owns
    // the recorder, and the pointer is good as long as the engine lives.
    recorder = owned.get();
    engine.set_object_creation_handler(std::move(owned));
  }
  // The cast is unchecked: pass only the result of add_regular_polygon, after asserting that it is
  // not null.
  SymGNgon* Ngon(const gobject_ptr& o) { return static_cast<SymGNgon*>(o.Get()); }
  // The segments among the live objects, as pairs of vertex indices.
  std::set<std::pair<int, int>> Sides(SymGNgon& ngon) {
    std::set<std::pair<int, int>> out;
    for (gobject* s : ngon.CollectSides()) {
      const auto& seg = static_cast<const gsegment&>(*s);
      // An end that matches no vertex in the current range stays -1, so a stray side shows up as a
      // pair that no expected set contains.
      int a = -1, b = -1;
      for (int i = ngon.LowestIndex(); i <= ngon.HighestIndex(); ++i) {
        if (ngon.VertexPoint(i) == seg.end1.Get()) a = i;
        if (ngon.VertexPoint(i) == seg.end2.Get()) b = i;
      }
      // The pair keeps the direction of the segment from end1 to end2. The closing side of a
      // pentagon is therefore {4, 0}, and {0, 4} would not match it.
      out.insert({a, b});
    }
    return out;
  }
  int LiveOfKind(std::int32_t kind) {
    int n = 0;
    engine.objects().for_each([&](gobject& o) { n += (!o.is_removed() && o.kind() == kind); });
    return n;
  }

  SymFigureEngine engine;
  Recorder* recorder = nullptr;
};

TEST_F(SymGNgonTest, TheSideCountIsTheIntegerPartAndAtLeastThree) {
  const struct {
    double value;
    // The fraction is cut, not rounded, and the minimum applies afterwards: 6.99 gives 6, while
    // 2.7 gives 2 and is raised to 3.
    int sides;
  } cases[] = {{2.7, 3}, {1, 3}, {-4, 3}, {3, 3}, {6.99, 6}, {12, 12}};
  const gobject_ptr c = engine.add_point_xy(GNgonInt(0), GNgonInt(0), false);
  const gobject_ptr v = engine.add_point_xy(GNgonInt(1), GNgonInt(0), false);
  for (const auto& k : cases) {
    SymGNgon ngon(engine.Formula(), c.Get(), v.Get(), Var(L"n", k.value), ZQReal(k.value));
    EXPECT_EQ(ngon.corner_count, k.sides) << k.value;
    // The constructor and the setter must both apply the rule, so the same value goes through
    // each.
    ngon.SetSideCount(ZQReal(k.value));
    EXPECT_EQ(ngon.corner_count, k.sides) << k.value;
    // The numeric value of the count parameter must follow the corrected count: for 2.7 it reads
    // 3.
    EXPECT_DOUBLE_EQ(ngon.ParameterScalar().Value().value, k.sides);
    // Vertex -1 is vertex n - 1.
    EXPECT_DOUBLE_EQ(Value(ngon.VertexAngleParameter(-1)), k.sides - 1);
  }
}

// Generated polygons: every vertex the facade made sits, after solving and exactly, where the
// first vertex turned clockwise about the centre by k/n of a turn lies.
TEST_F(SymGNgonTest, VerticesSitAtTheCornersOfTheRegularPolygon) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> coordinate(-9, 9);
  std::uniform_int_distribution<int> sides(3, 9);
  for (int figure = 0; figure < 6; ++figure) {
    SymFigureEngine e;
    const int cx = coordinate(random), cy = coordinate(random);
    int vx = coordinate(random), vy = coordinate(random);
    // A first vertex on the centre would give radius zero and no polygon, so it is moved one unit
    // to the right.
    if (vx == cx && vy == cy) ++vx;
    const int n = sides(random);
    const gobject_ptr c = e.add_point_xy(GNgonInt(cx), GNgonInt(cy), false);
    const gobject_ptr v = e.add_point_xy(GNgonInt(vx), GNgonInt(vy), false);
    // Centre and first vertex are pinned to their coordinates, so the solver cannot shift them and
    // the remaining corners have one expected place.
    e.add_coordinate(c.Get(), GNgonInt(cx), GNgonInt(cy));
    e.add_coordinate(v.Get(), GNgonInt(vx), GNgonInt(vy));
    const gobject_ptr g = e.add_regular_polygon(c.Get(), v.Get(), GNgonInt(n));
    ASSERT_TRUE(g);
    auto* ngon = static_cast<SymGNgon*>(g.Get());
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    ASSERT_EQ(ngon->HighestIndex(), n - 1);
    EXPECT_TRUE(ngon->HasClosingSide());
    EXPECT_EQ(ngon->CollectSides().size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      // The minus sign makes the turn clockwise with y pointing up: for n = 4 and k = 1, a vertex
      // at (1,0) about the origin goes to (0,-1).
      const double a = -2 * std::numbers::pi * k / n;
      const double wx = cx + (vx - cx) * std::cos(a) - (vy - cy) * std::sin(a);
      const double wy = cy + (vx - cx) * std::sin(a) + (vy - cy) * std::cos(a);
      gobject* p = ngon->VertexPoint(k);
      ASSERT_NE(p, nullptr) << k;
      EXPECT_NEAR(p->position().x.value, wx, 1e-9) << figure << " " << k;
      EXPECT_NEAR(p->position().y.value, wy, 1e-9) << figure << " " << k;
      // The same corner is checked a second time from its symbolic expression, independently of
      // the position the solver stored.
      const SymPoint exact = ngon->SymbolicVertex(GNgonInt(k));
      EXPECT_NEAR(Value(exact.GetX()), wx, 1e-9);
      EXPECT_NEAR(Value(exact.GetY()), wy, 1e-9);
    }
    const double r = std::hypot(vx - cx, vy - cy);
    // The side is the chord over an angle of 2π/n, so its length is 2r·sin(π/n); for n = 6 that
    // equals r.
    EXPECT_NEAR(Value(ngon->SideLength()), 2 * r * std::sin(std::numbers::pi / n), 1e-9);
  }
}

TEST_F(SymGNgonTest, ACountOfTwoPointSevenMakesATriangleAndSetsTheCount) {
  const gobject_ptr c = engine.add_point_xy(GNgonInt(0), GNgonInt(0), false);
  const gobject_ptr v = engine.add_point_xy(GNgonInt(2), GNgonInt(0), false);
  SymScalar count(ZQReal(2.7));
  const gobject_ptr g = engine.add_regular_polygon(c.Get(), v.Get(), count);
  ASSERT_TRUE(g);
  EXPECT_EQ(Ngon(g)->corner_count, 3);
  EXPECT_DOUBLE_EQ(Ngon(g)->ParameterScalar().Value().value, 3);
  // Three vertices are live although only two are newly made, because the first vertex counts
  // under this kind as well.
  EXPECT_EQ(LiveOfKind(gk_ngon_point), 3);
  EXPECT_EQ(Sides(*Ngon(g)), (std::set<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
  // Two vertices and their sides, then the closing side, told as the n-gon's own.
  EXPECT_EQ(recorder->made.size(), 5u);
}

TEST_F(SymGNgonTest, FixingASymbolicCountAddsTheClosingSide) {
  const gobject_ptr c = engine.add_point_xy(GNgonInt(0), GNgonInt(0), false);
  const gobject_ptr v = engine.add_point_xy(GNgonInt(2), GNgonInt(0), false);
  // The count is a variable whose value is 5. Five vertices exist, but the chain stays open with
  // four sides, since the closing side needs a count that is a number.
  const gobject_ptr g = engine.add_regular_polygon(c.Get(), v.Get(), Var(L"n", 5));
  ASSERT_TRUE(g);
  SymGNgon& ngon = *Ngon(g);
  EXPECT_EQ(ngon.HighestIndex(), 4);
  EXPECT_FALSE(ngon.HasClosingSide());
  EXPECT_TRUE(ngon.IsOpenChain());
  EXPECT_TRUE(ngon.IsChainEnds(4, 0));
  EXPECT_EQ(Sides(ngon).size(), 4u);

  // The parameter and the side count are set separately and must agree before UpdateVertexRange
  // brings the vertices and sides of the figure into line with them.
  ngon.SetParameterScalar(GNgonInt(5));
  ngon.SetSideCount(ZQReal(5));
  ngon.UpdateVertexRange(engine);
  EXPECT_TRUE(ngon.HasClosingSide());
  EXPECT_FALSE(ngon.IsOpenChain());
  EXPECT_EQ(Sides(ngon).count({4, 0}), 1u);
}

TEST_F(SymGNgonTest, LoweringTheCountRemovesTheTopVerticesAndClosesAgain) {
  const gobject_ptr c = engine.add_point_xy(GNgonInt(0), GNgonInt(0), false);
  const gobject_ptr v = engine.add_point_xy(GNgonInt(2), GNgonInt(0), false);
  const gobject_ptr g = engine.add_regular_polygon(c.Get(), v.Get(), GNgonInt(6));
  ASSERT_TRUE(g);
  SymGNgon& ngon = *Ngon(g);
  // These pointers are taken before the count drops, because VertexPoint(4) returns null
  // afterwards and the removals could not be looked up.
  const gobject* v4 = ngon.VertexPoint(4);
  const gobject* v5 = ngon.VertexPoint(5);
  ASSERT_TRUE(v4 && v5);
  ngon.SetParameterScalar(GNgonInt(4));
  ngon.SetSideCount(ZQReal(4));
  ngon.UpdateVertexRange(engine);
  EXPECT_EQ(recorder->left.count(v4), 1u);
  EXPECT_EQ(recorder->left.count(v5), 1u);
  EXPECT_EQ(ngon.VertexPoint(4), nullptr);
  EXPECT_EQ(ngon.HighestIndex(), 3);
  EXPECT_EQ(ngon.HighestAllocatedIndex(), 3);
  // The old closing side {5, 0} went with its vertex, and {3, 0} has to be made anew between
  // vertices that both stayed.
  EXPECT_EQ(Sides(ngon), (std::set<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
  // A relation still tied to a removed vertex could spoil this solve.
  EXPECT_EQ(engine.solve(false), constraint_engine::solved);

  // Growing again makes new vertices above the allocated top.
  ngon.SetParameterScalar(GNgonInt(5));
  ngon.SetSideCount(ZQReal(5));
  ngon.UpdateVertexRange(engine);
  EXPECT_NE(ngon.VertexPoint(4), nullptr);
  // The closing side must move as well: {3, 0} is gone and {4, 0} takes its place, or vertex 3
  // would have three sides.
  EXPECT_EQ(Sides(ngon), (std::set<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}));
}

TEST_F(SymGNgonTest, DeletingTheNgonTakesItsVerticesAndSidesButNotAKeptVertex) {
  const gobject_ptr c = engine.add_point_xy(GNgonInt(0), GNgonInt(0), false);
  const gobject_ptr v = engine.add_point_xy(GNgonInt(2), GNgonInt(0), false);
  const gobject_ptr other = engine.add_point_xy(GNgonInt(5), GNgonInt(5), false);
  const gobject_ptr g = engine.add_regular_polygon(c.Get(), v.Get(), GNgonInt(4));
  ASSERT_TRUE(g);
  gobject* kept = Ngon(g)->VertexPoint(2);
  // The distance to an outside point gives vertex 2 a use apart from the polygon, which is what
  // lets it outlive the polygon.
  ASSERT_TRUE(engine.add_distance(kept, other.Get(), GNgonInt(3)));
  // Sides and vertices are collected now, as the polygon can no longer be asked for them after its
  // removal.
  std::vector<gobject*> vertices, sides = Ngon(g)->CollectSides();
  for (int i = 0; i < 4; ++i) vertices.push_back(Ngon(g)->VertexPoint(i));
  engine.remove_object(g.Get(), recorder, false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(recorder->left.count(vertices[i]), i == 2 ? 0u : 1u) << i;
  for (gobject* s : sides) EXPECT_EQ(recorder->left.count(s), 1u);
  // The centre goes with the polygon even though it was made before it; the unrelated point stays.
  EXPECT_EQ(recorder->left.count(c.Get()), 1u);
  EXPECT_EQ(recorder->left.count(other.Get()), 0u);
  EXPECT_EQ(LiveOfKind(gk_segment), 0);
  // The two are the outside point and vertex 2, which now counts as an ordinary point and no
  // longer as a polygon vertex.
  EXPECT_EQ(LiveOfKind(gk_point), 2);
  EXPECT_EQ(LiveOfKind(gk_distance), 1);
}

}  // namespace

namespace ngon_side_lengths_test {

// The side lengths a regular polygon gives the context: every consecutive pair of present
// vertices the context does not know yet, and the closing pair of a numeric count only, get the
// last length the context knows between consecutive vertices (2R·sin(π/n) when it knows none);
// the known ones keep theirs. All read the numeric side.
TEST(SymGNgonSideLengths, EveryConsecutivePairGetsTheSideLength) {
  // The two loops cover four combinations: a variable or numeric count, each with and without a
  // length given beforehand for pair 1.
  for (bool symbolic : {false, true}) {
    for (bool known : {false, true}) {
      SymFigureEngine e;
      const gobject_ptr c = e.add_point_xy(GNgonInt(1), GNgonInt(-1), false);
      const gobject_ptr v = e.add_point_xy(GNgonInt(4), GNgonInt(3), false);
      const gobject_ptr g =
          e.add_regular_polygon(c.Get(), v.Get(), symbolic ? Var(L"n", 5) : GNgonInt(5));
      ASSERT_TRUE(g);
      ASSERT_EQ(e.solve(false), constraint_engine::solved);
      const auto& ngon = static_cast<const SymGNgon&>(*g);
      SymVariableContext& context = e.Context();
      auto pair = [&](int i) {
        // The remainder wraps the last pair round, so pair 4 joins vertex 4 to vertex 0.
        return std::pair{ngon.VertexPoint(i), ngon.VertexPoint((i + 1) % 5)};
      };
      // The given length 6 deliberately differs from the true side of about 5.88, so a kept entry
      // can be told from a computed one. It is added after the solve, so it does not affect the
      // positions.
      if (known) context.AddDistanceRelation(pair(1).first, pair(1).second, Var(L"a", 6));
      SymScalar winner = ngon.SideLength();
      // This records what the context knew before the call; a null entry marks a pair without a
      // length.
      std::vector<gobject*> before(5, nullptr);
      for (int i = 0; i < 5; ++i) {
        before[i] = context.FindDistanceRelation(pair(i).first, pair(i).second);
        // Later pairs overwrite earlier ones, so the last known length wins. The closing pair, i =
        // 4, does not take part in the choice.
        if (before[i] && i < 4) winner = SymEdge::ValueOfRelation(before[i]);
      }
      if (!known && !before[0] && !before[1] && !before[2] && !before[3])
        winner = (ngon.Circumradius() * SymScalar(2)) * sin(Pi() / ngon.ParameterScalar());
      ngon.RegisterSideLengths(context);
      // The radius is 5, from (1,-1) to (4,3), which makes the side 10·sin(36°), about 5.88.
      const double side = 2 * 5 * std::sin(std::numbers::pi / 5);
      for (int i = 0; i < 5; ++i) {
        gobject* found = context.FindDistanceRelation(pair(i).first, pair(i).second);
        // The closing pair only with a number of sides.
        if (i == 4 && symbolic && !before[i]) {
          EXPECT_FALSE(found);
          continue;
        }
        ASSERT_TRUE(found) << i;
        const SymScalar value = SymEdge::ValueOfRelation(found);
        // A pair known before must still return the same relation object, not a new one of equal
        // length; other pairs must match the winning expression exactly.
        if (before[i])
          EXPECT_EQ(found, before[i]) << i;
        else
          EXPECT_TRUE(exact_checks::SameExactly(value, winner)) << i << " " << value.AsString(6);
        // Pair 1 is left out when it was given the length 6, which is not the side measured in the
        // figure.
        if (!(known && i == 1)) {
          EXPECT_NEAR(Value(value), side, 1e-9) << i;
        }
      }
    }
  }
}

}  // namespace ngon_side_lengths_test
