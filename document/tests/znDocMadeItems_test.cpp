// The items the document makes without a step: axes (found again, tied to their equation,
// refused for other axis values and for lines the engine cannot make) and snapped points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/tests/support/DocFigure.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/gobject_cast.h"

namespace {

// Adds a count of equation relations to the figure, so that a test can tell an axis tied once from
// one that was left loose or tied again on a second request.
class MadeItemsTest : public DocFigure {
 protected:
  // The line-equation relations tied to the object.
  int Equations(const gobject_ptr& line) {
    int n = 0;
    // The call in the condition both fetches the next relation and advances the cursor; a null
    // result ends the loop. Relations of other kinds are passed over.
    for (gob_cursor walk = line->incident_edges()->cursor();
         gobject* o = gob_list::first_unlocked(walk);)
      if (o->kind() == gk_line_equation) ++n;
    return n;
  }
};

TEST_F(MadeItemsTest, EachAxisIsMadeOnceTiedToItsEquationAndLeavesTheDocumentUnmodified) {
  Settle();
  // The later check that making axes leaves the document unmodified means something only if it is
  // unmodified here.
  ASSERT_FALSE(document.IsModified());
  // The three numbers are a, b and c of a x + b y + c = 0. So (1, 0, 0) is x = 0, the y axis,
  // which goes with axis value 1, and (0, 1, 0) is y = 0, the x axis, with value 0.
  const auto y = document.EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 1);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(document.EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 1), y);
  const auto x = document.EnsureAxis(ZQReal(0), ZQReal(1), ZQReal(0), 0);
  ASSERT_NE(x, nullptr);
  EXPECT_NE(x, y);
  // Three calls have been made, but the repeated one found its axis again, so there are two items.
  EXPECT_EQ(document.itemSet->Size(), 2u);
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(Equations(y->GetGeometry()), 1);
  EXPECT_EQ(Equations(x->GetGeometry()), 1);
  // The equations hold the axes where they belong whatever else moves.
  { znDocResolveConstraints lock(&document); }
  const s_line yLine = y->GetGeometry()->as_line(), xLine = x->GetGeometry()->as_line();
  // (0, 7) lies on x = 0 and (7, 0) on y = 0, so both distances must be zero after the resolve. A
  // point away from the origin also catches an axis that has turned about it.
  EXPECT_NEAR(std::fabs(signed_distance(s_point(0, 7), yLine).value), 0, 1e-12);
  EXPECT_NEAR(std::fabs(signed_distance(s_point(7, 0), xLine).value), 0, 1e-12);
  // A modified document stays modified.
  document.Modify(true);
  EXPECT_EQ(document.EnsureAxis(ZQReal(0), ZQReal(1), ZQReal(0), 0), x);
  EXPECT_TRUE(document.IsModified());
}

TEST_F(MadeItemsTest, TheNamedAxesAreTheLinesYZeroAndXZeroMadeOnce) {
  document.EnsureAxes();
  // The size is kept to show that the two getters below find the axes and do not add more.
  const std::size_t made = document.itemSet->Size();
  EXPECT_EQ(made, 2u);
  const auto x = document.GetXAxis(), y = document.GetYAxis();
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(document.itemSet->Size(), made);
  // The getters and EnsureAxis with the matching numbers must lead to the same items, or a
  // document could end up with two x axes.
  EXPECT_EQ(x, document.EnsureAxis(ZQReal(0), ZQReal(1), ZQReal(0), 0));
  EXPECT_EQ(y, document.EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 1));
}

TEST_F(MadeItemsTest, OtherAxisValuesAndLinesWithoutANormalOrNumbersMakeNoAxis) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double a, b, c;
    int axis;
  } rows[] = {{1, 0, 0, 2},   {1, 0, 0, -1},  {0, 0, 1, 1},
              {nan, 1, 0, 0}, {1, inf, 0, 1}, {1, 0, nan, 1}};
  // The first two rows have an axis value other than 0 or 1, the third has a = b = 0 and so no
  // direction, and the rest hold a NaN or an infinity.
  for (const auto& row : rows) {
    EXPECT_EQ(document.EnsureAxis(ZQReal(row.a), ZQReal(row.b), ZQReal(row.c), row.axis), nullptr)
        << row.a << " " << row.b << " " << row.c << " " << row.axis;
  }
  // A refusal must leave nothing behind, neither an item in the document nor a line in the engine.
  EXPECT_EQ(document.itemSet->Size(), 0u);
  EXPECT_EQ(Engine().objects().count(), 0);
  // A value of 2 never answers with an existing axis either.
  ASSERT_NE(document.EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 1), nullptr);
  EXPECT_EQ(document.EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 2), nullptr);
}

TEST_F(MadeItemsTest, SnappingFindsNearestPointsAndCrossingsInsideTheRegion) {
  const gobject_ptr horizontal = Engine().add_line(Real(0), Real(1), Real(-1), false);  // y = 1
  const gobject_ptr parallel = Engine().add_line(Real(0), Real(2), Real(4), false);     // y = -2
  const gobject_ptr vertical = Engine().add_line(Real(1), Real(0), Real(-3), false);    // x = 3
  { znDocResolveConstraints lock(&document); }
  // The crossing of y = 1 and x = 3 is (3, 1): inside the large region, but outside the small one,
  // whose x ends at 1.
  const s_region region(-10, -10, 10, 10), small(-1, -1, 1, 1);
  const s_point base(0.5, 0.25);
  const auto expect = [](const s_point& p, double x, double y) {
    EXPECT_NEAR(p.x.value, x, 1e-12);
    EXPECT_NEAR(p.y.value, y, 1e-12);
  };
  // These modes need just the first object and give the nearest point on it: from (0.5, 0.25)
  // straight up to y = 1, which is (0.5, 1).
  for (const int mode : {1, 3, 5})
    expect(znDoc::SnapPoint(base, region, mode, horizontal.Get(), nullptr), 0.5, 1);
  // Mode 4 takes the crossing of both objects, here (3, 1). The next three calls have no usable
  // crossing, being outside the region, between parallel lines or without a second line, and each
  // gives the base point back.
  expect(znDoc::SnapPoint(base, region, 4, horizontal.Get(), vertical.Get()), 3, 1);
  expect(znDoc::SnapPoint(base, small, 4, horizontal.Get(), vertical.Get()), 0.5, 0.25);
  expect(znDoc::SnapPoint(base, region, 4, horizontal.Get(), parallel.Get()), 0.5, 0.25);
  expect(znDoc::SnapPoint(base, region, 4, horizontal.Get(), nullptr), 0.5, 0.25);
  // Mode 2 gives the base point back although both lines are there and cross inside the region.
  expect(znDoc::SnapPoint(base, region, 2, horizontal.Get(), vertical.Get()), 0.5, 0.25);
  expect(znDoc::SnapPoint(base, region, 1, nullptr, nullptr), 0.5, 0.25);
}

}  // namespace
