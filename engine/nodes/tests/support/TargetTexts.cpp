// Test helper: an expression's text in every text target at once.
#include "engine/nodes/tests/support/TargetTexts.h"

#include <gtest/gtest.h>

#include "engine/nodes/RValue.h"
#include "engine/nodes/tests/support/TargetCodeGenerator.h"

TargetTexts PrintEveryTarget(const SymScalar& expression) {
  const RValue& node = *expression.Node();
  TargetCodeGenerator generator(GeneratorTarget::C);
  return TargetTexts{node.PrintLinear(15),     node.PrintMathematica(0), node.PrintMaple(0),
                     node.PrintMuPAD(0),       node.PrintDerive(0),      node.PrintMaxima(0),
                     node.PrintNSpire(0),      node.PrintJava(0),        node.PrintC(),
                     node.PrintCSharp(),       node.PrintVB(0),          node.PrintVB(1),
                     node.PrintWith(generator)};
}

void ExpectTexts(const SymScalar& expression, const TargetTexts& want) {
  const TargetTexts got = PrintEveryTarget(expression);
  const CEString label = expression.AsString(15);
  EXPECT_EQ(got.linear, want.linear) << "linear: " << label;
  EXPECT_EQ(got.mathematica, want.mathematica) << "Mathematica: " << label;
  EXPECT_EQ(got.maple, want.maple) << "Maple: " << label;
  EXPECT_EQ(got.mupad, want.mupad) << "MuPAD: " << label;
  EXPECT_EQ(got.derive, want.derive) << "Derive: " << label;
  EXPECT_EQ(got.maxima, want.maxima) << "Maxima: " << label;
  EXPECT_EQ(got.nspire, want.nspire) << "TI-Nspire: " << label;
  EXPECT_EQ(got.java, want.java) << "Java: " << label;
  EXPECT_EQ(got.c, want.c) << "C: " << label;
  EXPECT_EQ(got.csharp, want.csharp) << "C#: " << label;
  EXPECT_EQ(got.vb, want.vb) << "VB .NET: " << label;
  EXPECT_EQ(got.vba, want.vba) << "VBA: " << label;
  EXPECT_EQ(got.generator, want.generator) << "generator: " << label;
}
