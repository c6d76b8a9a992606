// Tests of intermediate variables: printing, values, calculus, substitution passes and streams.
#include "engine/nodes/RVIntermediateVariable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/ClearDependenciesAndCorrespondinIVFunctional.h"
#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/ZQName.h"
#include "engine/nodes/tests/support/TestNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace {

using variable_test::CountingNameGenerator;
using variable_test::IntermediateOf;
using variable_test::UserVariable;

// Tests change nodes they built themselves, which no other expression shares.
RVIntermediateVariable& AsIV(const SymScalar& handle) {
  // The static cast checks nothing: on a handle of another kind the behaviour is undefined, so use
  // it only where the node is known to be an intermediate variable. The const cast lets a test
  // change a node through a const handle.
  return const_cast<RVIntermediateVariable&>(
      *static_cast<const RVIntermediateVariable*>(handle.Node()));
}

// Starts a new substitution pass over the tree, as the substitution driver does.
void ClearPass(const SymScalar& root) {
  // Visit takes a handle it may change, so it works on a copy. The copy refers to the same node,
  // and what is cleared there is cleared for the caller's tree as well.
  SymScalar handle(root);
  ClearDependenciesAndCorrespondinIVFunctional clear;
  clear.Visit(handle);
}

// Notes the node behind each handle it is applied to and changes nothing. The recorded pointers
// are plain addresses that keep no node alive, so they are to be compared while the expression
// still exists.
class RecordingFunctional : public SymScalarFunctional {
 public:
  explicit RecordingFunctional(bool enters) : enters_(enters) {}
  // The walk asks this before it goes into the definition of an intermediate variable.
  bool EntersIntermediateVariables() override { return enters_; }
  void Apply(SymScalar& handle) override { visited.push_back(handle.Node()); }
  std::vector<RValue*> visited;

 private:
  bool enters_;
};

