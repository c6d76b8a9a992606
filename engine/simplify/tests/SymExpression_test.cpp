// Tests of the value holder: copies, combination, lists, markup wrappers and the byte blob.
#include "engine/simplify/SymExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/SymExpressionKinds.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace {

Bytes BlobBytes(const SymExpression& holder) {
  RefCountPtr<ZQBufObject> buffer = holder.ToBuffer();
  if (!buffer) return {};
  return Bytes(buffer->Data(), buffer->Data() + buffer->Size());
}

SymExpressionReadStatus ReadBlob(const Bytes& bytes, SymExpression& holder,
                                 ZQReadError* why = nullptr) {
  return holder.FromBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()), why);
}

TEST(SymExpressionBlob, EmptyHolderIsTheKindWordZero) {
  const Bytes expected = {12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(BlobBytes(SymExpression()), expected);
  SymExpression back(SymScalar(5));
  EXPECT_EQ(ReadBlob(expected, back), SymExpressionReadStatus::Ok);
  EXPECT_TRUE(back.IsEmpty());
  EXPECT_EQ(back.AsString(15), L"");
}

TEST(SymExpressionBlob, ScalarIsKindOneThenTheHandleBody) {
  Bytes payload;
  AppendInt(payload, 1);
  AppendIntegerHandle(payload, 7, 1);
  const Bytes expected = Stream(2, payload);
  ASSERT_EQ(expected.size(), 43u);
  EXPECT_EQ(BlobBytes(SymExpression(SymScalar(7))), expected);

  SymExpression back;
  EXPECT_EQ(ReadBlob(expected, back), SymExpressionReadStatus::Ok);
  ASSERT_EQ(back.Kind(), SymExpressionKind::Scalar);
  EXPECT_EQ(back.AsString(15), L"7");
  EXPECT_EQ(back.Object()->AsScalar().Value(), ZQReal(7.0));
}

// a, then a appended: the list node and the shared operand are each written once.
TEST(SymExpressionBlob, ListBuiltByTheGrammarWritesASharedOperandOnce) {
  const SymScalar three(3);
  SymExpression list = SymExpression(three).ToList();
  const SymExpression copy = list;
  list.AppendToList(SymExpression(three));

  Bytes payload;
  AppendInt(payload, 1);
  AppendInt(payload, 0);  // the list's cached value: finite 0
  AppendDouble(payload, 0.0);
  AppendInt(payload, 1);   // new object 1
  AppendInt(payload, 14);  // list
  AppendInt(payload, 0);
  AppendInt(payload, 2);  // two operands
  AppendIntegerHandle(payload, 3, 2);
  AppendInt(payload, 0);  // the second handle: cached value and the known index only
  AppendDouble(payload, 3.0);
  AppendInt(payload, 2);
  const Bytes expected = Stream(3, payload);
  EXPECT_EQ(BlobBytes(copy), expected) << "the copy shares the list node and sees the append";

  SymExpression back;
  ASSERT_EQ(ReadBlob(expected, back), SymExpressionReadStatus::Ok);
  const SymScalar read = back.Object()->AsScalar();
  ASSERT_EQ(read.Node()->TypeCode(), 14);
  ASSERT_EQ(read.Node()->OperandCount(), 2);
  EXPECT_EQ(read.Node()->Operand1().Node(), read.Node()->Operand2().Node());
}

TEST(SymExpressionBlob, AppendingToWhatIsNoListChangesNothing) {
  SymExpression sum(SymScalar(2) + variable_test::UserVariable(L"x", 1.0));
  const Bytes before = BlobBytes(sum);
  sum.AppendToList(SymExpression(SymScalar(4)));
  EXPECT_EQ(BlobBytes(sum), before);
  SymScalarList one;
  one.Append(SymScalar(1));
  SymExpression ode(SymScalar(new ODEListRValue(one)));
  const SymExpression appended = ode.AppendToList(SymExpression(SymScalar(4)));
  EXPECT_EQ(ode.Object()->AsScalar().Node()->OperandCount(), 2) << "ODE lists take appends too";
  EXPECT_EQ(appended.Object()->AsScalar().Node(), ode.Object()->AsScalar().Node());
  SymExpression empty;
  EXPECT_TRUE(empty.AppendToList(SymExpression(SymScalar(4))).IsEmpty());
  EXPECT_TRUE(empty.ToList().IsEmpty());
}

TEST(SymExpressionBlob, DamagedBlobsFailAndLeaveTheHolderEmpty) {
  Bytes good;
  AppendInt(good, 1);
  AppendIntegerHandle(good, 7, 1);
  const Bytes valid = Stream(2, good);

  Bytes nullNode;  // a handle whose node reference is index 0
  AppendInt(nullNode, 1);
  AppendInt(nullNode, 0);
  AppendDouble(nullNode, 1.0);
  AppendInt(nullNode, 0);
  Bytes request;  // a counting wrapper, which is never written as itself and not made
  AppendInt(request, 1);
  AppendInt(request, 0);
  AppendDouble(request, 1.0);
  AppendInt(request, 1);
  AppendInt(request, 53);
  AppendInt(request, 0);
  Bytes badValueKind = good;
  badValueKind[4] = 9;

  struct Case {
    const char* what;
    Bytes bytes;
    SymExpressionReadStatus status;
    ZQReadError error;
  };
  const Case cases[] = {
      {"null node", Stream(2, nullNode), SymExpressionReadStatus::Damaged,
       ZQReadError::BadReference},
      {"not creatable", Stream(2, request), SymExpressionReadStatus::Damaged,
       ZQReadError::UnknownTypeCode},
      {"value kind", Stream(2, badValueKind), SymExpressionReadStatus::Damaged,
       ZQReadError::BadCount},
      {"total beyond the bytes", StreamWithHeader(100, 2, good), SymExpressionReadStatus::Damaged,
       ZQReadError::Truncated},
      {"header only half there", Bytes{12, 0, 0}, SymExpressionReadStatus::Damaged,
       ZQReadError::Truncated},
      {"unknown kind 3", Stream(1, Bytes{3, 0, 0, 0}), SymExpressionReadStatus::UnknownKind,
       ZQReadError::None},
      {"vector without a maker", Stream(1, Bytes{2, 0, 0, 0}),
       SymExpressionReadStatus::KindNotRegistered, ZQReadError::None},
  };
  SymExpressionKinds::ClearForTests();
  for (const Case& c : cases) {
    SymExpression holder(SymScalar(1));
    ZQReadError why = ZQReadError::None;
    EXPECT_EQ(ReadBlob(c.bytes, holder, &why), c.status) << c.what;
    EXPECT_EQ(why, c.error) << c.what;
    EXPECT_TRUE(holder.IsEmpty()) << c.what;
  }
  // Every cut of a valid blob fails cleanly.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n));
    if (n >= 4) cut[0] = static_cast<std::uint8_t>(n);  // a header that admits the cut
    SymExpression holder;
    EXPECT_EQ(ReadBlob(cut, holder), SymExpressionReadStatus::Damaged) << n;
    EXPECT_TRUE(holder.IsEmpty());
  }
}

