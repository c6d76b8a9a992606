// Circle and conic items over solved objects: numeric forms, kinds and categories, the
// defining-point tests and an ellipse's region.
#include "document/items/znCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "document/items/znConic.h"
#include "document/tests/support/ItemFigure.h"
#include "geometry/solver/gcentral_conic.h"

namespace {

using RoundItems = ItemFigure;

// The points are 3 and 4 apart along the axes, so the radius is 5 and every expected value is a
// whole number that can be compared exactly.
TEST_F(RoundItems, CircleFormsFromCentreAndRadiusPoint) {
  const gobject_ptr centre = Point(1, 1), through = Point(4, 5);
  const gobject_ptr object = engine.add_circle(centre.Get(), through.Get(), false);
  const auto circle = Make<znCircle>(object);
  Solve();
  s_vector position(0, 0), origin(0, 0), first(0, 0), second(0, 0);
  ASSERT_TRUE(circle->GetNumericPosition(position));
  // The point opposite the radius point: (1, 1) - (3, 4) = (-2, -3).
  EXPECT_EQ(position, s_vector(-2, -3));
  ASSERT_TRUE(circle->GetNumericCircle(origin, first, second));
  EXPECT_EQ(origin, s_vector(1, 1));
  // The two radius vectors follow the coordinate axes, not the direction to the radius point,
  // which would give (3, 4).
  EXPECT_EQ(first, s_vector(5, 0));
  EXPECT_EQ(second, s_vector(0, 5));
  ZQReal r0, r1;
  ASSERT_TRUE(circle->GetRange(r0, r1));
  // The two range values are the x and y of a point, paired here for one comparison. Without a
  // limit they repeat the numeric position.
  EXPECT_EQ(s_vector(r0, r1), s_vector(-2, -3));
  // With the limit set, the range comes from the stored position and no longer from the circle's
  // geometry.
  circle->range_limited = true;
  circle->position = s_point(0.25, 0.75);
  ASSERT_TRUE(circle->GetRange(r0, r1));
  EXPECT_EQ(s_vector(r0, r1), s_vector(0.25, 0.75));
  EXPECT_EQ(circle->GetCentre(), s_point(1, 1));
  EXPECT_EQ(circle->GetRadiusPoint(), s_point(4, 5));
  EXPECT_TRUE(circle->IsDefinedBy(centre, through));
  // The order counts: the centre comes first, then the radius point.
  EXPECT_FALSE(circle->IsDefinedBy(through, centre));
  EXPECT_FALSE(circle->IsDefinedBy(centre, object));

  // An item without geometry and one bound to a point must both refuse the numeric forms, while
  // the centre falls back to the origin.
  const auto empty = Make<znCircle>(gobject_ptr());
  const auto notCircle = Make<znCircle>(centre);
  for (const auto& c : {empty, notCircle}) {
    EXPECT_FALSE(c->GetNumericPosition(position));
    EXPECT_FALSE(c->GetNumericCircle(origin, first, second));
    EXPECT_EQ(c->GetCentre(), s_point(0, 0));
    EXPECT_FALSE(c->GetRange(r0, r1));
  }
}

TEST_F(RoundItems, ConicKindsChooseTheCategory) {
  // The ellipse and the hyperbola take two foci and a point on the curve. For the hyperbola with
  // foci at (±2, 0) and the point (1, 0), the focal distances 3 and 1 differ by 2.
  const gobject_ptr f1 = Point(-1, 0), f2 = Point(1, 0), on = Point(0, 2), vertex = Point(0, 0);
  const auto ellipse = Make<znConic>(
      engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, false));
  const auto hyperbola = Make<znConic>(engine.add_central_conic(
      Point(-2, 0).Get(), Point(2, 0).Get(), Point(1, 0).Get(), conic_type::hyperbola, false));
  const auto parabola = Make<znConic>(engine.add_parabola(vertex.Get(), Point(1, 0).Get(), false));
  Solve();
  // The last two rows, no geometry and a point's geometry, are of kind none and share category 1.
  const struct {
    std::shared_ptr<znConic> conic;
    znConicKind kind;
    int category;
  } cases[] = {{ellipse, znConicKind::ellipse, 26},
               {hyperbola, znConicKind::hyperbola, 28},
               {parabola, znConicKind::parabola, 27},
               {Make<znConic>(gobject_ptr()), znConicKind::none, 1},
               {Make<znConic>(f1), znConicKind::none, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.conic->GetConicKind(), c.kind);
    EXPECT_EQ(c.conic->GetDisplayCategory(), c.category);
  }
  EXPECT_EQ(parabola->GetStoredConicKind(), znConicKind::parabola);

