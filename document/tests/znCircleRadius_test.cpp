// Radii, circle equations and arc lengths: the radius measure of generated circles, their
// equation, a radius label that follows its circle, quarter arcs, and the parents of
// arc-distance measures.
#include "document/items/znCircleRadius.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

#include "document/items/znArc.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znConic.h"
#include "document/items/znEquationMeasure.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/tests/support/CurveFigure.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace {

// Reads a measure's value as a double. A value that holds no scalar gives NaN, and since a
// comparison with NaN never succeeds, EXPECT_NEAR then fails instead of passing on a made-up
// number. The scalar is reevaluated before its value is read.
double ExactNumber(const znValuePtr& value) {
  const SymExpression e = ::GetValueExpression(value);
  if (!e.HoldsScalar()) return std::nan("");
  SymScalar s = e.Object()->AsScalar();
  s.Reevaluate();
  return s.Value().value;
}

// Fixture that installs a canceller for symbolic evaluation around each test and builds circles
// and their measures. Circle() overwrites centre and rim, so they belong to the circle made last.
class RadiusFigure : public CurveFigure {
 protected:
  RadiusFigure() {
    RegisterSymbolicGeometryKinds();
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  }
  ~RadiusFigure() override {
    // Running evaluations are cancelled while the canceller is still installed. The base class
    // destructor runs after this body, so the figure still exists here.
    znBackgroundEvaluate::CancelAll();
    AlgebraCancel::ClearCanceller();
  }
  // The rim point lies directly to the right of the centre, so the distance between the two is r
  // and the rim stands at angle zero.
  std::shared_ptr<znCircle> Circle(double h, double k, double r) {
    centre = Point(h, k);
    rim = Point(h + r, k);
    return Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
  }
  // The parents go between the document's handlers and the mode, in the order the measure's
  // constructor takes them. The tests use mode 0 for the exact measure and mode 1 for the real
  // one.
  template <class Measure, class... Parents>
  std::shared_ptr<Measure> Measure_(int mode, const Parents&... parents) {
    auto m = std::make_shared<Measure>(znResultSettings::BuiltIn(), document.resultManager,
                                       document.evaluateHandler, parents..., mode);
    document.AddItem(m);
    return m;
  }
  std::shared_ptr<znPoint> centre, rim;
};

// Circles at generated centres and sizes: the exact and the real radius are r, and the
// equation holds on the circle and fails off it.
TEST_F(RadiusFigure, ACirclesRadiusAndEquation) {
  std::mt19937 random(109);
  // Sizes start at 0.05, so no circle degenerates to a point and the tolerances relative to r stay
  // above zero.
  std::uniform_real_distribution<double> place(-40, 40), size(0.05, 25), angle(0, 6.28);
  for (int i = 0; i < 5; ++i) {
    const double h = place(random), k = place(random), r = size(random);
    auto circle = Circle(h, k, r);
    auto exact = Measure_<znCircleRadiusMeasure>(0, znItemHandle(circle));
    auto real = Measure_<znCircleRadiusMeasure>(1, znItemHandle(circle));
    auto equation =
        std::make_shared<znEquationMeasure>(document, circle, znEquation::kImplicit, 0, 0);
    document.AddItem(equation);
    Settle();
    EXPECT_NEAR(ExactNumber(real->GetValue().GetValue()), r, 1e-9 * r);
    // Starts false, so the check below shows that the call reported success.
    bool ok = false;
    EXPECT_NEAR(ExactNumber(exact->ComputeSymbolicValue(document.GetEngine(), ok)), r, 1e-9 * r);
    EXPECT_TRUE(ok);
    // The exact equation is written in the figure's own frame; its real form in the page's.
    const SymScalar e =
        ::GetValueExpression(equation->ComputeValue(document.engine.get(), false, ok))
            .Object()
            ->AsScalar();
    ASSERT_TRUE(ok && e.Node());
    const EquationSides sides(e);
    // Zero on the curve. The sign off it depends on how the equation is arranged, which is why the
    // second check takes the absolute value.
    const auto residual = [&](double px, double py) {
      const auto [lhs, rhs] = sides.At(px, py);
      return lhs - rhs;
    };
    for (int j = 0; j < 4; ++j) {
      const double a = angle(random);
      // Rounding grows with the squared terms. With h = k = 40 and r = 25 the scale is 3826, so
      // the tolerance is about 3.8e-6.
      const double scale = 1 + h * h + k * k + r * r;
      EXPECT_NEAR(residual(h + r * std::cos(a), k + r * std::sin(a)), 0, 1e-9 * scale);
      // At 1.5 r an equation with unit square terms leaves 2.25 r² - r² = 1.25 r². The bound of
      // 0.05 r² still passes if the whole equation is scaled down by as much as 25.
      EXPECT_GT(std::abs(residual(h + 1.5 * r * std::cos(a), k + 1.5 * r * std::sin(a))),
                0.5 * r * r * 0.1);
    }
  }
}

