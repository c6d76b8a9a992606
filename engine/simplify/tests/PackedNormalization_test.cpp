// Tests of the packed route of normalisation: over generated sums of monomials it builds the
// tree the literal route builds, node for node and byte for byte, and leaves every other sum to
// that route.
#include "engine/simplify/PackedNormalization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/NumberNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/nodes/tests/support/Xorshift64.h"
#include "engine/simplify/PackedExpansion.h"
#include "engine/simplify/tests/support/UnsharedStream.h"

namespace packed_normalization_test {

using unshared_stream::StreamBytes;
using variable_test::UserVariable;

// The same inputs on every run.
struct Random : test_random::Xorshift64 {
  explicit Random(std::uint64_t seed) : Xorshift64(seed * 2654435761u + 1) {}
};

// Which sums a generator makes: the packed route takes the monomial ones; each other one holds
// one term that is no monomial of variables.
enum class SumShape { Monomials, Other };

class SumGenerator {
 public:
  explicit SumGenerator(std::uint64_t seed) : r_(seed) {
    for (const wchar_t* name : {L"x", L"y", L"z", L"w"}) atoms_.push_back(UserVariable(name, 0.3));
    // A second node of the variable x: equal to the first by name, not by address.
    atoms_.push_back(UserVariable(L"x", 0.3));
  }

  SymScalar Make(SumShape shape) {
    SymScalarList terms;
    const int count = 16 + r_.Below(40);
    std::vector<SymScalar> made;
    for (int i = 0; i < count; ++i) {
      const int kind = r_.Below(10);
      if (kind == 0 && !made.empty()) {
        // Cancels an earlier term, sometimes the whole sum down to a few terms.
        terms.Append(SymScalar(-1) * made[static_cast<std::size_t>(r_.Below(int(made.size())))]);
      } else if (kind == 1) {
        // A sum inside the sum, flattened by normalisation.
        SymScalarList inner;
        for (int k = 0; k < 2 + r_.Below(3); ++k) inner.Append(Monomial());
        terms.Append(SymScalar(new SumRValue(inner)));
      } else {
        made.push_back(Monomial());
        terms.Append(made.back());
      }
    }
    if (r_.Below(8) == 0) {
      // Everything cancels, or all but one term.
      const bool keepOne = r_.Below(2) == 0;
      for (std::size_t k = keepOne ? 1 : 0; k < made.size(); ++k)
        terms.Append(SymScalar(-1) * made[k]);
    }
    if (shape == SumShape::Other) terms.Append(Foreign());
    return SymScalar(new SumRValue(terms));
  }

 private:
  SymScalar Atom() { return atoms_[static_cast<std::size_t>(r_.Below(int(atoms_.size())))]; }

  SymScalar Number() {
    switch (r_.Below(6)) {
      case 0: {
        // One draw a statement: the order in which arguments are evaluated is the compiler's.
        const int numerator = r_.Below(7) - 3 == 0 ? 1 : r_.Below(7) - 3;
        return RatNode(numerator, 2 + r_.Below(5));
      }
      case 1: return SymScalar(0);
      case 2: return BigIntNode(L"123456789012345678901234567");
      default: return SymScalar(r_.Below(11) - 5);
    }
  }

  SymScalar Factor() {
    switch (r_.Below(6)) {
      case 0: return Number();
      case 1:
      case 2: return Atom();
      case 3: {
        const SymScalar first = Factor();
        return first * Factor();
      }
      default: {
        const SymScalar atom = Atom();
        return pow(atom, SymScalar(r_.Below(5)));
      }
    }
  }

  SymScalar Monomial() {
    // Small exponents over few variables: many like terms to merge.
    SymScalar m = Factor();
    for (int k = 0; k < r_.Below(4); ++k) m = m * Factor();
    return m;
  }

  // A term the packed route does not read.
  SymScalar Foreign() {
    const SymScalar a = Atom();
    switch (r_.Below(8)) {
      case 0: return pow(a, UserVariable(L"n", 3.0));
      case 1: return pow(a, SymScalar(-1)) * Atom();
      case 2: return RealNode(0.5) * a;
      case 3: return a * (Atom() + SymScalar(1));
      case 4: return pow(a + SymScalar(1), SymScalar(2));
      case 5: return pow(a * Atom(), SymScalar(2));
      case 6: return sin(a);
      default: return IndeterminateNode() * a;
    }
  }

  Random r_;
  std::vector<SymScalar> atoms_;
};

SymScalar Normalized(const SymScalar& e, bool packed) {
  SetPackedExpansion(packed);
  SymScalar result = e.Node()->NormalizeDeep();
  SetPackedExpansion(true);
  return result;
}

void ExpectBothRoutesAgree(SumShape shape, std::uint64_t seed, int count) {
  for (int i = 0; i < count; ++i) {
    // Each route gets its own input: normalisation reorders operand lists in place.
    const SymScalar input = SumGenerator(seed + static_cast<std::uint64_t>(i)).Make(shape);
    SymScalar probe;
    EXPECT_EQ(PackedNormalize(input, probe), shape == SumShape::Monomials) << input.AsString(15);
    const SymScalar literal =
        Normalized(SumGenerator(seed + static_cast<std::uint64_t>(i)).Make(shape), false);
    const SymScalar packed =
        Normalized(SumGenerator(seed + static_cast<std::uint64_t>(i)).Make(shape), true);
    EXPECT_EQ(literal.AsString(15), packed.AsString(15)) << input.AsString(15);
    EXPECT_EQ(literal.Compare(packed, CanonicalComparison()), CompareResult::Equal)
        << literal.AsString(15);
    EXPECT_EQ(StreamBytes(literal), StreamBytes(packed)) << literal.AsString(15);
  }
}

TEST(PackedNormalization, BuildsTheLiteralTreeOverGeneratedSumsOfMonomials) {
  ExpectBothRoutesAgree(SumShape::Monomials, 100, 300);
}

TEST(PackedNormalization, LeavesOtherTermsToTheLiteralRoute) {
  ExpectBothRoutesAgree(SumShape::Other, 9000, 100);
}

TEST(PackedNormalization, LeavesSumsOverMoreVariablesThanAMonomialHolds) {
  SymScalarList terms;
  for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i"})
    terms.Append(SymScalar(2) * UserVariable(name));
  for (int k = 0; k < 8; ++k) terms.Append(UserVariable(L"a"));
  SymScalar out;
  EXPECT_FALSE(PackedNormalize(SymScalar(new SumRValue(terms)), out));
  EXPECT_EQ(SymScalar(new SumRValue(terms)).Node()->NormalizeDeep().AsString(15),
            Normalized(SymScalar(new SumRValue(terms)), false).AsString(15));
}

}  // namespace packed_normalization_test