TEST(RVIntermediateVariable, PrintsItsNameInEveryTargetAndEvaluatesAsItsDefinition) {
  const SymScalar x = UserVariable(L"x[1]", 2.0);
  const SymScalar u = IntermediateOf(L"u[2]", x + SymScalar(1));
  const RValue& node = *u.Node();
  EXPECT_EQ(node.TypeCode(), 10);
  EXPECT_EQ(node.Precedence(), 0);
  EXPECT_TRUE(node.IsVariable());
  EXPECT_FALSE(node.IsUserVariable());
  // x is 2, so the definition x + 1 gives 3. The value comes from the definition and not from the
  // name.
  EXPECT_EQ(node.ComputeValue(), ZQReal(3.0));
  EXPECT_EQ(u.Value(), ZQReal(3.0));

  // One row for each setting of the indexed flag, with the spelling of u[2] in the systems that
  // take the flag: 0 flattens the subscript into the name, 1 keeps it in the system's own
  // notation.
  struct Case {
    int indexed;
    const wchar_t *maple, *mathematica, *mupad, *derive, *maxima, *nspire;
  } const cases[] = {
      {0, L"u_2", L"u$$2", L"u_2", L"u_2", L"u_2", L"u__2"},
      {1, L"u[2]", L"Subscript[u,2]", L"u[2]", L"u SUB 2", L"u[2]", L"u[2]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(node.PrintMaple(c.indexed), c.maple) << c.indexed;
    EXPECT_EQ(node.PrintMathematica(c.indexed), c.mathematica) << c.indexed;
    EXPECT_EQ(node.PrintMuPAD(c.indexed), c.mupad) << c.indexed;
    EXPECT_EQ(node.PrintDerive(c.indexed), c.derive) << c.indexed;
    EXPECT_EQ(node.PrintMaxima(c.indexed), c.maxima) << c.indexed;
    EXPECT_EQ(node.PrintNSpire(c.indexed), c.nspire) << c.indexed;
  }
  EXPECT_EQ(node.PrintLinear(15), L"u[2]");
  EXPECT_EQ(node.PrintJava(0), L"u_2");
  EXPECT_EQ(node.PrintC(), L"u_2");
  EXPECT_EQ(node.PrintCSharp(), L"u_2");
  // Unlike the algebra systems above, the code targets print the flat name; passing 1 here does
  // not bring the subscript back.
  EXPECT_EQ(node.PrintVB(1), L"u_2");
  variable_test::RecordingCodeGenerator generator;
  EXPECT_EQ(node.PrintWith(generator), L"u_2");
  EXPECT_EQ(node.ToMathLayout(MathLayoutOptions())->LinearText(), L"u[2]");

  MathMLContentOptions plain;
  MathMLContentOptions valued;
  valued.variableValues = true;
  EXPECT_EQ(node.PrintMathMLContent(plain), L"<ci><ci><msub><mi>u</mi><mi>2</mi></msub></ci></ci>");
  // The definition of w has the value 2, yet the attribute shows 0.0. What is written there is
  // therefore not the definition's value.
  const SymScalar w = IntermediateOf(L"w", x);
  EXPECT_EQ(w.Node()->PrintMathMLContent(valued), L"<ci><ci variable-value = \"0.0\">w</ci></ci>");
}

TEST(RVIntermediateVariable, ValueFollowsTheDefinitionsVariables) {
  const SymScalar x = UserVariable(L"x", 2.0);
  const SymScalar u = IntermediateOf(L"u", x + SymScalar(1));
  // x is replaced by 4 for this evaluation, and the definition x + 1 gives 5.
  EXPECT_EQ(u.ValueAt(x, ZQReal(4.0)), ZQReal(5.0));
  EXPECT_EQ(u.Node()->Evaluate(x, ZQReal(10.0)), ZQReal(11.0));
  // Asked for its value at itself, the variable returns the given -1 without going through its
  // definition.
  EXPECT_EQ(u.Node()->Evaluate(u, ZQReal(-1.0)), ZQReal(-1.0)) << "asked about itself";
}

TEST(RVIntermediateVariable, DefinitionStatementsForTheAlgebraSystems) {
  const SymScalar u = IntermediateOf(L"u[2]", UserVariable(L"x[1]") + SymScalar(1));
  // The fixture has subscripts in both names, so an indexed spelling would show on either side of
  // the assignment.
  const RVIntermediateVariable& v = AsIV(u);
  // The systems' printers write them, unindexed whatever the printer's own flag.
  EXPECT_EQ(MaplePrinter(1).PrintDefinition(v), L"u_2 := (x_1+1)");
  EXPECT_EQ(MathematicaPrinter(1).PrintDefinition(v), L"u$$2 = (x$$1+1)");
  EXPECT_EQ(MuPADPrinter(1).PrintDefinition(v), L"u_2 := (x_1+1)");
  EXPECT_EQ(DerivePrinter(1).PrintDefinition(v), L"u_2 := (x_1+1)");
  EXPECT_EQ(MaximaPrinter(1).PrintDefinition(v), L"u_2 : (x_1+1)");
  EXPECT_EQ(NSpirePrinter(1).PrintDefinition(v), L"u__2 := (x__1+1)");

  variable_test::RecordingCodeGenerator generator;
  // An unusual assignment sign shows that the text between name and definition is taken from the
  // generator and is not fixed in the node.
  generator.equals = L" <- ";
  EXPECT_EQ(v.PrintDefinitionWith(generator), L"u_2 <- (x_1+1.0)") << "integers print as C reals";
}

TEST(RVIntermediateVariable, DefinitionLayoutIsARowOfNameEqualsAndDefinition) {
  const SymScalar u = IntermediateOf(L"u", UserVariable(L"x"));
  // The row consists of the name, an equals sign and the definition, which the linear text joins
  // without spaces.
  const MUIObjectPtr layout = AsIV(u).DefinitionLayout(MathLayoutOptions());
  EXPECT_EQ(layout->KindCode(), 8);
  EXPECT_EQ(layout->LinearText(), L"u=x");
}

TEST(RVIntermediateVariable, FunctionExportHandsItsPartsToTheGeneratorsWriter) {
  const SymScalar definition = UserVariable(L"x") + SymScalar(2);
  const SymScalar companion = UserVariable(L"t");
  const SymScalar e(
      new RVIntermediateVariableForFunctionExport(UserVariable(L"u[2]"), definition, companion));
  EXPECT_EQ(e.Node()->TypeCode(), 10);
  variable_test::RecordingCodeGenerator generator;
  // The call goes through the plain intermediate variable type, and the export node's own version
  // answers. It returns what the generator's writer returns. The name arrives already printed as
  // u_2, while definition and companion arrive as the original nodes and not as copies.
  EXPECT_EQ(AsIV(e).PrintDefinitionWith(generator), L"written u_2");
  EXPECT_EQ(generator.writtenName, L"u_2");
  EXPECT_EQ(generator.writtenDefinition, definition.Node());
  EXPECT_EQ(generator.writtenCompanion, companion.Node());
  EXPECT_EQ(generator.writtenLevel, 0);

  SymScalar back;
  // The export node writes the same type code 10 as a plain intermediate variable, so the reader
  // cannot tell them apart and builds the plain kind.
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(e), back));
  EXPECT_EQ(back.Node()->TypeCode(), 10);
  EXPECT_NE(dynamic_cast<RVIntermediateVariable*>(back.Node()), nullptr);
  EXPECT_EQ(dynamic_cast<RVIntermediateVariableForFunctionExport*>(back.Node()), nullptr)
      << "reads back as a plain intermediate variable";
}