TEST_F(RadiusFigure, ARadiusLabelFollowsItsCircle) {
  auto circle = Circle(1, 2, 3);
  // Holds the centre at (1, 2). Changing this relation's value later is what moves the circle.
  const gobject_ptr pinned =
      Engine().add_coordinate(centre->GetGeometry().Get(), SymScalar(1), SymScalar(2));
  auto label = std::make_shared<znCircleRadiusAnnotation>(circle, MUIObjectPtr());
  document.AddItem(label);
  Settle();
  EXPECT_EQ(label->GetEndPoint(0).x.value, 1);
  EXPECT_EQ(label->GetEndPoint(1).x.value, 4);
  // The midpoint of the radius from (1, 2) to (4, 2), so the label stands at fraction 0.5.
  label->SetPosition(s_point(2.5, 2), false);
  // Only the centre's new place is prescribed. The rim's is left to the solver, so the checks read
  // it from the label's end point 1.
  Engine().set_vector_value(pinned.Get(), SymVector(SymScalar(6), SymScalar(-1), false));
  document.Resolve();
  const s_point moved = label->GetPosition(false);
  // Halfway along the radius, which now starts at (6, -1).
  EXPECT_NEAR(moved.x.value, 6 + (label->GetEndPoint(1).x.value - 6) * 0.5, 1e-9);
  EXPECT_NEAR(moved.y.value, -1 + (label->GetEndPoint(1).y.value + 1) * 0.5, 1e-9);
}

TEST_F(RadiusFigure, AQuarterArcIsPiROverTwoLong) {
  for (double r : {0.01, 1.0, 7.5, 300.0}) {
    auto circle = Circle(2, -3, r);
    // Straight above the centre, a quarter turn from the rim. For r = 7.5 the arc is about 11.781
    // long.
    auto end = Point(2, -3 + r);
    auto arc = Arc(circle, rim, end);
    auto exact =
        Measure_<znArcDistanceMeasure>(0, znItemHandle(rim), znItemHandle(end), znItemHandle(arc));
    auto real =
        Measure_<znArcDistanceMeasure>(1, znItemHandle(rim), znItemHandle(end), znItemHandle(arc));
    Settle();
    document.UpdateSymbolicResults(true);
    EXPECT_NEAR(ExactNumber(real->GetValue().GetValue()), std::numbers::pi * r / 2, 1e-9 * r) << r;
    bool ok = false;
    EXPECT_NEAR(ExactNumber(exact->ComputeSymbolicValue(document.GetEngine(), ok)),
                std::numbers::pi * r / 2, 1e-9 * r)
        << r;
    // On a circle the arc is the only parent.
    std::list<znItemHandle> parents;
    exact->GetParents(parents, nullptr);
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents.front().lock(), arc);
    EXPECT_EQ(exact->GetEndPoint(2).x.value, 0);
    // Its label lies on the arc and, dragged, slides along it keeping its offset.
    const auto distanceFromCentre = [&](const s_point& p) {
      return std::hypot(p.x.value - 2, p.y.value + 3);
    };
    EXPECT_NEAR(distanceFromCentre(exact->GetPosition(true)), r, 1e-9 * r) << r;
    const double along = std::numbers::pi / 6;
    // Dragged to 30 degrees, inside the quarter, and half a radius outside the circle. For r = 1
    // that is about (3.299, -2.25).
    exact->SetPosition(s_point(2 + 1.5 * r * std::cos(along), -3 + 1.5 * r * std::sin(along)),
                       true);
    const s_point dragged = exact->GetPosition(true);
    EXPECT_NEAR(distanceFromCentre(dragged), 1.5 * r, 1e-6 * r) << r;
    EXPECT_NEAR(std::atan2(dragged.y.value + 3, dragged.x.value - 2), along, 1e-6) << r;
  }
}

TEST_F(RadiusFigure, RemovingAnEndPointOfAConicArcOrphansItsMeasure) {
  auto vertex = Point(0, 0);
  auto focus = Point(0, 1);
  auto parabola = Add<znConic>(
      Engine().add_parabola(vertex->GetGeometry().Get(), focus->GetGeometry().Get(), false));
  // Both ends already lie on the parabola y = x²/4, as 4/4 = 1.
  auto a = Point(-2, 1);
  auto b = Point(2, 1);
  auto arc = Arc(parabola, a, b);
  auto measure =
      Measure_<znArcDistanceMeasure>(0, znItemHandle(a), znItemHandle(b), znItemHandle(arc));
  Settle();
  std::list<znItemHandle> parents;
  measure->GetParents(parents, nullptr);
  // Unlike on a circle, the end points count as parents beside the arc.
  EXPECT_EQ(parents.size(), 3u);
  EXPECT_FALSE(measure->IsOrphaned());
  EXPECT_TRUE(measure->Connects(a->GetGeometry(), b->GetGeometry()));
  EXPECT_TRUE(measure->HasArc(arc->GetGeometry()));
  document.itemSet->Remove(b);
  // The test's own pointer would keep the point alive after its removal from the item set, so it
  // is released before the measure is asked.
  b.reset();
  EXPECT_TRUE(measure->IsOrphaned());
}

}  // namespace
