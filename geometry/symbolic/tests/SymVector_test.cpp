// Tests of the symbolic vector: its arithmetic and measurements, and as a held value its stream
// body, copies and the holder's rules.
#include "geometry/symbolic/SymVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/tests/support/HolderBlobs.h"

namespace {

using namespace holder_blobs;
using SymVectorHolder = RegisteredKinds;

const SymVector& HeldVector(const SymExpression& holder) {
  return dynamic_cast<const SymVector&>(*holder.Object());
}

SymScalar VectorVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double VectorValue(const SymScalar& s) {
  return s.Value().value;
}

SymVector PolarOf(double length, double angle) {
  return SymVector(
      std::make_unique<SymPolarVector>(VectorVar(L"r", length), VectorVar(L"t", angle)));
}

// The numeric vector (x, y) as Cartesian, unit-flagged (when it has length 1) or polar.
SymVector In(std::int32_t kind, double x, double y) {
  if (kind == SymBaseVector::kPolar) return PolarOf(std::hypot(x, y), std::atan2(y, x));
  return SymVector(VectorVar(L"x", x), VectorVar(L"y", y), kind == SymBaseVector::kUnit);
}

TEST(SymVectorArithmetic, ProductsAgreeWithTheNumbersForEveryPairOfKinds) {
  const std::int32_t kinds[] = {SymBaseVector::kCartesian, SymBaseVector::kUnit,
                                SymBaseVector::kPolar};
  std::mt19937 random(17);
  std::uniform_real_distribution<double> angle(-M_PI, M_PI);
  for (double scale : {1e-3, 1.0, 1e6}) {
    for (int round = 0; round < 20; ++round) {
      const double ta = angle(random), tb = angle(random);
      for (std::int32_t ka : kinds)
        for (std::int32_t kb : kinds) {
          const double la = ka == SymBaseVector::kUnit ? 1.0 : scale;
          const double lb = kb == SymBaseVector::kUnit ? 1.0 : 2 * scale;
          const double ax = la * std::cos(ta), ay = la * std::sin(ta);
          const double bx = lb * std::cos(tb), by = lb * std::sin(tb);
          const SymVector a = In(ka, ax, ay), b = In(kb, bx, by);
          const double dot = ax * bx + ay * by, cross = ax * by - ay * bx;
          EXPECT_NEAR(VectorValue(DotProduct(a, b)), dot, 1e-12 * la * lb) << ka << kb;
          EXPECT_NEAR(VectorValue(CrossProduct(a, b)), cross, 1e-12 * la * lb) << ka << kb;
          // Polar pairs measure anticlockwise in [0, 2 pi], others in (-pi, pi].
          double turn = std::atan2(cross, dot);
          if (ka == SymBaseVector::kPolar && kb == SymBaseVector::kPolar && turn < -1e-12)
            turn += 2 * M_PI;
          EXPECT_NEAR(VectorValue(AngleBetween(a, b)), turn, 1e-9) << ka << kb;
          const SymVector sum = a + b, difference = a - b;
          EXPECT_EQ(sum.Representation().Kind(), SymBaseVector::kCartesian);
          EXPECT_NEAR(VectorValue(sum.GetX()), ax + bx, 1e-12 * (la + lb));
          EXPECT_NEAR(VectorValue(difference.GetY()), ay - by, 1e-12 * (la + lb));
        }
    }
  }
}

TEST(SymVectorArithmetic, AnglesTakeTheBranchTheCurrentValuesGive) {
  // Two polar vectors at 0.5 and 0.2: the turn is 0.2 - 0.5 + 2 pi.
  const SymScalar a = VectorVar(L"a", 0.5), b = VectorVar(L"b", 0.2);
  const SymVector pa(std::make_unique<SymPolarVector>(SymScalar(1), a));
  const SymVector pb(std::make_unique<SymPolarVector>(SymScalar(1), b));
  const SymScalar turn = AngleBetween(pa, pb);
  EXPECT_NEAR(VectorValue(turn), 0.2 - 0.5 + 2 * M_PI, 1e-12);
  // The branch is fixed in the expression: with other values it follows the same formula.
  const SymScalar vars[] = {a, b};
  const ZQReal values[] = {ZQReal(0.1), ZQReal(0.9)};
  EXPECT_NEAR(turn.ValueAtMany(vars, values, 2).value, 0.8 + 2 * M_PI, 1e-12);
  // Cartesian vectors are not normalised: (1, 0) onto (0, -1) is -pi/2, not 3 pi/2.
  EXPECT_NEAR(VectorValue(AngleBetween(SymVector(SymScalar(1), SymScalar(0), false),
                                       SymVector(SymScalar(0), SymScalar(-1), false))),
              -M_PI / 2, 1e-15);

  struct Case {
    double x, y, direction;
  };
  const Case directions[] = {
      {0, -1, 1.5 * M_PI}, {-1, 0, M_PI}, {1, 1, M_PI / 4}, {1, -1e-9, 2 * M_PI - 1e-9}};
  for (const Case& c : directions)
    for (std::int32_t kind : {SymBaseVector::kCartesian, SymBaseVector::kPolar})
      EXPECT_NEAR(VectorValue(DirectionAngle(In(kind, c.x, c.y))), c.direction, 1e-12)
          << c.x << "," << c.y;
}

TEST(SymVectorArithmetic, ComponentsScalingAndMovingInPlace) {
  const SymVector v(VectorVar(L"x", -3.0), SymScalar(3), false);
  EXPECT_EQ(v.Component(0).Node(), v.GetX().Node());
  EXPECT_EQ(v.Component(1).Node(), v.GetY().Node());
  for (int i : {2, -1, 100}) EXPECT_TRUE(v.Component(i).IsZero()) << i;
  // Equal absolute values give abs(x).
  EXPECT_TRUE(v.MaxAbsComponent().Contains(v.GetX(), true));
  EXPECT_TRUE(SymVector(SymScalar(1), VectorVar(L"y", -2.0), false)
                  .MaxAbsComponent()
                  .Contains(VectorVar(L"y", 0.0), true));

  const SymScalar s = VectorVar(L"s", 2.0);
  for (const SymVector& scaled : {v * s, s * v, v / s}) {
    EXPECT_EQ(scaled.Representation().Kind(), SymBaseVector::kCartesian);
    EXPECT_TRUE(scaled.GetX().Contains(s, true));
  }
  EXPECT_NEAR(VectorValue((v / s).GetX()), -1.5, 1e-15);
  EXPECT_NEAR(VectorValue((s * v).GetY()), 6.0, 1e-15);

  SymPoint p(std::make_unique<SymPolarVector>(SymScalar(2), VectorVar(L"t", 0.0)));
  EXPECT_TRUE(p += SymVector(SymScalar(1), SymScalar(1), false));
  EXPECT_EQ(p.Kind(), SymExpressionKind::Point);
  EXPECT_EQ(p.Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_NEAR(VectorValue(p.GetX()), 3.0, 1e-15);
  EXPECT_TRUE(p -= SymVector(SymScalar(3), SymScalar(1), false));
  EXPECT_NEAR(VectorValue(p.GetX()), 0.0, 1e-15);
  EXPECT_NEAR(VectorValue(p.GetY()), 0.0, 1e-15);
  const s_point numeric = In(SymBaseVector::kPolar, 3, 4).ToNumeric();
  EXPECT_NEAR(numeric.x.value, 3.0, 1e-14);
  EXPECT_NEAR(numeric.y.value, 4.0, 1e-14);
}

TEST(SymVectorArithmetic, SubstitutionReachesTheComponentsOfEveryKind) {
  const SymScalar t = VectorVar(L"t", 1.0);
  const SymVector vectors[] = {SymVector(t, t * t, false),
                               SymVector(std::make_unique<SymPolarVector>(t, t))};
  for (const SymVector& v : vectors) {
    const SymExpression moved = v.Substitute(t, SymScalar(2), true);
    const auto& back = dynamic_cast<const SymVector&>(*moved.Object());
    EXPECT_EQ(back.Representation().Kind(), v.Representation().Kind());
    EXPECT_FALSE(back.GetX().Contains(t, true));
    const double x = VectorValue(v.Representation().Kind() == SymBaseVector::kPolar
                                     ? SymScalar(2) * cos(SymScalar(2))
                                     : SymScalar(2));
    EXPECT_NEAR(VectorValue(back.GetX()), x, 1e-12);
  }
}

TEST_F(SymVectorHolder, CartesianBlobIsKindTwoThenTheRepresentation) {
  Bytes payload;
  AppendInt(payload, 2);  // held kind: vector
  AppendInt(payload, 0);  // representation: Cartesian
  AppendIntegerHandle(payload, 1, 1);
  AppendIntegerHandle(payload, 2, 2);
  const Bytes expected = Blob(3, payload);
  EXPECT_EQ(BytesOf(SymExpression(SymVector(SymScalar(1), SymScalar(2), false))), expected);

  SymExpression back;
  ASSERT_EQ(ReadBlob(expected, back), SymExpressionReadStatus::Ok);
  ASSERT_EQ(back.Kind(), SymExpressionKind::Vector);
  EXPECT_EQ(HeldVector(back).Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_EQ(back.AsString(15), L"(1,2)");
}

TEST_F(SymVectorHolder, ComponentsSharingANodeWriteItOnce) {
  const SymScalar three(3);
  Bytes payload;
  AppendInt(payload, 2);
  AppendInt(payload, 0);
  AppendIntegerHandle(payload, 3, 1);
  AppendInt(payload, 0);
  AppendDouble(payload, 3.0);
  AppendInt(payload, 1);  // the known index alone
  EXPECT_EQ(BytesOf(SymExpression(SymVector(three, three, false))), Blob(2, payload));
  SymExpression back;
  ASSERT_EQ(ReadBlob(Blob(2, payload), back), SymExpressionReadStatus::Ok);
  EXPECT_EQ(HeldVector(back).GetX().Node(), HeldVector(back).GetY().Node());
}

TEST_F(SymVectorHolder, EveryRepresentationKindRoundTrips) {
  const SymScalar a(5), b(7);
  const SymVector vectors[] = {SymVector(a, b, false), SymVector(a, b, true),
                               SymVector(std::make_unique<SymPolarVector>(a, b))};
  for (const SymVector& vector : vectors) {
    const std::int32_t kind = vector.Representation().Kind();
    const Bytes bytes = BytesOf(SymExpression(vector));
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(bytes[12], kind) << "the representation kind follows the held kind";
    SymExpression back;
    ASSERT_EQ(ReadBlob(bytes, back), SymExpressionReadStatus::Ok) << kind;
    SymScalar stored[2];
    EXPECT_EQ(HeldVector(back).Representation().GetStored(stored, nullptr), kind);
    EXPECT_EQ(stored[0].AsString(15), L"5") << kind;
    EXPECT_EQ(stored[1].AsString(15), L"7") << kind;
  }
}

TEST_F(SymVectorHolder, AnUnknownRepresentationKindFillsTheCurrentOne) {
  Bytes body;
  AppendInt(body, 7);
  AppendIntegerHandle(body, 4, 1);
  AppendIntegerHandle(body, 6, 2);
  const Bytes stream = Blob(3, body);
  RValueFactory factory;
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory);
  SymVector polar(std::make_unique<SymPolarVector>(SymScalar(1), SymScalar(2)));
  polar.Read(in);
  ASSERT_FALSE(in.Failed());
  SymScalar stored[2];
  EXPECT_EQ(polar.Representation().GetStored(stored, nullptr), SymBaseVector::kPolar);
  EXPECT_EQ(stored[0].AsString(15), L"4");
  EXPECT_EQ(stored[1].AsString(15), L"6");

  // Through the holder the vector starts Cartesian, and stays so.
  Bytes payload;
  AppendInt(payload, 2);
  payload.insert(payload.end(), body.begin(), body.end());
  SymExpression back;
  ASSERT_EQ(ReadBlob(Blob(3, payload), back), SymExpressionReadStatus::Ok);
  EXPECT_EQ(HeldVector(back).Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_EQ(back.AsString(15), L"(4,6)");
}

TEST_F(SymVectorHolder, PolarComponentsAndNumericValue) {
  const SymVector polar(std::make_unique<SymPolarVector>(SymScalar(2), SymScalar(3)));
  EXPECT_NEAR(polar.GetX().Value().value, 2 * std::cos(3.0), 1e-12);
  EXPECT_NEAR(polar.GetY().Value().value, 2 * std::sin(3.0), 1e-12);
  const SymExpression numeric = polar.NumericValue();
  ASSERT_EQ(numeric.Kind(), SymExpressionKind::Vector);
  const SymVector& v = HeldVector(numeric);
  EXPECT_EQ(v.Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_EQ(v.GetX().Node()->TypeCode(), 3) << "a real constant";
  EXPECT_NEAR(v.GetX().Node()->ComputeValue().value, 2 * std::cos(3.0), 1e-12);
  EXPECT_NEAR(v.GetY().Node()->ComputeValue().value, 2 * std::sin(3.0), 1e-12);
}

TEST_F(SymVectorHolder, ArithmeticWithAVectorGivesTheLeftOperand) {
  const SymScalar x(7);
  const SymExpression scalar(x);
  const SymExpression vector(SymVector(SymScalar(1), SymScalar(2), false));
  EXPECT_EQ((scalar + vector).Kind(), SymExpressionKind::Scalar);
  EXPECT_EQ((scalar + vector).AsString(15), L"7");
  EXPECT_EQ((vector + scalar).AsString(15), L"(1,2)");
  EXPECT_EQ((vector * vector).AsString(15), L"(1,2)");
  EXPECT_EQ(pow(vector, scalar).AsString(15), L"(1,2)");
  EXPECT_EQ((-vector).AsString(15), L"(1,2)");
  EXPECT_EQ(vector.ToList().AsString(15), L"(1,2)");
  EXPECT_EQ(SymExpression::MakeVector(vector, scalar).AsString(15), L"(1,2)");

  const SymExpression made = SymExpression::MakeVector(scalar, SymExpression(SymScalar(9)));
  ASSERT_EQ(made.Kind(), SymExpressionKind::Vector);
  EXPECT_EQ(HeldVector(made).Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_EQ(HeldVector(made).GetX().Node(), x.Node()) << "the scalar's node, shared";
  EXPECT_EQ(made.AsString(15), L"(7,9)");
}

TEST_F(SymVectorHolder, CopiesCloneTheRepresentation) {
  const SymVector a(SymScalar(1), SymScalar(2), true);
  const SymVector b(a);
  EXPECT_NE(&a.Representation(), &b.Representation());
  EXPECT_EQ(b.Representation().Kind(), SymBaseVector::kUnit);
  EXPECT_EQ(a.GetX().Node(), b.GetX().Node());
  EXPECT_EQ(b.Owner(), nullptr);
  const SymExpression held(a);
  const SymExpression copy(held);
  EXPECT_NE(copy.Object(), held.Object());
  EXPECT_EQ(copy.Kind(), SymExpressionKind::Vector);
}

TEST_F(SymVectorHolder, DamagedVectorBlobsFailAndLeaveTheHolderEmpty) {
  const Bytes good = BytesOf(SymExpression(SymVector(SymScalar(1), SymScalar(2), false)));
  for (std::size_t n = 12; n < good.size(); ++n) {
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    cut[0] = static_cast<std::uint8_t>(n);
    cut[4] = 1;  // a table no larger than the cut can fill
    SymExpression holder(SymScalar(1));
    EXPECT_EQ(ReadBlob(cut, holder), SymExpressionReadStatus::Damaged) << n;
    EXPECT_TRUE(holder.IsEmpty());
  }
}

TEST_F(SymVectorHolder, ContentMathMLIsAVectorElementOfTheComponents) {
  const SymVector v(SymScalar(1), SymScalar(2), false);
  EXPECT_EQ(v.ToMathMLContent(MathMLContentOptions{}),
            L"<vector><cn type = 'integer'>1</cn><cn type = 'integer'>2</cn></vector>");
  const MUIObjectPtr layout = v.ToMUIObject(MathLayoutOptions{});
  EXPECT_EQ(layout->KindCode(), 6) << "parentheses that stretch over the column";
}

TEST_F(SymVectorHolder, LayoutWithDefinitionsAddsAColumnOfTheIntermediateVariables) {
  const SymScalar x(std::wstring(L"x"), ZQReal(1.0), false);
  const SymScalar u(new RVIntermediateVariable(L"u", x + SymScalar(1)));
  MathLayoutOptions options;
  options.withDefinitions = true;
  const SymVector plain(x, SymScalar(2), false);
  EXPECT_EQ(plain.ToMUIObject(options)->KindCode(), 6)
      << "no intermediate variable: the parenthesised column";

  // u twice and inside its own product: one definition row.
  const SymVector withU(u, u * SymScalar(3), false);
  const MUIObjectPtr layout = withU.ToMUIObject(options);
  ASSERT_EQ(layout->KindCode(), 7);
  const auto& grid = static_cast<const MUIArray&>(*layout);
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cell(0)->KindCode(), 6) << "the vector's own layout on top";
  ASSERT_EQ(grid.Cell(1)->KindCode(), 7);
  EXPECT_EQ(static_cast<const MUIArray&>(*grid.Cell(1)).Rows(), 1);
  options.withDefinitions = false;
  EXPECT_EQ(withU.ToMUIObject(options)->KindCode(), 6);
}

TEST_F(SymVectorHolder, ContentMathMLWithDefinitionsListsEachIntermediateVariableOnce) {
  const SymScalar x(std::wstring(L"x"), ZQReal(1.0), false);
  const SymScalar u(new RVIntermediateVariable(L"u", x + SymScalar(1)));
  const MathMLContentOptions options;
  const SymPoint p(u, u * SymScalar(3));
  const CEString content = p.ToMathMLContent(options);
  EXPECT_EQ(p.DecorateMathMLContent(content, options),
            L"<list>" + content + L"<apply><eq/>" + u.Node()->PrintMathMLContent(options) +
                (x + SymScalar(1)).ToMathMLContent(options) + L"</apply></list>");
  const SymVector plain(x, SymScalar(2), false);
  EXPECT_EQ(plain.DecorateMathMLContent(L"<vector/>", options), L"<vector/>");
}

TEST_F(SymVectorHolder, ContentMathMLSemanticsOfAHeldVector) {
  const SymExpression held(SymVector(SymScalar(1), SymScalar(2), false));
  EXPECT_EQ(held.Object()->ToMathMLSemantics(false, true, MathLayoutOptions{}),
            L"<math><vector><cn type = 'integer'>1</cn><cn type = 'integer'>2</cn></vector>"
            L"</math>");
  EXPECT_EQ(held.Object()->ToMathMLSemantics(false, false, MathLayoutOptions{}), L"<math></math>");
}

}  // namespace

namespace {

TEST(SymVectorPrinting, AlgebraSystemsGetTheirListsInline) {
  const SymVector v(SymScalar(1), SymScalar(2), false);
  EXPECT_EQ(v.ToMathematica(), L"{1,2}");
  EXPECT_EQ(v.ToMaple(), L"[1,2]");
  EXPECT_EQ(v.ToMuPAD(), L"[1,2]");
  EXPECT_EQ(v.ToDerive(), L"[1,2]");
  EXPECT_EQ(v.ToMaxima(), L"[1,2]");
  EXPECT_EQ(v.ToNSpire(), L"[1,2]");
  EXPECT_EQ(SymPoint(SymScalar(1), SymScalar(2)).ToMaple(), L"[1,2]");
  EXPECT_FALSE(v.UsesIntermediateVariables());
  // Through the holder's interface, as the exports reach it.
  const SymExpression held(SymPoint(SymScalar(1), SymScalar(2)));
  EXPECT_EQ(held.Object()->ToMathematica(), L"{1,2}");
  EXPECT_EQ(held.Object()->ToNSpire(), L"[1,2]");

  // Whatever the representation, the Cartesian components are printed by the system's printer.
  const SymScalar r(std::wstring(L"r"), ZQReal(2.0), false),
      t(std::wstring(L"t"), ZQReal(0.5), false);
  const SymVector polar(std::make_unique<SymPolarVector>(r, t));
  EXPECT_EQ(polar.ToMathematica(), L"{" + (r * cos(t)).Node()->PrintMathematica(1) + L"," +
                                       (r * sin(t)).Node()->PrintMathematica(1) + L"}");
  EXPECT_EQ(polar.ToMaxima(), L"[" + (r * cos(t)).Node()->PrintMaxima(1) + L"," +
                                  (r * sin(t)).Node()->PrintMaxima(1) + L"]");
  EXPECT_EQ(polar.AsString(15),
            L"(" + (r * cos(t)).AsString(15) + L"," + (r * sin(t)).AsString(15) + L")");
}

}  // namespace

namespace {

// The expected statements: each "#" of the pattern replaced by the next text, in order.
CEString Fill(const wchar_t* pattern, std::initializer_list<CEString> texts) {
  CEString out;
  auto next = texts.begin();
  for (const wchar_t* c = pattern; *c; ++c) {
    if (*c == L'#' && next != texts.end()) {
      out += *next++;
    } else {
      out += *c;
    }
  }
  return out;
}

// The node's text through the installed generator of the language.
CEString In(CodeTarget target, const RValue& node) {
  return node.PrintWith(*CodeGenerators().Make(target));
}

TEST(SymVectorPrinting, LanguagesAssignTheComponentsThroughTheirNodePrinters) {
  const SymScalar a(std::wstring(L"a"), ZQReal(1.0), false);
  const SymScalar x = a + SymScalar(1), y = sin(a);
  const SymVector v(x, y, false);
  const SymExpression held(SymPoint(x, y));
  const SymExpressionObject& point = *held.Object();
  const RValue& nx = *x.Node();
  const RValue& ny = *y.Node();
  const struct {
    CEString vector, point, expected;
  } cases[] = {
      {v.ToC(L"p"), point.ToC(L"p"), Fill(L"    p_x=#;\n    p_y=#;\n", {nx.PrintC(), ny.PrintC()})},
      {v.ToCUnnamed(), point.ToCUnnamed(),
       Fill(L"    _x=#;\n    _y=#;\n", {nx.PrintC(), ny.PrintC()})},
      {v.ToJava(L"p"), point.ToJava(L"p"),
       Fill(L"    p_x=#;\n    p_y=#;\n", {In(CodeTarget::Java, nx), In(CodeTarget::Java, ny)})},
      {v.ToJavaUnnamed(), point.ToJavaUnnamed(),
       Fill(L"    _x=#;\n    _y=#;\n", {In(CodeTarget::Java, nx), In(CodeTarget::Java, ny)})},
      {v.ToCSharp(L"p"), point.ToCSharp(L"p"),
       Fill(L"    p_x=#;\n    p_y=#;\n", {In(CodeTarget::CSharp, nx), In(CodeTarget::CSharp, ny)})},
      {v.ToVB(L"p", 0), point.ToVB(L"p", 0),
       Fill(L"    p_x=#\n    p_y=#\n", {In(CodeTarget::VB, nx), In(CodeTarget::VB, ny)})},
      {v.ToVB(L"p", 1), point.ToVB(L"p", 1),
       Fill(L"    p_x=#\n    p_y=#\n", {In(CodeTarget::VBA, nx), In(CodeTarget::VBA, ny)})},
      {v.ToVB(L"p", 7), point.ToVB(L"p", 7),
       Fill(L"    p_x=#\n    p_y=#\n", {In(CodeTarget::VB, nx), In(CodeTarget::VB, ny)})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.vector, c.expected);
    EXPECT_EQ(c.point, c.expected);
  }
  // VBA has no hyperbolic functions, VB has: the dialect reaches the generator.
  const SymScalar hyperbolicSine = sinh(a);
  const SymVector hyperbolic(hyperbolicSine, a, false);
  const RValue& h = *hyperbolicSine.Node();
  ASSERT_NE(In(CodeTarget::VBA, h), In(CodeTarget::VB, h));
  EXPECT_EQ(hyperbolic.ToVB(L"h", 1), Fill(L"    h_x=#\n    h_y=a\n", {In(CodeTarget::VBA, h)}));
  EXPECT_EQ(hyperbolic.ToVB(L"h", 2), Fill(L"    h_x=#\n    h_y=a\n", {In(CodeTarget::VB, h)}));
}

// The code of the engine's exception the call raises, or -1 when it returns.
template <class Call>
std::int32_t RaisedCode(Call call) {
  try {
    call();
  } catch (const AlgebraException& e) {
    return e.Code();
  }
  return -1;
}

TEST(SymVectorPrinting, APrinterListsTheComponentsInItsTarget) {
  const SymScalar a(ZQName(L"a", L"1"), ZQReal(1.0), false);
  const SymScalar pi = Pi();
  const SymVector v(a, pi, false);
  const SymPoint p(a, pi);
  const MathMLContentOptions options;
  // Each target's list of the components, each component printed by the same printer.
  const struct {
    const char* target;
    std::unique_ptr<NodePrinter> printer;
    CEString opening, separator, closing;
    CEString want;
  } cases[] = {
      {"linear", std::make_unique<LinearPrinter>(15), L"(", L",", L")", L"(a[1],\x3c0)"},
      {"Mathematica", std::make_unique<MathematicaPrinter>(1), L"{", L",", L"}",
       L"{Subscript[a,1],Pi}"},
      {"Mathematica unindexed", std::make_unique<MathematicaPrinter>(0), L"{", L",", L"}",
       L"{a$$1,Pi}"},
      {"Maple", std::make_unique<MaplePrinter>(1), L"[", L",", L"]", L"[a[1],Pi]"},
      {"MuPAD", std::make_unique<MuPADPrinter>(1), L"[", L",", L"]", L"[a[1],PI]"},
      {"Derive", std::make_unique<DerivePrinter>(1), L"[", L",", L"]", L"[a SUB 1,PI]"},
      {"Maxima", std::make_unique<MaximaPrinter>(1), L"[", L",", L"]", L"[a[1],%pi]"},
      {"NSpire", std::make_unique<NSpirePrinter>(1), L"[", L",", L"]", L"[a[1],pi]"},
      {"content MathML", std::make_unique<ContentMathMLPrinter>(options), L"<vector>", L"",
       L"</vector>",
       L"<vector><ci><msub><mi>a</mi><mi>1</mi></msub></ci><cn type = 'constant'>&pi;</cn>"
       L"</vector>"},
  };
  for (const auto& c : cases) {
    const NodePrinter& printer = *c.printer;
    const CEString list =
        c.opening + printer.Print(*a.Node()) + c.separator + printer.Print(*pi.Node()) + c.closing;
    EXPECT_EQ(list, c.want) << c.target;
    EXPECT_EQ(v.PrintThrough(printer), c.want) << c.target;
    if (c.separator.empty()) continue;
    EXPECT_EQ(p.PrintThrough(printer), c.want) << c.target << ": a point lists as a vector";
  }
  // The holder's entry points are those printers with the systems' argument 1.
  EXPECT_EQ(v.ToMathematica(), L"{Subscript[a,1],Pi}");
  EXPECT_EQ(v.ToDerive(), L"[a SUB 1,PI]");
  EXPECT_EQ(v.AsString(15), L"(a[1],\x3c0)");
  EXPECT_EQ(p.ToMathMLContent(options), L"<matrix><matrixrow>" + a.ToMathMLContent(options) +
                                            pi.ToMathMLContent(options) + L"</matrixrow></matrix>");
}

TEST(SymVectorPrinting, ATargetWithoutAListOfComponentsIsAnError) {
  const SymScalar a(std::wstring(L"a"), ZQReal(1.0), false);
  const SymVector v(a, sin(a), false);
  const SymExpression held(SymPoint(a, sin(a)));
  const std::unique_ptr<CodeGenerator> lua = CodeGenerators().Make(CodeTarget::Lua);
  CodeGenerator& generator = *lua;
  const struct {
    const char* target;
    std::unique_ptr<NodePrinter> printer;
  } cases[] = {
      {"C", std::make_unique<CPrinter>()},
      {"Java", std::make_unique<JavaPrinter>(0)},
      {"C#", std::make_unique<CSharpPrinter>()},
      {"VB", std::make_unique<VBPrinter>(1)},
      {"generator", std::make_unique<GeneratorPrinter>(generator)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaisedCode([&] { v.PrintThrough(*c.printer); }), AlgebraException::kUnsupportedTarget)
        << c.target;
    EXPECT_EQ(RaisedCode([&] { held.Object()->PrintThrough(*c.printer); }),
              AlgebraException::kUnsupportedTarget)
        << c.target;
    // The components themselves print in every target.
    EXPECT_EQ(RaisedCode([&] { c.printer->Print(*v.GetY().Node()); }), -1) << c.target;
  }
  // Their code form is the languages' own.
  EXPECT_EQ(RaisedCode([&] { held.Object()->ToC(L"p"); }), -1);
}

TEST(SymVectorPrinting, AnIntermediateVariableSwitchesToTheProgramForm) {
  const SymScalar a(std::wstring(L"a"), ZQReal(1.0), false);
  const SymScalar d = a * a;
  const SymScalar u(new RVIntermediateVariable(L"u", d));
  const SymScalar sum = u + SymScalar(1);
  const SymVector v(sum, u, false);
  ASSERT_TRUE(v.UsesIntermediateVariables());
  const RValue& x = *sum.Node();
  // C: a procedure that hands the components back through pointers.
  EXPECT_EQ(v.ToC(L"p"),
            Fill(L"void p(\n     double a ,\n     double *p_x_ ,\n     double *p_y_ )\n"
                 L"{\n    double p_x = 0;\n    double p_y = 0;\n    double u = 0;\n"
                 L"    u=#;\n    p_x=#;\n    p_y=u;\n    *p_x_ = p_x;\n"
                 L"    *p_y_ = p_y;\n}\n",
                 {d.Node()->PrintC(), x.PrintC()}));
  // Java: an array parameter receives the components.
  EXPECT_EQ(v.ToJava(L"p"),
            Fill(L"void p(\n     double a ,\n     double[] p_v )\n"
                 L"{\n    double p_x = 0;\n    double p_y = 0;\n    double u = 0;\n"
                 L"    u=#;\n    p_x=#;\n    p_y=u;\n    p_v[0] = p_x;\n    p_v[1] = p_y;\n}\n",
                 {In(CodeTarget::Java, *d.Node()), In(CodeTarget::Java, x)}));
  // The algebra systems: their anonymous program, whose locals stay the system's own and whose
  // value is the list of the components; a point writes as its vector.
  const SymPoint p(sum, u);
  const struct {
    const char* target;
    CEString (SymExpressionObject::*text)() const;
    const wchar_t* expected;
  } systems[] = {
      {"Mathematica", &SymExpressionObject::ToMathematica,
       L"    Module[ {\nu, vX, vY},    u = (a*a);\n    vX = (u+1);\n    vY = u;\n    {vX, vY}\n"
       L"    ]\n"},
      {"Maple", &SymExpressionObject::ToMaple,
       L"proc(\na )    local u;\n    u := (a*a);\n    v_x := (u+1);\n    v_y := u;\n"
       L"    [v_x, v_y];\nend;\n"},
      {"MuPAD", &SymExpressionObject::ToMuPAD,
       L"proc(\na )    local u;\nbegin \n    u := (a*a);\n    v_x := (u+1);\n    v_y := u;\n"
       L"    [v_x, v_y];\nend_proc;\n"},
      {"Derive", &SymExpressionObject::ToDerive,
       L"Func(\na    , u := 0\n) := Prog(        u := (a*a), \n    v_x := (u+1), \n    v_y := u, \n"
       L"    RETURN [v_x, v_y])\n"},
      {"Maxima", &SymExpressionObject::ToMaxima,
       L"proc(\na ) := block([u, v_x, v_y],     u : (a*a),\n    v_x : (u+1),\n    v_y : u,\n"
       L"    [v_x, v_y]\n)\n"},
      {"TI-Nspire", &SymExpressionObject::ToNSpire,
       L"define function(a) = Prgm\n:Local u\n:u := 0\n:u := (a*a) \n:v_x := (u+1) \n"
       L":v_y := u \n:[v_x, v_y];\n:EndPrgm"},
  };
  for (const auto& c : systems) {
    EXPECT_EQ((v.*c.text)(), c.expected) << c.target;
    EXPECT_EQ((p.*c.text)(), c.expected) << c.target;
  }
}

}  // namespace

namespace {

// Whether some variable node of the tree is the instance's node.
bool SharesNode(const SymScalar& tree, const SymScalar& instance) {
  OrderedSymScalarList variables;
  tree.CollectVariables(variables);
  for (SymScalar* v = variables.Rewind(); v; v = variables.Next())
    if (v->Node() == instance.Node()) return true;
  return false;
}

TEST(SymVectorVariables, EveryComponentComesToUseOneInstance) {
  const auto a = [] { return SymScalar(std::wstring(L"a"), ZQReal(2.0), false); };
  const SymScalar instance = a();
  const SymScalar other(std::wstring(L"b"), ZQReal(3.0), false);
  // Polar: length a*b and angle a, stored as such; each "a" is a node of its own.
  SymVector polar(std::make_unique<SymPolarVector>(a() * other, a()));
  polar.UseVariableInstance(instance);
  EXPECT_EQ(polar.Representation().Kind(), SymBaseVector::kPolar);
  EXPECT_TRUE(SharesNode(polar.Length(), instance));
  EXPECT_EQ(polar.Angle().Node(), instance.Node()) << "a component equal to it is assigned it";
  EXPECT_TRUE(SharesNode(polar.Length(), other)) << "other variables keep their nodes";

  // Inside an intermediate variable's definition too, and through the holder's interface.
  const SymScalar u(new RVIntermediateVariable(L"u", a() + SymScalar(1)));
  SymExpressionScalar scalar(u * SymScalar(2));
  scalar.UseVariableInstance(instance);
  const auto* iv = static_cast<const RVIntermediateVariable*>(u.Node());
  EXPECT_TRUE(SharesNode(iv->Definition(), instance));
  EXPECT_NE(a().Node(), instance.Node()) << "a fresh variable is a node of its own";
}

}  // namespace