TEST(RVIntermediateVariable, DerivativeByItselfBoundOrConstant) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar u = IntermediateOf(L"u", x + y);
  EXPECT_TRUE(u.Node()->Derivative(u).IsOne());

  const SymScalar c = IntermediateOf(L"c", x);
  // The flag must be computed before the derivative is taken. c is defined by x alone, so with
  // respect to y it is marked constant and its derivative is 0.
  c.Node()->UpdateConstantFlag(y);
  EXPECT_EQ(c.Node()->ConstantFlag(), RValue::kConstant);
  EXPECT_TRUE(c.Node()->Derivative(y).IsZero());

  SymScalar b = IntermediateOf(L"b", x);
  // A bound variable counts as its value 3. Its derivative is 0 even by x, on which the definition
  // still depends.
  b.Node()->BindValue(SymScalar(3));
  EXPECT_TRUE(b.Node()->Derivative(x).IsZero());
}

TEST(RVIntermediateVariable, DerivativeByAUserVariableIsNamedByTheDerivativeName) {
  const SymScalar x = UserVariable(L"x", 1.0);
  const SymScalar y = UserVariable(L"y", 2.0);
  const SymScalar u = IntermediateOf(L"u", x + y);
  // The result is a new intermediate variable. Its definition is the derivative of x + y taken
  // term by term and left unsimplified as 1 + 0.
  const SymScalar d = u.Node()->Derivative(x);
  ASSERT_EQ(d.Node()->TypeCode(), 10);
  EXPECT_EQ(d.AsString(15), L"D_u_x");
  EXPECT_EQ(AsIV(d).Definition().AsString(15), L"(1+0)");
  // The new name variable starts at 0 and is not given the value of the derivative, which would be
  // 1.
  EXPECT_EQ(AsIV(d).NameVariable().Node()->ComputeValue(), ZQReal(0.0));
  EXPECT_FALSE(static_cast<const RVVariable*>(AsIV(d).NameVariable().Node())->CreationFlag());

  // The derivative of the derivative names a second derivative.
  const SymScalar dd = d.Node()->Derivative(y);
  EXPECT_EQ(dd.AsString(15), L"D2_u_x_y");
}

