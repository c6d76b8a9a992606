// Tests of the three vector representations: what each answers and which kind its results get.
#include "geometry/symbolic/SymBaseVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymVector.h"

namespace {

SymScalar BaseVectorVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double BaseVectorValue(const SymScalar& s) {
  return s.Value().value;
}

SymVector Polar(double length, double angle) {
  return SymVector(
      std::make_unique<SymPolarVector>(BaseVectorVar(L"r", length), BaseVectorVar(L"t", angle)));
}

// The same numeric vector (0.6 r, 0.8 r) in each of the three representations.
struct Representations {
  explicit Representations(double scale)
      : cartesian(BaseVectorVar(L"x", 0.6 * scale), BaseVectorVar(L"y", 0.8 * scale), false),
        unit(BaseVectorVar(L"x", 0.6), BaseVectorVar(L"y", 0.8), true),
        polar(Polar(scale, std::atan2(0.8, 0.6))) {}
  SymVector cartesian, unit, polar;
};

TEST(SymBaseVectorKinds, LengthAngleAndComponentsAgreeWithTheNumbers) {
  for (double scale : {1e-3, 1.0, 5.0, 1e7}) {
    const Representations r(scale);
    for (const SymVector* v : {&r.cartesian, &r.polar}) {
      EXPECT_NEAR(BaseVectorValue(v->Length()), scale, 1e-12 * scale);
      EXPECT_NEAR(BaseVectorValue(v->LengthSquared()), scale * scale, 1e-12 * scale * scale);
      EXPECT_NEAR(BaseVectorValue(v->GetX()), 0.6 * scale, 1e-12 * scale);
      EXPECT_NEAR(BaseVectorValue(v->GetY()), 0.8 * scale, 1e-12 * scale);
      EXPECT_NEAR(BaseVectorValue(v->Angle()), std::atan2(0.8, 0.6), 1e-12);
    }
  }
  const Representations r(1.0);
  // A unit vector knows its length without a root of a sum of squares.
  EXPECT_TRUE(r.unit.Length().IsOne());
  EXPECT_TRUE(r.unit.LengthSquared().IsOne());
  EXPECT_NEAR(BaseVectorValue(r.unit.Angle()), std::atan2(0.8, 0.6), 1e-12);
  // A polar vector gives back the very length and angle it was built from.
  SymScalar stored[2];
  r.polar.Representation().GetStored(stored, nullptr);
  EXPECT_EQ(r.polar.Length().Node(), stored[0].Node());
  EXPECT_EQ(r.polar.Angle().Node(), stored[1].Node());
}

TEST(SymBaseVectorKinds, PerpendicularAndNegatedKeepOnlyThePolarKind) {
  const Representations r(2.0);
  struct Case {
    const SymVector* v;
    std::int32_t kind;
  };
  const Case cases[] = {{&r.cartesian, SymBaseVector::kCartesian},
                        {&r.unit, SymBaseVector::kCartesian},
                        {&r.polar, SymBaseVector::kPolar}};
  for (const Case& c : cases) {
    const SymVector p = c.v->Perpendicular(), n = c.v->Negated();
    EXPECT_EQ(p.Representation().Kind(), c.kind);
    EXPECT_EQ(n.Representation().Kind(), c.kind);
    EXPECT_NEAR(BaseVectorValue(p.GetX()), -BaseVectorValue(c.v->GetY()), 1e-12);
    EXPECT_NEAR(BaseVectorValue(p.GetY()), BaseVectorValue(c.v->GetX()), 1e-12);
    EXPECT_NEAR(BaseVectorValue(n.GetX()), -BaseVectorValue(c.v->GetX()), 1e-12);
    EXPECT_NEAR(BaseVectorValue(n.GetY()), -BaseVectorValue(c.v->GetY()), 1e-12);
  }
  // The polar perpendicular turns the angle by pi/2 and keeps the length node.
  SymScalar before[2], after[2];
  r.polar.Representation().GetStored(before, nullptr);
  r.polar.Perpendicular().Representation().GetStored(after, nullptr);
  EXPECT_EQ(after[0].Node(), before[0].Node());
  EXPECT_NEAR(BaseVectorValue(after[1]), BaseVectorValue(before[1]) + M_PI / 2, 1e-12);
}

TEST(SymBaseVectorKinds, NegatingAPolarVectorMovesTheAngleByPiIntoTheTurn) {
  struct Case {
    double angle, negated;
  };
  // Exactly pi is not above pi, so pi is added; above pi it is taken away.
  const Case cases[] = {
      {M_PI, 2 * M_PI}, {3.2, 3.2 - M_PI}, {0.5, 0.5 + M_PI}, {-1.0, -1.0 + M_PI}};
  for (const Case& c : cases) {
    SymScalar stored[2];
    Polar(2.0, c.angle).Negated().Representation().GetStored(stored, nullptr);
    EXPECT_NEAR(BaseVectorValue(stored[1]), c.negated, 1e-12) << c.angle;
    EXPECT_NEAR(BaseVectorValue(stored[0]), 2.0, 0.0);
  }
}

TEST(SymBaseVectorKinds, NormalizingKeepsTheKind) {
  SymVector cartesian(SymScalar(3), SymScalar(4), false);
  cartesian.Representation().Normalize();
  EXPECT_EQ(cartesian.Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_NEAR(BaseVectorValue(cartesian.GetX()), 0.6, 1e-15);
  EXPECT_NEAR(BaseVectorValue(cartesian.GetY()), 0.8, 1e-15);

  const SymVector polar = Polar(7.0, 0.3).Normalized();
  EXPECT_EQ(polar.Representation().Kind(), SymBaseVector::kPolar);
  EXPECT_TRUE(polar.Length().IsOne());
  EXPECT_NEAR(BaseVectorValue(polar.Angle()), 0.3, 0.0);

  const Representations r(1.0);
  const SymVector unit = r.unit.Normalized();
  EXPECT_EQ(unit.Representation().Kind(), SymBaseVector::kUnit);
  EXPECT_EQ(unit.GetX().Node(), r.unit.GetX().Node());
}

TEST(SymBaseVectorKinds, AZeroVectorNormalisesToNonFiniteValuesWithoutThrowing) {
  SymVector zero(BaseVectorVar(L"x", 0.0), BaseVectorVar(L"y", 0.0), false);
  EXPECT_NO_THROW(zero.Representation().Normalize());
  for (const SymScalar& c : {zero.GetX(), zero.GetY()}) {
    const ZQReal value = c.Value();
    EXPECT_FALSE(value.IsFinite() && std::isfinite(value.value)) << value.value;
  }
}

TEST(SymBaseVectorKinds, UnitPerpendicularOfAUnitVectorDividesByItsLength) {
  const Representations r(1.0);
  const SymVector p = r.unit.UnitPerpendicular();
  EXPECT_EQ(p.Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_NEAR(BaseVectorValue(p.GetX()), -0.8, 1e-15);
  EXPECT_NEAR(BaseVectorValue(p.GetY()), 0.6, 1e-15);
  EXPECT_FALSE(p.Length().IsOne());
  const SymVector q = Polar(3.0, 0.25).UnitPerpendicular();
  EXPECT_EQ(q.Representation().Kind(), SymBaseVector::kPolar);
  EXPECT_TRUE(q.Length().IsOne());
  EXPECT_NEAR(BaseVectorValue(q.Angle()), 0.25 + M_PI / 2, 1e-15);
}

TEST(SymBaseVectorKinds, RotatingACopyLeavesTheOriginalAndKeepsTheKind) {
  const SymScalar a = BaseVectorVar(L"a", 0.7);
  const Representations r(2.0);
  for (const SymVector* v : {&r.cartesian, &r.unit, &r.polar}) {
    SymVector copy = *v;
    copy.Representation().Rotate(a);
    EXPECT_EQ(copy.Representation().Kind(), v->Representation().Kind());
    const double x = BaseVectorValue(v->GetX()), y = BaseVectorValue(v->GetY());
    EXPECT_NEAR(BaseVectorValue(copy.GetX()), x * std::cos(0.7) - y * std::sin(0.7), 1e-12);
    EXPECT_NEAR(BaseVectorValue(copy.GetY()), x * std::sin(0.7) + y * std::cos(0.7), 1e-12);
    EXPECT_NEAR(BaseVectorValue(v->GetX()), x, 0.0);
    EXPECT_FALSE(v->GetX().Contains(a, true));
  }
}

TEST(SymBaseVectorKinds, NumericValuesReachThePolarLengthAndDirection) {
  SymVector polar = Polar(1.0, 0.0);
  polar.Representation().SetNumericValues(ZQReal(0.0), ZQReal(-2.0));
  EXPECT_NEAR(BaseVectorValue(polar.Length()), 2.0, 1e-15);
  EXPECT_NEAR(BaseVectorValue(polar.Angle()), 1.5 * M_PI, 1e-15);
  SymVector cartesian(BaseVectorVar(L"x", 1.0), BaseVectorVar(L"y", 1.0), false);
  cartesian.Representation().SetNumericValues(ZQReal(-3.0), ZQReal(5.0));
  EXPECT_NEAR(BaseVectorValue(cartesian.GetX()), -3.0, 0.0);
  EXPECT_NEAR(BaseVectorValue(cartesian.GetY()), 5.0, 0.0);
}

}  // namespace