TEST(SymExpressionNullNode, RefusedOnConstructionAndNeverWritten) {
  const SymExpression holder{SymScalar(nullptr)};
  EXPECT_TRUE(holder.IsEmpty());
  EXPECT_TRUE(SymExpression(std::make_unique<SymExpressionScalar>(SymScalar(nullptr))).IsEmpty());
  EXPECT_TRUE(SymExpression(SymExpressionScalar(SymScalar(nullptr))).IsEmpty());
  // The held scalar refuses to write a handle without a node, so no unreadable blob is made.
  SymExpressionScalar held{SymScalar(nullptr)};
  ZQMemWriteFile writer;
  held.Write(writer);
  EXPECT_TRUE(writer.Failed());
}

TEST(SymExpressionCopies, CopiesCloneTheObjectAndShareTheNodes) {
  const SymExpression a(SymScalar(2) + variable_test::UserVariable(L"x", 1.0));
  SymExpression b(a);
  ASSERT_NE(b.Object(), a.Object());
  EXPECT_EQ(b.Object()->AsScalar().Node(), a.Object()->AsScalar().Node());
  SymExpression& self = b;
  b = self;
  EXPECT_EQ(b.AsString(15), a.AsString(15));
  SymExpression c;
  c = a;
  EXPECT_EQ(c.AsString(15), a.AsString(15));
  c = SymExpression();
  EXPECT_TRUE(c.IsEmpty());
}

TEST(SymExpressionArithmetic, ScalarsCombineAndAnythingElseGivesTheLeftOperand) {
  const SymExpression a{SymScalar(6)}, b{SymScalar(4)}, empty;
  struct Case {
    SymExpression result;
    double want;
  };
  const Case cases[] = {{a + b, 10.0}, {a - b, 2.0},        {a * b, 24.0},
                        {a / b, 1.5},  {pow(a, b), 1296.0}, {-a, -6.0}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.result.Kind(), SymExpressionKind::Scalar);
    EXPECT_DOUBLE_EQ(c.result.Object()->AsScalar().Node()->ComputeValue().value, c.want);
  }
  EXPECT_EQ((a + empty).AsString(15), L"6");
  EXPECT_TRUE((empty * a).IsEmpty());
  EXPECT_TRUE((-empty).IsEmpty());
}