TEST(RVIntermediateVariable, DerivativeTakesTheInstalledGeneratorsName) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar u = IntermediateOf(L"u", x + SymScalar(1));
  // Constructing the generator installs it, and leaving the scope uninstalls it. It is therefore
  // declared before the derivatives are taken, and its names do not reach other tests.
  CountingNameGenerator names(L"g");
  const SymScalar d1 = u.Node()->Derivative(x);
  // The same derivative asked for twice draws two names. Derivatives are thus not remembered,
  // unlike substitutions within one pass.
  const SymScalar d2 = u.Node()->Derivative(x);
  EXPECT_EQ(d1.AsString(15), L"g0");
  EXPECT_EQ(d2.AsString(15), L"g1");
  EXPECT_EQ(AsIV(d1).Definition().AsString(15), L"(1+0)");
}

TEST(RVIntermediateVariable, DerivativeWithoutUserVariablesDisappearsIntoTheDefinition) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar w = IntermediateOf(L"w", x);
  const SymScalar u = IntermediateOf(L"u", w);
  // By another intermediate variable: the definition's derivative, no new name.
  const SymScalar byW = u.Node()->Derivative(w);
  EXPECT_TRUE(byW.IsOne());
  // A name variable that is no user variable.
  const SymScalar unnamed(new RVIntermediateVariable(SymScalar(5), x));
  EXPECT_TRUE(unnamed.Node()->Derivative(x).IsOne());
}

TEST(RVIntermediateVariable, SubstitutionNumbersTheCopyOncePerPass) {
  const SymScalar x = UserVariable(L"x", 1.0);
  const SymScalar y = UserVariable(L"y", 5.0);
  const SymScalar u = IntermediateOf(L"u", x + SymScalar(1));

  // Drops any remembered substitution first, so that the call below has to build a copy.
  ClearPass(u);
  const SymScalar first = u.Node()->Substitute(x, y, false);
  ASSERT_EQ(first.Node()->TypeCode(), 10);
  // The suffix is the counter before it is raised: the first copy takes 0 and leaves the counter
  // at 1, so the copy of the next pass becomes u_1.
  EXPECT_EQ(first.AsString(15), L"u_0");
  EXPECT_EQ(AsIV(first).Definition().AsString(15), L"(y+1)");
  EXPECT_EQ(AsIV(first).Marker(), 0);
  EXPECT_EQ(AsIV(u).RenameCounter(), 1);
  EXPECT_TRUE(AsIV(u).HasSubstitutionMemo());
  // Within one pass a repeated substitution must give the same node. Otherwise each place that
  // uses u would get a differently named copy of the same thing.
  EXPECT_EQ(u.Node()->Substitute(x, y, false).Node(), first.Node()) << "the memo, same pass";

  // A new pass forgets the remembered copy but not the counter. If the counter were reset too, the
  // second copy would again be called u_0 and the two could not be told apart.
  ClearPass(u);
  EXPECT_FALSE(AsIV(u).HasSubstitutionMemo());
  const SymScalar second = u.Node()->Substitute(x, y, false);
  EXPECT_EQ(second.AsString(15), L"u_1");
  EXPECT_NE(second.Node(), first.Node());
}

TEST(RVIntermediateVariable, SubstitutionRenamesDerivativeNames) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar t = UserVariable(L"t");
  const SymScalar f = IntermediateOf(L"f", x + SymScalar(2));
  const SymScalar d = f.Node()->Derivative(x);
  ASSERT_EQ(d.AsString(15), L"D_f_x");
  // Replacing x by t turns D_f_x into D_f_t, so the name keeps saying what was derived by what. No
  // number is needed.
  const SymScalar renamed = d.Node()->Substitute(x, t, false);
  EXPECT_EQ(renamed.AsString(15), L"D_f_t");
  EXPECT_EQ(AsIV(d).RenameCounter(), 0) << "a successful rename counts nothing";

  // A replacement that is no user variable cannot rename: the copy is numbered.
  ClearPass(d);
  const SymScalar numbered = d.Node()->Substitute(x, SymScalar(3), false);
  EXPECT_EQ(numbered.AsString(15), L"D_f_x_0");
}

