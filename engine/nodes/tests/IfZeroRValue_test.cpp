// Tests of the zero-test selection: what people see, the run-time selection of generated code,
// the numeric selection, normalisation, derivative and stream body.
#include "engine/nodes/IfZeroRValue.h"

#include <gtest/gtest.h>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/TargetCodeGenerator.h"
#include "engine/nodes/tests/support/TargetTexts.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace IfZeroRValue_test {

namespace {

using algebra_test::V;

// The numeric form of the zero test needs an explicit false; calls that leave the flag out get the
// exact one.
SymScalar IfZero(const SymScalar& test, const SymScalar& whenZero, const SymScalar& otherwise,
                 bool exact = true) {
  return SymScalar(new IfZeroRValue(test, whenZero, otherwise, exact));
}

TEST(IfZeroText, GeneralValueForPeopleRunTimeSelectionForCode) {
  const SymScalar x = V(L"x");
  const SymScalar general = Reciprocal(x);
  const SymScalar e = IfZero(x, SymScalar(0), general);
  // The general value is printed once in each code syntax, so the expected texts below are built
  // around what 1/x really prints there instead of repeating that syntax by hand.
  const CEString g = general.AsString(15);
  const CEString gc = general.Node()->PrintC();
  const CEString gj = general.Node()->PrintJava(0);
  const CEString gs = general.Node()->PrintCSharp();
  const CEString gv = general.Node()->PrintVB(0);
  const CEString ga = general.Node()->PrintVB(1);
  TargetCodeGenerator generator(GeneratorTarget::C);
  const CEString gg = general.Node()->PrintWith(generator);
  // The first seven texts are the general value alone, with no trace of the test or of the
  // value-if-zero. The six code targets carry the whole selection, each with its own
  // absolute-value function and conditional form, and with the 0 written as the real 0.0.
  ExpectTexts(e,
              {g, g, g, g, g, g, g, L"(Math.abs(x)<1e-08 ? 0.0 : " + gj + L")",
               L"(fabs(x)<1e-08 ? 0.0 : " + gc + L")", L"(Math.Abs(x)<1e-08 ? 0.0 : " + gs + L")",
               L"IIf(abs(x)<1e-08 , 0.0 , " + gv + L")", L"IIf(abs(x)<1e-08 , 0.0 , " + ga + L")",
               L"(fabs(x)<1e-08 ? 0.0 : " + gg + L")"});
  const MathMLContentOptions options{};
  // MathML and the layout follow the same rule as the display texts: a reader sees 1/x and not the
  // selection.
  EXPECT_EQ(e.ToMathMLContent(options), general.ToMathMLContent(options));
  const MathLayoutOptions layout{};
  EXPECT_EQ(e.Node()->ToMathLayout(layout)->LinearText(),
            general.Node()->ToMathLayout(layout)->LinearText());
  EXPECT_EQ(e.Node()->Precedence(), 0);
}

// The magnitude of the test is what counts. 5e-9 and -5e-9 lie under 1e-8 and give 2, while 5e-8
// gives 1, and so does -1.0, which a comparison without the absolute value would take for zero. An
// infinite or indeterminate test is not zero and takes the general value.
TEST(IfZeroValue, SelectsBelowOneTimesTenToTheMinusEight) {
  const ZQReal inf(ZQReal::PlusInfinity);
  const ZQReal nan(ZQReal::Indeterminate);
  struct Case {
    ZQReal test;
    double want;
  };
  // The general value 1, the value-if-zero 2.
  const Case cases[] = {{0.0, 2.0},  {5e-9, 2.0}, {-5e-9, 2.0}, {5e-8, 1.0},
                        {-1.0, 1.0}, {inf, 1.0},  {nan, 1.0}};
  for (const Case& k : cases) {
    // The test is a variable carrying the case's value, so infinite and indeterminate values reach
    // the selection as they are.
    const SymScalar t(new TestVariable(L"t", k.test));
    EXPECT_EQ(IfZero(t, SymScalar(2), SymScalar(1)).Value(), ZQReal(k.want)) << k.test.value;
  }
}

TEST(IfZeroNormalize, ZeroTestSelectsTheValueIfZeroOnly) {
  const SymScalar x = V(L"x", 0.0);
  const SymScalar y = V(L"y", 3.0);
  const SymScalar whenZero = y + y;  // normalises to 2 y
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(
      algebra_test::Norm(IfZero(SymScalar(0), whenZero, x)), SymScalar(2) * y, {x, y}));
  // Agreement at sample points would hold for an unnormalised y + y as well, so the type code is
  // what shows that the selected branch was itself normalised.
  EXPECT_EQ(algebra_test::Norm(IfZero(SymScalar(0), whenZero, x)).Node()->TypeCode(), 13);
  // A non-zero constant test keeps the node: normalisation never picks the general value.
  const SymScalar three = IfZero(SymScalar(3), y, x);
  // Comparing node addresses demands that normalisation hands back the very same node, not an
  // equal rebuilt one.
  EXPECT_EQ(algebra_test::Norm(three).Node(), three.Node());
  // The exact test ignores a variable that happens to be 0; the numeric one follows its value.
  const SymScalar exact = IfZero(x, y, Reciprocal(x), true);
  EXPECT_EQ(algebra_test::Norm(exact).Node(), exact.Node());
  // x is 0.0 at this moment, so the numeric test selects y. The same three operands with the exact
  // test were kept just above.
  const SymScalar nearZero = IfZero(x, y, Reciprocal(x), false);
  EXPECT_EQ(algebra_test::Norm(nearZero).AsString(15), L"y");
  // The numeric test is no licence to drop the node: u is 0.5, far above the threshold, and the
  // node stays.
  const SymScalar later = IfZero(V(L"u", 0.5), y, x, false);
  EXPECT_EQ(algebra_test::Norm(later).Node(), later.Node());
}

