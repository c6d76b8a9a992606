// Tests of the content MathML reader: texts and the values they give, failures, round trips.
#include "engine/parser/ParseMathMLContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/core/ZQReal.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/ZQName.h"

namespace {

// A refusal is recorded as a non-fatal failure together with the reader's reason, and the caller
// learns of it from the result, so tests wrap the call in ASSERT_TRUE where they need the value
// afterwards.
bool Read(const std::wstring& mathml, SymExpression& value, bool normalise = false) {
  std::wstring why;
  const bool ok = ParseMathMLContent(value, mathml, normalise, &why);
  if (!ok) ADD_FAILURE() << "not read: " << std::string(why.begin(), why.end());
  return ok;
}

// When nothing was read, or what was read is no scalar, the caller gets an indeterminate number.
// It therefore has a scalar to work with in each case, and Object() is asked only after
// HoldsScalar() has agreed.
SymScalar ReadScalar(const std::wstring& mathml) {
  SymExpression value;
  if (!Read(mathml, value) || !value.HoldsScalar()) return SymScalar(ZQReal(ZQReal::Indeterminate));
  return value.Object()->AsScalar();
}

// Each character from 0x80 up becomes '?', so two texts that differ only in such characters look
// the same once narrowed. Where the character itself matters, as with the Greek letter in the
// entity test, the wide strings are compared instead.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

std::wstring Math(const std::wstring& content) {
  return L"<math>" + content + L"</math>";
}

const SymScalar kX(L"x", ZQReal(0.0), false);

// The value with variables replaced by constants; read-back variables are new nodes, so they are
// matched by name rather than by node.
double ValueWith(SymScalar e, const std::wstring& name, double value,
                 const std::wstring& name2 = L"", double value2 = 0) {
  // The parameter e is this function's own copy of the handle, so assigning the result back to it
  // leaves the caller's scalar as it was. That lets a round trip use one expression at many
  // points.
  e = e.Substitute(SymScalar(name, ZQReal(0.0), false), SymScalar(ZQReal(value)), false);
  // An empty second name means that there is just one variable to replace.
  if (!name2.empty())
    e = e.Substitute(SymScalar(name2, ZQReal(0.0), false), SymScalar(ZQReal(value2)), false);
  return e.Node()->ComputeValue().value;
}

// Values at x = 0.7 from the mathematics of each element, not from the reader.
struct ContentValueCase {
  // The content stands without its math element, which the test adds through Math().
  const wchar_t* content;
  double want;
};
// The point suits each function in the table: 0.7 is positive for the logarithm and the roots, and
// below 1 for arcsin and arctanh. It also lies between the two nodes 0 and 1 of the interpolation
// rows, where the line gives 2 * 0.7 = 1.4.
const double kAt = 0.7;
const ContentValueCase kContentValues[] = {
    {L"<cn>42</cn>", 42},
    {L"<cn>(-7)</cn>", -7},
    {L"<cn type='real'>2.5</cn>", 2.5},
    {L"<cn type='real'>1.5e3</cn>", 1500},
    {L"<cn type='real'>(-0.25)</cn>", -0.25},
    {L"<cn type='rational'>3<sep/>4</cn>", 0.75},
    {L"<cn type='rational'>(-3)<sep/>4</cn>", -0.75},
    {L"<cn type='constant'>&pi;</cn>", M_PI},
    {L"<pi/>", M_PI},
    {L"<exponentiale/>", M_E},
    {L"<ci>x</ci>", kAt},
    {L"<ci> x </ci>", kAt},
    {L"<apply><plus/><cn>1</cn><cn>2</cn><cn>3</cn></apply>", 6},
    {L"<apply><plus/><ci>x</ci><cn>1</cn></apply>", kAt + 1},
    {L"<apply><times/><cn>2</cn><ci>x</ci><ci>x</ci></apply>", 2 * kAt* kAt},
    {L"<apply><minus/><ci>x</ci></apply>", -kAt},
    {L"<apply><minus/><ci>x</ci><cn>2</cn><cn>5</cn></apply>", kAt - 2},
    {L"<apply><divide/><cn>1</cn><ci>x</ci></apply>", 1 / kAt},
    {L"<apply><power/><ci>x</ci><cn>3</cn></apply>", kAt* kAt* kAt},
    {L"<apply><root/><degree><cn>3</cn></degree><ci>x</ci></apply>", std::cbrt(kAt)},
    {L"<apply><root/><ci>x</ci></apply>", std::sqrt(kAt)},
    {L"<apply><sin/><ci>x</ci></apply>", std::sin(kAt)},
    {L"<apply><cos/><ci>x</ci></apply>", std::cos(kAt)},
    {L"<apply><tan/><ci>x</ci></apply>", std::tan(kAt)},
    {L"<apply><arcsin/><ci>x</ci></apply>", std::asin(kAt)},
    {L"<apply><arctanh/><ci>x</ci></apply>", std::atanh(kAt)},
    {L"<apply><cosh/><ci>x</ci></apply>", std::cosh(kAt)},
    {L"<apply><exp/><ci>x</ci></apply>", std::exp(kAt)},
    {L"<apply><ln/><ci>x</ci></apply>", std::log(kAt)},
    {L"<apply><abs/><apply><minus/><ci>x</ci></apply></apply>", kAt},
    {L"<apply><floor/><cn type='real'>2.5</cn></apply>", 2},
    {L"<apply><ceiling/><cn type='real'>2.5</cn></apply>", 3},
    // The base of a logarithm is transparent: its number becomes the operand.
    {L"<apply><log/><logbase><cn>10</cn></logbase><ci>x</ci></apply>", std::log(10.0)},
    {L"<apply><ci>cos</ci><ci>x</ci><cn>9</cn></apply>", std::cos(kAt)},
    {L"<apply><fn><ci>sin</ci></fn><ci>x</ci></apply>", std::sin(kAt)},
    {L"<semantics><apply><plus/><ci>x</ci><cn>2</cn></apply><annotation-xml/></semantics>",
     kAt + 2},
    // Linear interpolation between (0, 0) and (1, 2), by "fn" and by the operator.
    {L"<apply><fn><ci>interpolate</ci></fn><apply><list/><cn>0</cn><cn>0</cn><cn>1</cn><cn>2</cn>"
     L"</apply><ci>x</ci></apply>",
     2 * kAt},
    {L"<apply><interpolate/><apply><list/><cn>0</cn><cn>0</cn><cn>1</cn><cn>2</cn></apply>"
     L"<ci>x</ci></apply>",
     2 * kAt},
    // Two values at top level: the first is the result.
    {L"<cn>1</cn><cn>2</cn>", 1},
};

TEST(ParseMathMLContent, ElementsGiveTheirValues) {
  for (const auto& c : kContentValues) {
    const SymScalar value = ReadScalar(Math(c.content));
    // Rows without a variable go the same way, since replacing an x that does not occur leaves
    // their value alone.
    const double got = ValueWith(value, L"x", kAt);
    // The tolerance grows with the wanted value: about 1.5e-9 for the 1500 row, and close to 1e-12
    // for the small ones.
    EXPECT_NEAR(got, c.want, 1e-12 * (1 + std::fabs(c.want))) << Narrow(c.content);
  }
}

// Forms whose linear text is fixed.
struct TextCase {
  // An empty linear text stands for content that is read successfully but yields no value, which
  // is different from a refusal.
  const wchar_t* content;
  const wchar_t* linear;
};
// The two spellings of a list differ. An apply with a list operator keeps all its operands, so 1,
// 2, 3 give {1,2,3}; a list element does not count its first child among the items, so the same
// children give {2,3} and a single child gives {}. A derivative that is not applied to anything
// prints with DUMMY_VAR as its argument, and a degree of 2 prints as two primes. A line break
// inside a name is dropped, so "a\nb" is ab.
const TextCase kTexts[] = {
    {L"<apply><list/><cn>1</cn><cn>2</cn><cn>3</cn></apply>", L"{1,2,3}"},
    {L"<apply><list/><ci>x</ci></apply>", L"{x}"},
    {L"<apply><list/></apply>", L"{}"},
    {L"<list><cn>1</cn><cn>2</cn><cn>3</cn></list>", L"{2,3}"},
    {L"<list><cn>1</cn></list>", L"{}"},
    {L"<ci>a[1]</ci>", L"a[1]"},
    {L"<ci>a\nb</ci>", L"ab"},
    {L"<ci><msub><mi>x</mi><mn>1</mn></msub></ci>", L"x[1]"},
    {L"<apply><ci>Subscript</ci><ci>x</ci><cn>1</cn></apply>", L"x[1]"},
    {L"<apply><fn><ci>f</ci></fn><ci>x</ci></apply>", L"f(x)"},
    {L"<apply><ci>f</ci><ci>x</ci></apply>", L"f(x)"},
    {L"<apply><apply><diff/><ci>f</ci></apply><ci>x</ci></apply>", L"f'(x)"},
    {L"<apply><diff/><ci>f</ci></apply>", L"f'(DUMMY_VAR)"},
    {L"<apply><partialdiff/><bvar><ci>x</ci></bvar><degree><cn>2</cn></degree><ci>g</ci></apply>",
     L"g''(x)"},
    {L"<annotation><ci>1.5,2,3</ci></annotation>", L"{1.5,2,3}"},
    // An interpolation table needs an even count of at least 4 items.
    {L"<apply><fn><ci>interpolate</ci></fn><apply><list/><cn>0</cn><cn>0</cn><cn>1</cn></apply>"
     L"<ci>x</ci></apply>",
     L""},
    {L"<apply><interpolate/><apply><list/><cn>0</cn><cn>0</cn><cn>1</cn></apply><ci>x</ci></apply>",
     L"0"},
    // An integral with only a lower limit is nothing.
    {L"<apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit><ci>x</ci></apply>", L""},
    // Presentation tokens before any content element are not names.
    {L"<msub><mi>x</mi><mn>1</mn></msub>", L""},
    {L"<mrow><mi>x</mi></mrow>", L""},
};

TEST(ParseMathMLContent, StructuresReadAsWritten) {
  for (const auto& c : kTexts) {
    SymExpression value;
    // Reading has to succeed even for the rows that expect an empty text; only the printed result
    // tells them apart from the others.
    ASSERT_TRUE(Read(Math(c.content), value)) << Narrow(c.content);
    EXPECT_EQ(Narrow(value.AsString(15)), Narrow(c.linear)) << Narrow(c.content);
  }
}

TEST(ParseMathMLContent, NodesStayAsBuiltUnlessNormalised) {
  SymExpression raw, normal;
  const std::wstring sum = Math(L"<apply><plus/><cn>1</cn><cn>2</cn></apply>");
  ASSERT_TRUE(Read(sum, raw, false));
  ASSERT_TRUE(Read(sum, normal, true));
  // Without normalising, 1 + 2 stays a sum node with its two terms. The same text read with the
  // flag set is folded to the number 3, so callers that want the written structure must leave the
  // flag off.
  EXPECT_EQ(raw.Object()->AsScalar().Node()->TypeCode(), CodeOf(NodeKind::Sum));
  EXPECT_EQ(Narrow(normal.AsString(15)), "3");
}

TEST(ParseMathMLContent, NumbersBeyondThirtyTwoBitsAreExact) {
  // 2^64 + 1 and -(2^40): exact integers, not 0 and not rounded.
  SymExpression value;
  // 2^64 + 1 needs 65 significant bits and a double has 53, so the number is compared as text; a
  // detour through a double would lose the final 1.
  ASSERT_TRUE(Read(Math(L"<cn>18446744073709551617</cn>"), value));
  EXPECT_EQ(Narrow(value.AsString(15)), "18446744073709551617");
  ASSERT_TRUE(Read(Math(L"<cn> -1099511627776 </cn>"), value));
  // 2^40 is a power of two and thus exact in a double, which makes the comparison for equality
  // sound here. The blanks around the digits are part of the case: they are skipped, whereas a
  // blank between digits is refused further down.
  EXPECT_EQ(value.Object()->AsScalar().Value().value, -1099511627776.0);
  ASSERT_TRUE(Read(Math(L"<cn> 3 </cn>"), value));
  EXPECT_EQ(Narrow(value.AsString(15)), "3");
}

TEST(ParseMathMLContent, VariableValuesAndNames) {
  SymExpression value;
  ASSERT_TRUE(Read(Math(L"<ci variable-value='2.5'>x</ci>"), value));
  EXPECT_EQ(value.Object()->AsScalar().Value().value, 2.5);
  ASSERT_TRUE(Read(Math(L"<ci>x</ci>"), value));
  // The same name without the attribute has the value 0 again: the 2.5 from the text before is not
  // carried over to a variable read later.
  EXPECT_EQ(value.Object()->AsScalar().Value().value, 0.0);
  // An empty ci is the integer 0.
  ASSERT_TRUE(Read(Math(L"<ci></ci>"), value));
  EXPECT_EQ(Narrow(value.AsString(15)), "0");
  // A text with no value is read, with an empty result.
  SymExpression empty;
  ASSERT_TRUE(Read(L"<math/>", empty));
  EXPECT_TRUE(empty.IsEmpty());
}

// Texts a reader must refuse: the output stays as it was and a reason is given.
const wchar_t* const kRefused[] = {
    L"<math><cn>ff</cn></math>",
    L"<math><cn>2.5</cn></math>",
    L"<math><cn>1 2</cn></math>",
    L"<math><cn type='real'>1,5</cn></math>",
    L"<math><cn type='real'>nan</cn></math>",
    L"<math><cn type='e-notation'>1<sep/>3</cn></math>",
    L"<math><cn type='rational'>3</cn></math>",
    L"<math><cn type='rational'>3<sep/>0</cn></math>",
    L"<math><cn type='constant'>pi</cn></math>",
    L"<math><apply><root/><degree>x</degree><ci>x</ci></apply></math>",
    L"<math><apply><partialdiff/><bvar><ci>x</ci></bvar><degree><cn>100000000</cn></degree>"
    L"<ci>g</ci></apply></math>",
    // Not well formed, or outside what the XML layer reads.
    L"<math><ci>x</math>",
    L"<math><ci>&NotEqual;</ci></math>",
    L"",
    L"<!DOCTYPE math SYSTEM \"file:///etc/passwd\"><math><ci>x</ci></math>",
    L"<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
    L"<math><ci>&b;&b;&b;</ci></math>",
};

TEST(ParseMathMLContent, UnreadableTextsAreRefusedWithAReason) {
  for (const wchar_t* text : kRefused) {
    // The output starts as 17, a number that none of the texts contains, so a reader that wrote
    // part of a result before giving up would be noticed.
    SymExpression value(SymScalar(17));
    std::wstring why;
    EXPECT_FALSE(ParseMathMLContent(value, text, false, &why)) << Narrow(text);
    // The reason is asked for in each case, whether the XML itself is malformed or a well-formed
    // element holds something that cannot be converted, such as a rational with a zero
    // denominator.
    EXPECT_FALSE(why.empty()) << Narrow(text);
    EXPECT_EQ(Narrow(value.AsString(15)), "17") << Narrow(text);
  }
}

TEST(ParseMathMLContent, UnknownOperatorsAreRefusedByName) {
  // Read as their first operand they would give a wrong value: 5! + gcd(6, 4) would be 11.
  const struct {
    const wchar_t* text;
    // The element the reason must name. In the second text both factorial and gcd are unknown, and
    // the one that comes first is expected. In the third the unknown element sits below sin, so
    // the refusal has to travel up through an operator that is known.
    const char* element;
  } cases[] = {
      {L"<math><apply><neq/><ci>x</ci><cn>5</cn></apply></math>", "neq"},
      {L"<math><apply><plus/><apply><factorial/><cn>5</cn></apply>"
       L"<apply><gcd/><cn>6</cn><cn>4</cn></apply></apply></math>",
       "factorial"},
      {L"<math><apply><sin/><apply><csymbol>f</csymbol><ci>x</ci></apply></apply></math>",
       "csymbol"},
  };
  for (const auto& c : cases) {
    SymExpression value(SymScalar(17));
    std::wstring why;
    EXPECT_FALSE(ParseMathMLContent(value, c.text, false, &why)) << Narrow(c.text);
    // The quotation marks belong to the search, so the name has to appear as a whole and not as a
    // piece of some longer word.
    EXPECT_NE(Narrow(why).find(std::string("\"") + c.element + "\""), std::string::npos)
        << Narrow(why);
    EXPECT_EQ(Narrow(value.AsString(15)), "17") << Narrow(c.text);
  }
}

TEST(ParseMathMLContent, DeepNestingIsRefusedNotOverflowed) {
  // As deep as the XML layer accepts: read, normalised and printed, or refused with a reason.
  std::wstring accepted;
  // Each round opens one more apply, while sin is closed at once and adds no level below it. With
  // the math element outside and the ci inside, the elements are nested 1 + 990 + 1 = 992 deep.
  for (int i = 0; i < 990; ++i) accepted += L"<apply><sin/>";
  accepted += L"<ci>x</ci>";
  for (int i = 0; i < 990; ++i) accepted += L"</apply>";
  // Normalising walks the deep tree once more after reading, so both settings are tried.
  for (bool normalise : {false, true}) {
    SymExpression read;
    std::wstring reason;
    // Either outcome passes. What matters is that reading, normalising and printing come back at
    // all, since recursion without a bound would exhaust the stack and end the whole test program.
    if (ParseMathMLContent(read, Math(accepted), normalise, &reason))
      EXPECT_FALSE(read.AsString(15).empty());
    else
      EXPECT_FALSE(reason.empty());
  }

  std::wstring deep;
  // A hundred times the depth above leaves no choice: this text must be refused, and the reason
  // has to speak of nesting, so a refusal on some other ground does not pass.
  for (int i = 0; i < 100000; ++i) deep += L"<apply><sin/>";
  deep += L"<ci>x</ci>";
  for (int i = 0; i < 100000; ++i) deep += L"</apply>";
  SymExpression value;
  std::wstring why;
  EXPECT_FALSE(ParseMathMLContent(value, Math(deep), false, &why));
  EXPECT_NE(why.find(L"nested"), std::wstring::npos);
}

TEST(ParseMathMLContent, HugeTextsAreReadOrRefusedQuickly) {
  // A long exact integer is read; digits beyond any plausible value are refused, not converted.
  SymExpression value;
  ASSERT_TRUE(Read(Math(L"<cn>" + std::wstring(1000, L'9') + L"</cn>"), value));
  // The number is 10^1000 - 1, far above the largest double of about 1.8e308, so only an exact
  // integer can print all its nines again.
  EXPECT_EQ(value.AsString(15), std::wstring(1000, L'9'));
  std::wstring why;
  // The reader is called directly here because Read() would record the expected refusal as a
  // failure.
  EXPECT_FALSE(ParseMathMLContent(value, Math(L"<cn>" + std::wstring(200000, L'7') + L"</cn>"),
                                  false, &why));
  // A long name is a name.
  ASSERT_TRUE(Read(Math(L"<ci>" + std::wstring(100000, L'q') + L"</ci>"), value));
  // Comparing the length is enough to show that the name was not cut short, and it keeps a failure
  // message from printing 100000 letters.
  EXPECT_EQ(value.AsString(15).size(), 100000u);
}

TEST(ParseMathMLContent, EntitiesStayWellFormedInAttributes) {
  // A quote entity inside a double-quoted attribute must not end the value early.
  SymExpression value;
  // If the entity were replaced by a bare quote before the XML is parsed, the attribute would read
  // ""1"" and end right after its first quote, leaving a text that is not well formed.
  ASSERT_TRUE(Read(L"<math><ci variable-value=\"&quot;1&quot;\">y</ci></math>", value));
  EXPECT_EQ(Narrow(value.AsString(15)), "y");
  // &amp;pi; is the text &pi; for the XML parser, not the letter pi.
  ASSERT_TRUE(Read(L"<math><ci>&amp;pi;</ci></math>", value));
  // One level of escaping is removed and no more. Expanding the result a second time would turn
  // the name into the Greek letter.
  EXPECT_EQ(Narrow(value.AsString(15)), "&pi;");
  // A declaration naming another encoding does not change how the text in memory is read.
  ASSERT_TRUE(
      Read(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><math><ci>&alpha;</ci></math>", value));
  // XML itself predefines just five entities, and alpha is not among them, so the reader has to
  // supply it. The comparison uses wide strings because Narrow() would turn the letter into '?'.
  EXPECT_EQ(value.AsString(15), std::wstring(L"\x03b1"));
}

TEST(ParseMathMLContentLists, AssumptionsAndIntermediateVariables) {
  SymExpression value;
  ASSERT_TRUE(
      Read(Math(L"<list><ci>x</ci><apply><gt/><ci>x</ci><cn>0</cn></apply></list>"), value));
  // In a list element the first child is the expression and the relations after it are conditions
  // on it, so x followed by x > 0 gives one node that holds both and not a list of two items.
  EXPECT_EQ(value.Object()->AsScalar().Node()->TypeCode(),
            CodeOf(NodeKind::ExpressionWithAssumptions));

  // 2 a[1] with a[1] = 3 and a[2] = a[1] + 1: a[1] in the expression and in a[2]'s definition
  // are the intermediate-variable node.
  ASSERT_TRUE(Read(Math(L"<list><apply><times/><cn>2</cn><ci>a[1]</ci></apply>"
                        L"<apply><eq/><ci>a[1]</ci><cn>3</cn></apply>"
                        L"<apply><eq/><ci>a[2]</ci><apply><plus/><ci>a[1]</ci><cn>1</cn></apply>"
                        L"</apply></list>"),
                   value));
  const SymScalar product = value.Object()->AsScalar();
  // The node inside the product shows that a[1] was tied to its definition and not left as a plain
  // variable of that name.
  EXPECT_TRUE(product.ContainsType(CodeOf(NodeKind::IntermediateVariable)));
  // No value is substituted for a[1] here: the intermediate variable takes its 3 from its own
  // definition, and 2 * 3 = 6.
  EXPECT_NEAR(product.Node()->ComputeValue().value, 6.0, 1e-12);

  // Definitions that refer to each other keep one reference plain rather than holding a cycle.
  ASSERT_TRUE(Read(Math(L"<list><ci>a[1]</ci>"
                        L"<apply><eq/><ci>a[1]</ci><ci>a[2]</ci></apply>"
                        L"<apply><eq/><ci>a[2]</ci><ci>a[1]</ci></apply></list>"),
                   value));
  // Here a[1] is defined by a[2] and a[2] by a[1]. The expression itself still becomes an
  // intermediate variable; the loop is broken further inside, because nodes that held each other
  // in a ring could never be evaluated to an end.
  EXPECT_EQ(value.Object()->AsScalar().Node()->TypeCode(), CodeOf(NodeKind::IntermediateVariable));
}

// The kind of node each form gives; equations define something only in their own places.
struct KindCase {
  const wchar_t* content;
  NodeKind kind;
};
// An equation stays an ordinary Equal node unless its left side is a generic function applied to a
// variable: g(2) = b has a number as the argument, and sin is a built-in function, so neither
// defines anything. In the same way a[1] = b defines an intermediate variable only inside a list
// element; under an apply with a list operator it is simply an item. An integral with both limits
// and one with none are different kinds of node.
const KindCase kKinds[] = {
    {L"<apply><eq/><ci>a[1]</ci><ci>b</ci></apply>", NodeKind::Equal},
    {L"<apply><eq/><ci>a</ci><ci>b</ci></apply>", NodeKind::Equal},
    {L"<apply><list/><apply><eq/><ci>a[1]</ci><ci>b</ci></apply></apply>", NodeKind::List},
    {L"<apply><eq/><apply><fn><ci>g</ci></fn><cn>2</cn></apply><ci>b</ci></apply>",
     NodeKind::Equal},
    {L"<apply><eq/><apply><sin/><ci>x</ci></apply><ci>b</ci></apply>", NodeKind::Equal},
    {L"<apply><and/><ci>p</ci><ci>q</ci></apply>", NodeKind::LogicalAnd},
    {L"<apply><or/><ci>p</ci><ci>q</ci></apply>", NodeKind::LogicalOr},
    {L"<apply><not/><ci>p</ci></apply>", NodeKind::LogicalNot},
    {L"<apply><leq/><ci>p</ci><ci>q</ci></apply>", NodeKind::Inequality},
    {L"<odelist><ci>p</ci><ci>q</ci><ci>r</ci></odelist>", NodeKind::ODEList},
    {L"<apply><int/><bvar><ci>x</ci></bvar><lowlimit><cn>0</cn></lowlimit>"
     L"<uplimit><cn>1</cn></uplimit><apply><power/><ci>x</ci><cn>2</cn></apply></apply>",
     NodeKind::Integral},
    {L"<apply><int/><bvar><ci>x</ci></bvar><ci>x</ci></apply>", NodeKind::IndefiniteIntegral},
    {L"<apply><sum/><bvar><ci>k</ci></bvar><lowlimit><cn>1</cn></lowlimit>"
     L"<uplimit><ci>n</ci></uplimit><ci>k</ci></apply>",
     NodeKind::UnevaluatedSum},
    {L"<apply><implicitize/><ci>t</ci><apply><power/><ci>t</ci><cn>2</cn></apply><ci>t</ci></"
     L"apply>",
     NodeKind::Implicitize},
};

TEST(ParseMathMLContentEquations, EquationsAndRelationsGiveTheirKinds) {
  for (const auto& c : kKinds) {
    // ReadScalar() hands back a number when reading fails, and a number matches none of the
    // expected kinds, so the comparison of type codes reports that as well.
    const SymScalar value = ReadScalar(Math(c.content));
    ASSERT_NE(value.Node(), nullptr);
    EXPECT_EQ(value.Node()->TypeCode(), CodeOf(c.kind)) << Narrow(c.content);
  }
}

// This is the counterpart of the g(2) row above: with the variable x as the argument, the same
// form of equation becomes a definition.
TEST(ParseMathMLContentEquations, AGenericFunctionIsDefinedByItsEquation) {
  SymExpression value;
  ASSERT_TRUE(Read(Math(L"<apply><eq/><apply><fn><ci>f</ci></fn><ci>x</ci></apply>"
                        L"<apply><power/><ci>x</ci><cn>2</cn></apply></apply>"),
                   value));
  const SymScalar definition = value.Object()->AsScalar();
  ASSERT_EQ(definition.Node()->TypeCode(), CodeOf(NodeKind::FunctionDefinition));
  // The first operand of the definition is its left side, the application f(x). The function
  // object in that application is the one that received the definition, so it is reached through
  // this node and not looked up by name.
  const auto* head = dynamic_cast<const FunctionApplication*>(definition.Node()->Operand1().Node());
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->Function()->DefinitionCount() > 0);
  // f now is x |-> x^2: f(3) = 9.
  EXPECT_NEAR(head->Function()->Evaluate(ZQReal(3.0)).value, 9.0, 1e-12);
}

// Expressions built in code, written by the content printer and read back, keep their values.
TEST(ParseMathMLContentRoundTrip, PrintedExpressionsReadBackToTheSameValues) {
  const SymScalar x = kX;
  const SymScalar y(L"y", ZQReal(0.0), false);
  // The cases are chosen to be real at each point of the square from -2 to 2: the root is taken of
  // x*x + 1, the logarithm of y*y + 2, and the divisor y*y + 1 is never below 1.
  const SymScalar cases[] = {
      x + y,
      x * y - SymScalar(3) / SymScalar(7),
      pow(x, SymScalar(5)) - sin(y) * cos(x),
      sqrt(x * x + SymScalar(1)),
      exp(-x) + log(y * y + SymScalar(2)),
      atan(x / (y * y + SymScalar(1))) + abs(x - y),
      SymScalar(ZQReal(2.75)) * Pi() - tanh(x),
      pow(SymScalar(2), SymScalar(40)) * x,
  };
  // The fixed seed repeats the same points from run to run, so a failure can be reproduced.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> coordinate(-2.0, 2.0);
  for (const SymScalar& expression : cases) {
    // The printer returns the content without the enclosing math element, which Math() adds to
    // make a complete text for the reader.
    const std::wstring text = Math(expression.ToMathMLContent(MathMLContentOptions{}));
    // One reading serves all eight points, since ValueWith() replaces the variables in its own
    // copy.
    const SymScalar back = ReadScalar(text);
    for (int i = 0; i < 8; ++i) {
      const double atX = coordinate(random), atY = coordinate(random);
      const double want = ValueWith(expression, L"x", atX, L"y", atY);
      const double got = ValueWith(back, L"x", atX, L"y", atY);
      // The scale in the tolerance matters for the last case: 2^40 * x reaches about 2.2e12, where
      // a fixed bound of 1e-9 would be finer than a double can resolve.
      EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want))) << Narrow(text);
    }
  }
}

