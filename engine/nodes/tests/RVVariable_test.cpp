// Tests of the user and text-dimension variable kinds.
#include "engine/nodes/RVVariable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/EvaluationStamp.h"
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace RVVariable_test {

namespace {

using variable_test::IntermediateOf;
using variable_test::UserVariable;

// Tests change nodes they built themselves, which no other expression shares.
RVVariable& AsVariable(const SymScalar& handle) {
  // The cast is unchecked: the handle must hold an RVVariable or a class derived from it, such as
  // RVStringDimensionVariable. After reading a stream, some tests use dynamic_cast first to prove
  // the kind.
  return const_cast<RVVariable&>(*static_cast<const RVVariable*>(handle.Node()));
}

// Counts the handles it is given, without descending.
class CountingFunctional : public SymScalarFunctional {
 public:
  void Apply(SymScalar& handle) override {
    ++visits;
    last = handle.Node();
  }
  int visits = 0;
  // A plain pointer that owns nothing. It may be compared while the variable still holds its bound
  // value.
  RValue* last = nullptr;
};

// A default variable has an empty name and the value 0. Its flags start cleared apart from
// ValueFeedsCache, which has to start set so that the cached value follows the variable's own
// value.
TEST(RVVariable, ConstructionDefaults) {
  RVVariable empty;
  EXPECT_EQ(empty.TypeCode(), 8);
  EXPECT_EQ(empty.Precedence(), 0);
  EXPECT_EQ(empty.PrintLinear(15), L"");
  EXPECT_EQ(empty.ComputeValue(), ZQReal(0.0));
  EXPECT_FALSE(empty.IsBound());
  EXPECT_FALSE(empty.IsLocked());
  EXPECT_FALSE(empty.IsExcluded());
  EXPECT_FALSE(empty.IsTimeDependent());
  EXPECT_FALSE(empty.CreationFlag());
  EXPECT_TRUE(empty.ValueFeedsCache());
  EXPECT_TRUE(empty.IsVariable());
  EXPECT_TRUE(empty.IsUserVariable());
  ZQReal low, high;
  // Without a range GetRange returns false, so its two outputs mean something only after a true
  // result.
  EXPECT_FALSE(empty.GetRange(low, high));

  SymScalar x = UserVariable(L"x", 2.5);
  EXPECT_EQ(x.Value(), ZQReal(2.5));
  EXPECT_EQ(AsVariable(x).OwnValue(), ZQReal(2.5));
  EXPECT_EQ(x.AsString(15), L"x");
}

TEST(RVVariable, ScalarConstructorsMakeVariables) {
  // The last constructor argument becomes the creation flag. A name may come as a ZQName with a
  // subscript or as text in brackets, and both print in the bracket form.
  const SymScalar fromName(ZQName(L"a", L"1"), ZQReal(2.0), true);
  const SymScalar fromText(std::wstring(L"b[2]"), ZQReal(-1.0), false);
  ASSERT_EQ(fromName.Node()->TypeCode(), 8);
  EXPECT_EQ(fromName.Value(), ZQReal(2.0));
  EXPECT_EQ(fromName.AsString(15), L"a[1]");
  EXPECT_TRUE(AsVariable(fromName).CreationFlag());
  EXPECT_EQ(AsVariable(fromName).OwnValue(), ZQReal(2.0));
  EXPECT_EQ(fromText.AsString(15), L"b[2]");
  EXPECT_FALSE(AsVariable(fromText).CreationFlag());

  // Copying the handle shares the node, so a range set through this copy is visible through
  // fromText, which is what the next check reads.
  SymScalar ranged = fromText;
  ranged.SetVariableRange(ZQReal(-2.0), ZQReal(3.0));
  ZQReal low, high;
  ASSERT_TRUE(AsVariable(fromText).GetRange(low, high));
  EXPECT_EQ(low, ZQReal(-2.0));
  EXPECT_EQ(high, ZQReal(3.0));

  SymScalar dimension(new RVStringDimensionVariable(L"w", ZQReal(0.0), L"t"));
  // The call is ignored without an error for a text-dimension variable, type code 52, as it is for
  // a number below.
  dimension.SetVariableRange(ZQReal(-2.0), ZQReal(3.0));
  EXPECT_FALSE(AsVariable(dimension).GetRange(low, high)) << "only type code 8";
  SymScalar number(4);
  number.SetVariableRange(ZQReal(-2.0), ZQReal(3.0));  // nothing happens
  EXPECT_EQ(number.Value(), ZQReal(4.0));
}

// The variable is matched by name, not by node. Another node named x counts, even one of the
// text-dimension kind, but an intermediate variable named x does not.
TEST(RVVariable, DerivativeIsOneOnlyForItsOwnNameWhileUnbound) {
  SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar otherX = UserVariable(L"x", 7.0);
  const SymScalar dimensionX(new RVStringDimensionVariable(L"x", ZQReal(1.0), L"label"));
  const SymScalar u = IntermediateOf(L"x", x);
  struct Case {
    const char* what;
    SymScalar by;
    bool one;
  } const cases[] = {
      {"d x / d x", x, true},
      {"d x / d y", y, false},
      {"another node of the same name", otherX, true},
      {"a text-dimension variable of the same name", dimensionX, true},
      {"an intermediate variable named x is no user variable", u, false},
  };
  for (const Case& c : cases) {
    const SymScalar d = x.Node()->Derivative(c.by);
    // Checking both IsOne and IsZero excludes a third result, such as an unevaluated derivative.
    EXPECT_EQ(d.IsOne(), c.one) << c.what;
    EXPECT_EQ(d.IsZero(), !c.one) << c.what;
  }

  // A bound variable stands for its expression, here the constant 4, whose derivative is 0.
  // Unbinding must bring back the derivative 1, so the binding may not leave a trace in the name
  // test.
  x.Node()->BindValue(SymScalar(4));
  EXPECT_TRUE(x.Node()->Derivative(x).IsZero()) << "bound";
  x.Node()->Unbind();
  EXPECT_TRUE(x.Node()->Derivative(x).IsOne()) << "unbound again";
}

TEST(RVVariable, BindingMakesTheVariableBehaveAsTheNormalisedExpression) {
  SymScalar x = UserVariable(L"x", 7.0);
  RValue& node = *x.Node();
  // This sum stays as 2+3 until it is normalised. The assertion below records that, so the 5
  // printed after binding shows that BindValue normalises what it is given.
  const SymScalar twoPlusThree(new variable_test::UnfoldedSum(2, 3));
  ASSERT_EQ(twoPlusThree.AsString(15), L"(2+3)");
  node.BindValue(twoPlusThree);
  EXPECT_TRUE(AsVariable(x).IsBound());
  // The linear text shows the bound expression, while Maple, Mathematica and C still print the
  // name. Code that prints a bound variable therefore depends on the target.
  EXPECT_EQ(node.PrintLinear(15), L"5");
  EXPECT_EQ(node.PrintMaple(0), L"x");
  EXPECT_EQ(node.PrintMathematica(1), L"x");
  EXPECT_EQ(node.PrintC(), L"x");
  EXPECT_EQ(node.ComputeValue(), ZQReal(5.0));
  // Evaluating at x = 1 still gives 5: while the variable is bound, its own name is no longer
  // looked up. Substituting y for x below has no effect on it for the same reason.
  EXPECT_EQ(node.Evaluate(x, ZQReal(1.0)), ZQReal(5.0));
  EXPECT_FALSE(node.IsZero());
  EXPECT_EQ(node.Substitute(x, UserVariable(L"y"), false).AsString(15), L"5");
  EXPECT_EQ(node.Normalize().AsString(15), L"5");
  // Binding leaves the own value 7 in place underneath. Unbind relies on this to restore the value
  // without having saved it elsewhere.
  EXPECT_EQ(AsVariable(x).OwnValue(), ZQReal(7.0));
  EXPECT_EQ(node.CurrentValue(), ZQReal(5.0));

  node.Unbind();
  EXPECT_FALSE(AsVariable(x).IsBound());
  EXPECT_EQ(node.ComputeValue(), ZQReal(7.0));
  EXPECT_EQ(node.CachedValue(), ZQReal(7.0)) << "the cache is refreshed from the own value";
  EXPECT_EQ(node.PrintLinear(15), L"x");

  // Binding to zero hides the own value 7 in the same way, and UnbindAgain is the call that
  // reverses it here.
  node.BindZero();
  EXPECT_TRUE(node.IsZero());
  EXPECT_EQ(node.ComputeValue(), ZQReal(0.0));
  node.UnbindAgain();
  EXPECT_FALSE(node.IsZero());
}

TEST(RVVariable, SubstituteAndEvaluateReplaceOnlyTheirOwnName) {
  const SymScalar x = UserVariable(L"x", 3.0);
  const SymScalar y = UserVariable(L"y", 4.0);
  const SymScalar r = UserVariable(L"r");
  // A match returns the replacement's own node and a mismatch returns the variable's own node.
  // Neither case makes a copy, so the results are shared and must not be changed in place.
  EXPECT_EQ(x.Node()->Substitute(UserVariable(L"x"), r, false).Node(), r.Node());
  EXPECT_EQ(x.Node()->Substitute(y, r, false).Node(), x.Node());
  EXPECT_EQ(x.Node()->Evaluate(UserVariable(L"x"), ZQReal(9.0)), ZQReal(9.0));
  // Evaluating for another name falls back to the own value, 3.
  EXPECT_EQ(x.Node()->Evaluate(y, ZQReal(9.0)), ZQReal(3.0));
}

TEST(RVVariable, LockedVariableIgnoresOnlyTheUnlockedSetter) {
  const SymScalar x = UserVariable(L"x", 1.0);
  RVVariable& v = AsVariable(x);
  // The lock binds just the setter that asks for it: 2.0 is dropped, yet SetNumericValue writes
  // 3.0 while the variable is still locked. Callers that must respect the lock have to use
  // SetNumericValueIfUnlocked.
  v.SetLocked(true);
  v.SetNumericValueIfUnlocked(ZQReal(2.0));
  EXPECT_EQ(v.OwnValue(), ZQReal(1.0));
  v.SetNumericValue(ZQReal(3.0));
  EXPECT_EQ(v.OwnValue(), ZQReal(3.0));
  v.SetLocked(false);
  v.SetNumericValueIfUnlocked(ZQReal(4.0));
  EXPECT_EQ(v.OwnValue(), ZQReal(4.0));

  SymScalar handle = x;
  // Setting a value through a handle changes the shared node, so v sees it although the handle is
  // a copy.
  handle.SetValue(ZQReal(5.0));
  EXPECT_EQ(v.OwnValue(), ZQReal(5.0));
}

TEST(RVVariable, CacheFollowsTheValueUnlessAnEvaluationHoldsIt) {
  SymScalar x = UserVariable(L"x", 1.0);
  RValue& node = *x.Node();
  // Starts a new generation, so the next CurrentValue computes afresh. After that the cached
  // result stands until the following Advance, which is why setting 2.0 is not seen at first.
  EvaluationStamp::Advance();
  EXPECT_EQ(node.CurrentValue(), ZQReal(1.0));
  node.SetNumericValue(ZQReal(2.0));
  EXPECT_EQ(node.CurrentValue(), ZQReal(1.0)) << "current within the generation";
  EvaluationStamp::Advance();
  EXPECT_EQ(node.CurrentValue(), ZQReal(2.0));

  // The evaluation at 6 is temporary. Afterwards the own value is still 2, and the switch that was
  // off while the evaluation held the cache must be on again, or the cache would stop following
  // the value.
  EXPECT_EQ(x.ValueAt(x, ZQReal(6.0)), ZQReal(6.0));
  EXPECT_TRUE(AsVariable(x).ValueFeedsCache()) << "set again after the evaluation";
  EXPECT_EQ(AsVariable(x).OwnValue(), ZQReal(2.0));

  // With the switch off, a refresh leaves the cached 8 alone. Turned on again, the same call
  // replaces it with the own value 2.
  node.SetValueFeedsCache(false);
  node.SetCachedValue(ZQReal(8.0));
  node.RefreshCachedValue();
  EXPECT_EQ(node.CachedValue(), ZQReal(8.0));
  node.SetValueFeedsCache(true);
  node.RefreshCachedValue();
  EXPECT_EQ(node.CachedValue(), ZQReal(2.0));
}

TEST(RVVariable, FreeParameterNeedsBothFlagsClear) {
  struct Case {
    bool excluded, timeDependent, free;
  } const cases[] = {
      {false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  // All four combinations are run, so the rule is pinned down as neither excluded nor time
  // dependent.
  for (const Case& c : cases) {
    RVVariable v(ZQName(L"t"), ZQReal(0.0));
    v.SetExcluded(c.excluded);
    v.SetTimeDependent(c.timeDependent);
    EXPECT_EQ(v.IsFreeParameter(), c.free) << c.excluded << c.timeDependent;
  }
}

TEST(RVVariable, RangeIsKeptOnceSet) {
  RVVariable v(ZQName(L"s"), ZQReal(0.5));
  // The range does not have to be symmetrical or tied to the own value. Both ends come back in the
  // order they were set.
  v.SetRange(ZQReal(-1.0), ZQReal(2.0));
  ZQReal low, high;
  ASSERT_TRUE(v.GetRange(low, high));
  EXPECT_EQ(low, ZQReal(-1.0));
  EXPECT_EQ(high, ZQReal(2.0));
}

TEST(RVVariable, CompareKindsOrdersByNameAcrossNodesAndKinds) {
  // x1 and x2 differ in value and node but share the name, so any comparison that looked at the
  // value would fail the first row.
  const SymScalar x1 = UserVariable(L"x", 1.0);
  const SymScalar x2 = UserVariable(L"x", 2.0);
  const SymScalar y = UserVariable(L"y");
  const SymScalar xSub = UserVariable(L"x[1]");
  const SymScalar dimensionX(new RVStringDimensionVariable(L"x", ZQReal(0.0), L"w"));
  using enum CompareResult;
  // Each row is checked in the given direction. The reversed pairs are listed too, because an
  // order used for sorting has to give opposite answers when its operands are exchanged.
  struct Case {
    const char* what;
    SymScalar a, b;
    CompareResult want;
  } const cases[] = {
      {"equal names, different nodes", x1, x2, Equal},
      {"x before y", x1, y, Before},
      {"y after x", y, x1, After},
      {"plain before subscripted", x1, xSub, Before},
      {"user and text-dimension variable of one name", x1, dimensionX, Equal},
      {"text-dimension and user variable of one name", dimensionX, x1, Equal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Node()->CompareKinds(*c.b.Node()), c.want) << c.what;
    // A variable counts as a positive power of another exactly when the names compare equal, so x
    // is the first power of x but x[1] is no power of x.
    EXPECT_EQ(c.a.Node()->IsPositivePowerOf(c.b), c.want == Equal) << c.what;
  }
  EXPECT_EQ(x1.Compare(x2, CanonicalComparison()), CompareResult::Equal);
  // Against other kinds the name plays no part and the type code decides: the integer 3 comes
  // before the variable from whichever side one asks.
  EXPECT_EQ(x1.Node()->CompareKinds(*SymScalar(3).Node()), CompareResult::After) << "by type code";
  EXPECT_EQ(SymScalar(3).Node()->CompareKinds(*x1.Node()), CompareResult::Before);
  EXPECT_TRUE(AsVariable(x1).SameName(*x2.Node()));
  EXPECT_FALSE(AsVariable(x1).SameName(*y.Node()));
  // A node that is no variable has no name to compare, and the answer is simply false.
  EXPECT_FALSE(AsVariable(x1).SameName(*SymScalar(3).Node()));
}

TEST(RVVariable, ConstantFlagMarksItsOwnName) {
  SymScalar x = UserVariable(L"x");
  // Each call overwrites the flag for the variable it is given. After x the flag says dependent,
  // after y it says constant, so it describes just the latest question and has to be updated
  // before each use.
  x.Node()->UpdateConstantFlag(UserVariable(L"x"));
  EXPECT_EQ(x.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  x.Node()->UpdateConstantFlag(UserVariable(L"y"));
  EXPECT_EQ(x.Node()->ConstantFlag(), RValue::kConstant);
}

TEST(RVVariable, OperandWalkHandsOverOnlyABoundValue) {
  SymScalar x = UserVariable(L"x");
  // An unbound variable is a leaf: the walk finds no operand, even though the node contains a
  // handle for a bound value.
  CountingFunctional unbound;
  x.Node()->ForEachOperand(unbound);
  EXPECT_EQ(unbound.visits, 0);

  x.Node()->BindValue(SymScalar(4));
  CountingFunctional bound;
  x.Node()->ForEachOperand(bound);
  EXPECT_EQ(bound.visits, 1);
  // The walk passes the stored handle's node itself, not a copy, so a functional that replaces the
  // handle can change the binding.
  EXPECT_EQ(bound.last, AsVariable(x).BoundValue().Node());
}

// One name with its spelling per target. The indexed column is the argument passed to the algebra
// systems. The code column serves Java, C, C#, Visual Basic and the generator, and linear is the
// same for either value of indexed.
struct PrintCase {
  const wchar_t* name;
  int indexed;
  const wchar_t *linear, *maple, *mathematica, *mupad, *derive, *maxima, *nspire, *code;
};

// A plain name looks the same everywhere. With indexed 0 a subscript is folded into the
// identifier: mostly x_1, but x$$1 for Mathematica, where an underscore is pattern syntax, and
// x__1 for NSpire. With indexed 1 each system gets its own subscript notation, while program code
// keeps x_1, because x[1] would mean an array element there.
const PrintCase kPrintCases[] = {
    {L"x", 0, L"x", L"x", L"x", L"x", L"x", L"x", L"x", L"x"},
    {L"x", 1, L"x", L"x", L"x", L"x", L"x", L"x", L"x", L"x"},
    {L"x[1]", 0, L"x[1]", L"x_1", L"x$$1", L"x_1", L"x_1", L"x_1", L"x__1", L"x_1"},
    {L"x[1]", 1, L"x[1]", L"x[1]", L"Subscript[x,1]", L"x[1]", L"x SUB 1", L"x[1]", L"x[1]",
     L"x_1"},
};

TEST(RVVariable, PrintsItsNameInEveryTarget) {
  for (const PrintCase& c : kPrintCases) {
    // The value 2.0 is set so that a printer which wrote the value in place of the name would
    // fail.
    const SymScalar v = UserVariable(c.name, 2.0);
    const RValue& node = *v.Node();
    EXPECT_EQ(node.PrintLinear(15), c.linear) << c.name;
    EXPECT_EQ(node.PrintMaple(c.indexed), c.maple) << c.name << c.indexed;
    EXPECT_EQ(node.PrintMathematica(c.indexed), c.mathematica) << c.name << c.indexed;
    EXPECT_EQ(node.PrintMuPAD(c.indexed), c.mupad) << c.name << c.indexed;
    EXPECT_EQ(node.PrintDerive(c.indexed), c.derive) << c.name << c.indexed;
    EXPECT_EQ(node.PrintMaxima(c.indexed), c.maxima) << c.name << c.indexed;
    EXPECT_EQ(node.PrintNSpire(c.indexed), c.nspire) << c.name << c.indexed;
    EXPECT_EQ(node.PrintJava(1), c.code) << c.name;
    EXPECT_EQ(node.PrintC(), c.code) << c.name;
    EXPECT_EQ(node.PrintCSharp(), c.code) << c.name;
    EXPECT_EQ(node.PrintVB(0), c.code) << c.name;
    variable_test::RecordingCodeGenerator generator;
    EXPECT_EQ(node.PrintWith(generator), c.code) << c.name;

    // A text-dimension variable prints exactly as a user variable.
    const RVStringDimensionVariable dimension(c.name, ZQReal(2.0), L"text");
    EXPECT_EQ(dimension.PrintLinear(15), c.linear) << c.name;
    EXPECT_EQ(dimension.PrintMaple(c.indexed), c.maple) << c.name;
    EXPECT_EQ(dimension.PrintMathematica(c.indexed), c.mathematica) << c.name;
    EXPECT_EQ(dimension.PrintNSpire(c.indexed), c.nspire) << c.name;
    EXPECT_EQ(dimension.PrintJava(0), c.code) << c.name;
  }
}

TEST(RVVariable, ContentMathMLWithAndWithoutTheValue) {
  const SymScalar x = UserVariable(L"x", 2.5);
  const SymScalar x1 = UserVariable(L"x[1]", 0.5);
  MathMLContentOptions plain;
  MathMLContentOptions valued;
  // This option adds the own value as an attribute of the ci element. The name inside is
  // unaffected, whether it is plain or written as a subscript with msub.
  valued.variableValues = true;
  EXPECT_EQ(x.Node()->PrintMathMLContent(plain), L"<ci>x</ci>");
  EXPECT_EQ(x.Node()->PrintMathMLContent(valued), L"<ci variable-value = \"2.5\">x</ci>");
  EXPECT_EQ(x1.Node()->PrintMathMLContent(plain), L"<ci><msub><mi>x</mi><mi>1</mi></msub></ci>");
  EXPECT_EQ(x1.Node()->PrintMathMLContent(valued),
            L"<ci variable-value = \"0.5\"><msub><mi>x</mi><mi>1</mi></msub></ci>");
}

TEST(RVVariable, LayoutIsTheNameLayout) {
  const SymScalar x = UserVariable(L"x");
  EXPECT_EQ(x.Node()->ToMathLayout(MathLayoutOptions())->LinearText(), L"x");
}

TEST(RVVariable, DeepCopyKeepsEverythingButTheCacheSwitch) {
  const SymScalar x = UserVariable(L"x[2]", 1.5);
  RVVariable& v = AsVariable(x);
  // Every setting is moved away from its default before copying, so a field that the copy forgot
  // would show up as a default value.
  v.BindValue(SymScalar(3));
  v.SetRange(ZQReal(0.0), ZQReal(4.0));
  v.SetLocked(true);
  v.SetExcluded(true);
  v.SetTimeDependent(true);
  v.SetCreationFlag(true);
  v.SetSignAssumption(RValue::kSignPositive);
  v.SetConstantFlag(RValue::kConstant);
  v.SetValueFeedsCache(false);

  // This DeepCopy returns a new node and leaves the original alone. The handle takes the result.
  const SymScalar copy(x.Node()->DeepCopy());
  ASSERT_NE(copy.Node(), x.Node());
  const RVVariable& c = AsVariable(copy);
  EXPECT_EQ(c.TypeCode(), 8);
  EXPECT_TRUE(c.Name() == v.Name());
  EXPECT_EQ(c.OwnValue(), ZQReal(1.5));
  EXPECT_TRUE(c.IsBound());
  // Despite the method's name, the bound expression is shared: both variables point to the same
  // node, so changing that node in place would affect both.
  EXPECT_EQ(c.BoundValue().Node(), v.BoundValue().Node());
  ZQReal low, high;
  ASSERT_TRUE(c.GetRange(low, high));
  EXPECT_EQ(low, ZQReal(0.0));
  EXPECT_EQ(high, ZQReal(4.0));
  EXPECT_TRUE(c.IsLocked());
  EXPECT_TRUE(c.IsExcluded());
  EXPECT_TRUE(c.IsTimeDependent());
  EXPECT_TRUE(c.CreationFlag());
  EXPECT_EQ(c.SignAssumption(), RValue::kSignPositive);
  EXPECT_EQ(c.ConstantFlag(), RValue::kConstant);
  // The original had the switch off. It belongs to a running evaluation, so a copy starts with it
  // on, or the copy's cache would never follow its value.
  EXPECT_TRUE(c.ValueFeedsCache());

  const SymScalar dimension(new RVStringDimensionVariable(L"w", ZQReal(12.0), L"Hello"));
  const SymScalar dimensionCopy(dimension.Node()->DeepCopy());
  // The checks that follow need the derived class: a copy that fell back to the plain variable
  // would lose the text and have type code 8.
  const auto& d = *static_cast<const RVStringDimensionVariable*>(dimensionCopy.Node());
  EXPECT_EQ(d.TypeCode(), 52);
  EXPECT_EQ(d.DimensionText(), L"Hello");
  EXPECT_EQ(d.OwnValue(), ZQReal(12.0));
  EXPECT_EQ(d.PrintLinear(15), L"w");
}

// The expected stream of a handle on a fresh variable: header, blob kind, handle body.
std::vector<std::uint8_t> VariableStream(const RVVariable& v, const CEString& name,
                                         const std::vector<std::uint8_t>& boundNode,
                                         std::int32_t typeCode) {
  // Builds the expected bytes from the variable's own getters. The two indexes are fixed at 1 and
  // 2, so it suits a stream in which this variable is the first node and its bound value the
  // second.
  std::vector<std::uint8_t> body;
  AppendInt(body, 1);  // blob kind
  AppendInt(body, 0);  // handle cache: kind, value
  AppendDouble(body, v.OwnValue().value);
  AppendInt(body, 1);  // new index
  AppendInt(body, typeCode);
  AppendInt(body, v.SignWord());
  AppendInt(body, v.IsBound() ? 1 : 0);
  AppendInt(body, v.IsExcluded() ? 1 : 0);
  AppendInt(body, v.IsLocked() ? 1 : 0);
  AppendInt(body, v.IsTimeDependent() ? 1 : 0);
  AppendInt(body, v.CreationFlag() ? 1 : 0);
  // The cached value of the bound handle is written as 0, so this helper fits a variable that
  // still holds its initial binding, the integer 0.
  AppendInt(body, 0);  // bound value handle: cache 0
  AppendDouble(body, 0.0);
  AppendInt(body, 2);
  // Begins with the bound node's type code, since its index has just been written.
  body.insert(body.end(), boundNode.begin(), boundNode.end());
  AppendInt(body, 0);  // plain name
  AppendText(body, name);
  // Kind and value close the variable's body. The damage test further down counts 12 bytes back
  // from the end and depends on this order.
  AppendInt(body, v.OwnValue().kind);
  AppendDouble(body, v.OwnValue().value);
  return body;
}

TEST(RVVariable, StreamBodyByteForByteAndBack) {
  // The node bytes of the integer 0 the bound value holds, as the linked integer kind writes
  // them: everything after header, blob kind, handle cache and index.
  const std::vector<std::uint8_t> zero = variable_test::StreamBytes(SymScalar(0));
  ASSERT_GT(zero.size(), 28u);
  // The 28 bytes skipped are header 8, blob kind 4, cached kind 4, cached value 8 and index 4. The
  // assertion above makes sure that the iterator stays inside the vector.
  const std::vector<std::uint8_t> zeroNode(zero.begin() + 28, zero.end());

  const SymScalar x = UserVariable(L"x", 2.5);
  RVVariable& v = AsVariable(x);
  v.SetExcluded(true);
  v.SetTimeDependent(true);
  v.SetCreationFlag(true);
  v.SetSignAssumption(RValue::kSignNonNegative);
  // The range is set so that its absence after reading proves that it is not stored. With no range
  // at the start, that check would prove nothing.
  v.SetRange(ZQReal(1.0), ZQReal(2.0));

  const std::vector<std::uint8_t> bytes = variable_test::StreamBytes(x);
  ASSERT_GE(bytes.size(), 8u);
  // The first 8 bytes are the header. They are left out of the comparison, and the assertion
  // before this line makes the offset valid.
  const std::vector<std::uint8_t> afterHeader(bytes.begin() + 8, bytes.end());
  EXPECT_EQ(afterHeader, VariableStream(v, L"x", zeroNode, 8));

  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  // The dynamic cast shows that the type code in the stream led to the right class, and the null
  // test guards the uses below.
  const auto* r = dynamic_cast<RVVariable*>(back.Node());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->TypeCode(), 8);
  EXPECT_EQ(r->PrintLinear(15), L"x");
  EXPECT_EQ(r->OwnValue(), ZQReal(2.5));
  EXPECT_TRUE(r->IsExcluded());
  EXPECT_TRUE(r->IsTimeDependent());
  EXPECT_TRUE(r->CreationFlag());
  EXPECT_FALSE(r->IsLocked());
  EXPECT_FALSE(r->IsBound());
  EXPECT_EQ(r->SignWord(), RValue::kSignNonNegative);
  ZQReal low, high;
  EXPECT_FALSE(r->GetRange(low, high)) << "the range is not persisted";
  EXPECT_TRUE(r->ValueFeedsCache());
}

TEST(RVVariable, BoundAndLockedVariableStreamsItsBinding) {
  SymScalar x = UserVariable(L"x[1]", -4.0);
  RVVariable& v = AsVariable(x);
  // The own value is -4 and the bound value 6, so the checks can tell which of the two each call
  // returns after reading.
  v.BindValue(SymScalar(6));
  v.SetLocked(true);
  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(x), back));
  const auto& r = *static_cast<RVVariable*>(back.Node());
  EXPECT_TRUE(r.IsBound());
  EXPECT_TRUE(r.IsLocked());
  EXPECT_EQ(r.PrintLinear(15), L"6");
  // Maple prints the name even when the variable is bound, which makes the stored name visible
  // next to the binding that PrintLinear shows.
  EXPECT_EQ(r.PrintMaple(1), L"x[1]");
  EXPECT_EQ(r.ComputeValue(), ZQReal(6.0));
  EXPECT_EQ(r.OwnValue(), ZQReal(-4.0));
}

TEST(RVVariable, UnboundVariableStreamsItsStaleBindingToo) {
  // Unbound, the operand walk no longer reaches the old binding, which is written all the same.
  SymScalar x = UserVariable(L"x", 1.0);
  // After Unbind the flag is clear but the handle still points to y. Writing has to number y as
  // well, although the operand walk skips it, since the stream contains the handle in either
  // state.
  x.Node()->BindValue(UserVariable(L"y", 3.0));
  x.Node()->Unbind();
  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(x), back));
  const auto& r = AsVariable(back);
  EXPECT_FALSE(r.IsBound());
  EXPECT_EQ(r.ComputeValue(), ZQReal(1.0));
  EXPECT_EQ(r.BoundValue().AsString(15), L"y");

  // The same twice in a row: each writing pass starts from reset indexes.
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(x), back));
  // The deep copy is tried only when StandInKindsActive() is false.
  if (!StandInKindsActive()) {
    SymScalar copy = x;
    // Called on the handle, DeepCopy exchanges the handle's own node for the copy, so x keeps the
    // original. RValue::DeepCopy instead returns the new node. The stale binding to y has to
    // survive this route too.
    copy.DeepCopy();
    EXPECT_NE(copy.Node(), x.Node()) << "the deep copy's round trip succeeds";
    EXPECT_EQ(AsVariable(copy).BoundValue().AsString(15), L"y");
  }
}