TEST(RVIntermediateVariable, SubstitutionTakesTheInstalledGeneratorsName) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar u = IntermediateOf(L"u", x + SymScalar(1));
  CountingNameGenerator names(L"n");
  // The generator supplies the name n0 in place of u_0. The counter of u still rises to 1, so it
  // counts copies even when their names come from elsewhere.
  const SymScalar copy = u.Node()->Substitute(x, UserVariable(L"z"), false);
  EXPECT_EQ(copy.AsString(15), L"n0");
  EXPECT_EQ(AsIV(u).RenameCounter(), 1);
}

TEST(RVIntermediateVariable, SubstitutionShortcuts) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  const SymScalar r = UserVariable(L"r");

  const SymScalar u = IntermediateOf(L"u", x + SymScalar(1));
  // Replacing the variable itself gives the replacement node directly. No copy is built and
  // nothing is remembered for the pass.
  EXPECT_EQ(u.Node()->Substitute(u, r, false).Node(), r.Node()) << "the variable replaced";
  EXPECT_FALSE(AsIV(u).HasSubstitutionMemo());

  SymScalar bound = IntermediateOf(L"b", x);
  bound.Node()->BindValue(SymScalar(7));
  // A bound variable is replaced by its value, 7, and not by a copy with a changed definition.
  EXPECT_EQ(bound.Node()->Substitute(x, r, false).AsString(15), L"7");

  const SymScalar constant = IntermediateOf(L"c", x);
  // Marks c as constant with respect to y before y is substituted. The substitution then returns
  // the same node, and no new name is used up.
  constant.Node()->UpdateConstantFlag(y);
  EXPECT_EQ(constant.Node()->Substitute(y, r, false).Node(), constant.Node());

  // A name variable that is no user variable is kept as it is.
  const SymScalar five(5);
  const SymScalar unnamed(new RVIntermediateVariable(five, x + SymScalar(1)));
  // The definition is substituted as usual, but the copy shares the name node 5 and the counter
  // stays at 0, because no name is made.
  const SymScalar copy = unnamed.Node()->Substitute(x, r, false);
  EXPECT_EQ(AsIV(copy).NameVariable().Node(), five.Node());
  EXPECT_EQ(AsIV(unnamed).RenameCounter(), 0);
}

TEST(RVIntermediateVariable, ConstantFlagRules) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar y = UserVariable(L"y");
  SymScalar u = IntermediateOf(L"u", x + SymScalar(1));
  u.Node()->UpdateConstantFlag(x);
  EXPECT_EQ(u.Node()->ConstantFlag(), RValue::kDependsOnVariable);
  // The second call asks about y, which u does not contain, and the flag still keeps the answer
  // for x. A test that needs a fresh answer has to start from a fresh variable, as v does below.
  u.Node()->UpdateConstantFlag(y);
  EXPECT_EQ(u.Node()->ConstantFlag(), RValue::kDependsOnVariable) << "kept once computed";

  const SymScalar v = IntermediateOf(L"v", x + SymScalar(1));
  v.Node()->UpdateConstantFlag(y);
  EXPECT_EQ(v.Node()->ConstantFlag(), RValue::kConstant);

  const SymScalar w = IntermediateOf(L"w", x);
  // A variable depends on itself, although its name does not occur in its own definition x.
  w.Node()->UpdateConstantFlag(w);
  EXPECT_EQ(w.Node()->ConstantFlag(), RValue::kDependsOnVariable);

  SymScalar b = IntermediateOf(L"b", x);
  b.Node()->BindValue(SymScalar(1));
  // The binding takes precedence over the definition: bound to 1, b is constant even with respect
  // to x.
  b.Node()->UpdateConstantFlag(x);
  EXPECT_EQ(b.Node()->ConstantFlag(), RValue::kConstant);
}

