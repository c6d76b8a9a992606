// Tests of the node factory and the serialised node bodies: which type codes make nodes, and the
// body every kind writes and reads.
#include "engine/nodes/RValueFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/ZQReadFile.h"
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/InertRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

TEST(RValueFactory, CodesWithoutAKindMakeNoNode) {
  // 53, the counting wrapper, is never written as itself; the request codes 49 to 51 are read
  // back as they were written.
  const std::int32_t refused[] = {0, 9, 11, 53, 71, 80, -1, 1000};
  RValueFactory factory;
  for (std::int32_t code : refused) {
    EXPECT_FALSE(RValueFactory::IsCreatableCode(code)) << code;
    EXPECT_EQ(factory.CreateByCode(code), nullptr) << code;
  }
  // 73 to 79 are the degree forms of the circular functions, their inverses and atan2.
  for (std::int32_t code : {1, 8, 10, 12, 46, 49, 50, 51, 52, 72, 73, 79})
    EXPECT_TRUE(RValueFactory::IsCreatableCode(code));
}

TEST(RValueFactory, MadeNodesAreUnheldUntilAHandleTakesThem) {
  RValueFactory factory;
  RValue* node = static_cast<RValue*>(factory.CreateByCode(12));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->TypeCode(), 12);
  EXPECT_EQ(node->ReferenceCount(), 0);
  SymScalar handle(node);
  EXPECT_EQ(node->ReferenceCount(), 1);
}

// Every node the engine's table makes reports the code it was made for, so a stream reads back
// the kind it wrote; codes whose kinds are not built yet are refused rather than misread.
TEST(RValueFactory, TheTableMakesTheKindOfEachCode) {
  RValueFactory factory;
  int made = 0;
  for (std::int32_t code = 1; code <= 72; ++code) {
    SymScalar node(static_cast<RValue*>(factory.CreateByCode(code)));
    if (!node.Node()) continue;
    ++made;
    // Code 6 is the stream's spelling of minus infinity, an infinity node of sign -1.
    EXPECT_EQ(node.Node()->TypeCode(), code == 6 ? 5 : code);
  }
  EXPECT_GE(made, 39) << "numbers, variables, sums, products, lists, powers, functions";
}

// Handles on the node read from the bytes through the engine's factory, in stream order.
std::vector<SymScalar> ReadHandles(const Bytes& bytes, ZQReadError& error, int count = 1) {
  RValueFactory factory;
  ZQMemReadFile in(bytes.data(), static_cast<std::int32_t>(bytes.size()), &factory);
  std::vector<SymScalar> handles;
  for (int i = 0; i < count; ++i) {
    handles.emplace_back(0);
    handles.back().Read(in);
  }
  error = in.Error();
  return handles;
}

// The outer handle carries the cached value 0, so that the bytes depend on the body alone.
void AppendOuterHandle(Bytes& bytes, std::int32_t code) {
  AppendInt(bytes, 0);
  AppendDouble(bytes, 0.0);
  AppendInt(bytes, 1);  // the node is object 1
  AppendInt(bytes, code);
  AppendInt(bytes, 0);  // sign word
}

// What follows the head of each family, over the operands 2 (object 2) and 3 (object 3).
enum class Family { kOwn, kUnary, kBinary, kList };

Bytes FamilyBody(Family family) {
  Bytes body;
  switch (family) {
    case Family::kOwn: break;
    case Family::kUnary: AppendIntegerHandle(body, 2, 2); break;
    case Family::kBinary:
      AppendIntegerHandle(body, 2, 2);
      AppendIntegerHandle(body, 3, 3);
      break;
    case Family::kList:
      AppendInt(body, 2);
      AppendIntegerHandle(body, 2, 2);
      AppendIntegerHandle(body, 3, 3);
      break;
  }
  return body;
}

