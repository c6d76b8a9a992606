// Tests of the printing of the elementary functions: one table of spellings per target, the
// explicit forms where a target lacks a function, and the degree mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/nodes/InertRValue.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/TargetCodeGenerator.h"

namespace ElementaryFunctionPrinting_test {

using namespace algebra_test;

namespace {

// The square-root node and the counting wrapper, which no builder makes: a one-operand node
// of the kind's type code.
class StandInUnary : public UnaryRValue {
 public:
  StandInUnary(NodeKind kind, const SymScalar& operand) : UnaryRValue(operand), kind_(kind) {}
  std::int32_t TypeCode() const override { return CodeOf(kind_); }
  SymScalar MakeSameKind(const SymScalar& operand) const override {
    return SymScalar(new StandInUnary(kind_, operand));
  }
  ZQReal ApplyNumeric(const ZQReal& x) const override { return x; }

 private:
  NodeKind kind_;
};

const SymScalar& X() {
  static const SymScalar x = V(L"x", 0.3);
  return x;
}

const SymScalar& Y() {
  static const SymScalar y = V(L"y", -0.7);
  return y;
}

// Every kind the tables cover, in table order, over the variable x (atan2 over y and x).
struct KindRow {
  const char* kind;
  std::function<SymScalar()> build;
  // The function's formula through other functions, as the targets that lack it print it;
  // null for a kind printed by name.
  std::function<SymScalar(const SymScalar&)> explicitForm;
};

SymScalar One() {
  return SymScalar(1);
}

SymScalar Two() {
  return SymScalar(2);
}

// The formulas are the functions' identities, written here as the targets need them.
const KindRow kKinds[] = {
    {"log", [] { return log(X()); }, nullptr},
    {"exp", [] { return exp(X()); }, nullptr},
    {"sin", [] { return sin(X()); }, nullptr},
    {"cos", [] { return cos(X()); }, nullptr},
    {"tan", [] { return tan(X()); }, nullptr},
    {"sinh", [] { return sinh(X()); },
     [](const SymScalar& u) { return (exp(u) - exp(-u)) / Two(); }},
    {"cosh", [] { return cosh(X()); },
     [](const SymScalar& u) { return (exp(u) + exp(-u)) / Two(); }},
    {"tanh", [] { return tanh(X()); },
     [](const SymScalar& u) { return Two() / (One() + exp(SymScalar(-2) * u)) - One(); }},
    {"asin", [] { return asin(X()); },
     [](const SymScalar& u) { return atan(u / sqrt(One() - u * u)); }},
    {"acos", [] { return acos(X()); },
     [](const SymScalar& u) { return atan(-u / sqrt(One() - u * u)) + Pi() / Two(); }},
    {"atan", [] { return atan(X()); }, nullptr},
    {"asinh", [] { return asinh(X()); },
     [](const SymScalar& u) { return log(u + sqrt(One() + u * u)); }},
    {"acosh", [] { return acosh(X()); },
     [](const SymScalar& u) { return log(u + sqrt(u * u - One())); }},
    {"atanh", [] { return atanh(X()); },
     [](const SymScalar& u) { return log(sqrt((One() + u) / (One() - u))); }},
    {"abs", [] { return abs(X()); }, nullptr},
    {"signum", [] { return signum(X()); }, nullptr},
    {"floor", [] { return floor(X()); }, nullptr},
    {"ceil", [] { return ceil(X()); }, nullptr},
    {"sqrt", [] { return SymScalar(new StandInUnary(NodeKind::Sqrt, X())); }, nullptr},
    {"atan2", [] { return atan2(Y(), X()); }, nullptr},
    {"inert", [] { return SymScalar(new InertRValue(X(), 1)); }, nullptr},
    {"count", [] { return SymScalar(new StandInUnary(NodeKind::ScalarPlusCount, X())); }, nullptr},
};
constexpr std::size_t kKindCount = std::size(kKinds);

// A cell of a target's table: the text, or kExplicit for "(" + the explicit form's text in the
// same target + ")"; for atan2, whose explicit form is over both operands, kExplicitATan2 for
// that text and kATan2Form for the form's text alone.
constexpr const wchar_t* kExplicit = nullptr;
const wchar_t kExplicitATan2[] = L"<explicit atan2>";
const wchar_t kATan2Form[] = L"<atan2 form>";

using Printer = std::function<CEString(const RValue&)>;

struct TargetTable {
  const char* target;
  Printer print;
  const wchar_t* texts[kKindCount];
};

const wchar_t kNSpireASin[] = L"sin\xF005(x)";
const wchar_t kNSpireACos[] = L"cos\xF005(x)";
const wchar_t kNSpireATan[] = L"tan\xF005(x)";
const wchar_t kNSpireASinh[] = L"sinh\xF005(x)";
const wchar_t kNSpireACosh[] = L"cosh\xF005(x)";
const wchar_t kNSpireATanh[] = L"tanh\xF005(x)";

const MathMLContentOptions kMathML{};

// The texts of the printers of the operation table.
const TargetTable kDirectTargets[] = {
    {"linear",
     [](const RValue& n) { return n.PrintLinear(15); },
     {L"log(x)",     L"exp(x)",      L"sin(x)",    L"cos(x)",    L"tan(x)",    L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",     L"arcsin(x)", L"arccos(x)", L"arctan(x)", L"arcsinh(x)",
      L"arccosh(x)", L"arctanh(x)",  L"abs(x)",    L"signum(x)", L"floor(x)",  L"ceil(x)",
      L"(x)^(1/2)",  L"arctan(y,x)", L"inert(x)",  L"x"}},
    {"Mathematica",
     [](const RValue& n) { return n.PrintMathematica(0); },
     {L"Log[x]",     L"Exp[x]",     L"Sin[x]",    L"Cos[x]",
      L"Tan[x]",     L"Sinh[x]",    L"Cosh[x]",   L"Tanh[x]",
      L"ArcSin[x]",  L"ArcCos[x]",  L"ArcTan[x]", L"ArcSinh[x]",
      L"ArcCosh[x]", L"ArcTanh[x]", L"Abs[x]",    L"If[x<0,-1,1]",
      L"Floor[x]",   L"Ceiling[x]", L"(x)^(1/2)", L"If[x==0 && y==0,0,ArcTan[x,y]]",
      L"Inert[x]",   L"x"}},
    {"Maple",
     [](const RValue& n) { return n.PrintMaple(0); },
     {L"log(x)",     L"exp(x)",      L"sin(x)",    L"cos(x)",    L"tan(x)",    L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",     L"arcsin(x)", L"arccos(x)", L"arctan(x)", L"arcsinh(x)",
      L"arccosh(x)", L"arctanh(x)",  L"abs(x)",    L"signum(x)", L"floor(x)",  L"ceil(x)",
      L"(x)^(1/2)",  L"arctan(y,x)", L"inert(x)",  L"x"}},
    // The natural logarithm is ln in MuPAD and Derive, whose log takes a base.
    {"MuPAD",
     [](const RValue& n) { return n.PrintMuPAD(0); },
     {L"ln(x)",      L"exp(x)",      L"sin(x)",    L"cos(x)",    L"tan(x)",    L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",     L"arcsin(x)", L"arccos(x)", L"arctan(x)", L"arcsinh(x)",
      L"arccosh(x)", L"arctanh(x)",  L"abs(x)",    L"sign(x)",   L"floor(x)",  L"ceil(x)",
      L"(x)^(1/2)",  L"arctan(y,x)", L"inert(x)",  L"x"}},
    {"Derive",
     [](const RValue& n) { return n.PrintDerive(0); },
     {L"ln(x)",      L"exp(x)",      L"sin(x)",    L"cos(x)",    L"tan(x)",    L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",     L"arcsin(x)", L"arccos(x)", L"arctan(x)", L"arcsinh(x)",
      L"arccosh(x)", L"arctanh(x)",  L"abs(x)",    L"sign(x)",   L"floor(x)",  L"ceil(x)",
      L"(x)^(1/2)",  kExplicitATan2, L"inert(x)",  L"x"}},
    {"Maxima",
     [](const RValue& n) { return n.PrintMaxima(0); },
     {L"log(x)",   L"exp(x)",     L"sin(x)",    L"cos(x)",
      L"tan(x)",   L"sinh(x)",    L"cosh(x)",   L"tanh(x)",
      L"asin(x)",  L"acos(x)",    L"atan(x)",   L"asinh(x)",
      L"acosh(x)", L"atanh(x)",   L"abs(x)",    L"(if x<0 then -1 else 1)",
      L"floor(x)", L"ceiling(x)", L"(x)^(1/2)", L"(if abs(y)+abs(x)>0 then atan2(y,x) else 0)",
      L"inert(x)", L"x"}},
    // The calculator's log is the common logarithm.
    {"NSpire",
     [](const RValue& n) { return n.PrintNSpire(0); },
     {L"ln(x)",     L"exp(x)",      L"sin(x)",   L"cos(x)",    L"tan(x)",   L"sinh(x)",
      L"cosh(x)",   L"tanh(x)",     kNSpireASin, kNSpireACos,  kNSpireATan, kNSpireASinh,
      kNSpireACosh, kNSpireATanh,   L"abs(x)",   L"signum(x)", L"floor(x)", L"ceil(x)",
      L"(x)^(1/2)", kExplicitATan2, L"inert(x)", L"x"}},
    {"Java",
     [](const RValue& n) { return n.PrintJava(0); },
     {L"Math.log(x)",     L"Math.exp(x)",
      L"Math.sin(x)",     L"Math.cos(x)",
      L"Math.tan(x)",     kExplicit,
      kExplicit,          kExplicit,
      L"Math.asin(x)",    L"Math.acos(x)",
      L"Math.atan(x)",    kExplicit,
      kExplicit,          kExplicit,
      L"Math.abs(x)",     L"(x<0?-1:1)",
      L"Math.floor(x)",   L"Math.ceil(x)",
      L"Math.pow(x,0.5)", L"Math.atan2(y,x)",
      L"Math.inert(x)",   L"x"}},
    {"C",
     [](const RValue& n) { return n.PrintC(); },
     {L"log(x)",     L"exp(x)",     L"sin(x)",   L"cos(x)",     L"tan(x)",   L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",    L"asin(x)",  L"acos(x)",    L"atan(x)",  kExplicit,
      kExplicit,     kExplicit,     L"fabs(x)",  L"(x<0?-1:1)", L"floor(x)", L"ceil(x)",
      L"pow(x,0.5)", L"atan2(y,x)", L"inert(x)", L"x"}},
    {"C#", [](const RValue& n) { return n.PrintCSharp(); }, {L"Math.Log(x)",     L"Math.Exp(x)",
                                                             L"Math.Sin(x)",     L"Math.Cos(x)",
                                                             L"Math.Tan(x)",     L"Math.Sinh(x)",
                                                             L"Math.Cosh(x)",    L"Math.Tanh(x)",
                                                             L"Math.Asin(x)",    L"Math.Acos(x)",
                                                             L"Math.Atan(x)",    kExplicit,
                                                             kExplicit,          kExplicit,
                                                             L"Math.Abs(x)",     L"(x<0?-1:1)",
                                                             L"Math.Floor(x)",   L"Math.Ceil(x)",
                                                             L"Math.Pow(x,0.5)", L"Math.Atan2(y,x)",
                                                             L"Math.Inert(x)",   L"x"}},
    {"VB",
     [](const RValue& n) { return n.PrintVB(0); },  // Visual Basic .NET
     {L"Math.Log(x)",   L"Math.Exp(x)",
      L"Math.Sin(x)",   L"Math.Cos(x)",
      L"Math.Tan(x)",   L"Math.Sinh(x)",
      L"Math.Cosh(x)",  L"Math.Tanh(x)",
      L"Math.Asin(x)",  L"Math.Acos(x)",
      L"Math.atan(x)",  kExplicit,
      kExplicit,        kExplicit,
      L"Math.Abs(x)",   L"sgn(x)",
      L"Math.floor(x)", L"Math.ceil(x)",
      L"(x)^(0.5)",     L"Math.Atan2(y,x)",
      L"Math.Inert(x)", L"x"}},
    {"VBA",
     [](const RValue& n) { return n.PrintVB(1); },
     {L"Log(x)",    L"Exp(x)",      L"Sin(x)",   L"Cos(x)", L"Tan(x)",   kExplicit,
      kExplicit,    kExplicit,      kExplicit,   kExplicit, L"Atn(x)",   kExplicit,
      kExplicit,    kExplicit,      L"Abs(x)",   L"sgn(x)", L"Floor(x)", L"Ceil(x)",
      L"(x)^(0.5)", kExplicitATan2, L"Inert(x)", L"x"}},
    // The wrappers have no element of their own; atan2, which has none either, is its explicit
    // form.
    {"content MathML",
     [](const RValue& n) { return n.PrintMathMLContent(kMathML); },
     {L"<apply><log/><ci>x</ci></apply>",
      L"<apply><exp/><ci>x</ci></apply>",
      L"<apply><sin/><ci>x</ci></apply>",
      L"<apply><cos/><ci>x</ci></apply>",
      L"<apply><tan/><ci>x</ci></apply>",
      L"<apply><sinh/><ci>x</ci></apply>",
      L"<apply><cosh/><ci>x</ci></apply>",
      L"<apply><tanh/><ci>x</ci></apply>",
      L"<apply><arcsin/><ci>x</ci></apply>",
      L"<apply><arccos/><ci>x</ci></apply>",
      L"<apply><arctan/><ci>x</ci></apply>",
      L"<apply><arcsinh/><ci>x</ci></apply>",
      L"<apply><arccosh/><ci>x</ci></apply>",
      L"<apply><arctanh/><ci>x</ci></apply>",
      L"<apply><abs/><ci>x</ci></apply>",
      L"<apply><signum/><ci>x</ci></apply>",
      L"<apply><floor/><ci>x</ci></apply>",
      L"<apply><ceiling/><ci>x</ci></apply>",
      L"<apply><root/><ci>x</ci></apply>",
      kATan2Form,
      L"<ci>x</ci>",
      L"<ci>x</ci>"}},
};

using G = GeneratorTarget;

struct GeneratorTable {
  const char* target;
  GeneratorTarget generator;
  const wchar_t* texts[kKindCount];
};

// The texts through the code generators of the languages that print that way.
const GeneratorTable kGeneratorTargets[] = {
    {"C generator", G::C, {L"log(x)",     L"exp(x)",   L"sin(x)",  L"cos(x)",     L"tan(x)",
                           L"sinh(x)",    L"cosh(x)",  L"tanh(x)", L"asin(x)",    L"acos(x)",
                           L"atan(x)",    kExplicit,   kExplicit,  kExplicit,     L"fabs(x)",
                           L"(x<0?-1:1)", L"floor(x)", L"ceil(x)", L"pow(x,0.5)", L"atan2(y,x)",
                           L"inert(x)",   L"x"}},
    {"Mathematica generator",
     G::Mathematica,
     {L"log(x)",     L"exp(x)",     L"sin(x)",   L"cos(x)",     L"tan(x)",   L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",    L"asin(x)",  L"acos(x)",    L"atan(x)",  kExplicit,
      kExplicit,     kExplicit,     L"fabs(x)",  L"(x<0?-1:1)", L"floor(x)", L"ceil(x)",
      L"pow(x,0.5)", L"atan2(y,x)", L"inert(x)", L"x"}},
    {"C# generator", G::CSharp, {L"Math.Log(x)",     L"Math.Exp(x)",
                                 L"Math.Sin(x)",     L"Math.Cos(x)",
                                 L"Math.Tan(x)",     L"Math.Sinh(x)",
                                 L"Math.Cosh(x)",    L"Math.Tanh(x)",
                                 L"Math.Asin(x)",    L"Math.Acos(x)",
                                 L"Math.Atan(x)",    kExplicit,
                                 kExplicit,          kExplicit,
                                 L"Math.Abs(x)",     L"(x<0?-1:1)",
                                 L"Math.Floor(x)",   L"Math.Ceil(x)",
                                 L"Math.Pow(x,0.5)", L"Math.Atan2(y,x)",
                                 L"Math.Inert(x)",   L"x"}},
    {"Java generator", G::Java, {L"Math.log(x)",     L"Math.exp(x)",
                                 L"Math.sin(x)",     L"Math.cos(x)",
                                 L"Math.tan(x)",     kExplicit,
                                 kExplicit,          kExplicit,
                                 L"Math.asin(x)",    L"Math.acos(x)",
                                 L"Math.atan(x)",    kExplicit,
                                 kExplicit,          kExplicit,
                                 L"Math.abs(x)",     L"(x<0?-1:1)",
                                 L"Math.floor(x)",   L"Math.ceil(x)",
                                 L"Math.pow(x,0.5)", L"Math.atan2(y,x)",
                                 L"Math.inert(x)",   L"x"}},
    {"ActionScript generator", G::ActionScript, {L"Math.log(x)",     L"Math.exp(x)",
                                                 L"Math.sin(x)",     L"Math.cos(x)",
                                                 L"Math.tan(x)",     kExplicit,
                                                 kExplicit,          kExplicit,
                                                 L"Math.asin(x)",    L"Math.acos(x)",
                                                 L"Math.atan(x)",    kExplicit,
                                                 kExplicit,          kExplicit,
                                                 L"Math.abs(x)",     L"(x<0?-1:1)",
                                                 L"Math.floor(x)",   L"Math.ceil(x)",
                                                 L"Math.pow(x,0.5)", L"Math.atan2(y,x)",
                                                 L"Math.inert(x)",   L"x"}},
    // Without the Math object: the plain names, and the inverse hyperbolic functions by name.
    {"JavaScript generator without Math",
     G::JavaScriptNoMath,
     {L"log(x)",     L"exp(x)",     L"sin(x)",    L"cos(x)",     L"tan(x)",    L"sinh(x)",
      L"cosh(x)",    L"tanh(x)",    L"arcsin(x)", L"arccos(x)",  L"arctan(x)", L"arcsinh(x)",
      L"arccosh(x)", L"arctanh(x)", L"abs(x)",    L"(x<0?-1:1)", L"floor(x)",  L"ceil(x)",
      L"pow(x,0.5)", L"atan2(y,x)", L"inert(x)",  L"x"}},
    {"Lua generator", G::Lua, {L"math.log(x)",     L"math.exp(x)",
                               L"math.sin(x)",     L"math.cos(x)",
                               L"math.tan(x)",     L"math.sinh(x)",
                               L"math.cosh(x)",    L"math.tanh(x)",
                               L"math.asin(x)",    L"math.acos(x)",
                               L"math.atan(x)",    kExplicit,
                               kExplicit,          kExplicit,
                               L"math.abs(x)",     L"(x<0 and -1 or 1)",
                               L"math.floor(x)",   L"math.ceil(x)",
                               L"math.pow(x,0.5)", L"math.atan2(y,x)",
                               L"math.inert(x)",   L"x"}},
    {"Lua generator without the prefix",
     G::LuaNoPrefix,
     {L"log(x)",   L"exp(x)",  L"sin(x)",     L"cos(x)",
      L"tan(x)",   L"sinh(x)", L"cosh(x)",    L"tanh(x)",
      L"asin(x)",  L"acos(x)", L"atan(x)",    kExplicit,
      kExplicit,   kExplicit,  L"fabs(x)",    L"(x<0 and -1 or 1)",
      L"floor(x)", L"ceil(x)", L"pow(x,0.5)", L"atan2(y,x)",
      L"inert(x)", L"x"}},
    // Matlab has the inverse hyperbolic functions, and its own absolute value's name.
    {"Matlab generator",
     G::Matlab,
     {L"log(x)",       L"exp(x)",     L"sin(x)",   L"cos(x)",  L"tan(x)",   L"sinh(x)",
      L"cosh(x)",      L"tanh(x)",    L"asin(x)",  L"acos(x)", L"atan(x)",  L"arcsinh(x)",
      L"arccosh(x)",   L"arctanh(x)", L"abs(x)",   L"sign(x)", L"floor(x)", L"ceil(x)",
      L"power(x,0.5)", L"atan2(y,x)", L"inert(x)", L"x"}},
    {"VB generator", G::VB, {L"Math.Log(x)",     L"Math.Exp(x)",
                             L"Math.Sin(x)",     L"Math.Cos(x)",
                             L"Math.Tan(x)",     L"Math.Sinh(x)",
                             L"Math.Cosh(x)",    L"Math.Tanh(x)",
                             L"Math.Asin(x)",    L"Math.Acos(x)",
                             L"Math.atan(x)",    kExplicit,
                             kExplicit,          kExplicit,
                             L"Math.Abs(x)",     L"Math.Sign(x)",
                             L"Math.floor(x)",   L"Math.ceil(x)",
                             L"Math.Pow(x,0.5)", L"Math.Atan2(y,x)",
                             L"Math.Inert(x)",   L"x"}},
    // VBA lacks the hyperbolic functions and arcsine and arccosine too.
    {"VBA generator", G::VBA, {L"Log(x)",   L"Exp(x)",   L"Sin(x)",  L"Cos(x)",    L"Tan(x)",
                               kExplicit,   kExplicit,   kExplicit,  kExplicit,    kExplicit,
                               L"Atn(x)",   kExplicit,   kExplicit,  kExplicit,    L"Abs(x)",
                               L"Sgn(x)",   L"Floor(x)", L"Ceil(x)", L"(x)^(0.5)", L"Atn(y/x)",
                               L"Inert(x)", L"x"}},
};

// What a cell stands for, printed by the target's printer.
CEString Expected(const wchar_t* cell, const KindRow& row, const Printer& print) {
  if (cell == kExplicitATan2 || cell == kATan2Form) {
    const SymScalar angle = row.build();
    const SymScalar form = static_cast<const ATan2RValue&>(*angle.Node()).ExplicitForm();
    return cell == kATan2Form ? print(*form.Node()) : L"(" + print(*form.Node()) + L")";
  }
  if (cell != kExplicit) return cell;
  if (!row.explicitForm) return L"<no explicit form for this kind>";
  const SymScalar form = Deep(row.explicitForm(X()));
  return L"(" + print(*form.Node()) + L")";
}

TEST(ElementaryFunctionPrinting, EveryKindInEveryTargetOfTheOperationTable) {
  for (const TargetTable& target : kDirectTargets) {
    for (std::size_t k = 0; k < kKindCount; ++k) {
      const SymScalar f = kKinds[k].build();
      EXPECT_EQ(target.print(*f.Node()), Expected(target.texts[k], kKinds[k], target.print))
          << target.target << ": " << kKinds[k].kind;
    }
  }
}

TEST(ElementaryFunctionPrinting, EveryKindThroughEveryCodeGenerator) {
  for (const GeneratorTable& target : kGeneratorTargets) {
    TargetCodeGenerator generator(target.generator);
    const Printer print = [&generator](const RValue& n) { return n.PrintWith(generator); };
    for (std::size_t k = 0; k < kKindCount; ++k) {
      const SymScalar f = kKinds[k].build();
      EXPECT_EQ(print(*f.Node()), Expected(target.texts[k], kKinds[k], print))
          << target.target << ": " << kKinds[k].kind;
    }
  }
}

TEST(ElementaryFunctionPrinting, ExplicitFormsAreTheFunctionsValues) {
  // asin, acos and atanh are checked inside (-1, 1), acosh above 1: the points outside a
  // function's domain have no finite value and are skipped.
  for (const KindRow& row : kKinds) {
    if (!row.explicitForm) continue;
    const SymScalar f = row.build();
    const SymScalar form = static_cast<const UnaryRValue*>(f.Node())->ExplicitForm();
    EXPECT_NE(form.Node()->TypeCode(), f.Node()->TypeCode()) << row.kind;
    EXPECT_TRUE(AgreeAtRandomPoints(f, form, {X()}, 16)) << row.kind << ": " << Text(form);
  }
}

// On the axes, at the origin and next to the negative x axis, where y/(r + x) is 0/0 or loses
// every digit to cancellation, the explicit form gives the program's atan2.
TEST(ElementaryFunctionPrinting, TheExplicitArcTangentHoldsOnTheAxesAndBesideTheNegativeAxis) {
  const double pi = std::acos(-1.0);
  const struct {
    double x, y, angle, tolerance;
  } points[] = {
      {1, 0, 0, 0},
      {0, 1, pi / 2, 1e-15},
      {-1, 0, pi, 0},
      {0, -1, -pi / 2, 1e-15},
      {0, 0, 0, 0},
      {-2, 1e-9, pi - 5e-10, 1e-15},
      {-2, -1e-9, -(pi - 5e-10), 1e-15},
      {-1e6, 3, pi - 3e-6, 1e-15},
      {3, 4, std::atan2(4.0, 3.0), 1e-15},
  };
  const SymScalar variables[] = {X(), Y()};
  // In degree mode the same angles in degrees.
  for (const bool degrees : {false, true}) {
    const SymScalar angle = atan2(Y(), X(), degrees);
    const SymScalar form = static_cast<const ATan2RValue&>(*angle.Node()).ExplicitForm();
    const double unit = degrees ? 180 / pi : 1;
    for (const auto& p : points) {
      const ZQReal values[] = {ZQReal(p.x), ZQReal(p.y)};
      const ZQReal value = form.ValueAtMany(variables, values, 2);
      const double tolerance = degrees ? (p.tolerance + 1e-15) * unit : p.tolerance;
      ASSERT_TRUE(value.IsFinite()) << p.x << ", " << p.y;
      EXPECT_NEAR(value.value, p.angle * unit, tolerance) << p.x << ", " << p.y;
      EXPECT_NEAR(value.value, std::atan2(p.y, p.x) * unit, tolerance) << p.x << ", " << p.y;
    }
  }
}

TEST(ElementaryFunctionPrinting, ExplicitFormsAreDeepNormalised) {
  // sinh(x) = (exp(x) - exp(-x)) / 2 as a sum with the numeric coefficient last; asinh(x) =
  // log(x + sqrt(1 + x^2)) with the square root a power of 1/2.
  EXPECT_EQ(sinh(X()).Node()->PrintJava(0), L"(((Math.exp(x)+(Math.exp((x*-1))*-1))*0.5))");
  EXPECT_EQ(asinh(X()).Node()->PrintC(), L"(log((x+pow((1.0+pow(x,2.0)),0.5))))");
  EXPECT_EQ(asinh(X()).Node()->PrintVB(1), L"(Log((x+((1.0+(x)^(2.0)))^(0.5))))");
}

TEST(ElementaryFunctionPrinting, OperandsPrintInTheSameTarget) {
  const SymScalar f = log(sin(X()) + abs(atan2(Y(), X())));
  EXPECT_EQ(f.Node()->PrintMathematica(0), L"Log[(Sin[x]+Abs[If[x==0 && y==0,0,ArcTan[x,y]]])]");
  EXPECT_EQ(f.Node()->PrintC(), L"log((sin(x)+fabs(atan2(y,x))))");
  const SymScalar form = static_cast<const ATan2RValue&>(*atan2(Y(), X()).Node()).ExplicitForm();
  EXPECT_EQ(f.Node()->PrintVB(1), L"Log((Sin(x)+Abs((" + form.Node()->PrintVB(1) + L"))))");
  EXPECT_EQ(signum(exp(X())).Node()->PrintJava(0), L"(Math.exp(x)<0?-1:1)");
  // The square root encloses its operand even when the operand encloses itself.
  const SymScalar root(new StandInUnary(NodeKind::Sqrt, X() + Y()));
  EXPECT_EQ(root.AsString(15), L"((x+y))^(1/2)");
  EXPECT_EQ(root.Node()->PrintC(), L"pow((x+y),0.5)");
  // The Java printer's safe-power switch reaches the powers inside a function.
  const SymScalar power = floor(pow(X(), Y()));
  EXPECT_EQ(power.Node()->PrintJava(1), L"Math.floor(safePow(x,y))");
  EXPECT_EQ(power.Node()->PrintJava(0), L"Math.floor(Math.pow(x,y))");
  TargetCodeGenerator lua(GeneratorTarget::Lua);
  EXPECT_EQ(signum(sinh(X())).Node()->PrintWith(lua), L"(math.sinh(x)<0 and -1 or 1)");
  EXPECT_EQ(f.Node()->PrintMathMLContent(kMathML),
            L"<apply><log/><apply><plus/><apply><sin/><ci>x</ci></apply><apply><abs/>" +
                form.Node()->PrintMathMLContent(kMathML) + L"</apply></apply></apply>");
}

TEST(ElementaryFunctionPrinting, DegreeModeCircularFunctionsPrintAsTheRadianOnes) {
  TargetCodeGenerator vba(GeneratorTarget::VBA);
  std::vector<Printer> printers;
  for (const TargetTable& target : kDirectTargets) printers.push_back(target.print);
  printers.push_back([&vba](const RValue& n) { return n.PrintWith(vba); });
  const std::function<SymScalar(const SymScalar&, bool)> circular[] = {
      [](const SymScalar& u, bool d) { return sin(u, d); },
      [](const SymScalar& u, bool d) { return cos(u, d); },
      [](const SymScalar& u, bool d) { return tan(u, d); }};
  for (const auto& build : circular) {
    const SymScalar degrees = build(X(), true);
    const SymScalar radians = build(X(), false);
    for (const Printer& print : printers)
      EXPECT_EQ(print(*degrees.Node()), print(*radians.Node())) << Text(radians);
  }
}

TEST(ElementaryFunctionPrinting, NamesOfTheWrappersAndTheSquareRoot) {
  const SymScalar inert(new InertRValue(X(), 0));
  const auto& i = *static_cast<const UnaryRValue*>(inert.Node());
  EXPECT_EQ(i.Name(), L"inert");
  EXPECT_EQ(i.MathematicaName(), L"Inert");
  EXPECT_EQ(i.CSharpName(), L"Math.Inert");
  EXPECT_EQ(i.VBName(0), L"Math.Inert");
  EXPECT_EQ(i.VBName(1), L"Inert");
  EXPECT_EQ(i.JavaName(), L"Math.inert");
  EXPECT_EQ(i.LuaName(), L"math.inert");
  EXPECT_EQ(i.NSpireName(), L"inert");
  EXPECT_EQ(i.MathMLName(), L"");
  for (const NodeKind kind : {NodeKind::Sqrt, NodeKind::ScalarPlusCount}) {
    const SymScalar node(new StandInUnary(kind, X()));
    const auto& n = *static_cast<const UnaryRValue*>(node.Node());
    EXPECT_EQ(n.Name(), L"") << CodeOf(kind);
    EXPECT_EQ(n.MathematicaName(), L"") << CodeOf(kind);
    EXPECT_EQ(n.CSharpName(), L"Math.") << CodeOf(kind);
    EXPECT_EQ(n.VBName(0), L"Math.") << CodeOf(kind);
    EXPECT_EQ(n.VBName(1), L"") << CodeOf(kind);
    EXPECT_EQ(n.JavaName(), L"Math.") << CodeOf(kind);
    EXPECT_EQ(n.LuaName(), L"math.") << CodeOf(kind);
    EXPECT_EQ(n.CName(), L"") << CodeOf(kind);
    EXPECT_EQ(n.MaximaName(), L"") << CodeOf(kind);
    EXPECT_EQ(n.MathMLName(), L"") << CodeOf(kind);
  }
}

}  // namespace

namespace {

// Derive and the calculator read the branched arctangent as their own selection calls, each
// branch's condition before its value, the origin's 0 last.
TEST(ElementaryFunctionPrinting, TheBranchedArctangentSelectsInDeriveAndTheCalculator) {
  const SymScalar angle = atan2(Y(), X());
  const struct {
    const char* target;
    CEString text;
    const wchar_t* expected;
  } rows[] = {
      {"Derive", angle.Node()->PrintDerive(0),
       L"(IF(0<x, (arctan((((x+(((y)^(2)+(x)^(2)))^(1/2)))^((-1))*y))*2), "
       L"IF((x<=0) and ((0<y) or (y<0)), "
       L"(arctan((((x*(-1))+(((y)^(2)+(x)^(2)))^(1/2))*(y)^((-1))))*2), "
       L"IF((x<0) and ((y<=0) and (0<=y)), PI, 0))))"},
      {"TI-Nspire", angle.Node()->PrintNSpire(0),
       L"(when(0<x, (tan\xF005((((x+(((y)^(2)+(x)^(2)))^(1/2)))^((-1))*y))*2), "
       L"when((x<=0) and ((0<y) or (y<0)), "
       L"(tan\xF005((((x*(-1))+(((y)^(2)+(x)^(2)))^(1/2))*(y)^((-1))))*2), "
       L"when((x<0) and ((y<=0) and (0<=y)), pi, 0))))"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.text, row.expected) << row.target;
}

}  // namespace

}  // namespace ElementaryFunctionPrinting_test
