// Tests of the curves defined by formulas: points, tangents and normals, nearest points, the
// images of a function graph under transformations, and the polar graph's angle modes.
#include "geometry/symbolic/SymGFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "support/ExactChecks.h"

namespace {

SymScalar GraphTInt(int v) {
  return SymScalar(v);
}

SymScalar GraphTPlain(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(0), false);
}

double GraphTValue(const SymScalar& e) {
  return exact_checks::ValueWith(e, {});
}

class SymGFunctionTest : public ::testing::Test {
 protected:
  SymGFunction& Graph(const gobject_ptr& o) { return static_cast<SymGFunction&>(*o); }
  SymFigureEngine engine;
  SymScalar x = GraphTPlain(L"x");
};

TEST_F(SymGFunctionTest, TheNormalLineOfTheSquareAtOneReachesThreeZeroAtRootFive) {
  const gobject_ptr g = engine.add_function(x * x, x);
  ASSERT_TRUE(g);
  const SymScalar s = GraphTPlain(L"s");
  const SymParametricCurve normal = Graph(g).NormalLineAt(GraphTInt(1), s);
  EXPECT_NEAR(normal.x.ValueAt(s, ZQReal(std::sqrt(5.0))).value, 3, 1e-9);
  EXPECT_NEAR(normal.y.ValueAt(s, ZQReal(std::sqrt(5.0))).value, 0, 1e-9);
  // The tangent at t = 2: through (2, 4) with slope 4.
  const SymLine tangent = Graph(g).TangentAtParameter(GraphTInt(2));
  const double a = GraphTValue(tangent.Normal().GetX()), b = GraphTValue(tangent.Normal().GetY());
  EXPECT_NEAR(-a / b, 4, 1e-12);
  EXPECT_TRUE(exact_checks::SameExactly(Graph(g).PointAt(GraphTInt(3)).GetY(), GraphTInt(9)));
}

TEST_F(SymGFunctionTest, NearestPointsProjectVerticallyOrSearch) {
  const gobject_ptr square = engine.add_function(x * x, x);
  ZQReal t(0);
  int status = 0;
  const s_point p = Graph(square).NearestPoint(s_point(3, 0), t, status);
  EXPECT_EQ(status, 2);
  EXPECT_DOUBLE_EQ(t.value, 3);
  EXPECT_DOUBLE_EQ(p.y.value, 9);

  // 1/x has no value at x = 0: the search finds the true nearest point, checked by a scan.
  const gobject_ptr inverse = engine.add_function(GraphTInt(1) / x, x);
  const s_point q = Graph(inverse).NearestPoint(s_point(0, 1), t, status);
  double best = 1e9, best_t = 0;
  for (double u = -10; u <= 10; u += 1e-4) {
    if (std::abs(u) < 1e-9) continue;
    const double d = std::hypot(u, 1 / u - 1);
    if (d < best) best = d, best_t = u;
  }
  EXPECT_NEAR(t.value, best_t, 1e-3);
  EXPECT_NEAR(std::hypot(q.x.value, q.y.value - 1), best, 1e-4);
}

TEST_F(SymGFunctionTest, AnEmptyOrReversedDomainStillEndsTheSearch) {
  const SymScalar t = GraphTPlain(L"t");
  const struct { double start, end; } domains[] = {{2, 2}, {3, -1}, {0, 0}, {-1e6, -1e6}};
  for (const auto& d : domains) {
    SymGParametricCurve c(engine.Formula(), t, t * t, t, ZQReal(d.start), ZQReal(d.end));
    ZQReal at(0);
    int status = 0;
    const s_point p = c.NearestPoint(s_point(1, 1), at, status);
    EXPECT_TRUE(std::isfinite(p.x.value)) << d.start << " " << d.end;
    EXPECT_GE(at.value, std::min(d.start, d.end) - 1e-9);
    EXPECT_LE(at.value, std::max(d.start, d.end) + 1e-9);
  }
}

TEST_F(SymGFunctionTest, ATranslatedGraphIsAGraphAndARotatedOneAParametricCurve) {
  const gobject_ptr g = engine.add_function_on_domain(x * x, x, ZQReal(-1), ZQReal(2));
  const gobject_ptr a = engine.add_point_xy(GraphTInt(0), GraphTInt(0), false);
  const gobject_ptr b = engine.add_point_xy(GraphTInt(1), GraphTInt(2), false);
  const gobject_ptr v = engine.add_vector(a.Get(), b.Get(), false);
  const gobject_ptr shift = engine.add_translation(v.Get());
  ASSERT_TRUE(shift);
  static_cast<gtransform*>(shift.Get())->update_transform();
  const gobject_ptr moved = g->add_transformed_image(engine, *shift, nullptr);
  ASSERT_TRUE(moved);
  ASSERT_EQ(moved->kind(), gk_function);
  const SymScalar want = (x - GraphTInt(1)) * (x - GraphTInt(1)) + GraphTInt(2);
  EXPECT_TRUE(exact_checks::SameExactly(Graph(moved).Definition(), want));
  EXPECT_DOUBLE_EQ(Graph(moved).DomainStart().value, 0);
  EXPECT_DOUBLE_EQ(Graph(moved).DomainEnd().value, 3);

  const gobject_ptr turn = engine.add_rotation(a.Get(), Pi() / GraphTInt(2));
  ASSERT_TRUE(turn);
  const gobject_ptr turned = g->add_transformed_image(engine, *turn, nullptr);
  ASSERT_TRUE(turned);
  ASSERT_EQ(turned->kind(), gk_draggable_parametric_curve);
  auto& curve = static_cast<SymGParametricCurve&>(*turned);
  EXPECT_EQ(curve.ParameterVariable().AsString(15), CEString(L"T"));
  // (t, t²) turned a quarter turn about the origin is (-t², t).
  const s_point p = curve.point_at(ZQReal(1.5));
  EXPECT_NEAR(p.x.value, -2.25, 1e-9);
  EXPECT_NEAR(p.y.value, 1.5, 1e-9);
}

