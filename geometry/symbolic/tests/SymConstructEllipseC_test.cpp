// Tests of the ellipse placed at its centre or at a vertex: the numeric ellipse moved there, the
// exact one with its shape on fresh symbols valued as the moved ellipse.
#include "geometry/symbolic/SymConstructEllipseC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gon_curve.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "support/ExactChecks.h"

namespace {

constexpr std::int32_t kEllipseCNearest = 127;

double EllipseCValue(SymScalar e) {
  e.Reevaluate();
  return e.Value().value;
}

// A conic drawn about (1, 1) with its first-axis vertex (4, 1) and second-axis end (1, 3), and a
// point tied to it.
struct EllipseCFigure {
  SymFigureEngine e;
  gobject_ptr conic, given;
  edge_ptr relation;

  EllipseCFigure(double px, double py) {
    auto at = [&](double x, double y) {
      return e.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
    };
    conic = e.add_central_conic(at(0, 1).Get(), at(2, 1).Get(), at(1, 2).Get(), conic_type::ellipse,
                                false);
    Drawn() = s_ellipse(s_point(1, 1), s_point(4, 1), s_point(1, 3), conic_type::ellipse);
    conic->set_a(gobject::a_defined, true);
    given = at(px, py);
    relation = edge_ptr(new gon_curve(given.Get(), conic.Get(), kEllipseCNearest));
  }
  s_ellipse& Drawn() { return static_cast<gellipse&>(*conic).ellipse; }
  SymEllipse Exact() const { return SymGBasicEllipse::ForObject(conic.Get())->GetEllipse(); }
  // The exact conic's value at a point, its coefficients evaluated afresh.
  double At(const s_point& p) const {
    const SymEllipse x = Exact();
    const double u = p.x.value, v = p.y.value;
    return EllipseCValue(x.A11()) * u * u + EllipseCValue(x.A22()) * v * v +
           2 * EllipseCValue(x.A12()) * u * v + 2 * EllipseCValue(x.A13()) * u +
           2 * EllipseCValue(x.A23()) * v + EllipseCValue(x.A33());
  }
  template <class Step>
  void Run() {
    Step step(e.Formula(), static_cast<gellipse*>(conic.Get()), relation.Get());
    step.prepare();
    step.compute();
  }
  // The exact conic vanishes at the moved ellipse's axis ends, both sides of the centre.
  void ExpectOnTheDrawnEllipse(const char* what) {
    const s_ellipse& d = Drawn();
    for (const s_point& p : {d.p1, d.p2, s_point(d.p0 + d.p0 - d.p1), s_point(d.p0 + d.p0 - d.p2)})
      EXPECT_NEAR(At(p), 0, 1e-9) << what << " (" << p.x.value << ", " << p.y.value << ")";
    EXPECT_GT(std::fabs(At(d.p0)), 1e-3) << what;
  }
};

// Given centre (1, 1): the centre is the point's own, the second point two fresh symbols at
// (4, 1), the size b² with b fresh at 2. Moved to (2, -1), the conic follows.
TEST(SymConstructEllipseC, TheCentreIsTheGivenPointAndTheShapeIsFree) {
  {
    EllipseCFigure f(1, 1);
    f.Run<SymConstructEllipseC>();
    const SymEllipse x = f.Exact();
    EXPECT_EQ(x.Kind(), SymCanonicalConic::Ellipse);
    EXPECT_TRUE(exact_checks::SameExactly(x.CenterPoint().GetX(), SymScalar(ZQReal(1))));
    EXPECT_TRUE(exact_checks::SameExactly(x.CenterPoint().GetY(), SymScalar(ZQReal(1))));
    EXPECT_EQ(exact_checks::SymbolNames(x.SecondPoint().GetX()).size(), 1u);
    EXPECT_EQ(exact_checks::SymbolNames(x.SecondPoint().GetY()).size(), 1u);
    EXPECT_NEAR(EllipseCValue(x.SecondPoint().GetX()), 4, 1e-12);
    EXPECT_NEAR(EllipseCValue(x.SecondPoint().GetY()), 1, 1e-12);
    EXPECT_EQ(exact_checks::SymbolNames(x.Size()).size(), 1u);
    EXPECT_NEAR(EllipseCValue(x.Size()), 4, 1e-12);
    EXPECT_TRUE(f.conic->is_known());
    f.ExpectOnTheDrawnEllipse("centre");
  }
  EllipseCFigure moved(2, -1);
  moved.Run<SymConstructEllipseC>();
  EXPECT_NEAR(moved.Drawn().p0.x.value, 2, 1e-12);
  EXPECT_NEAR(moved.Drawn().p0.y.value, -1, 1e-12);
  EXPECT_NEAR(EllipseCValue(moved.Exact().SecondPoint().GetX()), 5, 1e-12);
  moved.ExpectOnTheDrawnEllipse("moved centre");
}

// Given vertex (4, 1): the centre two fresh symbols at (1, 1), the second point the given one,
// b at 2. A point nearer the second-axis end stands for that end: the exact ellipse is still the
// moved one (its first-axis vertex across, its size |CP|²).
TEST(SymConstructEllipseAx, TheGivenPointIsTheVertexItStandsFor) {
  {
    EllipseCFigure f(4, 1);
    f.Run<SymConstructEllipseAx>();
    const SymEllipse x = f.Exact();
    EXPECT_TRUE(exact_checks::SameExactly(x.SecondPoint().GetX(), SymScalar(ZQReal(4))));
    EXPECT_TRUE(exact_checks::SameExactly(x.SecondPoint().GetY(), SymScalar(ZQReal(1))));
    EXPECT_EQ(exact_checks::SymbolNames(x.CenterPoint().GetX()).size(), 1u);
    EXPECT_NEAR(EllipseCValue(x.CenterPoint().GetX()), 1, 1e-12);
    EXPECT_NEAR(EllipseCValue(x.CenterPoint().GetY()), 1, 1e-12);
    EXPECT_NEAR(EllipseCValue(x.Size()), 4, 1e-12);
    f.ExpectOnTheDrawnEllipse("first-axis vertex");
  }
  for (const auto& [px, py] : {std::pair{1.2, 3.4}, {0.9, -1.3}, {5.5, 1.2}}) {
    EllipseCFigure f(px, py);
    f.Run<SymConstructEllipseAx>();
    ASSERT_TRUE(f.conic->is_known()) << px;
    f.ExpectOnTheDrawnEllipse("second-axis end");
    const SymEllipse x = f.Exact();
    // The semi-axes keep their lengths 3 and 2, whichever end was given.
    const double cx = EllipseCValue(x.CenterPoint().GetX()),
                 cy = EllipseCValue(x.CenterPoint().GetY());
    EXPECT_NEAR(std::hypot(EllipseCValue(x.SecondPoint().GetX()) - cx,
                           EllipseCValue(x.SecondPoint().GetY()) - cy),
                3, 1e-9)
        << px;
    EXPECT_NEAR(EllipseCValue(x.Size()), 4, 1e-9) << px;
  }
}

// A numeric step that places nothing (its point at no finite place) leaves the exact conic as
// it was.
TEST(SymConstructEllipseC, AFailedNumericStepLeavesTheExactConic) {
  for (int which = 0; which < 2; ++which) {
    EllipseCFigure f(1, 1);
    const SymEllipse before = f.Exact();
    const double nowhere = std::numeric_limits<double>::quiet_NaN();
    static_cast<gpoint&>(*f.given).set_position(s_point(nowhere, nowhere));
    if (which == 0)
      f.Run<SymConstructEllipseC>();
    else
      f.Run<SymConstructEllipseAx>();
    EXPECT_FALSE(f.conic->is_known()) << which;
    EXPECT_TRUE(exact_checks::SameExactly(f.Exact().Size(), before.Size())) << which;
    EXPECT_TRUE(
        exact_checks::SameExactly(f.Exact().SecondPoint().GetX(), before.SecondPoint().GetX()))
        << which;
  }
}

}  // namespace