// Relations, piecewise definitions, lists and applications of user functions read back to the
// same expression (the same linear text).
TEST(ParseMathMLContentRoundTrip, StructuresReadBackAsPrinted) {
  // These variables are not the nodes that reading creates, and a relation or a list has no single
  // number to compare, so the printed linear text stands for equality here. It is stricter than a
  // comparison of values: a changed order of terms or another form of the same expression would
  // fail.
  const SymScalar x = kX;
  const SymScalar y(L"y", ZQReal(0.0), false);
  const SymFunction f(new SymGenericFunction(ZQName(L"f"), SymFunction(), false));
  SymScalarList items;
  items.Append(x);
  items.Append(y + SymScalar(1));
  const SymScalar cases[] = {
      SymScalar(new InequalityRValue(x, y, 1)),
      SymScalar(new EqualRValue(x * x, y + SymScalar(1), false, true)),
      Piecewise(x, SymScalar(0), x * x, -x, 0),
      Piecewise(x, SymScalar(1), sin(x), SymScalar(2), 3),
      SymScalar(new ListRValue(items)),
      SymScalar(new IntegralRValue(x * x, x, SymScalar(0), y)),
      SymScalar(new IndefiniteIntegralRValue(sin(x), x)),
      SymScalar(new UnevaluatedSumRValue(x * x, x, SymScalar(1), y)),
      SymScalar(new FunctionApplication(f, x * y)),
      SymScalar(ZQName(L"p", L"2"), ZQReal(0.0), false) + SymScalar(1),
  };
  for (const SymScalar& expression : cases) {
    const std::wstring text = Math(expression.ToMathMLContent(MathMLContentOptions{}));
    SymExpression back;
    // A refused text ends the test at once, because the comparison below would have no fresh value
    // to print.
    ASSERT_TRUE(Read(text, back)) << Narrow(text);
    EXPECT_EQ(Narrow(back.AsString(15)), Narrow(expression.AsString(15))) << Narrow(text);
  }
}

}  // namespace
