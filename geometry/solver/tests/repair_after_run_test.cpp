// Tests of the repairs after a run: loose points back on their circles, segment ends in line order.
#include <gtest/gtest.h>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gsegment.h"
#include "support/figure.h"

namespace {

using testfigure::figure;

TEST(RepairAfterRun, ALoosePointMovesOntoItsCircleAlongTheRayFromTheCentre) {
  for (double s : {1e-4, 1.0, 1e4}) {
    figure f;
    gpoint* centre = f.point(s_point(s, s));
    gpoint* on = f.point(s_point(4 * s, 5 * s));
    gcircle* c = f.add(new gcircle(centre, on));
    c->set_circle(s_circle(s_point(s, s), ZQReal(2 * s)));
    c->set_c(gobject::c_known, true);
    on->set_c(gobject::c_known, false);
    f.engine.repair_after_run();
    EXPECT_NEAR(on->position().x.value / s, 1 + 1.2, 1e-12) << s;
    EXPECT_NEAR(on->position().y.value / s, 1 + 1.6, 1e-12) << s;
    EXPECT_FALSE(on->is_known()) << "the point stays unknown";

    // A known point is the circle's to follow, not the other way round.
    on->set_point_value(s_point(9 * s, s));
    on->set_c(gobject::c_known, true);
    f.engine.repair_after_run();
    EXPECT_EQ(on->position(), s_point(9 * s, s));
  }
}

TEST(RepairAfterRun, ASegmentRunningAgainstItsLineSwapsItsEndsOnce) {
  figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(4, 0));
  gsegment* seg = f.add(new gsegment(a, b));
  seg->set_line(s_line(0, -1, 0));  // the x axis, oriented from +x to -x
  seg->set_c(gobject::c_known, true);
  b->set_c(gobject::c_known, true);
  ASSERT_TRUE(seg->is_known());
  f.engine.repair_after_run();
  EXPECT_EQ(seg->end1.Get(), b);
  EXPECT_EQ(seg->end2.Get(), a);
  f.engine.repair_after_run();
  EXPECT_EQ(seg->end1.Get(), b) << "ends in line order stay";
}

}  // namespace
