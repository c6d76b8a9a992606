// Tests of the conic special-point steps: centre, axis ends and foci followed as the conic moves.
#include "geometry/solver/construct_conic_point.h"

#include <gtest/gtest.h>

#include "geometry/numeric/transform.h"
#include "geometry/solver/gellipse.h"
#include "support/figure_points.h"

namespace construct_conic_point_test {

namespace {

using figpts::at;
using figpts::length;
using figpts::place;
using figpts::relation;
using figpts::scales;

bool near(const s_point& a, const s_point& b, double s) {
  return length(a - b) <= 1e-9 * s;
}

TEST(ConicPointSteps, AxisEndsAreFollowedOnTheirSide) {
  for (double s : scales()) {
    const s_ellipse start(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse);
    RefCountPtr<gellipse> conic(new gellipse(start));
    struct row {
      const char* what;
      s_point at;
      std::int32_t mode, sign;
    };
    const row rows[] = {
        {"second-axis end", start.p2, 2, 1},
        {"first-axis end", start.p1, 1, 1},
        {"opposite first-axis end", s_point(start.p0 * ZQReal(2) - start.p1), 1, -1},
    };
    for (const row& r : rows) {
      conic->ellipse = start;
      auto p = at(r.at);
      RefCountPtr<relation> on(new relation(p.Get(), conic.Get()));
      construct_c_ellipse_special_point step(p.Get(), on.Get(), false);
      step.prepare();
      EXPECT_EQ(step.mode(), r.mode) << r.what;
      EXPECT_EQ(step.end_sign(), r.sign) << r.what;
      // The conic turns and moves: the point follows its end.
      const transform move = transform::rotation_about(ZQReal(0.4), place(s, 1, 1));
      conic->ellipse = s_ellipse(move.apply(start.p0), move.apply(start.p1), move.apply(start.p2),
                                 conic_type::ellipse);
      step.compute();
      EXPECT_TRUE(near(p->position(), move.apply(r.at), s * 10)) << r.what << " " << s;
      EXPECT_TRUE(p->is_defined() && p->is_known());
      step.prepare();
      EXPECT_EQ(step.mode(), r.mode) << r.what;
    }
    // The centre.
    auto c = at(place(s, 7, 7));
    RefCountPtr<relation> on(new relation(c.Get(), conic.Get()));
    construct_c_ellipse_special_point centre(c.Get(), on.Get(), true);
    centre.prepare();
    centre.compute();
    EXPECT_TRUE(near(c->position(), s_point(conic->ellipse.p0), s));
  }
}

TEST(ConicPointSteps, AFocusPointFollowsTheFocusOnItsSide) {
  for (double s : scales()) {
    const s_ellipse start(place(s, 0, 0), place(s, 5, 0), place(s, 0, 3), conic_type::ellipse);
    RefCountPtr<gellipse> conic(new gellipse(start));
    auto [g1, g2] = start.foci();
    // Made at the second focus while the relation names the first: the side decides.
    auto p = at(g2);
    RefCountPtr<relation> on(new relation(p.Get(), conic.Get(), 0));
    construct_c_conic_focus step(p.Get(), on.Get());
    conic->ellipse = s_ellipse(place(s, 1, 0), place(s, 6, 0), place(s, 1, 4), conic_type::ellipse);
    step.prepare();
    step.compute();
    EXPECT_EQ(step.focus_index(), 1);
    EXPECT_TRUE(near(p->position(), conic->ellipse.foci().second, s));
    // Coincident foci (a circle): the index decides.
    conic->ellipse = s_ellipse(place(s, 0, 0), place(s, 2, 0), place(s, 0, 2), conic_type::ellipse);
    step.compute();
    EXPECT_EQ(step.focus_index(), 1);
    // A circle's foci carry the square root of the rounding of its two semi-axes.
    EXPECT_LE(length(p->position() - place(s, 0, 0)), 1e-6 * s);
  }
}

}  // namespace

}  // namespace construct_conic_point_test
