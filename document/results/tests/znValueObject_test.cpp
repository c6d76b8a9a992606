// Tests of value objects: the size measure, the two forms computed from each other, values from
// texts, snapshots and observers.
#include "document/results/znValueObject.h"

#include <gtest/gtest.h>

#include "document/results/SizeNumberFunctional.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

SymScalar Var(const wchar_t* name) {
  return SymScalar(new RVVariable(ZQName(CEString(name)), ZQReal(0.5)));
}

SymScalar Node(RValue* node) {
  return SymScalar(node);
}

SymExpression Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, true);
}

// Expressions are compared by their text throughout, so two trees that print alike count as equal.
CEString Text(const SymExpression& e) {
  return e.AsString(15);
}

// The expected sizes add up from the parts. Variables weigh 1 and the sum and product nothing, so
// x y + z is 3; the real 2.5 adds 5, the sine 3 and the division 5. In sqrt(x) - x the root and
// the difference add 3 between them.
TEST(ValueSize, EachNodeWeighsByItsKindAndAnIntermediateCountsFullyOnce) {
  const SymScalar x = Var(L"x"), y = Var(L"y"), z = Var(L"z");
  // The last case uses this one node for both factors, which is what lets the measure recognise
  // the second use.
  const SymScalar u = Node(new RVIntermediateVariable(L"u", Node(new BinarySumRValue(x, y))));
  const struct {
    const char* what;
    SymScalar value;
    int size;
  } cases[] = {
      {"x y + z", Node(new BinarySumRValue(Node(new BinaryProductRValue(x, y)), z)), 3},
      {"2.5 x", Node(new BinaryProductRValue(SymScalar(ZQReal(2.5)), x)), 6},
      {"sin x", Node(new SinRValue(x, false)), 4},
      {"x / y", Node(new DivideRValue(x, y)), 7},
      {"sqrt(x) - x", Node(new DifferenceRValue(Node(new SqrtRValue(x)), x)), 5},
      // 1 + 5 + (x + y) for the first use, 1 for the second.
      {"u u", Node(new BinaryProductRValue(u, u)), 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SizeOfExpression(SymExpression(c.value)), c.size) << c.what;
    EXPECT_EQ(GetValueSize(MakeValueObject(SymExpression(c.value))), c.size) << c.what;
  }
  EXPECT_EQ(SizeOfExpression(SymExpression()), 0);
  EXPECT_EQ(GetValueSize(nullptr), 0);
}

// Form 0 is in radians and form 1 in degrees. The form given at construction is the lasting one;
// the other is derived from it when asked for, and for an angle it is scaled, so pi/2 becomes 90.
TEST(ValueObject, EachFormIsComputedFromTheOtherOnDemandAndDroppedWithTheMode) {
  znValueObject angle(Parsed(L"pi/2"), 0, true);
  EXPECT_EQ(Text(angle.GetExpression(1)), L"90");
  // Only the radian form given: the degree form is derived and goes with a change of mode.
  angle.SetMode(false);
  SymExpression radian, degree;
  // GetBoth hands out only the forms held at that moment and derives nothing, which is how the
  // test can see that the degree form was dropped.
  angle.GetBoth(radian, degree);
  EXPECT_FALSE(radian.IsEmpty());
  EXPECT_TRUE(degree.IsEmpty());

  // A non-angle keeps its scale; only the sine takes degree arguments.
  const SymScalar x = Var(L"x");
  znValueObject sine(SymExpression(Node(new SinRValue(x, false))), 0, false);
  const SymExpression sineDegrees = sine.GetExpression(1);
  ASSERT_TRUE(sineDegrees.HoldsScalar());
  EXPECT_EQ(sineDegrees.Object()->AsScalar().Node()->TypeCode(), 29);
  EXPECT_NE(Text(sineDegrees), Text(SymExpression(Node(new SinRValue(x, false)))));

  // From the degree form alone.
  znValueObject fromDegrees(SymExpression(SymScalar(180)), 1, true);
  EXPECT_EQ(Text(fromDegrees.GetExpression(0)), Text(Parsed(L"pi")));
  // The mirror of the first case: the radian form is now the derived one, so it is present after
  // being asked for and gone after the change of mode, while the given degree form stays.
  fromDegrees.GetBoth(radian, degree);
  EXPECT_FALSE(radian.IsEmpty());
  fromDegrees.SetMode(false);
  fromDegrees.GetBoth(radian, degree);
  EXPECT_TRUE(radian.IsEmpty());
  EXPECT_FALSE(degree.IsEmpty());
  // An index that names neither form gives an empty expression.
  EXPECT_TRUE(fromDegrees.GetExpression(2).IsEmpty());
}

