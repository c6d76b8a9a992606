// Tests of the list kinds: printing in every target, values, the ODE list's special forms.
#include "engine/nodes/ListRValue.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace ListRValue_test {

namespace {

SymScalarList ListOf(std::initializer_list<SymScalar> items) {
  SymScalarList list;
  for (const SymScalar& item : items) list.Append(item);
  return list;
}

// Prints every operand as "g" and records the ODE routine it was asked for.
class RecordingGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  CEString WriteODEFunction(const RValue& odeList, const CEString& functionName,
                            const CEString& stateName, const CEString& variableName) override {
    body = &odeList;
    names = functionName + L"|" + stateName + L"|" + variableName;
    return L"routine";
  }
  const RValue* body = nullptr;
  CEString names;
};

struct PrintCase {
  const char* target;
  std::function<CEString(const RValue&)> print;
  const wchar_t* list;
};

TEST(ListRValue, PrintsWithTheBracketsOfEachTarget) {
  RecordingGenerator generator;
  const PrintCase cases[] = {
      {"linear", [](const RValue& n) { return n.PrintLinear(15); }, L"{a,b}"},
      {"Mathematica", [](const RValue& n) { return n.PrintMathematica(0); }, L"{a,b}"},
      {"Java", [](const RValue& n) { return n.PrintJava(0); }, L"{a,b}"},
      {"C", [](const RValue& n) { return n.PrintC(); }, L"{a,b}"},
      {"generator", [&](const RValue& n) { return n.PrintWith(generator); }, L"(a,b)"},
      {"C#", [](const RValue& n) { return n.PrintCSharp(); }, L"{a,b}"},
      {"VB", [](const RValue& n) { return n.PrintVB(0); }, L"{a,b}"},
      {"Maple", [](const RValue& n) { return n.PrintMaple(0); }, L"[a,b]"},
      {"MuPAD", [](const RValue& n) { return n.PrintMuPAD(0); }, L"{a,b}"},
      {"Derive", [](const RValue& n) { return n.PrintDerive(0); }, L"[a,b]"},
      {"Maxima", [](const RValue& n) { return n.PrintMaxima(0); }, L"[a,b]"},
      {"NSpire", [](const RValue& n) { return n.PrintNSpire(0); }, L"{a,b}"},
  };
  const SymScalar list(new ListRValue(Var(L"a"), Var(L"b")));
  const SymScalar empty(new ListRValue());
  for (const PrintCase& k : cases) {
    EXPECT_EQ(k.print(*list.Node()), k.list) << k.target;
    const CEString brackets = k.list;
    EXPECT_EQ(k.print(*empty.Node()), brackets.substr(0, 1) + brackets.substr(4)) << k.target;
  }
}

TEST(ListRValue, OperandsPrintInTheSameTargetAndKeepTheirOrder) {
  const SymScalar sum(new SumRValue(Var(L"y"), Var(L"x")));
  const SymScalar list(new ListRValue(ListOf({sum, Var(L"c"), SymScalar(-2)})));
  EXPECT_EQ(list.AsString(15), L"{(y+x),c,(-2)}");
  EXPECT_EQ(list.Node()->PrintC(), L"{(y+x),c,(-2.0)}");
  const SymScalar nested(new ListRValue(list, SymScalar(ZQReal(0.125))));
  EXPECT_EQ(nested.Node()->PrintMaple(0), L"[[(y+x),c,(-2)],0.125]");
}

TEST(ListRValue, ContentMathMLIsAnApplyWithAnEmptyListElement) {
  const SymScalar list(new ListRValue(Var(L"a"), Var(L"b")));
  EXPECT_EQ(list.ToMathMLContent(MathMLContentOptions()),
            L"<apply><list/><ci>a</ci><ci>b</ci></apply>");
}