TEST(RVVariable, NonFiniteValuesStreamByKind) {
  for (ZQReal::Kind kind : {ZQReal::PlusInfinity, ZQReal::MinusInfinity, ZQReal::Indeterminate}) {
    const SymScalar x = UserVariable(L"x");
    AsVariable(x).SetNumericValue(ZQReal(kind));
    SymScalar back;
    ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(x), back));
    // For a non-finite value the kind alone carries the meaning, so the number stored beside it is
    // not compared.
    EXPECT_EQ(AsVariable(back).OwnValue().kind, kind);
  }
}

TEST(RVVariable, DamagedValueKindFailsTheRead) {
  // Starts from a complete stream, so that the changed kind word is the sole reason for the first
  // failed read.
  std::vector<std::uint8_t> bytes = variable_test::StreamBytes(UserVariable(L"x", 1.0));
  // The value's kind word sits 12 bytes before the end (int32 kind, float64 value).
  bytes[bytes.size() - 12] = 9;
  SymScalar back;
  EXPECT_FALSE(variable_test::ReadBack(bytes, back));
  // Removing 3 bytes ends the stream inside the closing 8-byte value, so the reader runs out of
  // data and must report failure.
  bytes.resize(bytes.size() - 3);
  EXPECT_FALSE(variable_test::ReadBack(bytes, back));
}

