// Tests of the curvilinear polygon: assembly from selected sides and points, its measures, step
// choice, removal and cloning.
#include "geometry/solver/gcurvilinear_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/solver/construction.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gsegment.h"
#include "support/figure.h"
#include "support/figure_points.h"

namespace gcurvilinear_polygon_test {

namespace {

using figpts::place;
using figpts::scales;
using testfigure::figure;

// Selects objects for the assembly by setting their flag. It never clears one, so a test that
// narrows the selection has to reset flags itself.
void flag(std::initializer_list<gobject*> objects) {
  for (gobject* o : objects) o->set_c(gobject::c_flagged, true);
}

// Copies the sides into a vector for access by index. The cast is unchecked and relies on the list
// holding nothing but polygon segments; the pointers are valid as long as the polygon keeps its
// sides.
std::vector<gpolygon_segment*> sides_of(const gcurvilinear_polygon& p) {
  std::vector<gpolygon_segment*> out;
  p.sides.for_each([&](gobject& o) { out.push_back(static_cast<gpolygon_segment*>(&o)); });
  return out;
}

// Every side starts where the one before it ends, and the last ends where the first starts.
bool closed_chain(const gcurvilinear_polygon& p) {
  // Corners are compared as objects, not by coordinates: two points at the same place do not close
  // a chain.
  const std::vector<gpolygon_segment*> s = sides_of(p);
  // A polygon that was never built does not count as closed.
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i]->end2.Get() != s[(i + 1) % s.size()]->end1.Get()) return false;
  return true;
}

TEST(CurvilinearPolygon, FromPointsOrderedByTheLinesThatJoinThem) {
  for (double s : scales()) {
    figure f;
    // A square's corners, selected out of order; lines through neighbouring corners.
    std::vector<gpoint*> c;
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
      c.push_back(f.point(place(s, x, y)));
    for (int i = 0; i < 4; ++i) {
      // All four lines get the same equation and nothing is solved, so their positions cannot tell
      // which corners are neighbours; the incidences made below carry that.
      gline* l = f.line(s_line(0, 1, 0));
      f.relation<gincidence>(c[i], l);
      // The modulo joins the last corner back to the first, giving every corner two lines.
      f.relation<gincidence>(c[(i + 1) % 4], l);
    }
    flag({c[0], c[2], c[1], c[3]});
    RefCountPtr<gcurvilinear_polygon> test(new gcurvilinear_polygon);
    // With false as the second argument the call reports whether a polygon is possible and leaves
    // the sides empty. A separate object is used for building.
    EXPECT_TRUE(test->build_from_points(f.engine.objects(), false));
    EXPECT_EQ(test->sides.count(), 0) << "deciding builds nothing";
    RefCountPtr<gcurvilinear_polygon> square(new gcurvilinear_polygon);
    ASSERT_TRUE(square->build_from_points(f.engine.objects(), true));
    ASSERT_EQ(square->sides.count(), 4);
    EXPECT_TRUE(closed_chain(*square));
    EXPECT_NEAR(square->polygon_area() / (s * s), 1, 1e-12);
    EXPECT_NEAR(square->polygon_perimeter() / s, 4, 1e-12);
    gob_list corners;
    // Each corner is an end of two sides but is collected once, hence 4 and not 8.
    square->collect_members(corners);
    EXPECT_EQ(corners.count(), 4);
  }
  // Four points with no carriers between them make no polygon; three are taken as they come.
  figure f;
  std::vector<gpoint*> p;
  for (int i = 0; i < 4; ++i) p.push_back(f.point(s_point(i, i * i)));
  flag({p[0], p[1], p[2], p[3]});
  RefCountPtr<gcurvilinear_polygon> none(new gcurvilinear_polygon);
  EXPECT_FALSE(none->build_from_points(f.engine.objects(), true));
  // Dropping the fourth point leaves three, for which any order gives the same triangle up to
  // direction, so no carriers are needed.
  p[3]->set_c(gobject::c_flagged, false);
  RefCountPtr<gcurvilinear_polygon> triangle(new gcurvilinear_polygon);
  ASSERT_TRUE(triangle->build_from_points(f.engine.objects(), true));
  EXPECT_EQ(triangle->sides.count(), 3);
  EXPECT_TRUE(closed_chain(*triangle));
  // By the shoelace formula: (1 * 4 - 2 * 1) / 2 = 1.
  EXPECT_NEAR(triangle->polygon_area(), 1, 1e-12);  // (0,0), (1,1), (2,4)
}