  // A numeric form of another quadric draws in the line category and has no numeric forms.
  auto* object = static_cast<gcentral_conic*>(ellipse->GetGeometry().Get());
  // Changes only the solved numeric form. No Solve follows, so the checks below see this type.
  object->ellipse.type = conic_type::invalid;
  s_vector v(0, 0);
  EXPECT_EQ(ellipse->GetConicKind(), znConicKind::other_quadric);
  EXPECT_EQ(ellipse->GetDisplayCategory(), 1);
  EXPECT_FALSE(ellipse->GetNumericPosition(v));
  EXPECT_FALSE(ellipse->GetNumericCircle(v, v, v));
  // The stored kind does not follow the numeric form's type, so it still says ellipse.
  EXPECT_EQ(ellipse->GetStoredConicKind(), znConicKind::ellipse);
}

TEST_F(RoundItems, ConicsAreDefinedByTheirPointsInOrder) {
  const gobject_ptr f1 = Point(-1, 0), f2 = Point(1, 0), on = Point(0, 2);
  const gobject_ptr vertex = Point(5, 5), focus = Point(5, 6);
  const auto ellipse = Make<znConic>(
      engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, false));
  const auto parabola = Make<znConic>(engine.add_parabola(vertex.Get(), focus.Get(), false));
  Solve();
  EXPECT_TRUE(ellipse->IsDefinedBy(f1, f2, on));
  EXPECT_FALSE(ellipse->IsDefinedBy(f2, f1, on));
  // An ellipse is refused by the parabola test whatever the points.
  EXPECT_FALSE(ellipse->IsParabolaDefinedBy(f2, f1));
  // The members are read from the object itself, so the test need not assume which of them is the
  // vertex.
  const gobject_ptr first = static_cast<gcentral_conic*>(parabola->GetGeometry().Get())->member1;
  const gobject_ptr second = static_cast<gcentral_conic*>(parabola->GetGeometry().Get())->member2;
  // The parabola test takes the members in reverse: member2 first, then member1.
  EXPECT_TRUE(parabola->IsParabolaDefinedBy(second, first));
  EXPECT_FALSE(parabola->IsParabolaDefinedBy(first, second));
  // The three-point test refuses a parabola even when its third point is left empty.
  EXPECT_FALSE(parabola->IsDefinedBy(first, second, gobject_ptr()));
  s_vector position(0, 0);
  ASSERT_TRUE(parabola->GetNumericPosition(position));
  const s_ellipse& form = static_cast<gcentral_conic*>(parabola->GetGeometry().Get())->ellipse;
  // A parabola's position is the midpoint between p0 and p1 of its solved form.
  EXPECT_EQ(position, s_vector(ZQReal(0.5) * (form.p0 + form.p1)));
}