TEST(RVStringDimensionVariable, StreamsTheDimensionTextAfterTheVariableBody) {
  const SymScalar w(new RVStringDimensionVariable(L"w", ZQReal(40.0), L"Hi"));
  const auto& v = *static_cast<const RVStringDimensionVariable*>(w.Node());
  const std::vector<std::uint8_t> zero = variable_test::StreamBytes(SymScalar(0));
  // Skips the same 28 bytes as the test of the plain variable, leaving the node bytes of the
  // integer 0.
  const std::vector<std::uint8_t> zeroNode(zero.begin() + 28, zero.end());
  // The derived kind writes the whole variable body unchanged apart from type code 52 and then
  // appends its text. A new field in the base class therefore moves the text, and the reader has
  // to follow the same order.
  std::vector<std::uint8_t> want = VariableStream(v, L"w", zeroNode, 52);
  AppendText(want, L"Hi");

  const std::vector<std::uint8_t> bytes = variable_test::StreamBytes(w);
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 8, bytes.end()), want);

  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  // The cast to the derived class fails if type code 52 were read back as a plain variable.
  const auto* r = dynamic_cast<RVStringDimensionVariable*>(back.Node());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->TypeCode(), 52);
  EXPECT_EQ(r->DimensionText(), L"Hi");
  EXPECT_EQ(r->OwnValue(), ZQReal(40.0));
  EXPECT_EQ(r->PrintLinear(15), L"w");
}

}  // namespace

}  // namespace RVVariable_test