TEST(CurvilinearPolygon, FromSidesChainedEndToEnd) {
  // A regular hexagon of circumradius s from its six sides, some reversed and out of order.
  constexpr double kPi = std::numbers::pi;
  for (double s : scales()) {
    figure f;
    std::vector<gpoint*> c;
    for (int i = 0; i < 6; ++i)
      c.push_back(f.point(place(s, std::cos(kPi * i / 3), std::sin(kPi * i / 3))));
    // Going round from corner 0 to 5, {3, 2} and {0, 5} run backwards, and consecutive entries
    // often share no corner. The assembly has to both reorder and turn sides to chain them.
    const int order[][2] = {{0, 1}, {3, 2}, {4, 5}, {1, 2}, {0, 5}, {3, 4}};
    for (auto [a, b] : order) flag({f.add(new gsegment(c[a], c[b]))});
    flag({c[0]});  // a selected point does not stop the assembly
    RefCountPtr<gcurvilinear_polygon> hexagon(new gcurvilinear_polygon);
    ASSERT_TRUE(hexagon->build_from_sides(f.engine.objects(), true, false)) << s;
    ASSERT_EQ(hexagon->sides.count(), 6);
    EXPECT_TRUE(closed_chain(*hexagon));
    // A regular hexagon's side equals its circumradius, so the area is 3 * sqrt(3) / 2, about
    // 2.598, and the perimeter 6, in units of s.
    EXPECT_NEAR(hexagon->polygon_area() / (s * s), 1.5 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(hexagon->polygon_perimeter() / s, 6, 1e-12);
  }
}

TEST(CurvilinearPolygon, ClosingOpenChainsAndWhatStopsTheAssembly) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(2, 0));
  gpoint* c = f.point(s_point(2, 2));
  gpoint* d = f.point(s_point(0, 2));
  gsegment* ab = f.add(new gsegment(a, b));
  gsegment* bc = f.add(new gsegment(b, c));
  gsegment* cd = f.add(new gsegment(c, d));
  flag({ab, bc, cd});
  RefCountPtr<gcurvilinear_polygon> open(new gcurvilinear_polygon);
  // The last argument decides what happens to an open chain: false refuses it, true closes it with
  // an added side.
  EXPECT_FALSE(open->build_from_sides(f.engine.objects(), true, false)) << "not closed";
  RefCountPtr<gcurvilinear_polygon> closed(new gcurvilinear_polygon);
  ASSERT_TRUE(closed->build_from_sides(f.engine.objects(), true, true));
  EXPECT_EQ(closed->sides.count(), 4) << "one more side from d back to a";
  EXPECT_TRUE(closed_chain(*closed));
  EXPECT_NEAR(closed->polygon_area(), 4, 1e-12);

  // Two sides that share no corner: no polygon from sides.
  bc->set_c(gobject::c_flagged, false);
  // AB and CD alone leave two gaps. Closing is allowed here and still fails, since it joins the
  // two ends of a single chain.
  RefCountPtr<gcurvilinear_polygon> apart(new gcurvilinear_polygon);
  EXPECT_FALSE(apart->build_from_sides(f.engine.objects(), true, true));
  // A selected visible object that is no side stops it too.
  bc->set_c(gobject::c_flagged, true);
  gline* l = f.line(s_line(1, 0, 0));
  // Set explicitly because the refusal concerns visible objects. The selected point in the hexagon
  // test, by contrast, did no harm.
  l->set_c(gobject::c_visible, true);
  flag({l});
  RefCountPtr<gcurvilinear_polygon> stopped(new gcurvilinear_polygon);
  EXPECT_FALSE(stopped->build_from_sides(f.engine.objects(), true, true));
}

