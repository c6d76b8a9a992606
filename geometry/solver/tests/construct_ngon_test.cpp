// Tests of the n-gon steps: regular polygons from corners, centre and side, at several scales.
#include "geometry/solver/construct_ngon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/solver/gdependency.h"
#include "geometry/solver/gline.h"
#include "support/figure_points.h"

namespace construct_ngon_test {

namespace {

using figpts::at;
using figpts::length;
using figpts::place;
using figpts::scales;

constexpr double kPi = std::numbers::pi;

struct ngon_fixture {
  explicit ngon_fixture(std::int32_t n, double s)
      : centre(at(place(s, 0, 0))),
        corner(at(place(s, 1, 0))),
        ngon(new gngon(centre.Get(), corner.Get(), n)),
        scale(s) {}

  // The order of calls fixes the order of points, which one test relies on through points[1].
  // Where two calls are arguments of one constructor, their order is unspecified; that does no
  // harm there, because each relation carries its own index.
  edge* corner_relation(const s_point& p, std::int32_t index) {
    points.push_back(at(p));
    return relations.add<gk_ngon_point>(points.back().Get(), ngon.Get(), index);
  }

  // Equal sides, equal central angles and equal corner angles: a regular polygon.
  void expect_regular() const {
    const std::int32_t n = ngon->corner_count;
    const double r = ngon->circumradius();
    // A collapsed polygon would pass the radius and side checks with zeros, so the radius must
    // first be clearly above zero for this scale.
    EXPECT_GT(r, 1e-9 * scale);
    const double side = length(ngon->corner_position(1) - ngon->corner_position(0));
    // The loop reads up to corner n + 1 and so needs indices to wrap: for n = 5 the last round
    // takes corners 4, 5 and 6, that is 4, 0 and 1.
    for (std::int32_t i = 0; i < n; ++i) {
      const s_point a = ngon->corner_position(i), b = ngon->corner_position(i + 1);
      const s_point c = ngon->corner_position(i + 2);
      EXPECT_NEAR(length(a - centre->position()), r, 1e-9 * scale);
      EXPECT_NEAR(length(b - a), side, 1e-9 * scale);
      const s_vector u = a - b, v = c - b;
      const double corner_angle = std::acos(dot(u, v).value / (length(u) * length(v)));
      // Equal radii and equal sides also hold for a star. A pentagram has corner angles of 36
      // degrees, while a regular pentagon needs 180 - 72 = 108, so this check tells them apart.
      // Angles do not grow with the figure, hence a tolerance without scale.
      EXPECT_NEAR(corner_angle, kPi - 2 * kPi / n, 1e-7);
    }
  }

