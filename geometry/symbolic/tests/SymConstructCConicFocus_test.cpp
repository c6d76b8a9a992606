// Tests of the point placed at a focus of a conic: the exact focus on the side the point is.
#include "geometry/symbolic/SymConstructCConicFocus.h"

#include <gtest/gtest.h>

#include "geometry/solver/gdependency.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "support/ExactChecks.h"

namespace {

// The ellipse about (0, 0) with second point (5, 0) and size 9 has its foci at (-4, 0), (4, 0).
TEST(SymConstructCConicFocus, TheFocusOnThePointsSide) {
  // The two rounds differ only in where the point starts, so the side has to be read from its
  // position.
  for (const int side : {-1, 1}) {
    SymFigureEngine e;
    auto at = [&](int x, int y) { return e.add_point_xy(SymScalar(x), SymScalar(y), false); };
    // The foci and point given here only serve to get a conic object; its shape is replaced below.
    const gobject_ptr conic = e.add_central_conic(at(-1, 0).Get(), at(1, 0).Get(), at(0, 1).Get(),
                                                  conic_type::ellipse, false);
    ASSERT_TRUE(conic);
    const SymEllipse exact(e.Formula(), SymPoint(SymScalar(0), SymScalar(0)),
                           SymPoint(SymScalar(5), SymScalar(0)), SymScalar(9),
                           SymCanonicalConic::Ellipse);
    // The exact and the numeric ellipse are both replaced, so that they describe the same curve.
    // No solve runs afterwards, and the step is called directly on this state.
    SymGBasicEllipse::ForObject(conic.Get())->SetEllipse(exact);
    static_cast<gellipse&>(*conic).ellipse = exact.ToNumeric();
    // The start (±3, 0) is off the focus, so the point has to move by 1 to pass.
    const gobject_ptr p = at(3 * side, 0);
    const edge_ptr focus(new gconic_focus(p.Get(), conic.Get(), 0));
    SymConstructCConicFocus step(e.Formula(), p.Get(), focus.Get());
    step.compute();
    const SymPoint got = SymBasicGeomObj::ForObject(p.Get())->SymbolicPoint();
    EXPECT_TRUE(exact_checks::SameExactly(got.GetX(), SymScalar(4 * side))) << side;
    EXPECT_TRUE(exact_checks::SameExactly(got.GetY(), SymScalar(0))) << side;
    EXPECT_NEAR(p->position().x.value, 4 * side, 1e-12);
    // A focus leaves the point no freedom, so its place counts as determined.
    EXPECT_TRUE(SymConstruction::IsDetermined(p.Get()));
  }
}

}  // namespace