Bytes Big(bool negative, std::uint16_t limb) {
  Bytes bytes = {static_cast<std::uint8_t>(negative ? 0x01 : 0x00)};
  AppendInt(bytes, 1);
  bytes.push_back(static_cast<std::uint8_t>(limb));
  bytes.push_back(static_cast<std::uint8_t>(limb >> 8));
  return bytes;
}

Bytes Ints(std::initializer_list<std::int32_t> values) {
  Bytes bytes;
  for (std::int32_t v : values) AppendInt(bytes, v);
  return bytes;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct BodyCase {
  std::int32_t code;
  std::function<RValue*(const SymScalar&, const SymScalar&)> make;
  Family family;
  // Fields after the family's operands (or the whole body of a kind of its own).
  Bytes extra;
};

using Ops = const SymScalar&;

const std::vector<BodyCase>& BodyCases() {
  static const std::vector<BodyCase> cases = {
      {1, [](Ops, Ops) { return new RVInteger(-5); }, Family::kOwn, Big(true, 5)},
      {2, [](Ops, Ops) { return new RVRational(3, 4); }, Family::kOwn,
       Concat(Big(false, 3), Big(false, 4))},
      {3, [](Ops, Ops) { return new RVReal(ZQReal(2.5)); }, Family::kOwn,
       [] {
         Bytes b = Ints({0});
         AppendDouble(b, 2.5);
         return b;
       }()},
      {4, [](Ops, Ops) { return new RVPi(); }, Family::kOwn, {}},
      {5, [](Ops, Ops) { return new RVInfiniteNumber(-1); }, Family::kOwn, Ints({-1})},
      {7, [](Ops, Ops) { return new RVIndeterminate(); }, Family::kOwn, {}},
      {12, [](Ops a, Ops b) { return new SumRValue(a, b); }, Family::kList, {}},
      {13, [](Ops a, Ops b) { return new ProductRValue(a, b); }, Family::kList, {}},
      {14, [](Ops a, Ops b) { return new ListRValue(a, b); }, Family::kList, {}},
      {15,
       [](Ops a, Ops b) {
         SymScalarList list;
         list.Append(a);
         list.Append(b);
         return new ODEListRValue(list);
       },
       Family::kList,
       {}},
      {16, [](Ops a, Ops b) { return new DifferenceRValue(a, b); }, Family::kBinary, {}},
      {17, [](Ops a, Ops b) { return new PowerRValue(a, b); }, Family::kBinary, {}},
      {18, [](Ops a, Ops b) { return new DivideRValue(a, b); }, Family::kBinary, {}},
      {19, [](Ops a, Ops b) { return new BinarySumRValue(a, b); }, Family::kBinary, {}},
      {20, [](Ops a, Ops b) { return new BinaryProductRValue(a, b); }, Family::kBinary, {}},
      {22, [](Ops a, Ops b) { return new InequalityRValue(a, b, 2); }, Family::kBinary, Ints({2})},
      {26, [](Ops a, Ops) { return new UMinusRValue(a); }, Family::kUnary, {}},
      {27, [](Ops a, Ops) { return new LogRValue(a); }, Family::kUnary, {}},
      {28, [](Ops a, Ops) { return new ExpRValue(a); }, Family::kUnary, {}},
      {29, [](Ops a, Ops) { return new SinRValue(a, false); }, Family::kUnary, {}},
      {30, [](Ops a, Ops) { return new CosRValue(a, false); }, Family::kUnary, {}},
      {31, [](Ops a, Ops) { return new TanRValue(a, false); }, Family::kUnary, {}},
      {32, [](Ops a, Ops) { return new SinhRValue(a); }, Family::kUnary, {}},
      {33, [](Ops a, Ops) { return new CoshRValue(a); }, Family::kUnary, {}},
      {34, [](Ops a, Ops) { return new TanhRValue(a); }, Family::kUnary, {}},
      {35, [](Ops a, Ops) { return new ASinRValue(a); }, Family::kUnary, {}},
      {36, [](Ops a, Ops) { return new ACosRValue(a); }, Family::kUnary, {}},
      {37, [](Ops a, Ops) { return new ATanRValue(a); }, Family::kUnary, {}},
      {38, [](Ops a, Ops) { return new ASinhRValue(a); }, Family::kUnary, {}},
      {39, [](Ops a, Ops) { return new ACoshRValue(a); }, Family::kUnary, {}},
      {40, [](Ops a, Ops) { return new ATanhRValue(a); }, Family::kUnary, {}},
      {41, [](Ops a, Ops) { return new FabsRValue(a); }, Family::kUnary, {}},
      {42, [](Ops a, Ops) { return new SignumRValue(a); }, Family::kUnary, {}},
      {44, [](Ops a, Ops b) { return new ATan2RValue(a, b); }, Family::kBinary, {}},
      // The tag is not persisted.
      {45, [](Ops a, Ops) { return new InertRValue(a, 9); }, Family::kUnary, {}},
      {46, [](Ops, Ops) { return new RVError(7); }, Family::kOwn, Ints({7})},
      {66, [](Ops a, Ops) { return new OtherwiseRValue(a); }, Family::kUnary, {}},
      {67, [](Ops a, Ops b) { return new PiecewiseRValue(a, b); }, Family::kList, {}},
      {68, [](Ops a, Ops b) { return new PieceRValue(a, b); }, Family::kBinary, {}},
      {69, [](Ops a, Ops) { return new FloorRValue(a); }, Family::kUnary, {}},
      {70, [](Ops a, Ops) { return new CeilRValue(a); }, Family::kUnary, {}},
  };
  return cases;
}

// Objects in a case's stream: the node and its new operands.
std::int32_t ObjectCount(Family family) {
  return family == Family::kOwn ? 1 : family == Family::kUnary ? 2 : 3;
}

TEST(NodeBodies, EveryKindWritesItsLayoutAndReadsBack) {
  const SymScalar two(2), three(3);
  for (const BodyCase& c : BodyCases()) {
    const SymScalar handle(c.make(two, three), ZQReal(0.0));
    ASSERT_EQ(handle.Node()->TypeCode(), c.code);
    Bytes payload;
    AppendOuterHandle(payload, c.code);
    payload = Concat(Concat(payload, FamilyBody(c.family)), c.extra);
    const Bytes expected = Stream(ObjectCount(c.family) + 1, payload);
    EXPECT_EQ(WriteHandles({handle}), expected) << KindName(c.code);

    ZQReadError error = ZQReadError::None;
    const SymScalar back = ReadHandles(expected, error).front();
    ASSERT_EQ(error, ZQReadError::None) << KindName(c.code);
    EXPECT_EQ(back.Node()->TypeCode(), c.code);
    EXPECT_EQ(back.Node()->ReferenceCount(), 1);
    EXPECT_EQ(WriteHandles({back}), expected) << KindName(c.code) << " reads back as written";
  }
}

// The variable kinds have their own byte-level tests; here they and every other kind the
// factory makes, whoever registered it, survive a round trip from the factory's empty node.
TEST(NodeBodies, EveryMadeKindRoundTripsFromItsEmptyNode) {
  RValueFactory factory;
  for (std::int32_t code = 1; code <= 79; ++code) {
    ZQSequenceableObject* made = factory.CreateByCode(code);
    if (!made) continue;
    SymScalar handle(static_cast<RValue*>(made), ZQReal(0.0));
    handle.Node()->SetSignAssumption(RValue::kSignPositive);
    const Bytes bytes = WriteHandles({handle});
    ASSERT_FALSE(bytes.empty()) << code;
    ZQReadError error = ZQReadError::None;
    const SymScalar back = ReadHandles(bytes, error).front();
    ASSERT_EQ(error, ZQReadError::None) << code;
    // A degree form reads back as its kind's node, written again under the same code.
    std::int32_t kind = code == 6 ? 5 : code;
    if (KindOfDegreeFormCode(code) != NodeKind::None) kind = CodeOf(KindOfDegreeFormCode(code));
    EXPECT_EQ(back.Node()->TypeCode(), kind) << code;
    EXPECT_EQ(back.Node()->SignWord(), RValue::kSignPositive) << code;
    EXPECT_EQ(WriteHandles({back}), bytes) << code;
  }
  const SymScalar x = variable_test::UserVariable(L"x", 2.0);
  for (const SymScalar& handle : {x, variable_test::IntermediateOf(L"u", x * SymScalar(3))}) {
    const Bytes bytes = WriteHandles({handle});
    ZQReadError error = ZQReadError::None;
    const SymScalar back = ReadHandles(bytes, error).front();
    ASSERT_EQ(error, ZQReadError::None);
    EXPECT_EQ(WriteHandles({back}), bytes);
  }
}

TEST(NodeBodies, CodeSixReadsAsANegativeInfinity) {
  Bytes payload;
  AppendOuterHandle(payload, 6);
  AppendInt(payload, -1);
  ZQReadError error = ZQReadError::None;
  const SymScalar back = ReadHandles(Stream(2, payload), error).front();
  ASSERT_EQ(error, ZQReadError::None);
  EXPECT_EQ(back.Node()->TypeCode(), 5);
  EXPECT_TRUE(back.Node()->IsNegative());
}

// A code the factory does not make stops the stream: the body that follows has no length and
// cannot be skipped. The handle keeps what it held.
TEST(NodeBodies, CodesWithoutANodeFailTheStream) {
  for (std::int32_t code : {0, 9, 11, 53, 71})
    EXPECT_FALSE(RValueFactory::IsCreatableCode(code)) << code;
  RValueFactory factory;
  for (std::int32_t code = -1; code <= 80; ++code) {
    ZQSequenceableObject* made = factory.CreateByCode(code);
    if (made) {
      SymScalar taken(static_cast<RValue*>(made));
      continue;
    }
    Bytes payload;
    AppendOuterHandle(payload, code);
    AppendInt(payload, 0);
    RValueFactory reading;
    const Bytes bytes = Stream(2, payload);
    ZQMemReadFile in(bytes.data(), static_cast<std::int32_t>(bytes.size()), &reading);
    SymScalar handle(4);
    const RValue* before = handle.Node();
    handle.Read(in);
    EXPECT_EQ(in.Error(), ZQReadError::UnknownTypeCode) << code;
    EXPECT_EQ(handle.Node(), before) << code;
  }
}

// Bodies that no writer makes but that are well formed: reading them gives nodes that every
// operation handles without fault.
TEST(NodeBodies, OddButWellFormedBodiesAreSafeToUse) {
  Bytes zeroDenominator;
  AppendOuterHandle(zeroDenominator, 2);
  zeroDenominator = Concat(zeroDenominator, Concat(Big(false, 1), Big(false, 0)));
  Bytes unknownRelation;
  AppendOuterHandle(unknownRelation, 22);
  unknownRelation = Concat(Concat(unknownRelation, FamilyBody(Family::kBinary)), Ints({9}));
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {{"1/0", Stream(2, zeroDenominator)},
                        {"relation 9", Stream(4, unknownRelation)}};
  for (const Case& c : cases) {
    ZQReadError error = ZQReadError::None;
    const SymScalar back = ReadHandles(c.bytes, error).front();
    ASSERT_EQ(error, ZQReadError::None) << c.what;
    const RValue& node = *back.Node();
    (void)node.CurrentValue();
    (void)node.PrintLinear(15);
    (void)node.PrintC();
    (void)node.NormalizeDeep();
    (void)node.Negate();
    (void)(back * back);
    SUCCEED() << c.what;
  }
}

}  // namespace
