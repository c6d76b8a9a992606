// Tests of the formula layouts that the expression node kinds build.
#include <gtest/gtest.h>

#include <functional>

#include "engine/layout/MUIObject.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/tests/support/TestNodes.h"

namespace NodeLayout_test {

namespace {

struct Case {
  const char* name;
  std::function<SymScalar()> make;
  std::int32_t kind;  // of the layout's root
  const wchar_t* linear;
  const wchar_t* latex;
};

SymScalar N(RValue* node) {
  return SymScalar(node);
}

const Case kCases[] = {
    {"rational", [] { return N(new RVRational(3, 4)); }, 3, L"(3)/(4)", L"\\dfrac{3}{4}"},
    {"quotient", [] { return N(new DivideRValue(Var(L"a"), Var(L"b"))); }, 3, L"(a)/(b)",
     L"\\dfrac{a}{b}"},
    {"square", [] { return N(new PowerRValue(Var(L"x"), SymScalar(2))); }, 4, L"x^(2)", L"x^{2}"},
    {"half power is a root", [] { return N(new PowerRValue(Var(L"x"), N(new RVRational(1, 2)))); },
     2, L"sqrt(x)", L"\\sqrt{x}"},
    {"minus one power is a fraction", [] { return N(new PowerRValue(Var(L"x"), SymScalar(-1))); },
     3, L"(1)/(x)", L"\\dfrac{1}{x}"},
    {"negative power", [] { return N(new PowerRValue(Var(L"x"), SymScalar(-2))); }, 3,
     L"(1)/(x^(2))", L"\\dfrac{1}{x^{2}}"},
    {"sum base in parentheses",
     [] { return N(new PowerRValue(N(new SumRValue(Var(L"x"), SymScalar(1))), SymScalar(2))); }, 4,
     L"(x+1)^(2)", L"\\left (x+1\\right )^{2}"},
    {"absolute value", [] { return N(new FabsRValue(Var(L"x"))); }, 9, L"abs(x)",
     L"\\left |x\\right |"},
    {"atan2", [] { return N(new ATan2RValue(Var(L"y"), Var(L"x"))); }, 8, L"arctan((y)/(x))",
     L"arctan\\left (\\dfrac{y}{x}\\right )"},
    {"sum of a fraction", [] { return N(new SumRValue(Var(L"a"), N(new RVRational(1, 2)))); }, 8,
     L"a+(1)/(2)", L"a+\\dfrac{1}{2}"},
    {"product shows the coefficient first",
     [] { return N(new ProductRValue(Var(L"x"), SymScalar(3))); }, 1, L"3\u00B7x", nullptr},
    {"product with a reciprocal is a fraction",
     [] { return N(new ProductRValue(Var(L"x"), N(new PowerRValue(Var(L"y"), SymScalar(-1))))); },
     3, L"(x)/(y)", L"\\dfrac{x}{y}"},
    {"piecewise",
     [] {
       SymScalarList branches;
       branches.Append(N(new PieceRValue(Var(L"x"), Var(L"c"))));
       branches.Append(N(new OtherwiseRValue(SymScalar(0))));
       return N(new PiecewiseRValue(branches));
     },
     13, L"piecewise({x,c},{0,otherwise})",
     L"\\left\\{\\begin{array}{ll}x & c\\\\0 & otherwise\\end{array}\\right."},
    {"otherwise branch alone", [] { return N(new OtherwiseRValue(Var(L"v"))); }, 1, L"(v)", L"(v)"},
    {"definite integral",
     [] { return N(new IntegralRValue(Var(L"x"), Var(L"x"), Var(L"a"), Var(L"b"))); }, 8,
     L"integrate(x,x,a,b)", L"\\int\\limits_{a}^{b}xdx"},
    {"indefinite integral", [] { return N(new IndefiniteIntegralRValue(Var(L"t"), Var(L"t"))); }, 8,
     L"integrate(t,t,0,t)", L"\\int\\limits_{0}^{t}tdt"},
    {"function of a fraction",
     [] { return N(new LogRValue(N(new DivideRValue(Var(L"a"), Var(L"b"))))); }, 8, L"log((a)/(b))",
     L"log\\left (\\dfrac{a}{b}\\right )"},
    {"function of a text", [] { return N(new LogRValue(Var(L"x"))); }, 1, L"log(x)", L"log(x)"},
    {"negation keeps its sign", [] { return N(new UMinusRValue(Var(L"x"))); }, 1, L"-(x)", nullptr},
    {"unevaluated sum",
     [] { return N(new UnevaluatedSumRValue(Var(L"k"), Var(L"k"), SymScalar(1), Var(L"n"))); }, 10,
     L"sum((k),k=1,n)", L"\\sum_{k=1}^{n}(k)"},
};

TEST(NodeLayout, KindsBuildTheirOwnLayouts) {
  for (const Case& c : kCases) {
    const SymScalar expression = c.make();
    const MUIObjectPtr layout = expression.Node()->ToMathLayout(MathLayoutOptions{});
    EXPECT_EQ(layout->KindCode(), c.kind) << c.name;
    if (c.linear) {
      EXPECT_EQ(layout->LinearText(), c.linear) << c.name;
    }
    if (c.latex) {
      EXPECT_EQ(layout->LaTeX(), c.latex) << c.name;
    }
  }
}

TEST(NodeLayout, APiecewiseWithoutBranchesIsTheEmptyText) {
  const SymScalar none(new PiecewiseRValue(SymScalarList()));
  EXPECT_TRUE(none.Node()->ToMathLayout(MathLayoutOptions{})->IsEmpty());
}

}  // namespace

}  // namespace NodeLayout_test