TEST_F(RoundItems, ConicNumericFormsByKind) {
  const gobject_ptr f1 = Point(-1, 0), f2 = Point(1, 0), on = Point(0, 2);
  const auto ellipse = Make<znConic>(
      engine.add_central_conic(f1.Get(), f2.Get(), on.Get(), conic_type::ellipse, false));
  const auto parabola =
      Make<znConic>(engine.add_parabola(Point(2, 1).Get(), Point(2, 3).Get(), false));
  Solve();
  for (const auto& conic : {ellipse, parabola}) {
    const s_ellipse form = static_cast<gcentral_conic*>(conic->GetGeometry().Get())->ellipse;
    s_vector origin(0, 0), first(0, 0), second(0, 0);
    ASSERT_TRUE(conic->GetNumericCircle(origin, first, second));
    EXPECT_EQ(origin, s_vector(form.p0));
    ZQReal r0, r1;
    ASSERT_TRUE(conic->GetRange(r0, r1));
    if (conic == ellipse) {
      EXPECT_EQ(first, s_vector(form.p1 - form.p0));
      EXPECT_EQ(second, s_vector(form.p2 - form.p0));
      // The end of the second axis opposite p2, the counterpart of the circle's point opposite its
      // radius point.
      EXPECT_EQ(s_vector(r0, r1), s_vector(form.p0 - (form.p2 - form.p0)));
      EXPECT_EQ(conic->GetCentrePosition(), form.p0);
      // Foci at (+-1, 0) through (0, 2): semi-axes sqrt 5 and 2 about the origin.
      EXPECT_NEAR(std::hypot(first.x.value, first.y.value), std::sqrt(5.0), 1e-12);
      EXPECT_NEAR(std::hypot(second.x.value, second.y.value), 2, 1e-12);
    } else {
      const s_vector along = form.p1 - form.p0;
      // The first vector is the second turned a quarter clockwise: (0, 1) would become (1, 0).
      EXPECT_EQ(first, s_vector(along.y, -along.x));
      EXPECT_EQ(second, along);
      // A parabola has no opposite end, so its unlimited range is p0 itself.
      EXPECT_EQ(s_vector(r0, r1), s_vector(form.p0));
    }
    // A limited range gives the stored position for both kinds, whatever the curve.
    conic->range_limited = true;
    conic->position = s_point(7, 8);
    ASSERT_TRUE(conic->GetRange(r0, r1));
    EXPECT_EQ(s_vector(r0, r1), s_vector(7, 8));
  }
  EXPECT_EQ(ellipse->GetFirstPointPosition(), s_point(-1, 0));
  EXPECT_EQ(ellipse->GetThirdPointPosition(), s_point(0, 2));
}

// The region of an ellipse with semi-axes a and b turned by t about c has the half-extents
// a|cos t| + b|sin t| and a|sin t| + b|cos t|, at every scale and turn.
TEST_F(RoundItems, AnEllipsesRegionBoundsItsAxisRectangle) {
  std::mt19937 random(44);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const double scale : {1e-2, 1.0, 1e4}) {
    for (int trial = 0; trial < 6; ++trial) {
      // b stays between 0.2 a and 0.9 a, so a is the longer semi-axis and the root below is taken
      // of a positive number.
      const double a = scale * (1 + unit(random)), b = a * (0.2 + 0.7 * unit(random));
      const double t = 6.283185307179586 * unit(random);
      const double cx = scale * (unit(random) - 0.5) * 10, cy = scale * (unit(random) - 0.5) * 10;
      // Distance from the centre to a focus. The end of the minor axis is then sqrt(e² + b²) = a
      // from each focus, which makes the semi-axes a and b.
      const double e = std::sqrt(a * a - b * b);
      // The foci and the end of the minor axis.
      const auto conic = Make<znConic>(engine.add_central_conic(
          Point(cx - e * std::cos(t), cy - e * std::sin(t)).Get(),
          Point(cx + e * std::cos(t), cy + e * std::sin(t)).Get(),
          Point(cx - b * std::sin(t), cy + b * std::cos(t)).Get(), conic_type::ellipse, false));
      Solve();
      const s_region region = conic->GetRegion();
      ASSERT_EQ(region.valid, 1);
      // Half-extents of the turned axis rectangle, not of the curve itself. With a = 2, b = 1 and
      // a turn of 45 degrees this is 2.12, while the ellipse reaches only 1.58. A tighter region
      // would fail these checks.
      const double w = a * std::fabs(std::cos(t)) + b * std::fabs(std::sin(t));
      const double h = a * std::fabs(std::sin(t)) + b * std::fabs(std::cos(t));
      // Follows the size of the figure: 1e-11 at scale 1e-2 and 1e-5 at 1e4.
      const double tolerance = 1e-9 * scale;
      EXPECT_NEAR(region.left.value, cx - w, tolerance) << scale << " " << trial;
      EXPECT_NEAR(region.right.value, cx + w, tolerance) << scale << " " << trial;
      EXPECT_NEAR(region.bottom.value, cy - h, tolerance) << scale << " " << trial;
      EXPECT_NEAR(region.top.value, cy + h, tolerance) << scale << " " << trial;
    }
  }
  const auto hyperbola = Make<znConic>(engine.add_central_conic(
      Point(-2, 0).Get(), Point(2, 0).Get(), Point(1, 0).Get(), conic_type::hyperbola, false));
  Solve();
  // A hyperbola runs to infinity, so it has no bounding region, and neither has an item without
  // geometry.
  EXPECT_EQ(hyperbola->GetRegion().valid, 0);
  EXPECT_EQ(Make<znConic>(gobject_ptr())->GetRegion().valid, 0);
}

}  // namespace