TEST(RVIntermediateVariable, BindingShowsTheBoundValueOnlyInLinearText) {
  SymScalar u = IntermediateOf(L"u", UserVariable(L"x", 2.0));
  RValue& node = *u.Node();
  node.BindValue(SymScalar(9));
  EXPECT_EQ(node.PrintLinear(15), L"9");
  // The Maple text keeps the name u while the variable is bound, so printing for another system
  // does not show the binding.
  EXPECT_EQ(node.PrintMaple(1), L"u");
  EXPECT_EQ(node.ComputeValue(), ZQReal(9.0));
  // The binding also wins over a value supplied for u itself: 9 is returned and not 1. Without a
  // binding, the supplied value would be the answer.
  EXPECT_EQ(node.Evaluate(u, ZQReal(1.0)), ZQReal(9.0));
  EXPECT_EQ(node.Normalize().AsString(15), L"9");
  node.Unbind();
  EXPECT_EQ(node.PrintLinear(15), L"u");
  // Removing the binding brings back the definition's value 2, so the cached value does not stay
  // at the bound 9.
  EXPECT_EQ(node.CachedValue(), ZQReal(2.0));
  // Binding to zero has its own pair of calls, BindZero and UnbindAgain. In between, the variable
  // passes as zero wherever IsZero is asked.
  node.BindZero();
  EXPECT_TRUE(node.IsZero());
  node.UnbindAgain();
  EXPECT_FALSE(node.IsZero());
}

TEST(RVIntermediateVariable, CompareKindsByNameVariables) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar a = IntermediateOf(L"a", x);
  const SymScalar a2 = IntermediateOf(L"a", x + SymScalar(1));
  const SymScalar b = IntermediateOf(L"b", x);
  // The definitions differ, x against x + 1, but both are called a and so compare equal. Equality
  // here must not be taken as equality of value.
  EXPECT_EQ(a.Node()->CompareKinds(*a2.Node()), CompareResult::Equal);
  EXPECT_EQ(a.Node()->CompareKinds(*b.Node()), CompareResult::Before);
  EXPECT_EQ(b.Node()->CompareKinds(*a.Node()), CompareResult::After);
  EXPECT_EQ(a.Node()->CompareKinds(*x.Node()), CompareResult::After) << "by type code, 10 after 8";
  EXPECT_EQ(a.Compare(a2, CanonicalComparison()), CompareResult::Equal);
}

TEST(RVIntermediateVariable, OperandWalkEntersOnlyWhenAsked) {
  const SymScalar definition = UserVariable(L"x") + SymScalar(1);
  SymScalar u = IntermediateOf(L"u", definition);
  RecordingFunctional outside(false);
  // A functional that stays outside is applied to nothing at all, not even to the name variable.
  u.Node()->ForEachOperand(outside);
  EXPECT_TRUE(outside.visited.empty());
  RecordingFunctional inside(true);
  u.Node()->ForEachOperand(inside);
  // One visit is expected: the walk applies the functional to the definition and leaves the name
  // variable alone.
  ASSERT_EQ(inside.visited.size(), 1u);
  EXPECT_EQ(inside.visited[0], definition.Node());

  // The guard installs a canceller whose countdown starts at 0, so the first check already
  // cancels. The empty list afterwards shows that the check comes before the functional is
  // applied.
  CancellerGuard guard(new CountdownCanceller(0));
  RecordingFunctional cancelled(true);
  EXPECT_THROW(u.Node()->ForEachOperand(cancelled), AlgebraCancel::Exception);
  EXPECT_TRUE(cancelled.visited.empty());
}

TEST(RVIntermediateVariable, OperandsAreNameVariableAndDefinition) {
  const SymScalar definition = UserVariable(L"x") + SymScalar(1);
  SymScalar u = IntermediateOf(L"u", definition);
  // Operand 1 is the name and operand 2 the definition. The two handle getters below have to lead
  // to the same nodes.
  EXPECT_EQ(u.Node()->Operand1().Node(), AsIV(u).NameVariable().Node());
  EXPECT_EQ(u.Node()->Operand2().Node(), definition.Node());
  EXPECT_EQ(u.Node()->IntermediateDefinitionHandle()->Node(), definition.Node());
  EXPECT_EQ(u.Node()->IntermediateNameHandle()->Node(), AsIV(u).NameVariable().Node());
}

