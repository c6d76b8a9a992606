// Tests of the expression structure that pins derived equations: it numbers a node's operands
// first to last, so that a pinned fingerprint holds whichever compiler built the tests.
#include "geometry/mechanics/tests/support/ExpressionStructure.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ZQReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"

namespace {

TEST(ExpressionStructure, NumbersOperandsFirstToLast) {
  const SymScalar x(new RVVariable(ZQName(L"x"), ZQReal(0.5)));
  const SymScalar y(new RVVariable(ZQName(L"y"), ZQReal(2.0)));
  // A power has two operands, a sum a list, a power of a sum both.
  for (const SymScalar& e : {pow(x, y), x + y, pow(x + SymScalar(1), y)}) {
    expression_structure::Structure structure;
    structure.Add(e);
    const std::string& texts = structure.Texts();
    ASSERT_NE(texts.find(":y\n"), std::string::npos) << texts;
    EXPECT_LT(texts.find(":x\n"), texts.find(":y\n")) << texts;
  }
}

}  // namespace
