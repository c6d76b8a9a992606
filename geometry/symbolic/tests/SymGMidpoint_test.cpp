// Tests of the definition objects: midpoints, bisectors and proportional points placed by the
// solver from any two of their three objects, the bisector line they make, and the measured
// ratio.
#include "geometry/symbolic/SymGMidpoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/solver/construction.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGAngleBisector.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGPerpendicularBisector.h"
#include "geometry/symbolic/SymGProportionalpoint.h"

namespace {

SymScalar MidTInt(int v) {
  return SymScalar(v);
}

// Objects flagged as removed can still be visited here, so they are filtered out; each match adds
// 1 through the bool's conversion to int.
int MidTLiveOfKind(SymFigureEngine& e, std::int32_t kind) {
  int n = 0;
  e.objects().for_each([&](gobject& o) { n += (!o.is_removed() && o.kind() == kind); });
  return n;
}

// Generated figures: two of the three points fixed, the third placed by the midpoint.
TEST(SymGMidpoint, AnyTwoOfTheThreePointsPlaceTheThird) {
  // A fixed seed gives the same nine figures on each run, so the figure number in a failure
  // message is enough to reproduce it.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-9, 9);
  for (int figure = 0; figure < 9; ++figure) {
    SymFigureEngine e;
    const int ax = coordinate(random), ay = coordinate(random);
    const int bx = coordinate(random), by = coordinate(random);
    // Nine figures cycle through three roles, so A, B and the midpoint are each the unknown three
    // times.
    const int free = figure % 3;  // 0: A, 1: B, 2: the midpoint
    const double want[3][2] = {
        {double(ax), double(ay)}, {double(bx), double(by)}, {(ax + bx) / 2.0, (ay + by) / 2.0}};
    gobject_ptr p[3];
    for (int i = 0; i < 3; ++i) {
      // The starting places depend on i alone: (1,-5), (4,-4) and (7,-3). The third is not halfway
      // between the first two, so the relation does not hold before the solve.
      p[i] = e.add_point_xy(MidTInt(i * 3 + 1), MidTInt(i - 5), false);
      // Coordinates are whole numbers: give the midpoint twice its place through A and B.
      if (i != free && i != 2)
        e.add_coordinate(p[i].Get(), MidTInt(static_cast<int>(want[i][0])),
                         MidTInt(static_cast<int>(want[i][1])));
    }
    // The midpoint can fall on a half, for example 3.5 from 3 and 4, which MidTInt would cut to 3.
    // It is therefore passed as a ZQReal.
    if (free != 2)
      e.add_coordinate(p[2].Get(), SymScalar(ZQReal(want[2][0])), SymScalar(ZQReal(want[2][1])));
    // The free point gets no coordinate, so this relation alone determines it: with A free, A is
    // 2M - B.
    ASSERT_TRUE(e.add_midpoint(p[0].Get(), p[1].Get(), p[2].Get()));
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << figure;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(p[i]->position().x.value, want[i][0], 1e-9) << figure << " " << i;
      EXPECT_NEAR(p[i]->position().y.value, want[i][1], 1e-9) << figure << " " << i;
    }
  }
}

TEST(SymGMidpoint, ABisectorWithoutALineMakesOneLineAndThreeRelations) {
  SymFigureEngine e;
  const gobject_ptr a = e.add_point_xy(MidTInt(0), MidTInt(0), false);
  const gobject_ptr b = e.add_point_xy(MidTInt(4), MidTInt(2), false);
  // Lines are counted against this starting number, while dependencies below are compared with
  // absolute totals, which relies on a new figure having none.
  const int lines = MidTLiveOfKind(e, gk_line);
  const gobject_ptr bisector = e.add_perpendicular_bisector(a.Get(), b.Get(), nullptr);
  ASSERT_TRUE(bisector);
  EXPECT_EQ(MidTLiveOfKind(e, gk_line), lines + 1);
  EXPECT_EQ(MidTLiveOfKind(e, gk_dependency), 3);
  // The line made for the null argument is reached through member3 of the returned relation; its
  // type is checked before its equation is read.
  auto* made = static_cast<SymGPerpendicularBisector*>(bisector.Get())->member3.Get();
  ASSERT_TRUE(dynamic_cast<SymGLine*>(made));
  // Every point of it is as far from A as from B.
  const s_line l = made->as_line();
  // This is the normal turned by a quarter turn, so it points along the line.
  const double px = -l.normal.y.value, py = l.normal.x.value;
  // Scaling the normal by t gives the foot of the perpendicular from the origin. With normal (4,2)
  // and c = -10, t is 10/20 and the foot is (2,1).
  const double t =
      -l.c.value / (l.normal.x.value * l.normal.x.value + l.normal.y.value * l.normal.y.value);
  // Three steps along the line from that foot reach (-4,13), which is sqrt(185) from both points.
  // Leaving the midpoint matters, as a line through it in a wrong direction would otherwise pass.
  const double x = t * l.normal.x.value + 3 * px, y = t * l.normal.y.value + 3 * py;
  EXPECT_NEAR(std::hypot(x, y), std::hypot(x - 4, y - 2), 1e-9);

  // With a line given, only the three relations.
  const gobject_ptr line = e.add_line(MidTInt(1), MidTInt(1), MidTInt(0), false);
  ASSERT_TRUE(e.add_perpendicular_bisector(a.Get(), b.Get(), line.Get()));
  // The totals run on: one line made earlier plus the one given here.
  EXPECT_EQ(MidTLiveOfKind(e, gk_line), lines + 2);
  EXPECT_EQ(MidTLiveOfKind(e, gk_dependency), 6);

  const gobject_ptr l1 = e.add_line(MidTInt(1), MidTInt(0), MidTInt(0), false);
  const gobject_ptr l2 = e.add_line(MidTInt(0), MidTInt(1), MidTInt(0), false);
  ASSERT_TRUE(e.add_angle_bisector(l1.Get(), l2.Get(), nullptr, 1, 1));
  // Two lines given and one made for the null argument bring the total from 2 to 5.
  EXPECT_EQ(MidTLiveOfKind(e, gk_line), lines + 5);
  EXPECT_EQ(MidTLiveOfKind(e, gk_dependency), 9);
}

