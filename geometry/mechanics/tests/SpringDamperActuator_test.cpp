// Tests of the spring, damper and actuator laws and of the element that sums them.
#include "geometry/mechanics/SpringDamperActuator.h"

#include <gtest/gtest.h>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using exact_checks::SameExactly;

// The value is what a numeric evaluation of the symbol uses. The tests that compare laws exactly
// rely on the name alone, so most pass 0.
SymScalar ElementVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// A part that is not asked for is passed as a null pointer, which differs from a held part whose
// flag is off. Parts that are passed start enabled, so the sum test needs no enable calls.
RefCountPtr<SpringDamperActuator> ElementOf(bool spring, bool damper, bool actuator) {
  // The actuator's law is written in these two symbols, and callers ask for the law at others,
  // such as x and w. A law that failed to replace them would then differ from the expected sum.
  const SymScalar d = ElementVar(L"d", 0), v = ElementVar(L"v", 0);
  return RefCountPtr<SpringDamperActuator>(new SpringDamperActuator(
      spring ? RefCountPtr<Spring>(new Spring(SymScalar(ZQReal(1.5)), SymScalar(4)))
             : RefCountPtr<Spring>(),
      damper ? RefCountPtr<Damper>(new Damper(SymScalar(ZQReal(0.5)))) : RefCountPtr<Damper>(),
      actuator ? RefCountPtr<Actuator>(new Actuator(SymScalar(3) * d + SymScalar(2) * v, d, v))
               : RefCountPtr<Actuator>()));
}

// Every combination of parts against the sum of the laws, exactly and numerically: spring
// -4 (x - 1.5), damper -0.5 v, actuator 3 x + 2 v.
TEST(SpringDamperActuator, TheLawIsTheSumOfTheEnabledParts) {
  const SymScalar x = ElementVar(L"x", 0), w = ElementVar(L"w", 0);
  // Bit 0 is the spring, bit 1 the damper, bit 2 the actuator: mask 5 is spring plus actuator, and
  // mask 0 expects a law of exactly 0.
  for (int mask = 0; mask < 8; ++mask) {
    const bool s = mask & 1, d = mask & 2, a = mask & 4;
    RefCountPtr<SpringDamperActuator> element = ElementOf(s, d, a);
    SymScalar want(0);
    if (s) want = want + SymScalar(-4) * (x - SymScalar(ZQReal(1.5)));
    if (d) want = want + SymScalar(ZQReal(-0.5)) * w;
    if (a) want = want + SymScalar(3) * x + SymScalar(2) * w;
    EXPECT_TRUE(SameExactly(element->ForceLaw(x, w), want)) << mask;
    // With all parts on, at x = 2 and v = -1: -4 * 0.5 + 0.5 + (6 - 2) = 2.5.
    for (auto [xv, wv] : {std::pair(0.0, 0.0), std::pair(2.0, -1.0), std::pair(-3.5, 0.25)}) {
      double numeric = 0;
      if (s) numeric += -4 * (xv - 1.5);
      if (d) numeric += -0.5 * wv;
      if (a) numeric += 3 * xv + 2 * wv;
      EXPECT_NEAR(element->NumericForceLaw(ZQReal(xv), ZQReal(wv)).value, numeric, 1e-12)
          << mask << " " << xv << " " << wv;
    }
  }
}

TEST(SpringDamperActuator, AHeldPartCanBeDisabledAndItsValuesStay) {
  RefCountPtr<SpringDamperActuator> element = ElementOf(true, true, true);
  element->SetSpringEnabled(false);
  element->SetDamperEnabled(false);
  element->SetActuatorEnabled(false);
  EXPECT_TRUE(element->ForceLaw(ElementVar(L"x", 1), ElementVar(L"w", 1)).IsZero());
  EXPECT_EQ(element->NumericForceLaw(ZQReal(2.0), ZQReal(1.0)).value, 0.0);
  // The setters reach a held part whatever its flag, and do nothing for a missing one.
  element->SetSpringConstant(SymScalar(10));
  // The constant was set while the spring was off. The next check gives -10 * (2.5 - 1.5) = -10;
  // the old constant would give -4. Damper and actuator stay off and add nothing.
  element->SetSpringEnabled(true);
  EXPECT_NEAR(element->NumericForceLaw(ZQReal(2.5), ZQReal(0.0)).value, -10.0, 1e-12);
  // Here the parts are null, so the setters must neither fail nor create a part.
  RefCountPtr<SpringDamperActuator> none = ElementOf(false, false, false);
  none->SetSpringConstant(SymScalar(10));
  none->SetDamperCoefficient(SymScalar(1));
  none->SetActuatorForce(SymScalar(1));
  EXPECT_EQ(none->GetSpring(), nullptr);
  EXPECT_FALSE(none->SpringEnabled());
}

