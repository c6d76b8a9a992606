// Tests of the degree and radian conversions: the angle builders, the two walks and their
// drivers, judged by the values the expressions take.
#include "engine/nodes/DegreeTrigsToRadianTrigsFunctional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace DegreeTrigsToRadianTrigsFunctional_test {

using namespace algebra_test;

namespace {

constexpr double kPi = 3.141592653589793;

SymScalar N(int n) {
  return SymScalar(n);
}

// Counts the circular and inverse circular nodes in degree mode, entering nothing but operands.
class DegreeNodes : public RecurseFirstSymScalarFunctional {
 public:
  void Apply(SymScalar& handle) override {
    const auto* circular = dynamic_cast<const CircularRValue*>(handle.Node());
    if ((circular && circular->Degrees()) || IsDegreeModeInverse(*handle.Node())) ++count;
  }
  int count = 0;
};

int CountDegreeNodes(const SymScalar& e) {
  SymScalar root(e);
  DegreeNodes walk;
  walk.Visit(root);
  return walk.count;
}

class DegreeConversionTest : public ::testing::Test {
 protected:
  SymScalar x = V(L"x", 0.4);
  SymScalar y = V(L"y", -1.3);
  SymScalar ToRadians(const SymScalar& degrees) { return degrees * Pi() / N(180); }
};

TEST_F(DegreeConversionTest, AngleBuildersScaleByPiOver180) {
  EXPECT_NEAR(DegreesToRadians(N(180)).Value().value, kPi, 1e-15);
  EXPECT_NEAR(DegreesToRadians(N(-90)).Value().value, -kPi / 2, 1e-15);
  EXPECT_NEAR(RadiansToDegrees(Pi()).Value().value, 180.0, 1e-12);
  EXPECT_TRUE(AgreeAtRandomPoints(DegreesToRadians(x), x * Pi() / N(180), {x}));
  EXPECT_TRUE(AgreeAtRandomPoints(RadiansToDegrees(x), x * N(180) / Pi(), {x}));
  EXPECT_TRUE(AgreeAtRandomPoints(RadiansToDegrees(DegreesToRadians(x)), x, {x}));
}

// Degree-mode trigonometry made explicit: every degree node becomes a radian node over u*pi/180
// and every inverse function's angle is given in degrees, so the value is what the degree form
// means (its arcsine an angle in degrees); no degree node is left, and the input is untouched.
// A radian-mode arcsine, as a degree text parses, is read as an angle in degrees too.
TEST_F(DegreeConversionTest, DegreeTrigsBecomeExplicitRadianTrigs) {
  const SymScalar a = N(90) * x;
  const SymScalar b = N(45) * y;
  const SymScalar degreeForm =
      sin(a, true) + cos(b, true) * tan(a + b, true) + asin(x / N(3), true) - atan2(y, x, true);
  const SymScalar meant = sin(ToRadians(a)) + cos(ToRadians(b)) * tan(ToRadians(a + b)) +
                          (asin(x / N(3)) - atan2(y, x)) * N(180) / Pi();
  const SymScalar radianForm = DegreeTrigsToRadianTrigs(degreeForm);
  EXPECT_EQ(CountDegreeNodes(radianForm), 0);
  EXPECT_TRUE(AgreeAtRandomPoints(radianForm, meant, {x, y}, 12));
  // The input as it was, valued as it means.
  EXPECT_EQ(CountDegreeNodes(degreeForm), 5);
  EXPECT_TRUE(AgreeAtRandomPoints(degreeForm, meant, {x, y}, 12));
  const SymScalar parsed = asin(x / N(3)) - atan2(y, x);
  EXPECT_TRUE(
      AgreeAtRandomPoints(DegreeTrigsToRadianTrigs(parsed), parsed * N(180) / Pi(), {x, y}));
}

// The reverse conversion keeps the value of circular functions (they take degrees over an
// argument in degrees) and reads inverse functions' results as degrees; both ways round trip.
TEST_F(DegreeConversionTest, RadianTrigsBecomeDegreeTrigsAndBack) {
  const SymScalar circular = sin(x) * cos(N(2) * y) - tan(x + y);
  const SymScalar degreeForm = RadianTrigsToDegreeTrigs(circular);
  EXPECT_EQ(CountDegreeNodes(degreeForm), 3);
  EXPECT_TRUE(AgreeAtRandomPoints(degreeForm, circular, {x, y}, 12));

  const SymScalar inverse = atan(x) + acos(x / N(2)) + atan2(y, x);
  EXPECT_EQ(CountDegreeNodes(RadianTrigsToDegreeTrigs(inverse)), 3);
  EXPECT_TRUE(AgreeAtRandomPoints(RadianTrigsToDegreeTrigs(inverse), inverse, {x, y}, 12));
  const SymScalar mixed = circular + inverse + log(N(2) + sin(y));
  EXPECT_TRUE(AgreeAtRandomPoints(DegreeTrigsToRadianTrigs(RadianTrigsToDegreeTrigs(mixed)), mixed,
                                  {x, y}));
}

// An angle in radians made a degree form as a value object makes one (times 180/pi, expanded,
// converted): its number is the angle in degrees, its explicit radian form has the same number,
// the way back gives the angle, its derivative is in degrees too, and a form of inverse functions
// alone still prints without pi.
TEST_F(DegreeConversionTest, ADegreeFormIsValuedInDegrees) {
  const struct {
    const char* name;
    SymScalar radians;
    bool printsWithoutPi;
  } rows[] = {
      {"arc cosine", acos(x / N(2)), true},
      {"arc sine plus arc tangent", asin(x / N(3)) + atan(y), true},
      {"two-argument arc tangent", atan2(y, x), true},
      {"difference of atan2 and acos", atan2(x, y) - acos(y / N(2)), true},
      {"arc tangent times a sine", atan(x) * sin(y), false},
      {"nested", asin(atan(x) / N(2)) + acos(sin(y) / N(2)), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const SymScalar inDegrees = row.radians * N(180) / Pi();
    const SymScalar degreeForm = RadianTrigsToDegreeTrigs(RadiansToDegrees(row.radians).Expand());
    EXPECT_GT(CountDegreeNodes(degreeForm), 0);
    EXPECT_TRUE(AgreeAtRandomPoints(degreeForm, inDegrees, {x, y}, 16));
    EXPECT_TRUE(AgreeAtRandomPoints(DegreeTrigsToRadianTrigs(degreeForm), inDegrees, {x, y}, 16));
    const SymScalar back = DegreeTrigsToRadianTrigs(DegreesToRadians(degreeForm).Expand());
    EXPECT_EQ(CountDegreeNodes(back), 0);
    EXPECT_TRUE(AgreeAtRandomPoints(back, row.radians, {x, y}, 16));
    EXPECT_TRUE(AgreeAtRandomPoints(degreeForm.Node()->Derivative(x),
                                    inDegrees.Node()->Derivative(x), {x, y}, 16));
    if (row.printsWithoutPi) {
      EXPECT_EQ(degreeForm.AsString(15).find(L'\x3C0'), std::wstring::npos)
          << degreeForm.AsString(15);
    }
  }
}

// The exact angles of the radian rules, in degrees; a degree node and a radian node over one
// operand are not like terms.
TEST_F(DegreeConversionTest, DegreeModeInverseFunctionsNormaliseToDegrees) {
  const SymScalar half = N(1) / N(2);
  const struct {
    SymScalar degreeNode;
    int degrees;
  } rows[] = {
      {asin(half, true), 30},   {asin(-half, true), -30},      {acos(half, true), 60},
      {acos(-half, true), 120}, {acos(N(-1), true), 180},      {atan(N(1), true), 45},
      {atan(N(-1), true), -45}, {atan2(N(2), N(0), true), 90}, {atan2(N(-3), N(0), true), -90},
  };
  for (const auto& row : rows) {
    const SymScalar normal = row.degreeNode.Node()->NormalizeDeep();
    EXPECT_TRUE(normal.Node()->IsNumber()) << normal.AsString(15);
    EXPECT_NEAR(normal.Node()->ComputeValue().value, row.degrees, 1e-12) << normal.AsString(15);
  }
  const SymScalar both = (asin(x, true) + asin(x)).Node()->NormalizeDeep();
  EXPECT_NEAR(both.ValueAt(x, ZQReal(0.3)).value, std::asin(0.3) * (1 + 180 / kPi), 1e-9);
  const SymScalar negative = atan(-x, true).Node()->NormalizeDeep();
  EXPECT_NEAR(negative.ValueAt(x, ZQReal(0.3)).value, -std::atan(0.3) * 180 / kPi, 1e-9);
  // The radian rules of the circular functions leave a degree-mode argument alone.
  const SymScalar sine = sin(asin(x, true)).Node()->NormalizeDeep();
  EXPECT_NEAR(sine.ValueAt(x, ZQReal(0.3)).value, std::sin(std::asin(0.3) * 180 / kPi), 1e-9);
}

// An expression carrying assumptions (type code 48): a stand-in of that code, valued as its
// expression.
class WithAssumptions : public UnaryRValue {
 public:
  explicit WithAssumptions(const SymScalar& e) : UnaryRValue(e) {}
  std::int32_t TypeCode() const override { return CodeOf(NodeKind::ExpressionWithAssumptions); }
  SymScalar MakeSameKind(const SymScalar& e) const override {
    return SymScalar(new WithAssumptions(e));
  }
  ZQReal ApplyNumeric(const ZQReal& v) const override { return v; }
};

TEST_F(DegreeConversionTest, AnAngleWithAssumptionsIsConvertedInsideThem) {
  const SymScalar held(new WithAssumptions(x));
  const SymScalar degrees = RadiansToDegrees(held);
  EXPECT_EQ(degrees.Node()->TypeCode(), CodeOf(NodeKind::ExpressionWithAssumptions));
  EXPECT_NEAR(degrees.Node()->Operand1().Value().value, 0.4 * 180 / kPi, 1e-12);
  EXPECT_NEAR(degrees.Value().value, 0.4 * 180 / kPi, 1e-12);
  EXPECT_NEAR(DegreesToRadians(held).Value().value, 0.4 * kPi / 180, 1e-15);
}

TEST_F(DegreeConversionTest, IntermediateDefinitionsAreNotEntered) {
  const SymScalar inner = sin(y, true);
  SymScalar iv(new TestIntermediate(V(L"t"), inner));
  const SymScalar e = sin(x, true) + iv;
  const SymScalar converted = DegreeTrigsToRadianTrigs(e);
  EXPECT_EQ(CountDegreeNodes(converted), 0);
  EXPECT_EQ(iv.Node()->IntermediateDefinitionHandle()->Node(), inner.Node());
  EXPECT_TRUE(converted.Contains(iv, false));
}

}  // namespace

}  // namespace DegreeTrigsToRadianTrigsFunctional_test