TEST(CurvilinearPolygon, ASegmentAndAFreeApproximationBetweenTheSameTwoPoints) {
  figure f;
  gpoint* centre = f.point(s_point(0, 0));
  gpoint* on = f.point(s_point(1, 0));
  gcircle* circle = f.circle(centre, on);
  // p lies at the same place as the circle's point but is a separate object; the arc and the chord
  // meet because both are tied to p and q.
  gpoint* p = f.point(s_point(1, 0));
  gpoint* q = f.point(s_point(-1, 0));
  auto* arc = f.add(new gcurve_approximation(circle, 8, false, true));
  f.relation<gcurve_approximation_point>(p, arc, 0);
  f.relation<gcurve_approximation_point>(q, arc, 4);
  gsegment* chord = f.add(new gsegment(q, p));
  flag({arc, chord});
  RefCountPtr<gcurvilinear_polygon> lens(new gcurvilinear_polygon);
  // Two sides are enough when one of them is curved: the arc goes from one point to the other and
  // the chord comes back.
  ASSERT_TRUE(lens->build_from_sides(f.engine.objects(), true, false));
  EXPECT_EQ(lens->sides.count(), 2);
  EXPECT_TRUE(closed_chain(*lens));

  // The approximation alone: its piece and the straight way back.
  chord->set_c(gobject::c_flagged, false);
  RefCountPtr<gcurvilinear_polygon> alone(new gcurvilinear_polygon);
  // Unlike build_from_points(), which leaves the sides empty when deciding, this path fills them
  // in. Code that asks first and builds later should not assume an empty polygon afterwards.
  EXPECT_TRUE(alone->build_from_sides(f.engine.objects(), false, false));
  EXPECT_EQ(alone->sides.count(), 2) << "appended even when only deciding";
  EXPECT_TRUE(closed_chain(*alone));
}

TEST(CurvilinearPolygon, ChoiceRemovalAndCloning) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(1, 0));
  gpoint* c = f.point(s_point(0, 1));
  flag({a, b, c});
  RefCountPtr<gcurvilinear_polygon> t(new gcurvilinear_polygon);
  ASSERT_TRUE(t->build_from_points(f.engine.objects(), true));
  t->recount();
  std::unique_ptr<construction> step;
  ASSERT_TRUE(t->choose_construction(step, true));
  // The polygon is determined by its corners, so once nothing is left open it needs a step that
  // constructs nothing.
  EXPECT_NE(dynamic_cast<null_construction*>(step.get()), nullptr);
  // One more open constraint is enough to make the choice fail; the count is put back afterwards
  // so that the vertex is as before.
  t->adjust_constraint_count(1);
  EXPECT_FALSE(t->choose_construction(step, false));
  t->adjust_constraint_count(-1);

  gob_list target;
  gobject* copy = t->clone_into(target);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(t->clone_into(target), copy);
  const auto twin_sides = sides_of(*static_cast<gcurvilinear_polygon*>(copy));
  ASSERT_EQ(twin_sides.size(), 3u);
  // The copied side ends at the copied corner: cloning the polygon has brought its points into
  // target, and a returns that same copy.
  EXPECT_EQ(twin_sides[0]->end1.Get(), a->clone_into(target));
  for (gobject* o : {static_cast<gobject*>(t.Get()), static_cast<gobject*>(a),
                     static_cast<gobject*>(b), static_cast<gobject*>(c)})
    o->forget_clone();

  // A removed corner takes its sides and the polygon; a kept polygon keeps its corners.
  EXPECT_FALSE(t->propagate_removal());
  // Marking one corner is enough: the mark reaches the polygon through the sides that end at b.
  b->set_a(gobject::a_removal_mark, true);
  EXPECT_TRUE(t->propagate_removal());
  EXPECT_TRUE(t->mark_parts_for_removal());
  EXPECT_TRUE(a->has_a(gobject::a_orphan_mark)) << "the side from a to b proposes a";
}

}  // namespace

}  // namespace gcurvilinear_polygon_test