  // Members are initialised in declaration order, and the n-gon is built from both points, so
  // centre and corner must stay ahead of it.
  RefCountPtr<gpoint> centre, corner;
  gngon_ptr ngon;
  double scale;
  std::vector<RefCountPtr<gpoint>> points;
  std::vector<gobject_ptr> others;
  // Declared last and so destroyed first: the relations go while the vectors above still hold the
  // points and lines they join.
  figpts::relations relations;
};

TEST(NgonSteps, TwoCornersGiveTheRegularPolygonThroughThem) {
  struct row {
    std::int32_t n, i1, i2;
  };
  // Neighbours, a diameter of a hexagon, indices that wrap, negative indices.
  const row rows[] = {{4, 0, 1}, {6, 0, 3}, {5, 3, 1}, {7, 2, 5}, {3, 1, 0}, {8, -1, 2}};
  for (const row& r : rows) {
    for (double s : scales()) {
      ngon_fixture f(r.n, s);
      const s_point p1 = place(s, 0.3, 0.2), p2 = place(s, 1.4, -0.5);
      construct_ngon_p_p step(f.ngon.Get(), f.corner_relation(p1, r.i1),
                              f.corner_relation(p2, r.i2));
      ASSERT_TRUE(step.inputs_ready());
      step.compute();
      EXPECT_TRUE(f.ngon->is_defined() && f.ngon->is_known());
      // The index goes in as the row gives it, so for the octagon corner_position itself has to
      // accept -1.
      EXPECT_LE(length(f.ngon->corner_position(r.i1) - p1), 1e-9 * s) << r.n << " " << r.i1;
      EXPECT_LE(length(f.ngon->corner_position(r.i2) - p2), 1e-9 * s) << r.n << " " << r.i2;
      f.expect_regular();
    }
  }
  // The unit square from corners 0 and 1: centre (0.5, -0.5), corner 0 stays.
  ngon_fixture f(4, 1);
  // Seen from the expected centre, corner 0 lies at (-0.5, 0.5) and corner 1 at (0.5, 0.5), a
  // quarter turn from 135 to 45 degrees. Rising indices therefore run clockwise with y up; the
  // other sense would put the centre at (0.5, 0.5).
  construct_ngon_p_p step(f.ngon.Get(), f.corner_relation(s_point(0, 0), 0),
                          f.corner_relation(s_point(1, 0), 1));
  step.compute();
  EXPECT_LE(length(f.centre->position() - s_point(0.5, -0.5)), 1e-12);
  EXPECT_LE(length(f.corner->position() - s_point(0, 0)), 1e-12);
  // A diameter of a hexagon: the centre is the midpoint.
  ngon_fixture g(6, 1);
  construct_ngon_p_p diameter(g.ngon.Get(), g.corner_relation(s_point(0, 0), 0),
                              g.corner_relation(s_point(2, 2), 3));
  diameter.compute();
  EXPECT_LE(length(g.centre->position() - s_point(1, 1)), 1e-12);
}

TEST(NgonSteps, CentreAndCornerOrSide) {
  for (double s : scales()) {
    for (std::int32_t index : {0, 2, -1}) {
      ngon_fixture f(5, s);
      const s_point c = place(s, 0.5, 0.5), x = place(s, 2, 1);
      f.points.push_back(at(c));
      edge* centre = f.relations.add<gk_ngon_center>(f.points.back().Get(), f.ngon.Get());
      construct_ngon_center_p step(f.ngon.Get(), centre, f.corner_relation(x, index));
      step.compute();
      // Index -1 is corner n - 1.
      EXPECT_LE(length(f.ngon->corner_position(index < 0 ? 5 + index : index) - x), 1e-9 * s);
      EXPECT_LE(length(f.centre->position() - c), 1e-9 * s);
      f.expect_regular();
    }
    // The centre and the line of side (1, 2) of a hexagon.
    ngon_fixture f(6, s);
    const s_point c = place(s, 0.5, 0.5);
    f.points.push_back(at(c));
    edge* centre = f.relations.add<gk_ngon_center>(f.points.back().Get(), f.ngon.Get());
    RefCountPtr<gline> side(new gline(s_line(s_vector(0.6, 0.8), place(s, 1.5, 1.5))));
    side->set_line(side->as_line());
    // The local handle is declared after f and so released before it. This second reference keeps
    // the line alive as long as the relation in f that names it.
    f.others.emplace_back(side.Get());
    edge* on_side = f.relations.add<gk_ngon_side>(side.Get(), f.ngon.Get(), 1);
    // The relation names the side by two corners: 1 came in as its index and 2 is set here as its
    // number. Both corners are checked against the line below.
    on_side->set_number(ZQReal(2));
    construct_ngon_center_side step(f.ngon.Get(), centre, on_side);
    step.compute();
    ASSERT_TRUE(f.ngon->is_defined());
    f.expect_regular();
    for (std::int32_t i : {1, 2})
      EXPECT_NEAR(signed_distance(f.ngon->corner_position(i), side->as_line()).value, 0, 1e-9 * s);
  }
}

TEST(NgonSteps, OneCornerTurnsThePolygonAboutItsCentre) {
  for (double s : scales()) {
    for (std::int32_t index : {0, 3}) {
      ngon_fixture f(6, s);
      // With the centre kept and a starting radius of 1, this corner lies sqrt(0.25 + 2.25), about
      // 1.58, from the centre, so the step has to resize the polygon as well as turn it.
      const s_point x = place(s, -0.5, 1.5);
      construct_ngon_p step(f.ngon.Get(), f.corner_relation(x, index));
      step.compute();
      EXPECT_LE(length(f.centre->position() - place(s, 0, 0)), 1e-9 * s);
      EXPECT_LE(length(f.ngon->corner_position(index) - x), 1e-9 * s) << index;
      f.expect_regular();
    }
  }
}

TEST(NgonSteps, NoCornersOrNoSizeLeaveTheNgonUndefinedUntilALaterRunPlacesIt) {
  ngon_fixture f(4, 1);
  // Set beforehand, so that the undefined state expected below can only come from the failed
  // compute.
  f.ngon->set_a(gobject::a_defined, true);
  // Two separate statements, so that points[0] surely belongs to corner 0 and points[1] to corner
  // 1, the one moved later.
  edge* a = f.corner_relation(s_point(1, 1), 0);
  edge* b = f.corner_relation(s_point(1, 1), 1);
  construct_ngon_p_p step(f.ngon.Get(), a, b);
  // Two neighbouring corners at one place: no polygon.
  step.compute();
  EXPECT_FALSE(f.ngon->is_defined());
  EXPECT_FALSE(f.ngon->is_known());
  EXPECT_FALSE(step.valid());
  f.points[1]->set_point_value(s_point(2, 1));
  step.prepare();
  step.compute();
  EXPECT_TRUE(f.ngon->is_defined() && f.ngon->is_known());
  EXPECT_TRUE(step.valid());
  // A corner placed from an undefined n-gon waits; from a polygon without corners it fails.
  f.points.emplace_back(new gpoint);
  RefCountPtr<gpoint> corner2 = f.points.back();
  edge* special = f.relations.add<gk_ngon_point>(corner2.Get(), f.ngon.Get(), 2);
  construct_c_ngon_special_point at_corner(corner2.Get(), special);
  ASSERT_TRUE(at_corner.inputs_ready());
  at_corner.compute();
  EXPECT_LE(length(corner2->position() - f.ngon->corner_position(2)), 1e-12);
  EXPECT_TRUE(corner2->is_defined());
  // Both edges still join defined points, (1, 1) and (2, 1), so the missing corners are what makes
  // this step fail. The n-gon then turns undefined, and at_corner, built earlier, must notice
  // because it reads the state when asked.
  f.ngon->corner_count = 0;
  construct_ngon_center_p none(f.ngon.Get(), a, b);
  none.compute();
  EXPECT_FALSE(f.ngon->is_defined());
  EXPECT_FALSE(at_corner.inputs_ready());
}

TEST(NgonSteps, StepChoiceAndMeasures) {
  ngon_fixture f(6, 1);
  std::unique_ptr<construction> step;
  EXPECT_TRUE(f.ngon->choose_construction(step, true));
  // Only the centre edge open: the null step; the centre and a corner: the one-corner step.
  f.points.push_back(at(s_point(0, 0)));
  edge* centre = f.relations.add<gk_ngon_center>(f.points.back().Get(), f.ngon.Get());
  centre->set_degree_weight(2);
  f.ngon->recount();
  ASSERT_EQ(f.ngon->constraint_count(), 2);
  ASSERT_TRUE(f.ngon->choose_construction(step, true));
  EXPECT_NE(dynamic_cast<null_construction*>(step.get()), nullptr);
  edge* corner = f.corner_relation(s_point(1, 0), 1);
  corner->set_degree_weight(2);
  f.ngon->recount();
  ASSERT_EQ(f.ngon->constraint_count(), 4);
  ASSERT_TRUE(f.ngon->choose_construction(step, true));
  EXPECT_NE(dynamic_cast<construct_ngon_p*>(step.get()), nullptr);
  // The steps were chosen but never computed, so the n-gon keeps the fixture's radius of 1. Its
  // area is six equilateral triangles of side 1, 6·√3/4, about 2.598.
  step.reset();
  // A hexagon of circumradius 1: area 3·√3/2, perimeter 6.
  EXPECT_NEAR(f.ngon->area(), 1.5 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(f.ngon->perimeter(), 6, 1e-12);
}

TEST(NgonSteps, IndicesComeFromTheFigureCornerRelations) {
  ngon_fixture f(5, 1);
  auto p1 = at(s_point(0.3, 0.2)), p2 = at(s_point(1.4, -0.5));
  // Built directly rather than through the fixture's relations, with the indices 3 and 1 given to
  // the edges themselves. The step receives no index of its own and must read them from the edges.
  edge_ptr r1(new gngon_point(p1.Get(), f.ngon.Get(), 3));
  edge_ptr r2(new gngon_point(p2.Get(), f.ngon.Get(), 1));
  construct_ngon_p_p step(f.ngon.Get(), r1.Get(), r2.Get());
  step.compute();
  EXPECT_LE(length(f.ngon->corner_position(3) - p1->position()), 1e-12);
  EXPECT_LE(length(f.ngon->corner_position(1) - p2->position()), 1e-12);
}

}  // namespace

}  // namespace construct_ngon_test