TEST(RVIntermediateVariable, ConstructionFromANameText) {
  const SymScalar definition = UserVariable(L"x", 3.0) + SymScalar(1);
  const SymScalar u(new RVIntermediateVariable(CEString(L"p[3]"), definition));
  const auto& name = *static_cast<const RVVariable*>(AsIV(u).NameVariable().Node());
  EXPECT_EQ(name.PrintLinear(15), L"p[3]");
  // Built from a text, the name variable takes over the value of the definition, 3 + 1 = 4. The
  // name made for a derivative starts at 0 instead.
  EXPECT_EQ(name.OwnValue(), ZQReal(4.0));
  EXPECT_FALSE(name.CreationFlag());
  EXPECT_EQ(AsIV(u).Marker(), 0);

  // The default constructor fills both operands with zero nodes, so an empty variable can be asked
  // for them without a null check.
  RVIntermediateVariable empty;
  EXPECT_TRUE(empty.Definition().IsZero());
  EXPECT_TRUE(empty.NameVariable().IsZero());
}

TEST(RVIntermediateVariable, TransformAndNormalizeTheDefinitionInPlace) {
  const SymScalar x = UserVariable(L"x");
  const SymScalar u = IntermediateOf(L"u", x);
  // The callback receives the old definition, and what it returns takes its place: x becomes x + 1
  // in the same node u.
  AsIV(u).TransformDefinition([](const SymScalar& d) { return d + SymScalar(1); });
  EXPECT_EQ(AsIV(u).Definition().AsString(15), L"(x+1)");
  AsIV(u).SetDefinition(SymScalar(4));
  AsIV(u).NormalizeDefinition();
  EXPECT_EQ(AsIV(u).Definition().AsString(15), L"4");
}

TEST(RVIntermediateVariable, StreamBodyAndMarker) {
  const SymScalar x = UserVariable(L"x", 1.0);
  SymScalar u = IntermediateOf(L"u", x, 5);
  // A sign word other than the default lets the test see that the word is written and read back.
  u.Node()->SetSignAssumption(RValue::kSignPositive);
  const std::vector<std::uint8_t> bytes = variable_test::StreamBytes(u);
  // header 8, blob kind 4, handle cache 12, index 4, then the head and the first fields.
  ASSERT_GE(bytes.size(), 48u);
  std::vector<std::uint8_t> head;
  AppendInt(head, 10);
  AppendInt(head, RValue::kSignPositive);
  AppendInt(head, 0);  // bound flag
  AppendInt(head, 5);  // marker, as held
  AppendInt(head, 0);  // name variable handle cache
  AppendDouble(head, 0.0);
  // u has taken the first index, so its name variable is the second new node and its head follows
  // at once.
  AppendInt(head, 2);  // its new index
  AppendInt(head, 8);  // and its head
  // The comparison starts at byte 28, the sum of the 8, 4, 12 and 4 bytes before the head.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 28, bytes.begin() + 28 + head.size()), head);

  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(bytes, back));
  const auto* r = dynamic_cast<RVIntermediateVariable*>(back.Node());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Marker(), 1) << "a nonzero marker reads back as 1";
  EXPECT_EQ(r->SignWord(), RValue::kSignPositive);
  EXPECT_EQ(r->PrintLinear(15), L"u");
  EXPECT_EQ(r->Definition().AsString(15), L"x");
  EXPECT_EQ(r->ComputeValue(), ZQReal(1.0));
  EXPECT_NE(r->Definition().Node(), x.Node()) << "a copy";
}

