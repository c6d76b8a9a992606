// Tests of the circle twin: its exact circle from centre and point, its points, tangents and
// equations checked against the numeric circle, and its images.
#include "geometry/symbolic/SymGCircle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymTransform.h"
#include "support/TwinFigure.h"

namespace {

using twin_figure::Eval;
using twin_figure::Var;

class SymGCircleTest : public twin_figure::TwinFigure {};

struct CircleCase {
  double cx, cy, px, py;
};
// Unit size, far from the origin, tiny, large.
const CircleCase kCircles[] = {
    {0, 0, 3, 4}, {1e3, -2e3, 1e3 + 1, -2e3 - 2}, {1e-3, 0, 1e-3, 2e-4}, {-5e4, 5e4, 0, 0}};
const double kParameters[] = {0, 0.3, M_PI / 2, 2.5, M_PI, 4.0, 6.0};

TEST_F(SymGCircleTest, PointsAndTangentsAgreeWithTheNumericCircle) {
  for (const auto& c : kCircles) {
    SymGPoint* centre = Twin(Var(L"a", c.cx), Var(L"b", c.cy));
    SymGPoint* on = Twin(SymScalar(ZQReal(c.px)), SymScalar(ZQReal(c.py)));
    SymGCircle* circle = Circle(centre, on);
    ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
    const double r = std::hypot(c.px - c.cx, c.py - c.cy);
    EXPECT_NEAR(Eval(circle->SymbolicRadius()), r, 1e-12 * r);
    EXPECT_NEAR(circle->as_circle().radius.value, r, 1e-12 * r);
    for (double t : kParameters) {
      const SymPoint p = circle->PointAt(SymScalar(ZQReal(t)));
      const s_point want = circle->point_at(ZQReal(t));
      EXPECT_NEAR(Eval(p.GetX()), want.x.value, 1e-12 * (r + std::fabs(c.cx))) << t;
      EXPECT_NEAR(Eval(p.GetY()), want.y.value, 1e-12 * (r + std::fabs(c.cy))) << t;
      // The tangent passes through the point, at distance r from the centre, across the
      // direction of motion (-sin t, cos t).
      const s_line tangent = circle->TangentAtParameter(SymScalar(ZQReal(t))).ToNumericNormalized();
      const double size = r + std::fabs(c.cx) + std::fabs(c.cy);
      EXPECT_NEAR(tangent.normal.x.value * want.x.value + tangent.normal.y.value * want.y.value +
                      tangent.c.value,
                  0, 1e-9 * size)
          << t;
      EXPECT_NEAR(std::fabs(tangent.normal.x.value * c.cx + tangent.normal.y.value * c.cy +
                            tangent.c.value),
                  r, 1e-9 * size);
      EXPECT_NEAR(-tangent.normal.x.value * std::sin(t) + tangent.normal.y.value * std::cos(t), 0,
                  1e-9);
      // The parameter of the point is the angle again.
      EXPECT_NEAR(Eval(circle->ParameterOfPoint(p)), t, 1e-9) << t;
    }
  }
}

TEST_F(SymGCircleTest, ItsParametricAndImplicitFormsDescribeIt) {
  const SymScalar a = Var(L"a", 2);
  SymGCircle* circle = Circle(Twin(a, SymScalar(3)), Twin(SymScalar(2), SymScalar(4)));
  // Centre (2, 3), radius 1; t = 0 gives (3, 3).
  const SymPoint start = circle->PointAtParameter(SymScalar(0));
  EXPECT_NEAR(Eval(start.GetX()), 3, 1e-12);
  EXPECT_NEAR(Eval(start.GetY()), 3, 1e-12);
  const SymScalar X(std::wstring(L"X"), ZQReal(1), false);
  const SymScalar Y(std::wstring(L"Y"), ZQReal(1), false);
  const SymScalar T(std::wstring(L"T"), ZQReal(1), false);
  for (bool symbolic : {true, false}) {
    SymScalar x, y, e;
    ASSERT_TRUE(circle->ParametricForm(x, y, symbolic));
    ASSERT_TRUE(circle->ImplicitForm(e, symbolic));
    // The fresh variables are found by name.
    auto at = [](const SymScalar& expr, const SymScalar& v, double value) {
      return expr.Substitute(v, SymScalar(ZQReal(value)), false);
    };
    for (double t : kParameters) {
      const double px = Eval(at(x, T, t)), py = Eval(at(y, T, t));
      EXPECT_NEAR(px, 2 + std::cos(t), 1e-12);
      EXPECT_NEAR(py, 3 + std::sin(t), 1e-12);
      EXPECT_NEAR(Eval(at(at(e, X, px), Y, py)), 0, 1e-12) << t;
    }
    // The symbolic forms keep the centre's symbol, the numeric ones its value.
    EXPECT_EQ(x.AsString(15).find(L"a") != std::wstring::npos, symbolic) << x.AsString(15);
  }
}

TEST_F(SymGCircleTest, ASymbolicTransformMapsCentreAndRadius) {
  SymGCircle* circle = Circle(Twin(1, 0), Twin(1, 2));
  circle->SetSize(SymScalar(4) * Pi(), SymBasicGeomObj::kSizeArea);
  // A dilatation by 3 about the origin.
  const SymVector u(SymScalar(3), SymScalar(0), false), v(SymScalar(0), SymScalar(3), false);
  const SymVector iu(SymScalar(1) / SymScalar(3), SymScalar(0), false);
  const SymVector iv(SymScalar(0), SymScalar(1) / SymScalar(3), false);
  const SymVector zero(SymScalar(0), SymScalar(0), false);
  circle->apply_symbolic_transform(
      SymTransform(u, v, zero, iu, iv, zero, SymScalar(9), SymScalar(3)));
  EXPECT_EQ(circle->Mode(), SymBasicGeomObj::kSizeRadius) << "a mapped circle holds its radius";
  EXPECT_NEAR(Eval(circle->SymbolicRadius()), 6, 1e-12);
  EXPECT_NEAR(Eval(circle->SymbolicPoint().GetX()), 3, 1e-12);
  EXPECT_NEAR(circle->as_circle().radius.value, 6, 1e-12);
  EXPECT_NEAR(circle->position().x.value, 3, 1e-12);
}

TEST_F(SymGCircleTest, ImagesAreCirclesOnTheImagesOfCentreAndPoint) {
  SymGPoint* centre = Twin(0, 0);
  SymGPoint* on = Twin(3, 4);
  // Pinned, the solve keeps the coordinates they were given.
  for (SymGPoint* p : {centre, on}) {
    p->set_d(gobject::d_held, false);
    p->set_d(gobject::d_fixed, true);
  }
  SymGCircle* circle = Circle(centre, on);
  gtransform* shift = Translation(s_point(0, 0), s_point(1, 1));
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  const gobject_ptr image = circle->add_transformed_image(engine, *shift, nullptr);
  auto* twin = dynamic_cast<SymGCircle*>(image.Get());
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->centre.Get(), engine.find_object_for_symbolic(*shift, *centre));
  EXPECT_EQ(twin->radius_point.Get(), engine.find_object_for_symbolic(*shift, *on));
  EXPECT_TRUE(twin_figure::IsExactInteger(twin->SymbolicPoint().GetX(), 1));
  EXPECT_NEAR(Eval(twin->SymbolicRadius()), 5, 1e-12);
  EXPECT_EQ(twin->SymGTwin<gcircle>::Formula(), &formula);
}

}  // namespace