TEST(SymExpressionKinds, OnlyVectorAndPointTakeMakers) {
  SymExpressionKinds::ClearForTests();
  const SymExpressionMaker maker = [](const SymScalar& x, const SymScalar&) {
    return std::unique_ptr<SymExpressionObject>(std::make_unique<SymExpressionScalar>(x));
  };
  EXPECT_FALSE(SymExpressionKinds::Register(SymExpressionKind::Scalar, maker));
  EXPECT_FALSE(SymExpressionKinds::Register(SymExpressionKind::Empty, maker));
  EXPECT_FALSE(SymExpressionKinds::Register(static_cast<SymExpressionKind>(3), maker));
  EXPECT_FALSE(SymExpressionKinds::Register(SymExpressionKind::Vector, nullptr));
  EXPECT_EQ(SymExpressionKinds::MakerOf(SymExpressionKind::Vector), nullptr);
  // Without a vector maker the vector cannot be made: the result is empty.
  const SymExpression a{SymScalar(1)}, b{SymScalar(2)};
  EXPECT_TRUE(SymExpression::MakeVector(a, b).IsEmpty());
  EXPECT_EQ(SymExpression::MakeVector(a, SymExpression()).AsString(15), L"1");
  EXPECT_TRUE(SymExpressionKinds::Register(SymExpressionKind::Vector, maker));
  EXPECT_EQ(SymExpression::MakeVector(b, a).AsString(15), L"2") << "the registered maker's value";
  // A maker that makes another kind than its own cannot read that kind's blobs.
  SymExpression holder;
  const Bytes vectorBlob = Stream(1, Bytes{2, 0, 0, 0});
  EXPECT_EQ(ReadBlob(vectorBlob, holder), SymExpressionReadStatus::KindNotRegistered);
  SymExpressionKinds::ClearForTests();
}

// A held value with a fixed layout, for the wrappers of the interface.
class FixedLayout : public MUIObject {
 public:
  CEString PresentationMathML() const override { return L"<mi>\x3b1</mi>"; }
  CEString LaTeX() const override { return L"\x3b1^2"; }
};

class LayoutOnly : public SymExpressionScalar {
 public:
  LayoutOnly() : SymExpressionScalar(SymScalar(1)) {}
  MUIObjectPtr ToMUIObject(const MathLayoutOptions&) const override {
    return MUIObjectPtr(new FixedLayout);
  }
  CEString PrintThrough(const NodePrinter& printer) const override {
    const auto* mathML = dynamic_cast<const ContentMathMLPrinter*>(&printer);
    if (!mathML) return SymExpressionScalar::PrintThrough(printer);
    seenDigits = mathML->Options().digits;
    return L"<ci>\x3b1</ci>";
  }
  mutable std::int32_t seenDigits = 0;
};

