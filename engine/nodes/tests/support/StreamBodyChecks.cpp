// Checks on the object-stream bodies of nodes.
#include "engine/nodes/tests/support/StreamBodyChecks.h"

#include <gtest/gtest.h>

#include "engine/nodes/RValue.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"

namespace stream_body_checks {

void ExpectOnlyTypeCodeDiffers(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b, std::int32_t codeA,
                               std::int32_t codeB) {
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] == b[k]) continue;
    ++differing;
    EXPECT_EQ(a[k], codeA);
    EXPECT_EQ(b[k], codeB);
  }
  EXPECT_EQ(differing, 1);
}

void ExpectReadsBack(const SymScalar& node) {
  SymScalar back(0);
  ASSERT_TRUE(variable_test::ReadBack(variable_test::StreamBytes(node), back))
      << algebra_test::Text(node);
  EXPECT_EQ(back.Node()->TypeCode(), node.Node()->TypeCode());
  EXPECT_EQ(algebra_test::Text(back), algebra_test::Text(node));
}

}  // namespace stream_body_checks
