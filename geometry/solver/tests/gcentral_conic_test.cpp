// Tests of the central conic vertex: conics from foci and a point, parabolas, their edges,
// refreshing from moved points, removal and cloning.
#include "geometry/solver/gcentral_conic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/solver/construction.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gon_curve.h"
#include "support/figure.h"
#include "support/figure_points.h"

namespace {

using figpts::length;
using figpts::place;
using figpts::scales;
using testfigure::figure;

double dist(const s_point& a, const s_point& b) {
  return length(a - b);
}

// The conic's equation at p, relative to its size: zero on the conic.
double on_central_conic(const s_ellipse& e, const s_point& p, double s) {
  const conic_coefficients k = e.get_coefficients();
  const double x = p.x.value, y = p.y.value;
  // C, D and E enter doubled, so they hold half the factor of xy, x and y. The curve xy = 1, for
  // instance, is C = 0.5 and F = -1 with the rest zero.
  const double v = k.A.value * x * x + k.B.value * y * y + 2 * k.C.value * x * y +
                   2 * k.D.value * x + 2 * k.E.value * y + k.F.value;
  const double size = std::fabs(k.A.value) + std::fabs(k.B.value) + std::fabs(k.C.value);
  return v / (size * s * s);
}

TEST(CentralConic, FromFociAndAPointAtEveryScale) {
  for (conic_type t : {conic_type::ellipse, conic_type::hyperbola}) {
    for (double s : scales()) {
      figure f;
      gpoint* f1 = f.point(place(s, -1, 0));
      gpoint* f2 = f.point(place(s, 1.5, 0));
      // In units of s the foci lie 2.5 apart. The ellipse's point has focal distances 2.5 and
      // about 2.24, whose sum exceeds 2.5; the hyperbola's has about 3.64 and 1.41, whose
      // difference is below 2.5. Each choice therefore admits a real curve of its type, and a new
      // point must keep that inequality.
      gpoint* on = f.point(t == conic_type::ellipse ? place(s, 0.5, 2) : place(s, 2.5, 1));
      gcentral_conic* conic = f.add(new gcentral_conic(f1, f2, on, t));
      EXPECT_TRUE(conic->is_known() && conic->is_defined());
      EXPECT_EQ(conic->kind(), gk_central_conic);
      EXPECT_EQ(conic->ce_type(), ce_conic);
      const s_ellipse& e = conic->ellipse;
      EXPECT_EQ(e.type, t);
      EXPECT_NEAR(on_central_conic(e, on->position(), s), 0, 1e-9);
      // Its foci are the two points: sums (or differences) of focal distances stay the same.
      const auto [g1, g2] = e.foci();
      // Both pairings are tried because foci() may return the two points in either order. Summing
      // the two distances makes both foci match, not just one.
      EXPECT_LE(std::min(dist(g1, f1->position()) + dist(g2, f2->position()),
                         dist(g1, f2->position()) + dist(g2, f1->position())),
                1e-9 * s);
      int status = 0;
      // The constant is measured at the defining point, then compared with points taken from the
      // stored ellipse, which ties the two together. The absolute difference makes a hyperbola's
      // value the same on both branches.
      const double focal = t == conic_type::ellipse
                               ? dist(on->position(), g1) + dist(on->position(), g2)
                               : std::fabs(dist(on->position(), g1) - dist(on->position(), g2));
      for (double u : {0.3, 1.1, 2.0}) {
        const s_point q = e.point_at(ZQReal(u), status);
        const double here = t == conic_type::ellipse ? dist(q, g1) + dist(q, g2)
                                                     : std::fabs(dist(q, g1) - dist(q, g2));
        EXPECT_NEAR(here / s, focal / s, 1e-9) << static_cast<int>(t) << " at " << s;
      }

      // Its edges: a focus edge from each focus, index 0 and 1, and the point on it.
      ASSERT_TRUE(conic->focus_edge1 && conic->focus_edge2 && conic->on_curve_edge);
      // The static_casts do no check at run time; they rely on the constructor form used here
      // having made focus edges and a point-on-curve edge.
      EXPECT_EQ(static_cast<gconic_focus&>(*conic->focus_edge1).index, 0);
      EXPECT_EQ(conic->focus_edge1->first_end(), f1);
      EXPECT_EQ(static_cast<gconic_focus&>(*conic->focus_edge2).index, 1);
      EXPECT_EQ(conic->on_curve_edge->first_end(), on);
      EXPECT_EQ(static_cast<gon_curve&>(*conic->on_curve_edge).projection, kNearestProjection);
      // The point on the curve counts as defining the conic while a focus does not, although all
      // three points went into the constructor.
      EXPECT_TRUE(conic->is_defined_by(*on));
      EXPECT_FALSE(conic->is_defined_by(*f1));
      // Only the symbolic twin places a conic from its points.
      conic->recount();
      std::unique_ptr<construction> step;
      EXPECT_FALSE(conic->choose_construction(step, false));
    }
  }
}

TEST(CentralConic, RefreshedFromMovedPointsItKeepsItsOrientation) {
  for (double s : scales()) {
    figure f;
    gpoint* f1 = f.point(place(s, -1, 0));
    gpoint* f2 = f.point(place(s, 1, 0));
    gpoint* on = f.point(place(s, 0, 1));
    gcentral_conic* conic = f.add(new gcentral_conic(f1, f2, on, conic_type::ellipse));
    // A copy, not a reference: refresh_from_points() rewrites conic->ellipse, and a reference
    // would compare the result with itself.
    const s_ellipse before = conic->ellipse;
    // The foci exchange places: the same conic, not the one turned half round.
    f1->set_point_value(place(s, 1, 0));
    f2->set_point_value(place(s, -1, 0));
    conic->refresh_from_points();
    EXPECT_TRUE(conic->ellipse.approx_equal(before, ZQReal(1e-9 * s)));
    // An ellipse turned half round is the same curve, so p1 is compared as well to tell the two
    // orientations apart.
    EXPECT_LE(dist(conic->ellipse.p1, before.p1), 1e-9 * s) << "the first axis end stays";
    // The point moves: the conic passes through it.
    on->set_point_value(place(s, 0.3, 2));
    conic->refresh_from_points();
    EXPECT_NEAR(on_central_conic(conic->ellipse, on->position(), s), 0, 1e-9);
  }
}

TEST(CentralConic, AParabolaHasTwoEdgesAndFollowsItsFocus) {
  for (double s : scales()) {
    figure f;
    gpoint* vertex_point = f.point(place(s, 0, 0));
    gpoint* focus = f.point(place(s, 0, 1));
    gcentral_conic* parabola = f.add(new gcentral_conic(vertex_point, focus));
    EXPECT_EQ(parabola->type, conic_type::parabola);
    // The focus is read back from member3 here; there is no point on the curve, hence no third
    // edge.
    EXPECT_EQ(parabola->member3.Get(), focus);
    EXPECT_TRUE(parabola->focus_edge1 && parabola->focus_edge2);
    EXPECT_FALSE(parabola->on_curve_edge);
    EXPECT_TRUE(parabola->has_parabola_focus(*parabola->focus_edge1));
    EXPECT_FALSE(parabola->has_parabola_focus(*parabola->focus_edge2));
    for (gobject* o : {static_cast<gobject*>(vertex_point), static_cast<gobject*>(focus)})
      EXPECT_FALSE(parabola->is_defined_by(*o));
    // Points at distance d from the focus lie d from the directrix, 2s behind the focus.
    auto check = [&](const s_point& v, const s_point& fp) {
      // The unit axis points from the vertex towards the focus. The directrix is as far behind the
      // vertex as the focus is ahead, so a point's distance to it is its component along the axis
      // plus |VF|. With V (0, 0) and F (0, 1), the point (2, 1) gives 1 + 1 = 2, which is also its
      // distance to F.
      const s_vector axis = (fp - v) * ZQReal(1 / dist(fp, v));
      int status = 0;
      for (double u : {-2.0, 0.5, 3.0}) {
        const s_point q = parabola->ellipse.point_at(ZQReal(u), status);
        const double to_directrix = dot(q - v, axis).value + dist(fp, v);
        EXPECT_NEAR(dist(q, fp) / s, to_directrix / s, 1e-9) << s;
      }
    };
    check(vertex_point->position(), focus->position());
    // This both turns the axis and stretches the focal length from 1 to about 2.24 units, so the
    // check takes |VF| from its arguments instead of assuming s.
    focus->set_point_value(place(s, 1, 2));
    parabola->refresh_from_points();
    check(vertex_point->position(), focus->position());
  }
}

TEST(CentralConic, RemovalAndCloning) {
  figure f;
  gpoint* f1 = f.point(s_point(-1, 0));
  gpoint* f2 = f.point(s_point(1, 0));
  gpoint* on = f.point(s_point(0, 1));
  gcentral_conic* conic = f.add(new gcentral_conic(f1, f2, on, conic_type::ellipse));
  gob_list target;
  gobject* copy = conic->clone_into(target);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(conic->clone_into(target), copy) << "cloned once";
  auto* twin = static_cast<gcentral_conic*>(copy);
  // Cloning the conic has already copied its points into target, so asking f1 again returns that
  // same copy.
  EXPECT_EQ(twin->member1.Get(), f1->clone_into(target));
  EXPECT_EQ(twin->type, conic_type::ellipse);
  EXPECT_TRUE(twin->ellipse.approx_equal(conic->ellipse, ZQReal(1e-12)));
  conic->forget_clone();
  EXPECT_NE(conic->clone_into(target), copy) << "members forgotten with it";
  conic->forget_clone();

  // Removing a focus takes the conic, and its edges and point go with it.
  EXPECT_FALSE(conic->propagate_removal());
  // The mark is set by hand to exercise the propagation methods one at a time, without the
  // engine's own removal pass.
  f2->set_a(gobject::a_removal_mark, true);
  EXPECT_TRUE(conic->propagate_removal());
  EXPECT_TRUE(conic->mark_parts_for_removal());
  EXPECT_TRUE(on->has_a(gobject::a_orphan_mark));
  EXPECT_TRUE(conic->on_curve_edge->has_a(gobject::a_orphan_mark));
  EXPECT_FALSE(conic->mark_parts_for_removal()) << "nothing new the second time";
  // Undoes the proposal made by mark_parts_for_removal(), taking the orphan mark off the edges
  // again.
  conic->keep_parts();
  EXPECT_FALSE(conic->focus_edge1->has_a(gobject::a_orphan_mark));
  // The mark must be cleared before the engine removes something else below; left on, it could
  // take this conic along and fail the last check.
  f2->set_a(gobject::a_removal_mark, false);

  gpoint* v = f.point(s_point(5, 0));
  gpoint* focus = f.point(s_point(5, 1));
  gcentral_conic* parabola = f.add(new gcentral_conic(v, focus));
  f.engine.remove_object(focus);
  EXPECT_TRUE(parabola->is_removed()) << "removing its focus removes the parabola";
  EXPECT_FALSE(conic->is_removed());
}

}  // namespace
