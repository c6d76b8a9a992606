// Tests of the symbolic direction relation: slopes, angles and the normalised angle.
#include "geometry/symbolic/SymDirection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SlopeCase {
  ZQReal slope;
  double x, y;
};

const SlopeCase kSlopes[] = {
    {ZQReal(ZQReal::PlusInfinity), 0, 1},
    {ZQReal(INFINITY), 0, 1},
    {ZQReal(1.0), M_SQRT1_2, M_SQRT1_2},
    {ZQReal(-2.0), 1 / std::sqrt(5.0), -2 / std::sqrt(5.0)},
    {ZQReal(0.0), 1, 0},
};

TEST(SymDirection, SlopeGivesTheUnitDirection) {
  RefCountPtr<gobject> line(new gobject);
  for (const auto& c : kSlopes) {
    RefCountPtr<SymDirection> d(new SymDirection(line.Get(), SymScalar(0), s_vector(1, 0)));
    d->SetNumericValue(c.slope);
    EXPECT_NEAR(d->direction().x.value, c.x, 1e-12) << c.slope.value;
    EXPECT_NEAR(d->direction().y.value, c.y, 1e-12) << c.slope.value;
    if (c.x != 0) {
      EXPECT_NEAR(d->NumericValue().value, c.y / c.x, 1e-12);
    }
  }
}

TEST(SymDirection, AngleFormAndNormalizedAngle) {
  RefCountPtr<gobject> line(new gobject);
  RefCountPtr<SymDirection> d(
      new SymDirection(line.Get(), AngleValue(SymScalar(270), AngleValue::kDegrees)));
  EXPECT_NEAR(d->direction().x.value, 0, 1e-12);
  EXPECT_NEAR(d->direction().y.value, -1, 1e-12);
  EXPECT_NEAR(d->NumericValue().value, 3 * M_PI / 2, 1e-12);
  EXPECT_NEAR(d->NormalizedAngle().Value().value, 3 * M_PI / 2, 1e-12);
  d->reversed = 1;
  // 3·pi/2 + pi is a turn and a quarter: pi/2.
  EXPECT_NEAR(d->NormalizedAngle().Value().value, M_PI / 2, 1e-12);

  RefCountPtr<SymDirection> huge(
      new SymDirection(line.Get(), AngleValue(SymScalar(ZQReal(-1e20)), 0)));
  const double v = huge->NormalizedAngle().Value().value;
  EXPECT_GE(v, 0);
  EXPECT_LT(v, 2 * M_PI);
}

}  // namespace
