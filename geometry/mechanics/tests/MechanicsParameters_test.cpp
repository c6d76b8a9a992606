// Tests of the mechanics parameters: the defaults, the weight and inertial mass in metric and
// imperial units, and a level plane without weight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsParameters.h"

namespace {

// Checks the parameters object on its own, without a figure or an engine. Symbolic results are
// reevaluated by this helper before their number is read, then held against the same closed
// formula as the numeric methods. The unit system, inclination and gravity are set on the object
// before a weight is asked for, since the results depend on them.
double ParametersFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

TEST(MechanicsParameters, Defaults) {
  MechanicsParameters p;
  EXPECT_EQ(std::wstring(p.gravity.AsString(6).c_str()), L"g");
  EXPECT_DOUBLE_EQ(p.gravity.Value().value, 9.80665);
  EXPECT_EQ(std::wstring(p.time.AsString(6).c_str()), L"T");
  EXPECT_EQ(std::wstring(p.symbolicTime.AsString(6).c_str()), L"S");
  // With a right angle the sine is 1, so by default the full weight acts along negative y.
  EXPECT_NEAR(p.inclination.Value().value, M_PI / 2, 1e-15);
  EXPECT_EQ(std::wstring(p.namePrefix.c_str()), L"ww");
  EXPECT_FALSE(p.imperialUnits);
  EXPECT_TRUE(p.evaluate);
  EXPECT_EQ(std::wstring(p.CurrentTimeSymbol().AsString(6).c_str()), L"T");
  // The mode alone switches the current time symbol from T to S; both symbols exist beforehand.
  p.symbolicMode = 1;
  EXPECT_EQ(std::wstring(p.CurrentTimeSymbol().AsString(6).c_str()), L"S");
}

// W = (0, -m g sin alpha) and m' = m in metric units; (0, -m sin alpha) and m / g in imperial.
TEST(MechanicsParameters, WeightAndInertialMass) {
  struct Case {
    bool imperial;
    double alpha, g, m;
  };
  // First row: 3 * 9.80665 * 1 = 29.41995 downwards, inertial mass 3. Third row, imperial: m is
  // already a weight, so 5 downwards, and the inertial mass is 5 / 32.174, about 0.1554.
  for (const Case& c : {Case{false, M_PI / 2, 9.80665, 3}, Case{false, 0.4, 1.62, 2},
                        Case{true, M_PI / 2, 32.174, 5}, Case{true, 1.1, 32.174, 0.5}}) {
    MechanicsParameters p;
    p.imperialUnits = c.imperial;
    p.inclination = SymScalar(ZQReal(c.alpha));
    p.gravity = SymScalar(std::wstring(L"g"), ZQReal(c.g), false);
    const SymScalar m(std::wstring(L"m"), ZQReal(c.m), false);
    const double down = c.imperial ? c.m * std::sin(c.alpha) : c.m * c.g * std::sin(c.alpha);
    const double inertial = c.imperial ? c.m / c.g : c.m;
    const SymVector w = p.Weight(m);
    EXPECT_NEAR(ParametersFresh(w.GetX()), 0, 1e-12);
    EXPECT_NEAR(ParametersFresh(w.GetY()), -down, 1e-12);
    EXPECT_NEAR(p.NumericWeight(ZQReal(c.m)).y.value, -down, 1e-12);
    EXPECT_NEAR(ParametersFresh(p.InertialMass(m)), inertial, 1e-12);
    EXPECT_NEAR(p.NumericInertialMass(ZQReal(c.m)).value, inertial, 1e-12);
  }
}

TEST(MechanicsParameters, ALevelPlaneHasNoWeight) {
  MechanicsParameters p;
  p.inclination = SymScalar(0);
  // The mass is 2, not zero, so the vanishing y component must come from sin 0 = 0.
  const SymVector w = p.Weight(SymScalar(std::wstring(L"m"), ZQReal(2.0), false));
  EXPECT_TRUE(w.GetX().IsZero());
  EXPECT_TRUE(w.GetY().IsZero());
}

}  // namespace
