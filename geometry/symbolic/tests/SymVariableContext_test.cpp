// Tests of the variable context's names: the nine sequences, held names, intermediate variables
// and the reset.
#include "geometry/symbolic/SymVariableContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/ZQName.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

const CEString kTheta = L"\u03B8", kPhi = L"\u03C6", kPsi = L"\u03C8", kXi = L"\u03BE";

CEString Sub(const CEString& base, int subscript) {
  return base + L"[" + std::to_wstring(subscript) + L"]";
}

// The name of a free symbol, or of the variable an intermediate variable is written as.
CEString NameOf(const SymScalar& s) {
  if (const auto* v = dynamic_cast<const RVVariable*>(s.Node())) return v->Name().ToString();
  if (const auto* i = dynamic_cast<const RVIntermediateVariable*>(s.Node()))
    return NameOf(i->NameVariable());
  return L"";
}

bool IsFree(const SymScalar& s) {
  const auto* v = dynamic_cast<const RVVariable*>(s.Node());
  return v && v->CreationFlag();
}

class ContextNames : public ::testing::Test {
 protected:
  figure_engine engine;
  SymVariableContext context{&engine.symbol_spaces()};
};

TEST_F(ContextNames, EachGeneratorRunsThroughItsPrefix) {
  struct Case {
    int generator;
    std::vector<CEString> names;
  };
  const Case cases[] = {
      {SymVariableContext::kXNames, {Sub(L"u", 0), Sub(L"u", 1), Sub(L"u", 2)}},
      {SymVariableContext::kYNames, {Sub(L"v", 0), Sub(L"v", 1)}},
      {SymVariableContext::kAngleNames, {Sub(kTheta, 0), Sub(kTheta, 1)}},
      {SymVariableContext::kDistanceNames, {Sub(L"d", 0), Sub(L"d", 1)}},
      {SymVariableContext::kRadiusNames, {Sub(L"r", 0), Sub(L"r", 1)}},
      {SymVariableContext::kConstantNames, {Sub(L"c", 0), Sub(L"c", 1)}},
      {SymVariableContext::kIntermediateNames, {Sub(kPhi, 0), Sub(kPhi, 1)}},
      {SymVariableContext::kParameterNames, {L"x", kXi, Sub(L"x", 0), Sub(L"x", 1)}},
      {SymVariableContext::kAlgebraNames, {Sub(kPsi, 0), Sub(kPsi, 1)}},
  };
  for (const Case& c : cases) {
    NameGenerator* names = context.NameGenerator(c.generator);
    ASSERT_NE(names, nullptr) << c.generator;
    std::vector<CEString> issued;
    for (size_t i = 0; i < c.names.size(); ++i) issued.push_back(names->name().ToString());
    EXPECT_EQ(issued, c.names) << "generator " << c.generator;
  }
  EXPECT_EQ(context.NameGenerator(9), nullptr);
  EXPECT_EQ(context.NameGenerator(-1), nullptr);
}

TEST_F(ContextNames, NewSymbolsTakeTheirGeneratorsNamesAndCarryTheirValues) {
  using Maker = SymScalar (SymVariableContext::*)(const ZQReal&);
  struct Case {
    Maker make;
    CEString first, second;
  };
  const Case cases[] = {
      {&SymVariableContext::NewSymbol, Sub(kPhi, 0), Sub(kPhi, 1)},
      {&SymVariableContext::NewParameterSymbol, L"x", kXi},
      {&SymVariableContext::NewDistanceSymbol, Sub(L"d", 0), Sub(L"d", 1)},
      {&SymVariableContext::NewRadiusSymbol, Sub(L"r", 0), Sub(L"r", 1)},
      {&SymVariableContext::NewAngleSymbol, Sub(kTheta, 0), Sub(kTheta, 1)},
      {&SymVariableContext::NewConstantSymbol, Sub(L"c", 0), Sub(L"c", 1)},
  };
  for (const Case& c : cases) {
    const SymScalar a = (context.*c.make)(ZQReal(2.5));
    const SymScalar b = (context.*c.make)(ZQReal(-1.0));
    EXPECT_EQ(NameOf(a), c.first);
    EXPECT_EQ(NameOf(b), c.second);
    EXPECT_TRUE(IsFree(a) && IsFree(b)) << c.first;
    EXPECT_DOUBLE_EQ(a.Value().value, 2.5);
    EXPECT_DOUBLE_EQ(b.Value().value, -1.0);
  }
  EXPECT_TRUE(context.Changed());
  EXPECT_EQ(context.AngleSymbols().Count(), 2);
}

TEST_F(ContextNames, PointsAndVectorsPairTheirSubscripts) {
  const SymPoint p = context.NewPointSymbols(s_point(ZQReal(3.0), ZQReal(4.0)));
  const SymVector w = context.NewVectorSymbols(s_vector(ZQReal(-1.0), ZQReal(2.0)));
  EXPECT_EQ(NameOf(p.GetX()), Sub(L"u", 0));
  EXPECT_EQ(NameOf(p.GetY()), Sub(L"v", 0));
  EXPECT_EQ(NameOf(w.GetX()), Sub(L"u", 1));
  EXPECT_EQ(NameOf(w.GetY()), Sub(L"v", 1));
  EXPECT_DOUBLE_EQ(p.GetX().Value().value, 3.0);
  EXPECT_DOUBLE_EQ(w.GetY().Value().value, 2.0);
}

TEST_F(ContextNames, AHeldNameIsSkipped) {
  engine.symbol_names().take(ZQName(L"u", L"0"));
  engine.symbol_names().take(ZQName(kTheta, L"0"));
  const SymPoint p = context.NewPointSymbols(s_point(ZQReal(1.0), ZQReal(1.0)));
  EXPECT_EQ(NameOf(p.GetX()), Sub(L"u", 1));
  EXPECT_EQ(NameOf(p.GetY()), Sub(L"v", 0));
  EXPECT_EQ(NameOf(context.NewAngleSymbol(ZQReal(0.5))), Sub(kTheta, 1));
}

