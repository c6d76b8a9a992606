// Tests of the symbolic angle relation: its value in radians and the signed angle from a line.
#include "geometry/symbolic/SymAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gob_list.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

class SymAngleTest : public ::testing::Test {
 protected:
  SymAngleTest() : a_(new gobject), b_(new gobject) {
    a_->set_c(gobject::c_known, true);
    b_->set_c(gobject::c_known, true);
  }
  RefCountPtr<SymAngle> Make(double angle, std::uint8_t flags) {
    return RefCountPtr<SymAngle>(
        new SymAngle(a_.Get(), b_.Get(), AngleValue(SymScalar(ZQReal(angle)), flags)));
  }

  RefCountPtr<gobject> a_;
  RefCountPtr<gobject> b_;
};

struct ValueCase {
  double angle;
  std::uint8_t flags;
  double radians;
};

const ValueCase kValues[] = {
    {30, AngleValue::kDegrees | AngleValue::kSupplementary, M_PI - 30 * M_PI / 180},
    {90, AngleValue::kDegrees, M_PI / 2},
    {1, 0, 1},
    {1, AngleValue::kSupplementary, M_PI - 1},
};

TEST_F(SymAngleTest, ValueInRadiansKeepsTheDegreeFlag) {
  for (const auto& c : kValues) {
    auto angle = Make(c.angle, c.flags);
    EXPECT_EQ(angle->Angle().flags, c.flags);
    EXPECT_NEAR(angle->Value().Value().value, c.radians, 1e-12) << c.angle << " " << int(c.flags);
    EXPECT_NEAR(angle->NumericValue().value, c.radians, 1e-12);
  }
}

struct SignedCase {
  int halfTurn, sense;
  bool fromSecond;
  double want;
};

const SignedCase kSigned[] = {
    {0, 1, false, M_PI / 2},     {0, 1, true, 3 * M_PI / 2}, {1, 1, false, 3 * M_PI / 2},
    {0, 0, false, 3 * M_PI / 2}, {0, 0, true, M_PI / 2},
};

TEST_F(SymAngleTest, SignedAngleFrom) {
  for (const auto& c : kSigned) {
    auto angle = Make(M_PI / 2, 0);
    angle->set_orientation(c.halfTurn, c.sense);
    const SymScalar s = angle->SignedAngleFrom(c.fromSecond ? b_.Get() : a_.Get());
    EXPECT_NEAR(s.Value().value, c.want, 1e-12) << c.halfTurn << c.sense << c.fromSecond;
  }
}

TEST_F(SymAngleTest, HugeAndInfiniteAnglesEnd) {
  auto huge = Make(1e20, 0);
  const double v = huge->SignedAngleFrom(a_.Get()).Value().value;
  EXPECT_GE(v, 0);
  EXPECT_LE(v, 2 * M_PI);
  auto infinite = RefCountPtr<SymAngle>(
      new SymAngle(a_.Get(), b_.Get(), AngleValue(SymScalar(ZQReal(ZQReal::PlusInfinity)), 0)));
  EXPECT_TRUE(infinite->SignedAngleFrom(a_.Get()).Value().IsInfinite());
}

TEST_F(SymAngleTest, ZeroValueAndBinding) {
  EXPECT_TRUE(Make(0, 0)->IsZeroValue());
  EXPECT_FALSE(Make(0.5, 0)->IsZeroValue());
  figure_engine engine;
  const SymScalar a(std::wstring(L"a"), ZQReal(0.25), true);
  auto bound = RefCountPtr<SymAngle>(new SymAngle(a_.Get(), b_.Get(), AngleValue(a, 0)));
  bound->BindExpression(engine);
  EXPECT_TRUE(bound->HasBinding());
  auto constant = Make(0.5, 0);
  constant->BindExpression(engine);
  EXPECT_FALSE(constant->HasBinding());
}

TEST(SymAngleClone, ACopyIntoAnotherEngineKeepsTheExactAngleAndItsFlags) {
  auto l1 = known_ends::Line(1, 0, 0);
  auto l2 = known_ends::Line(0, 1, -2);
  const std::uint8_t flags = AngleValue::kDegrees | AngleValue::kSupplementary;
  RefCountPtr<SymAngle> angle(new SymAngle(l1.Get(), l2.Get(), AngleValue(SymScalar(30), flags)));
  gob_list target;
  auto* copy = dynamic_cast<SymAngle*>(angle->clone_into(target));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->first_end(), l1->clone());
  EXPECT_EQ(copy->Angle().flags, flags);
  EXPECT_NEAR(copy->Value().Value().value, M_PI - M_PI / 6, 1e-12);
  EXPECT_NEAR(copy->target_value().value, M_PI - M_PI / 6, 1e-12);
}

}  // namespace