TEST_F(SymGFunctionTest, ThePolarCircleInDegreesAndInRadians) {
  const SymScalar theta = GraphTPlain(L"q");
  const gobject_ptr deg =
      engine.add_polar_function(GraphTInt(1), theta, ZQReal(0), ZQReal(360), true);
  const gobject_ptr rad =
      engine.add_polar_function(GraphTInt(1), theta, ZQReal(0), ZQReal(360), false);
  ASSERT_TRUE(deg && rad);
  EXPECT_EQ(deg->kind(), gk_polar_function);
  for (double a : {0.0, 45.0, 90.0, 200.0, 360.0}) {
    const s_point p = deg->point_at(ZQReal(a));
    EXPECT_NEAR(p.x.value, std::cos(a * std::numbers::pi / 180), 1e-12) << a;
    EXPECT_NEAR(p.y.value, std::sin(a * std::numbers::pi / 180), 1e-12) << a;
    const s_point r = rad->point_at(ZQReal(a));
    EXPECT_NEAR(r.x.value, std::cos(a), 1e-12) << a;
    EXPECT_NEAR(r.y.value, std::sin(a), 1e-12) << a;
  }
}

TEST_F(SymGFunctionTest, ANewGraphsFreeCoefficientStartsAtOne) {
  SymScalar a(std::wstring(L"a"), ZQReal(0), false);
  const gobject_ptr g = engine.add_function(a * x * x, x);
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(g->point_at(ZQReal(2)).y.value, 4);
}

// y = x² under a translation by the vector from a to b, a dilatation by 2 about a and a quarter
// turn about a, with a and b free points: the figure solves, and after b (or a) is dragged the
// image is the source's image under the moved transformation, exactly.
TEST_F(SymGFunctionTest, ImagesOfAGraphFollowTheirTransformationWhenItsPointsAreDragged) {
  enum class Map { translation, dilatation, rotation };
  for (const Map kind : {Map::translation, Map::dilatation, Map::rotation}) {
    SymFigureEngine e;
    const gobject_ptr g = e.add_function(x * x, x);
    const gobject_ptr a = e.add_point_xy(GraphTInt(0), GraphTInt(0), false);
    const gobject_ptr b = e.add_point_xy(GraphTInt(1), GraphTInt(2), false);
    gobject_ptr t;
    if (kind == Map::translation)
      t = e.add_translation(e.add_vector(a.Get(), b.Get(), false).Get());
    else if (kind == Map::dilatation)
      t = e.add_dilatation(a.Get(), GraphTInt(2));
    else
      t = e.add_rotation(a.Get(), Pi() / GraphTInt(2));
    ASSERT_TRUE(t);
    ASSERT_EQ(e.solve(false), constraint_engine::solved);
    e.clear_flags();
    e.flag_object(*g);
    e.transform_flagged(*t, nullptr);
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << static_cast<int>(kind);
    gobject* image = nullptr;
    e.objects().for_each([&](gobject& o) {
      if ((o.kind() == gk_function || o.kind() == gk_draggable_parametric_curve) && &o != g.Get())
        image = &o;
    });
    ASSERT_NE(image, nullptr);
    const auto* curve = dynamic_cast<const SymGAbstractParametricCurve*>(image);
    ASSERT_NE(curve, nullptr);
    // The moved point, then the source's point (s, s²) mapped by the moved transformation is on
    // the image at the parameter the map gives it.
    gobject* moved = kind == Map::translation ? b.Get() : a.Get();
    e.clear_flags();
    e.flag_object(*moved);
    e.translate_flagged(ZQReal(3), ZQReal(1));
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << static_cast<int>(kind);
    const double ax = a->position().x.value, ay = a->position().y.value;
    const double bx = b->position().x.value, by = b->position().y.value;
    EXPECT_NEAR(moved->position().x.value, kind == Map::translation ? 4 : 3, 1e-9);
    for (const double s : {-1.5, 0.0, 0.5, 2.0}) {
      double wx = 0, wy = 0, at = 0;
      switch (kind) {
        case Map::translation: wx = s + bx - ax, wy = s * s + by - ay, at = wx; break;
        case Map::dilatation: wx = ax + 2 * (s - ax), wy = ay + 2 * (s * s - ay), at = wx; break;
        case Map::rotation: wx = ax - (s * s - ay), wy = ay + (s - ax), at = s; break;
      }
      const SymScalar p = curve->ParameterVariable();
      SymScalar cx = curve->XExpression(), cy = curve->YExpression();
      cx.Reevaluate();
      cy.Reevaluate();
      EXPECT_NEAR(cx.ValueAt(p, ZQReal(at)).value, wx, 1e-9) << static_cast<int>(kind) << " " << s;
      EXPECT_NEAR(cy.ValueAt(p, ZQReal(at)).value, wy, 1e-9) << static_cast<int>(kind) << " " << s;
    }
  }
}

}  // namespace