TEST(RVIntermediateVariable, ABoundVariableReadsBackBoundToZero) {
  // Only the bound flag is persisted: the binding reads back as the binding to 0.
  SymScalar u = IntermediateOf(L"u", UserVariable(L"x", 2.0));
  u.Node()->BindZero();
  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(u), back));
  EXPECT_TRUE(AsIV(back).IsBound());
  EXPECT_TRUE(back.Node()->IsZero());
  EXPECT_EQ(back.Node()->PrintLinear(15), L"0");
  // Removing the binding shows that name and definition were written in full beside the flag: the
  // text is u again and the value is 2.
  back.Node()->UnbindAgain();
  EXPECT_EQ(back.Node()->PrintLinear(15), L"u");
  EXPECT_EQ(back.Node()->ComputeValue(), ZQReal(2.0));
}

TEST(RVIntermediateVariable, SharedDefinitionNodesStaySharedThroughTheStream) {
  const SymScalar x = UserVariable(L"x", 1.0);
  const SymScalar u = IntermediateOf(L"u", x);
  // x is reachable in two ways, as the definition of u and as the second term of the sum.
  const SymScalar both = u + x;
  SymScalar back;
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(both), back));
  const SymScalar readU = back.Node()->Operand1();
  const SymScalar readX = back.Node()->Operand2();
  ASSERT_EQ(readU.Node()->TypeCode(), 10);
  // Both ways must lead to one node after reading. With two copies, a change of the value of x in
  // one place would not reach the other.
  EXPECT_EQ(AsIV(readU).Definition().Node(), readX.Node());
}

TEST(RVIntermediateVariable, DeepCopySharesNothingAndDropsTheMarker) {
  if (StandInKindsActive()) GTEST_SKIP() << "the engine's table of kinds is not linked in";
  const SymScalar x = UserVariable(L"x", 1.0);
  const SymScalar u = IntermediateOf(L"u", x + SymScalar(1), 3);
  // The marker is set to 3 at the start so that its reset to 0 in the copy can be seen.
  const SymScalar copy(u.Node()->DeepCopy());
  const RVIntermediateVariable& c = AsIV(copy);
  EXPECT_EQ(c.Marker(), 0);
  EXPECT_NE(c.NameVariable().Node(), AsIV(u).NameVariable().Node());
  EXPECT_NE(c.Definition().Node(), AsIV(u).Definition().Node());
  EXPECT_EQ(c.PrintLinear(15), L"u");
  EXPECT_EQ(c.Definition().AsString(15), L"(x+1)");
  // Type code 8 shows that the copied operand is again a user variable, and the next check shows
  // that it is a new node and not x. The copy goes down through the sum to its leaves.
  EXPECT_EQ(c.Definition().Node()->Operand1().Node()->TypeCode(), 8);
  EXPECT_NE(c.Definition().Node()->Operand1().Node(), x.Node());
}

TEST(NameGenerator, DestroyedGeneratorUninstallsItself) {
  // The installed generator is shared by the whole program, so this holds only if no earlier test
  // has left one behind.
  EXPECT_EQ(NameGenerator::Installed(), nullptr);
  {
    CountingNameGenerator names(L"g");
    EXPECT_EQ(NameGenerator::Installed(), &names);
    // The default generator of intermediate variables is the installed one, which is how
    // derivatives and substitutions come by its names.
    EXPECT_EQ(RVIntermediateVariable::DefaultNameGenerator(), &names);
  }
  EXPECT_EQ(NameGenerator::Installed(), nullptr);

  CountingNameGenerator installed(L"a");
  { CountingNameGenerator other(L"b", false); }
  // The second generator was constructed with false and never installed. Its destructor must
  // compare itself with the installed one before it clears anything.
  EXPECT_EQ(NameGenerator::Installed(), &installed) << "another generator's end changes nothing";
  // Installing null removes the current generator while the object still exists, so its later
  // destruction finds nothing of its own to uninstall.
  NameGenerator::Install(nullptr);
  EXPECT_EQ(NameGenerator::Installed(), nullptr);
}

}  // namespace