TEST(SymExpressionMarkup, MathMLSemanticsWrapsWhatIsAsked) {
  LayoutOnly value;
  MathLayoutOptions options;
  options.digits = 7;
  struct Case {
    bool presentation, content;
    const wchar_t* want;
  };
  const Case cases[] = {
      {false, false, L"<math></math>"},
      {true, false, L"<math><mi>&alpha;</mi></math>"},
      {false, true, L"<math><ci>&alpha;</ci></math>"},
      {true, true,
       L"<math><semantics><mi>&alpha;</mi><annotation-xml encoding='MathML-Content'>"
       L"<ci>&alpha;</ci></annotation-xml></semantics></math>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(value.ToMathMLSemantics(c.presentation, c.content, options), c.want);
  EXPECT_EQ(value.seenDigits, 7) << "the content options take the layout's digits";
}

TEST(SymExpressionMarkup, LaTeXStyles) {
  const LayoutOnly value;
  const CEString tex = L"\\alpha ^2";
  const CEString want[] = {L"<math>" + tex + L"</math>", L"$" + tex + L"$", L"$$" + tex + L"$$",
                           tex, tex};
  for (int style = 0; style < 5; ++style)
    EXPECT_EQ(value.ToLaTeX(MathLayoutOptions{}, style), want[style]) << style;
}

TEST(SymExpressionMarkup, ContentDecorationListsTheIntermediateVariables) {
  const SymScalar x = variable_test::UserVariable(L"x", 1.0);
  const SymExpressionScalar plain(x + SymScalar(1));
  MathMLContentOptions options;
  EXPECT_EQ(plain.DecorateMathMLContent(L"<ci>t</ci>", options), L"<ci>t</ci>");

  const SymScalar u = variable_test::IntermediateOf(L"u", x);
  const SymExpressionScalar withIV(u * SymScalar(2));
  const CEString want = L"<list><ci>t</ci><apply><eq/>" + u.ToMathMLContent(options) +
                        x.ToMathMLContent(options) + L"</apply></list>";
  EXPECT_EQ(withIV.DecorateMathMLContent(L"<ci>t</ci>", options), want);
}

}  // namespace

namespace {

TEST(SymExpressionScalarObject, AlgebraSystemTextsAndConversionsAreTheScalars) {
  const SymScalar t(std::wstring(L"t"), ZQReal(0.5), false);
  const SymScalar e = sin(t) + t * t;
  const SymExpression held(e);
  const SymExpressionObject& object = *held.Object();
  EXPECT_EQ(object.ToMathematica(), e.Node()->PrintMathematica(1));
  EXPECT_EQ(object.ToMaple(), e.Node()->PrintMaple(1));
  EXPECT_EQ(object.ToMuPAD(), e.Node()->PrintMuPAD(1));
  EXPECT_EQ(object.ToDerive(), e.Node()->PrintDerive(1));
  EXPECT_EQ(object.ToMaxima(), e.Node()->PrintMaxima(1));
  EXPECT_EQ(object.ToNSpire(), e.Node()->PrintNSpire(1));
  OrderedSymScalarList variables;
  object.CollectVariables(variables);
  ASSERT_EQ(variables.Count(), 1);
  EXPECT_EQ(variables.Rewind()->AsString(15), L"t");
  // There and back again gives an expression of the same value.
  const SymExpression back = object.RadianTrigsToDegreeTrigs().Object()->DegreeTrigsToRadianTrigs();
  ASSERT_EQ(back.Kind(), SymExpressionKind::Scalar);
  SymScalar value = back.Object()->AsScalar();
  value.Reevaluate();
  EXPECT_NEAR(value.Value().value, std::sin(0.5) + 0.25, 1e-12);
  EXPECT_EQ(object.FullSubstituteAndSimplify(SimplifyOptions{}).Kind(), SymExpressionKind::Scalar);
}

}  // namespace

namespace {

// A degree form as a result thread hands it over: valued in degrees, and its text read back as
// it was, since labels print the copy.
TEST(SymExpressionScalarObject, ADegreeFormsInverseFunctionsReadBackWithTheirText) {
  const SymScalar t(std::wstring(L"t"), ZQReal(0.5), false);
  const SymScalar radians[] = {acos(t), atan2(t, t + SymScalar(1)),
                               asin(t) + atan(t) / SymScalar(3)};
  for (const SymScalar& angle : radians) {
    const SymExpression degrees =
        SymExpression(RadiansToDegrees(angle).Expand()).Object()->RadianTrigsToDegreeTrigs();
    SymScalar value = degrees.Object()->AsScalar();
    value.Reevaluate();
    SymScalar meant = angle;
    meant.Reevaluate();
    EXPECT_NEAR(value.Value().value, meant.Value().value * 180 / 3.141592653589793, 1e-9)
        << degrees.AsString(15);
    SymExpression back;
    ASSERT_EQ(back.FromBuffer(*degrees.ToBuffer()), SymExpressionReadStatus::Ok);
    EXPECT_EQ(back.AsString(15), degrees.AsString(15));
    EXPECT_EQ(back.AsString(15).find(L'\x3C0'), std::wstring::npos) << back.AsString(15);
  }
}

TEST(SymExpressionScalarObject, AScalarWritesItsNodeInEveryCodeTargetAndPrinter) {
  const SymScalar t(std::wstring(L"t"), ZQReal(0.5), false);
  const SymExpression held(sin(t) + t);
  const SymExpressionObject& object = *held.Object();
  const RValue& node = *held.Object()->AsScalar().Node();
  const struct {
    CEString code;
    CEString expected;
  } codeTargets[] = {
      {object.ToC(L"p"), node.PrintC()},
      {object.ToCUnnamed(), node.PrintC()},
      {object.ToCpp(L"p"), node.PrintC()},
      {object.ToJava(L"p"), node.PrintJava(0)},
      {object.ToJavaUnnamed(), node.PrintJava(0)},
      {object.ToJavaScript(L"p"), node.PrintJava(0)},
      {object.ToActionScript(L"p"), node.PrintJava(0)},
      {object.ToCSharp(L"p"), node.PrintCSharp()},
      {object.ToVB(L"p", 0), node.PrintVB(0)},
      {object.ToVB(L"p", 1), node.PrintVB(1)},
  };
  for (std::size_t i = 0; i < std::size(codeTargets); ++i)
    EXPECT_EQ(codeTargets[i].code, codeTargets[i].expected) << i;
  for (const CEString& code : {object.ToLua(L"p"), object.ToMatlab(L"p")})
    EXPECT_FALSE(code.empty());
  // Through a printer the scalar is its node, in every target.
  EXPECT_EQ(object.PrintThrough(CPrinter()), node.PrintC());
  EXPECT_EQ(object.PrintThrough(JavaPrinter(1)), node.PrintJava(1));
}

}  // namespace
