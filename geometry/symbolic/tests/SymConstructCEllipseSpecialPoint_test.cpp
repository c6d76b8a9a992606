// Tests of the point put at the centre or an axis end of a conic: the exact point of each index
// and side, on an ellipse and a hyperbola.
#include "geometry/symbolic/SymConstructCEllipseSpecialPoint.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "support/ExactChecks.h"

namespace {

// Centre (1, 2), second point (4, 2), size 4 (or -9): a point standing near each special point
// is put there exactly.
TEST(SymConstructCEllipseSpecialPoint, EachIndexAndSide) {
  // The near coordinates are where the point stands before the step, the wanted ones where it must
  // end. The sign of the size also selects the kind of conic.
  struct Case {
    int size;
    bool centre;
    double nearX, nearY;
    int wantX, wantY;
  };
  // One semi-axis is 4 - 1 = 3, giving the ends (4, 2) and (-2, 2). The other is the root of the
  // size without its sign: 2 for size 4, giving (1, 4) and (1, 0), and 3 for size -9, giving (1,
  // 5) and (1, -1).
  const Case cases[] = {{4, true, 0.7, 2.4, 1, 2},    {4, false, 3.6, 2.3, 4, 2},
                        {4, false, -1.5, 2.2, -2, 2}, {4, false, 1.2, 3.7, 1, 4},
                        {4, false, 0.9, 0.4, 1, 0},   {-9, false, 1.1, 4.6, 1, 5},
                        {-9, false, 1.1, -0.6, 1, -1}};
  for (const Case& c : cases) {
    SymFigureEngine e;
    auto at = [&](double x, double y) {
      return e.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
    };
    // Created as an ellipse even for the hyperbola rows; the exact conic set below decides the
    // shape.
    const gobject_ptr conic = e.add_central_conic(at(-1, 0).Get(), at(1, 0).Get(), at(0, 1).Get(),
                                                  conic_type::ellipse, false);
    const SymEllipse exact(e.Formula(), SymPoint(SymScalar(1), SymScalar(2)),
                           SymPoint(SymScalar(4), SymScalar(2)), SymScalar(c.size),
                           c.size > 0 ? SymCanonicalConic::Ellipse : SymCanonicalConic::Hyperbola);
    SymGBasicEllipse::ForObject(conic.Get())->SetEllipse(exact);
    static_cast<gellipse&>(*conic).ellipse = exact.ToNumeric();
    const gobject_ptr p = at(c.nearX, c.nearY);
    // The relation is built alike for every row, so the result can depend only on the centre flag,
    // the conic and where the point stands.
    const edge_ptr relation(new gconic_focus(p.Get(), conic.Get(), 0));
    SymConstructCEllipseSpecialPoint step(e.Formula(), p.Get(), relation.Get(), c.centre);
    // The step is taken through its stages in order: prepare, then the check that its inputs are
    // ready, then compute.
    step.prepare();
    ASSERT_TRUE(step.inputs_ready());
    step.compute();
    const SymPoint got = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
    EXPECT_TRUE(exact_checks::SameExactly(got.GetX(), SymScalar(c.wantX)))
        << c.nearX << " " << c.nearY;
    EXPECT_TRUE(exact_checks::SameExactly(got.GetY(), SymScalar(c.wantY)))
        << c.nearX << " " << c.nearY;
    EXPECT_NEAR(p->position().x.value, c.wantX, 1e-12);
    EXPECT_NEAR(p->position().y.value, c.wantY, 1e-12);
    // Although its coordinates are exact, the point does not count as determined after this step,
    // unlike one placed at a focus.
    EXPECT_FALSE(SymConstruction::IsDetermined(p.Get()));
  }
}

}  // namespace