// A failed parse still leaves an object behind, not a null pointer, so callers tell the two cases
// apart with HasValue and not by testing the pointer.
TEST(ValueObject, ATextThatDoesNotParseHoldsNothingWithSerialMinusOne) {
  znValuePtr value;
  MakeValueObjectFromText(value, L"x +* (", 0);
  ASSERT_TRUE(value);
  EXPECT_FALSE(HasValue(value));
  EXPECT_EQ(GetValueSerial(value), -1);
  EXPECT_EQ(GetValueSize(value), 0);
  // The flag is set while the object holds no expression, to show that the next text takes it over
  // from the object it replaces.
  SetValueMode(value, true);
  MakeValueObjectFromText(value, L"sin(x)/y", 0);
  EXPECT_TRUE(HasValue(value));
  EXPECT_TRUE(value->IsAngle());  // kept from the value it replaced
  EXPECT_GE(GetValueSerial(value), 0);
  EXPECT_GT(GetValueSize(value), 0);
  // The free functions accept a null value and answer as they do for one without an expression.
  EXPECT_FALSE(HasValue(nullptr));
  EXPECT_EQ(GetValueSerial(nullptr), -1);
}

TEST(ValueObject, ASnapshotRebuildsBothFormsAndTheAngleFlagWithANewSerial) {
  znValuePtr value;
  MakeValueObjectFromText(value, L"a*b^2 - sqrt(c)", 0);
  SetValueMode(value, true);
  // Asking for the degree form derives it beforehand, so that both forms are there for the
  // snapshot.
  value->GetExpression(1);
  const znValueSnapshot snapshot = value->Snapshot();
  ASSERT_TRUE(snapshot.radian && snapshot.degree);
  // Private makes blobs of its own instead of sharing those of the snapshot, hence the different
  // pointers.
  const znValueSnapshot copy = snapshot.Private();
  EXPECT_NE(copy.radian.Get(), snapshot.radian.Get());
  znValueObject back(copy);
  EXPECT_TRUE(back.IsAngle());
  EXPECT_EQ(Text(back.GetExpression(0)), Text(value->GetExpression(0)));
  EXPECT_EQ(Text(back.GetExpression(1)), Text(value->GetExpression(1)));
  EXPECT_EQ(back.Size(), value->Size());
  // A serial identifies the object and not its content: the rebuilt value prints the same and
  // still gets a new one.
  EXPECT_NE(back.Serial(), value->Serial());
  EXPECT_FALSE(znValueObject(znValueSnapshot()).HoldsExpression());
}

class RecordingObserver : public znValueObserver {
 public:
  void OnValueDestroyed(std::int32_t serial) override { serials.push_back(serial); }
  std::vector<std::int32_t> serials;
};

TEST(ValueObject, LiveObserversHearOfTheValuesEndAndGoneOnesAreDropped) {
  auto kept = std::make_shared<RecordingObserver>();
  std::int32_t serial = -1;
  {
    // The value lives only inside this block, so its end is reported before the check below runs.
    znValuePtr value = MakeValueObject(SymExpression(Var(L"q")));
    serial = value->Serial();
    auto gone = std::make_shared<RecordingObserver>();
    AddValueObserver(value, gone);
    // This observer dies before the value does, so the value must pass over it when it reports its
    // end.
    gone.reset();
    AddValueObserver(value, kept);
  }
  // Comparing the whole list also proves that the observer was told just once.
  EXPECT_EQ(kept->serials, std::vector<std::int32_t>{serial});
}

}  // namespace