TEST_F(ContextNames, ResetStartsTheNamesAgainOnlyAfterAChange) {
  // Nothing made yet: the reset leaves the generators where they are.
  context.NameGenerator(SymVariableContext::kXNames)->name();
  context.Reset();
  EXPECT_EQ(context.NameGenerator(SymVariableContext::kXNames)->name().ToString(), Sub(L"u", 1));

  context.NewPointSymbols(s_point(ZQReal(1.0), ZQReal(2.0)));
  context.NewAngleSymbol(ZQReal(1.0));
  context.NameGenerator(SymVariableContext::kAlgebraNames)->name();
  context.Reset();
  EXPECT_FALSE(context.Changed());
  EXPECT_EQ(context.AngleSymbols().Count(), 0);
  const SymPoint p = context.NewPointSymbols(s_point(ZQReal(1.0), ZQReal(2.0)));
  EXPECT_EQ(NameOf(p.GetX()), Sub(L"u", 0));
  EXPECT_EQ(NameOf(p.GetY()), Sub(L"v", 0));
  // The algebra engine's names run on until they are restarted on their own.
  EXPECT_EQ(context.NameGenerator(SymVariableContext::kAlgebraNames)->name().ToString(),
            Sub(kPsi, 1));
  context.RestartAlgebraNames();
  EXPECT_EQ(context.NameGenerator(SymVariableContext::kAlgebraNames)->name().ToString(),
            Sub(kPsi, 0));
}

TEST_F(ContextNames, ANestedMechanicsModelKeepsTheNames) {
  context.NewDistanceSymbol(ZQReal(1.0));
  context.SetMechanicsDepth(1);
  context.Reset();
  context.RestartAlgebraNames();
  EXPECT_TRUE(context.Changed());
  EXPECT_EQ(NameOf(context.NewDistanceSymbol(ZQReal(1.0))), Sub(L"d", 1));
  context.SetMechanicsDepth(0);
  context.Reset();
  EXPECT_EQ(NameOf(context.NewDistanceSymbol(ZQReal(1.0))), Sub(L"d", 0));
}

TEST_F(ContextNames, OnlyTheNumbersZeroAndOneStayUnnamed) {
  const SymScalar s = context.NewSymbol(ZQReal(0.25));
  struct Case {
    SymScalar e;
    bool named;
    double value;
  };
  const Case cases[] = {
      {SymScalar(0), false, 0.0},
      {SymScalar(1), false, 1.0},
      {SymScalar(ZQReal(1.0 + 1e-10)), false, 1.0},
      {SymScalar(2), true, 2.0},
      {s, true, 0.25},
      {s * s + SymScalar(1), true, 1.0625},
  };
  int nextPhi = 1;
  for (const Case& c : cases) {
    const SymScalar r = context.IntroduceVariable(c.e, 0);
    EXPECT_EQ(dynamic_cast<const RVIntermediateVariable*>(r.Node()) != nullptr, c.named)
        << c.e.AsString(6);
    EXPECT_NEAR(r.Value().value, c.value, 1e-9);
    if (c.named) {
      EXPECT_EQ(NameOf(r), Sub(kPhi, nextPhi++));
      EXPECT_FALSE(IsFree(dynamic_cast<const RVIntermediateVariable*>(r.Node())->NameVariable()));
    }
  }
  // The siblings differ only in the names they draw.
  EXPECT_EQ(NameOf(context.IntroduceVariable2(s, 1)), Sub(L"d", 0));
  EXPECT_EQ(NameOf(context.IntroduceVariable3(s, 0)), Sub(kTheta, 0));
  EXPECT_EQ(NameOf(context.IntroduceVariable4(s, 0)), Sub(kPsi, 0));
  const SymScalar kept = context.IntroduceVariable2(s, 1);
  EXPECT_EQ(dynamic_cast<const RVIntermediateVariable*>(kept.Node())->Marker(), 1);
}

TEST_F(ContextNames, VectorVariablesDrawBothNamesAndLeaveACartesianVector) {
  SymVector unit(SymScalar(0), SymScalar(1), true);
  context.IntroduceVectorVariables(unit, 0);
  EXPECT_TRUE(unit.GetX().IsZero());
  EXPECT_TRUE(unit.GetY().IsOne());
  const SymScalar s = context.NewSymbol(ZQReal(3.0));
  SymVector w(s, SymScalar(1), false);
  context.IntroduceVectorVariables(w, 0);
  EXPECT_EQ(NameOf(w.GetX()), Sub(L"u", 1));
  EXPECT_TRUE(w.GetY().IsOne());
  EXPECT_DOUBLE_EQ(w.GetX().Value().value, 3.0);
}

TEST_F(ContextNames, MatrixVariablesNameEveryCellButZeroAndOne) {
  const SymScalar a = context.NewSymbol(ZQReal(0.5));
  SymTransform t = SymTransform::Rotation(a);
  const double want[2][3] = {{std::cos(0.5), -std::sin(0.5), 0.0},
                             {std::sin(0.5), std::cos(0.5), 0.0}};
  context.IntroduceMatrixVariables(t);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) {
      const SymScalar cell = t.Element(row, column);
      EXPECT_NEAR(cell.Value().value, want[row][column], 1e-12);
      EXPECT_EQ(dynamic_cast<const RVIntermediateVariable*>(cell.Node()) != nullptr, column < 2);
    }
  EXPECT_NEAR(t.InverseElement(0, 1).Value().value, std::sin(0.5), 1e-12);
}

}  // namespace