// A spring at its length exerts nothing; stretched it pulls (negative).
TEST(Spring, NaturalLengthAndStretch) {
  // The length comes first, then the constant: at 2.5 the force is -3 * 0.5 = -1.5, at 1.0 it is
  // +3.
  const Spring spring(SymScalar(2), SymScalar(ZQReal(3.0)));
  EXPECT_EQ(spring.NumericForceLaw(ZQReal(2.0)).value, 0.0);
  EXPECT_LT(spring.NumericForceLaw(ZQReal(2.5)).value, 0.0);
  EXPECT_GT(spring.NumericForceLaw(ZQReal(1.0)).value, 0.0);
}

// A value with a variable leaves the number as it was; a constant sets it.
TEST(Spring, SettersFollowOnlyConstants) {
  Spring spring(SymScalar(2), SymScalar(3));
  // The symbol is stored although the number stays 3, which is why the later refresh can read 7
  // from it.
  spring.SetConstant(ElementVar(L"k", 7.0));
  EXPECT_EQ(spring.NumericConstant().value, 3.0);
  spring.SetLength(SymScalar(5));
  EXPECT_EQ(spring.NumericLength().value, 5.0);
  spring.RefreshNumericMagnitude();
  EXPECT_EQ(spring.NumericConstant().value, 7.0);
}

TEST(Actuator, LawInTheDistanceAndTheRate) {
  const SymScalar d = ElementVar(L"d", 0), v = ElementVar(L"v", 0), x = ElementVar(L"x", 0);
  const Actuator actuator(SymScalar(3) * d + SymScalar(2) * v, d, v);
  // Only the distance symbol changes here; the rate is asked for at the actuator's own v.
  EXPECT_TRUE(SameExactly(actuator.ForceLaw(x, v), SymScalar(3) * x + SymScalar(2) * v));
  EXPECT_NEAR(actuator.NumericForceLaw(ZQReal(1.25), ZQReal(0.0)).value, 3.75, 1e-12);
  EXPECT_NEAR(actuator.NumericForceLaw(ZQReal(1.25), ZQReal(-2.0)).value, -0.25, 1e-12);
}

TEST(znSpringDamperActuatorParams, TheElementTakesTheRecordsFlags) {
  znSpringDamperActuatorParams params;
  const SymScalar d = ElementVar(L"d", 0), v = ElementVar(L"v", 0);
  params.SetSpring(SymScalar(1), SymScalar(2), true);
  // The coefficient must not reach the force: were the damper enabled, the final value would be 3
  // - 3 * 4 = -9.
  params.SetDamper(SymScalar(3), false);
  params.SetActuator(d + v, d, v, true);
  SymScalar length, constant;
  bool present = false;
  params.GetSpring(length, constant, present);
  EXPECT_TRUE(present);
  EXPECT_EQ(constant.Value().value, 2.0);
  const RefCountPtr<SpringDamperActuator> element = params.MakeElement();
  EXPECT_TRUE(element->SpringEnabled());
  EXPECT_FALSE(element->DamperEnabled());
  EXPECT_TRUE(element->ActuatorEnabled());
  // A part switched off in the record is still built and held, so it can be enabled later.
  ASSERT_NE(element->GetDamper(), nullptr);
  // -2 (x - 1) + (x + w) at x = 3, w = 4.
  EXPECT_NEAR(element->NumericForceLaw(ZQReal(3.0), ZQReal(4.0)).value, 3.0, 1e-12);
}

}  // namespace
