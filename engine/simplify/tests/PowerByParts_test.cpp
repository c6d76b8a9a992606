// Powers of sums raised over a few parts of their base: the same polynomial, and the same tree
// through the packed route, as multiplying the whole base out factor by factor, with far less
// work where the base is a sum of a power and a few terms.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/PolynomialAtoms.h"
#include "engine/simplify/SparsePolynomial.h"

namespace power_by_parts_test {

using variable_test::UserVariable;

// The reading of one route: the polynomial, its atoms' order and the work it spent.
struct Reading {
  SparsePolynomial polynomial;
  ZQBigInteger denominator;
  std::wstring atoms;
  std::int64_t work = 0;
};

Reading Read(const SymScalar& input, bool byParts) {
  PolynomialAtoms::SetPowerByParts(byParts);
  PolynomialAtoms atoms;
  atoms.TakeOnlyVariables(kMaxExpandedTerms, kMaxExpansionWork);
  Reading r;
  const bool read = atoms.Read(input, r.polynomial, r.denominator);
  PolynomialAtoms::SetPowerByParts(true);
  EXPECT_TRUE(read) << input.AsString(15);
  for (int i = 0; i < atoms.Count(); ++i) r.atoms += atoms.At(i).AsString(15) + L" ";
  r.work = atoms.WorkSpent();
  return r;
}

SymScalar Packed(const SymScalar& input, bool byParts) {
  PolynomialAtoms::SetPowerByParts(byParts);
  SymScalar out;
  const bool expanded = PackedExpand(input, out);
  PolynomialAtoms::SetPowerByParts(true);
  EXPECT_TRUE(expanded) << input.AsString(15);
  return out;
}

TEST(PowerByParts, RaisesAsMultiplyingOutDoesWithLessWork) {
  const SymScalar x = UserVariable(L"x", 0.7), y = UserVariable(L"y", -1.3),
                  z = UserVariable(L"z", 2.1), w = UserVariable(L"w", 0.4);
  const SymScalar one(1);
  const auto p = [](const SymScalar& base, int k) { return pow(base, SymScalar(k)); };
  // (y+z)^42 multiplied out: the base as a reading after a first expansion meets it.
  SymScalar expanded;
  ASSERT_TRUE(PackedExpand(p(y + z, 42), expanded));
  const struct {
    const char* name;
    SymScalar input;
    // How many times less work the parts take at least; 0 where the plain route is taken.
    int fold;
  } cases[] = {
      // Over the sum's operands, the power operand raised over y and z.
      {"((y+z)^42-(x+y+z+1))^4", p(p(y + z, 42) - (x + y + z + one), 4), 8},
      // Over the base's terms grouped by degree.
      {"(expanded (y+z)^42-(x+y+z+1))^4", p(expanded - (x + y + z + one), 4), 2},
      {"((x+y)^12+(z-w)^9+3)^3", p(p(x + y, 12) + p(z - w, 9) + SymScalar(3), 3), 2},
      {"((x*y+1)^6-z^2+w)^5", p(p(x * y + one, 6) - z * z + w, 5), 2},
      {"((x+1)^10-y)^6*(z+1)", p(p(x + one, 10) - y, 6) * (z + one), 2},
      // A base with a fraction is multiplied out as before.
      {"(2*(x+y)^20-3*z+1/2)^3",
       p(SymScalar(2) * p(x + y, 20) - SymScalar(3) * z + one / SymScalar(2), 3), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading parts = Read(c.input, true);
    const Reading plain = Read(c.input, false);
    EXPECT_TRUE(parts.polynomial == plain.polynomial);
    EXPECT_EQ(parts.denominator.Compare(plain.denominator), CompareResult::Equal);
    EXPECT_EQ(parts.atoms, plain.atoms);
    if (c.fold > 0) {
      EXPECT_LT(parts.work * c.fold, plain.work);
    }
    const SymScalar packedByParts = Packed(c.input, true);
    const SymScalar packedPlain = Packed(c.input, false);
    EXPECT_EQ(packedByParts.Compare(packedPlain, CanonicalComparison()), CompareResult::Equal);
  }
}

}  // namespace power_by_parts_test