TEST(ListRValue, ValueIsFiniteZeroWhateverTheOperands) {
  const SymScalar list(new ListRValue(Var(L"a", 3.0), Var(L"b", 4.0)));
  EXPECT_EQ(list.Value(), ZQReal(0.0));
  EXPECT_EQ(list.Node()->ComputeValue(), ZQReal(0.0));
  EXPECT_EQ(list.Node()->CurrentValue(), ZQReal(0.0));
  EXPECT_EQ(list.Node()->Evaluate(Var(L"a"), ZQReal(1.0)), ZQReal(0.0));
  auto& nary = *static_cast<const NaryRValue*>(list.Node());
  EXPECT_EQ(nary.CombineValues(ZQReal(2.0), ZQReal(ZQReal::Indeterminate)), ZQReal(0.0));
  EXPECT_TRUE(nary.IsAdditive());
  EXPECT_FALSE(nary.IsIdentity(SymScalar(0)));
  EXPECT_FALSE(nary.IsAbsorbing(SymScalar(0)));
  EXPECT_EQ(nary.CombineNumbers(SymScalar(1), SymScalar(2)).Node(), list.Node());
  EXPECT_EQ(list.Node()->Normalize().Node(), list.Node());
}

TEST(ListRValue, RebuildsKeepTheKind) {
  const SymScalar u = DVar(L"u");
  const SymScalar list(new ListRValue(u, Var(L"b")));
  const SymScalar ode(new ODEListRValue(ListOf({u, Var(L"b")})));
  EXPECT_EQ(list.Node()->Derivative(u).Node()->TypeCode(), 14);
  EXPECT_EQ(ode.Node()->Derivative(u).Node()->TypeCode(), 15);
  EXPECT_EQ(ode.Node()->NormalizeDeep().Node()->TypeCode(), 15);
  SymScalar copy = ode;
  copy.CopyTree();
  EXPECT_EQ(copy.Node()->TypeCode(), 15);
  EXPECT_NE(copy.Node(), ode.Node());
  const SymScalar read = StreamRoundTrip(ode);
  ASSERT_NE(read.Node(), nullptr);
  EXPECT_EQ(read.Node()->TypeCode(), 15);
  EXPECT_EQ(read.AsString(15), L"{u,b}");
}

TEST(ODEListRValue, PrintsAsAListOrThroughTheGeneratorsRoutine) {
  const SymScalar ode(new ODEListRValue(ListOf({Var(L"y"), Var(L"x")})));
  EXPECT_EQ(ode.AsString(15), L"{y,x}");
  EXPECT_EQ(ode.Node()->PrintMathematica(0), L"{y,x}");
  EXPECT_EQ(ode.Node()->PrintMaple(0), L"[y,x]");
  EXPECT_EQ(ode.Node()->PrintDerive(0), L"[y,x]");
  EXPECT_EQ(ode.Node()->PrintNSpire(0), L"{y,x}");
  RecordingGenerator generator;
  EXPECT_EQ(ode.Node()->PrintWith(generator), L"routine");
  EXPECT_EQ(generator.body, ode.Node());
  EXPECT_EQ(generator.names, L"ODEFunction|ODEY|ODEX");
}

TEST(ODEListRValue, ContentMathMLIsAnOdelistElement) {
  const SymScalar ode(new ODEListRValue(ListOf({Var(L"y"), SymScalar(1)})));
  EXPECT_EQ(ode.ToMathMLContent(MathMLContentOptions()),
            L"<odelist><ci>y</ci><cn type = 'integer'>1</cn></odelist>");
  EXPECT_EQ(SymScalar(new ODEListRValue()).ToMathMLContent(MathMLContentOptions()),
            L"<odelist></odelist>");
}

TEST(ODEListRValue, LayoutIsAColumnOfTheOperands) {
  const SymScalar ode(new ODEListRValue(ListOf({Var(L"y"), Var(L"x"), SymScalar(3)})));
  const MUIObjectPtr layout = ode.Node()->ToMathLayout(MathLayoutOptions());
  ASSERT_EQ(layout->KindCode(), 7);
  const MUIArray& column = static_cast<const MUIArray&>(*layout);
  EXPECT_EQ(column.Rows(), 3);
  EXPECT_EQ(column.Columns(), 1);
  EXPECT_EQ(column.Cell(0)->LinearText(), L"y");
  EXPECT_EQ(column.Cell(2)->LinearText(), L"3");

  const MUIObjectPtr empty =
      SymScalar(new ODEListRValue()).Node()->ToMathLayout(MathLayoutOptions());
  EXPECT_EQ(empty->KindCode(), 1);
  EXPECT_TRUE(empty->IsEmpty());

  const SymScalar list(new ListRValue(Var(L"a"), Var(L"b")));
  EXPECT_EQ(list.Node()->ToMathLayout(MathLayoutOptions())->LinearText(), L"{a,b}")
      << "a plain list lays out its linear text";
}

}  // namespace

}  // namespace ListRValue_test