TEST(SymGMidpoint, AKnownCountOtherThanFourPlacesNothing) {
  SymFigureEngine e;
  const gobject_ptr a = e.add_point_xy(MidTInt(0), MidTInt(0), false);
  const gobject_ptr b = e.add_point_xy(MidTInt(4), MidTInt(2), false);
  const gobject_ptr c = e.add_point_xy(MidTInt(1), MidTInt(2), false);
  // The midpoint is built directly and not added to the engine, so choose_construction is asked
  // without a solve. The points have starting positions but no coordinate relations.
  SymGMidpoint m(e.Formula(), a.Get(), b.Get(), c.Get());
  std::unique_ptr<construction> step;
  EXPECT_FALSE(m.choose_construction(step, true));
  EXPECT_FALSE(m.choose_construction(step, false));
  EXPECT_EQ(step, nullptr);
}

TEST(SymGMidpoint, TheMeasuredRatioIsThatOfTheFootOnTheLine) {
  SymFigureEngine e;
  const gobject_ptr a = e.add_point_xy(MidTInt(1), MidTInt(1), false);
  const gobject_ptr b = e.add_point_xy(MidTInt(5), MidTInt(1), false);
  const struct {
    int x, y;
    // The ratio is (C-A)·(B-A) / |B-A|². For (2,7) that is 1·4/16 = 0.25, the height having no
    // effect; (9,-3) gives 8·4/16 = 2, so the value is not limited to the segment.
    double ratio;
  } cases[] = {{1, 1, 0}, {3, 1, 0.5}, {5, 1, 1}, {2, 7, 0.25}, {9, -3, 2}};
  for (const auto& k : cases) {
    const gobject_ptr c = e.add_point_xy(MidTInt(k.x), MidTInt(k.y), false);
    // The ratio handed in is 0 in each case, so the nonzero results come from the positions of the
    // points.
    SymGProportionalpoint p(e.Formula(), a.Get(), b.Get(), c.Get(), MidTInt(0), ZQReal(0));
    EXPECT_NEAR(p.MeasuredValue().value, k.ratio, 1e-12) << k.x << " " << k.y;
  }
  // The two points coinciding: 0.
  SymGProportionalpoint same(e.Formula(), a.Get(), a.Get(), b.Get(), MidTInt(0), ZQReal(0));
  // The squared length of AB is zero here, and dividing by it would give NaN instead of 0.
  EXPECT_EQ(same.MeasuredValue().value, 0);
}

TEST(SymGMidpoint, AProportionalPointIsPlacedAtItsRatio) {
  // Ratios 0 and 1 put the point exactly on an end of the segment, where two points of the figure
  // coincide.
  const double ratios[] = {0, 0.5, 1, 0.3};
  for (double r : ratios) {
    SymFigureEngine e;
    const gobject_ptr a = e.add_point_xy(MidTInt(0), MidTInt(0), false);
    const gobject_ptr b = e.add_point_xy(MidTInt(6), MidTInt(3), false);
    const gobject_ptr c = e.add_point_xy(MidTInt(2), MidTInt(5), false);
    e.add_coordinate(a.Get(), MidTInt(0), MidTInt(0));
    e.add_coordinate(b.Get(), MidTInt(6), MidTInt(3));
    const gobject_ptr segment = e.add_segment(a.Get(), b.Get(), false);
    ASSERT_TRUE(e.add_point_proportional(c.Get(), segment.Get(), SymScalar(ZQReal(r))));
    // A point that is an end of the segment is refused.
    EXPECT_FALSE(e.add_point_proportional(a.Get(), segment.Get(), SymScalar(ZQReal(r))));
    // The solve also shows that the refused call left nothing behind that stops the figure from
    // being solved.
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    EXPECT_NEAR(c->position().x.value, 6 * r, 1e-9) << r;
    EXPECT_NEAR(c->position().y.value, 3 * r, 1e-9) << r;
  }
}

}  // namespace