TEST(IfZeroDerivative, TestUnchangedValuesDifferentiated) {
  const SymScalar x = V(L"x", 0.5);
  const SymScalar test = x - SymScalar(1);
  const SymScalar e = IfZero(test, pow(x, SymScalar(2)), SymScalar(3) * x, false);
  // With the test x - 1, the values x^2 and 3x become 2x and 3, while the test is carried over
  // undifferentiated.
  const SymScalar d = e.Node()->Derivative(x);
  ASSERT_EQ(d.Node()->TypeCode(), 56);
  EXPECT_EQ(d.Node()->Operand1().Node(), test.Node());
  // The flag was passed as false, against the helper's default, so a derivative that rebuilt the
  // node as an exact test would fail here.
  EXPECT_FALSE(NodeAs<IfZeroRValue>(d).ExactZeroTest());
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(d.Node()->Operand2(), SymScalar(2) * x, {x}));
  EXPECT_TRUE(algebra_test::AgreeAtRandomPoints(d.Node()->Operand3(), SymScalar(3), {x}));
}

TEST(IfZeroStream, FlagAfterTheThreeOperands) {
  const SymScalar e = IfZero(V(L"x", 1.0), V(L"y", 2.0), V(L"z", 3.0), true);
  std::vector<std::uint8_t> bytes = variable_test::StreamBytes(e);
  // Stepping back four bytes from the end is only defined when there are that many, so this has to
  // stop the test first.
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()),
            (std::vector<std::uint8_t>{1, 0, 0, 0}));
  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  ASSERT_EQ(back.Node()->TypeCode(), 56);
  EXPECT_TRUE(NodeAs<IfZeroRValue>(back).ExactZeroTest());
  EXPECT_EQ(back.Node()->Operand2().AsString(15), L"y");
  // x is 1.0 and therefore not zero, so the node read back yields its third operand, z = 3.
  EXPECT_EQ(back.Value(), ZQReal(3.0));
  // The flag is set exactly when its int32 is 1.
  bytes[bytes.size() - 4] = 2;
  // A flag word of 2 does not make the read fail; the node comes back with the flag unset.
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  EXPECT_FALSE(NodeAs<IfZeroRValue>(back).ExactZeroTest());
}

}  // namespace

}  // namespace IfZeroRValue_test
