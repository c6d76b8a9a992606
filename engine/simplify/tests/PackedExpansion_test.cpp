// Tests of the packed route of expansion: over generated inputs it builds the tree the literal
// route builds, node for node and byte for byte, and leaves what it cannot take to that route.
// no-unity: its variables x, y, z, w, n sit at file scope, where they read best in the expressions.
#include "engine/simplify/PackedExpansion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/tests/support/FunctionTestSupport.h"
#include "engine/nodes/tests/support/NumberNodes.h"
#include "engine/nodes/tests/support/VariableTestSupport.h"
#include "engine/nodes/tests/support/Xorshift64.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/PolynomialAtoms.h"
#include "engine/simplify/tests/support/UnsharedStream.h"

namespace {

using unshared_stream::StreamBytes;
using variable_test::UserVariable;

const SymScalar x = UserVariable(L"x", 0.7);
const SymScalar y = UserVariable(L"y", -1.3);
const SymScalar z = UserVariable(L"z", 2.1);
const SymScalar w = UserVariable(L"w", 0.4);
const SymScalar n = UserVariable(L"n", 3.0);

// The same inputs on every run.
using Random = test_random::Xorshift64;

// Which inputs a generator makes: the packed route takes the polynomial ones, those over
// function atoms too when they come out as the literal route builds them; the others hold a
// symbolic exponent, a floating-point number or a negative power somewhere.
enum class ExpansionShape { Polynomial, FunctionAtoms, Symbolic };

SymScalar Coefficient(Random& r) {
  const int k = r.Below(4);
  if (k == 0) {
    const int numerator = r.Below(7) - 3;
    return RatNode(numerator == 0 ? 1 : numerator, 2 + r.Below(4));
  }
  const int c = r.Below(10) - 5;
  return SymScalar(c >= 0 ? c + 1 : c);
}

SymScalar Atom(Random& r) {
  const SymScalar atoms[] = {x, y, z, w};
  return atoms[r.Below(4)];
}

// Applications of functions with and without rules for their products and powers, over
// arguments that are themselves sums and powers (left as they are by expansion).
SymScalar FunctionAtom(Random& r) {
  static const SymFunction f = function_test::Undefined(L"f");
  static const SymFunction g = function_test::Undefined(L"g");
  const SymScalar argument = r.Below(2) == 0 ? Atom(r) : pow(Atom(r) + SymScalar(1), SymScalar(3));
  SymScalar atom;
  switch (r.Below(10)) {
    case 0: atom = function_test::Applied(f, argument); break;
    case 1: atom = function_test::Applied(g, argument); break;
    case 2: atom = sin(argument); break;
    case 3: atom = cos(argument); break;
    case 4: atom = exp(argument); break;
    case 5: atom = log(argument); break;
    case 6: atom = abs(argument); break;
    case 7: atom = atan(argument); break;
    case 8: atom = Pi(); break;
    default: atom = signum(argument); break;
  }
  // As the parser hands them on: normalised (an application of a normalised argument may
  // still have a rule of its own, abs(x) with a sign assumed).
  return r.Below(8) == 0 ? atom : atom.Node()->NormalizeDeep();
}

// The few function atoms one generated input draws from (a monomial holds eight atoms at most).
std::vector<SymScalar> packedTestAtomPool;

SymScalar PooledAtom(Random& r) {
  SymScalar atom = packedTestAtomPool[static_cast<std::size_t>(r.Below(3))];
  atom.CopyTree();
  return atom;
}

SymScalar Monomial(Random& r, ExpansionShape shape) {
  SymScalar m = Coefficient(r);
  const int factors = 1 + r.Below(3);
  for (int i = 0; i < factors; ++i) {
    const int kind = r.Below(shape == ExpansionShape::Symbolic ? 6 : 4);
    if (shape == ExpansionShape::FunctionAtoms && r.Below(2) == 0) {
      const SymScalar atom = PooledAtom(r);
      m = m * pow(atom, SymScalar(1 + r.Below(3)));
    } else if (kind == 4) {
      m = m * pow(Atom(r), n);  // a symbolic exponent
    } else if (kind == 5) {
      m = m * pow(Atom(r), SymScalar(-1));
    } else {
      const SymScalar atom = Atom(r);
      m = m * pow(atom, SymScalar(1 + r.Below(3)));
    }
  }
  return m;
}

SymScalar Sum(Random& r, ExpansionShape shape) {
  SymScalar s = Monomial(r, shape);
  const int terms = 1 + r.Below(4);
  for (int i = 0; i < terms; ++i)
    s = r.Below(3) == 0 ? s - Monomial(r, shape) : s + Monomial(r, shape);
  return s;
}

// The parts of an input are drawn one statement each, first to last: the order in which the
// operands of an operator are evaluated is the compiler's, and every build must expand the
// same inputs.
SymScalar Generate(Random& r, ExpansionShape shape) {
  // Every symbolic input holds a symbolic exponent at least once.
  if (shape == ExpansionShape::Symbolic) {
    const SymScalar polynomial = Generate(r, ExpansionShape::Polynomial);
    const SymScalar atom = Atom(r);
    return polynomial * (atom + pow(Atom(r), n));
  }
  // Every input over function atoms holds one at least once.
  if (shape == ExpansionShape::FunctionAtoms) {
    packedTestAtomPool = {FunctionAtom(r), FunctionAtom(r), FunctionAtom(r)};
    if (r.Below(4) == 0) {
      const SymScalar s = Sum(r, shape);
      const SymScalar atom = PooledAtom(r);
      return pow(s + atom, SymScalar(2 + r.Below(4)));
    }
  }
  // Up to five parts a, b, c, d, e, drawn in that order.
  const auto draw = [&r, shape](int count) {
    std::vector<SymScalar> parts;
    for (int k = 0; k < count; ++k) parts.push_back(Sum(r, shape));
    return parts;
  };
  switch (r.Below(5)) {
    case 0: {
      const SymScalar a = Sum(r, shape);
      return pow(a, SymScalar(2 + r.Below(4)));
    }
    case 1: {
      const std::vector<SymScalar> p = draw(2);
      return p[0] * p[1];
    }
    case 2: {
      const std::vector<SymScalar> p = draw(3);
      return p[0] * pow(p[1], SymScalar(2)) - p[2];
    }
    case 3: {
      const SymScalar m = Monomial(r, shape);
      const std::vector<SymScalar> p = draw(2);
      return m * (p[0] + pow(p[1], SymScalar(3)));
    }
    default: {
      const std::vector<SymScalar> p = draw(5);
      // Cancelling parts: the expansion of s - s's factors.
      const SymScalar s = p[0] * p[1];
      return s - p[2] * p[3] + pow(p[4], SymScalar(1 + r.Below(3)));
    }
  }
}

// e expanded with the packed route on or off.
SymScalar Expanded(SymScalar e, bool packed) {
  SetPackedExpansion(packed);
  e.Expand();
  SetPackedExpansion(true);
  return e;
}

// How many generated inputs the packed route took.
int ExpectBothRoutesAgree(ExpansionShape shape, std::uint64_t seed, int count) {
  int takenCount = 0;
  for (int i = 0; i < count; ++i) {
    // Each route gets its own input: expansion reorders operand lists in place.
    Random first(seed + static_cast<std::uint64_t>(i));
    Random second(seed + static_cast<std::uint64_t>(i));
    const SymScalar input = Generate(first, shape);
    SymScalar probe;
    const bool taken = PackedExpand(input, probe);
    takenCount += taken ? 1 : 0;
    if (shape != ExpansionShape::FunctionAtoms) {
      EXPECT_EQ(taken, shape == ExpansionShape::Polynomial) << input.AsString(15);
    }
    const SymScalar literal = Expanded(input, false);
    const SymScalar packed = Expanded(Generate(second, shape), true);
    EXPECT_EQ(literal.Compare(packed, CanonicalComparison()), CompareResult::Equal)
        << input.AsString(15) << "\n literal " << literal.AsString(15) << "\n packed  "
        << packed.AsString(15);
    EXPECT_EQ(literal.AsString(15), packed.AsString(15));
    // Over function atoms the literal route shares some atom nodes between terms and copies
    // others, so only the trees are compared.
    if (shape != ExpansionShape::FunctionAtoms) {
      EXPECT_EQ(StreamBytes(literal), StreamBytes(packed)) << literal.AsString(15);
    }
  }
  return takenCount;
}

TEST(PackedExpansion, BuildsTheLiteralTreeOverGeneratedPolynomials) {
  ExpectBothRoutesAgree(ExpansionShape::Polynomial, 1000, 300);
}

TEST(PackedExpansion, BuildsTheLiteralTreeOverFunctionAtoms) {
  // Most inputs are taken; those whose atoms have rules of their own are left to the literal
  // route, and either way the tree is the literal one.
  const int taken = ExpectBothRoutesAgree(ExpansionShape::FunctionAtoms, 9000, 40);
  EXPECT_GE(taken, 15);
}

// e expanded by the packed route with each term checked whole, or each atom power once and the
// products over them.
bool PackedExpandedChecking(const SymScalar& e, bool perTerm, SymScalar& out) {
  SetPackedPerTermCheck(perTerm);
  const bool taken = PackedExpand(e, out);
  SetPackedPerTermCheck(false);
  return taken;
}

// Checking each atom power once takes and builds what checking every term takes and builds:
// over generated inputs, and over atoms whose powers or products have rules of their own.
TEST(PackedExpansion, ChecksAtomPowersOnceAsItChecksEveryTerm) {
  const SymFunction f = function_test::Undefined(L"f");
  const SymScalar one(1);
  const auto fixed = [&] {
    const SymScalar fy = function_test::Applied(f, y);
    const SymScalar absq = abs(pow(x + one, SymScalar(3))).Node()->NormalizeDeep();
    return std::vector<SymScalar>{
        pow(y + z + one, SymScalar(6)) * fy,
        pow(pow(y + z + one, SymScalar(3)) - fy, SymScalar(2)),
        exp(x) * exp(y) * pow(x + one, SymScalar(2)),
        pow(exp(x) + y, SymScalar(3)),
        pow(absq + z, SymScalar(3)),
        pow(sin(x) + cos(x) + one, SymScalar(4)),
        (Pi() + x) * (Pi() - x) * fy,
    };
  };
  std::vector<SymScalar> perTermInputs = fixed();
  std::vector<SymScalar> onceInputs = fixed();
  for (std::uint64_t seed = 9000; seed < 9040; ++seed) {
    Random first(seed);
    Random second(seed);
    perTermInputs.push_back(Generate(first, ExpansionShape::FunctionAtoms));
    onceInputs.push_back(Generate(second, ExpansionShape::FunctionAtoms));
  }
  int taken = 0;
  for (std::size_t i = 0; i < perTermInputs.size(); ++i) {
    const std::wstring text = perTermInputs[i].AsString(15);
    SymScalar perTerm, once;
    const bool perTermTaken = PackedExpandedChecking(perTermInputs[i], true, perTerm);
    const bool onceTaken = PackedExpandedChecking(onceInputs[i], false, once);
    EXPECT_EQ(perTermTaken, onceTaken) << text;
    taken += onceTaken ? 1 : 0;
    if (!perTermTaken || !onceTaken) continue;
    EXPECT_EQ(perTerm.Compare(once, CanonicalComparison()), CompareResult::Equal)
        << text << "\n per term " << perTerm.AsString(15) << "\n once     " << once.AsString(15);
    EXPECT_EQ(perTerm.AsString(15), once.AsString(15)) << text;
  }
  EXPECT_GE(taken, 20);
}

// The generator's draws are sequenced, so every build expands the same inputs: a polynomial
// one and one over function atoms as drawn.
TEST(PackedExpansion, DrawsTheSameInputsInEveryBuild) {
  Random polynomial(1227);
  EXPECT_EQ(Generate(polynomial, ExpansionShape::Polynomial).AsString(15),
            L"((((y)^(2)*x*4*w)+w))^(3)");
  Random functionAtoms(9003);
  EXPECT_EQ(Generate(functionAtoms, ExpansionShape::FunctionAtoms).AsString(15),
            L"((cos(((1+z))^(3))+(cos(((1+z))^(3))*(-4)*w)+((-1)*(5*(x)^(3)))))^(2)");
}

// Distributed terms whose product folds into a power of a sum, alone or as a factor (abs(q)^2
// is q^2), are multiplied out as that power written in the input is: like terms then meet in
// one form, and cancel or add up.
TEST(PackedExpansion, MultipliesOutThePowersThatFoldsLeave) {
  const auto q = [] { return pow(x + SymScalar(1), SymScalar(3)); };
  const auto a = [&q] { return abs(q()).Node()->NormalizeDeep(); };
  const auto two = SymScalar(2);
  // Each input beside the same polynomial with abs(q)^2 written as q^2; new trees each time,
  // since expansion reorders operand lists in place.
  const auto cases = [&] {
    const SymScalar zy = pow(z, two) * pow(y, two) - SymScalar(4) * x * w;
    return std::vector<std::pair<SymScalar, SymScalar>>{
        {pow(z + a() - a(), two), pow(z, two)},
        {pow(a() + zy - a(), SymScalar(5)), pow(zy, SymScalar(5))},
        {(z + y) * a() * a(), (z + y) * pow(q(), two)},
        {pow(a() + z, SymScalar(3)), pow(q(), two) * (a() + SymScalar(3) * z) +
                                         SymScalar(3) * a() * pow(z, two) + pow(z, SymScalar(3))}};
  };
  for (const bool packed : {false, true}) {
    for (const auto& [input, written] : cases()) {
      const std::wstring text = input.AsString(15);
      const SymScalar got = Expanded(input, packed);
      const SymScalar want = Expanded(written, false);
      EXPECT_EQ(got.Compare(want, CanonicalComparison()), CompareResult::Equal)
          << text << (packed ? " packed" : " literal") << "\n got  " << got.AsString(15)
          << "\n want " << want.AsString(15);
    }
  }
}

// Terms over up to six atoms are put in order by one packed word each, over seven or eight by
// their key arrays: both give the literal order.
TEST(PackedExpansion, BuildsTheLiteralTreeOverUpToEightAtoms) {
  const SymScalar atoms[] = {x,
                             y,
                             z,
                             w,
                             UserVariable(L"a", 0.3),
                             UserVariable(L"b", -0.6),
                             UserVariable(L"c", 1.1),
                             UserVariable(L"d", 0.9)};
  for (int count = 5; count <= 8; ++count) {
    // The first factor holds every atom, the others some of them.
    const auto make = [&](std::uint64_t seed) {
      Random r(seed);
      SymScalar product(1);
      for (int f = 0; f < 3; ++f) {
        SymScalar sum = Coefficient(r);
        for (int k = 0; k < count; ++k)
          if (f == 0 || r.Below(2) == 0) sum = sum + Coefficient(r) * atoms[k];
        product = product * sum;
      }
      return product;
    };
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SymScalar probe;
      EXPECT_TRUE(PackedExpand(make(seed), probe)) << count;
      const SymScalar literal = Expanded(make(seed), false);
      const SymScalar packed = Expanded(make(seed), true);
      EXPECT_EQ(literal.Compare(packed, CanonicalComparison()), CompareResult::Equal)
          << count << " atoms\n literal " << literal.AsString(15) << "\n packed  "
          << packed.AsString(15);
      EXPECT_EQ(StreamBytes(literal), StreamBytes(packed)) << literal.AsString(15);
    }
  }
}

TEST(PackedExpansion, LeavesSymbolicExponentsAndNegativePowersToTheLiteralRoute) {
  ExpectBothRoutesAgree(ExpansionShape::Symbolic, 5000, 100);
}

TEST(PackedExpansion, RefusesFloatsAndIndeterminatesAndKeepsTheTermGuard) {
  SymScalar out;
  EXPECT_FALSE(PackedExpand((x + RealNode(0.5)) * (x + y), out));
  EXPECT_FALSE(PackedExpand((x + IndeterminateNode()) * (x + y), out));
  EXPECT_FALSE(PackedExpand(pow(x + y, SymScalar(1) / SymScalar(2)) * x, out));
  // (x+y+z+w+u+v+1)^14 has 38760 terms: past the guard, and stopped before it is formed.
  const SymScalar seven = x + y + z + w + UserVariable(L"u") + UserVariable(L"v") + SymScalar(1);
  EXPECT_THROW(PackedExpand(pow(seven, SymScalar(14)), out), AlgebraException);
  SymScalar runaway = pow(seven, SymScalar(14));
  EXPECT_THROW(runaway.Expand(), AlgebraException);
  EXPECT_TRUE(PackedExpand(pow(x + y + SymScalar(1), SymScalar(20)), out));
  EXPECT_EQ(out.Node()->OperandCount(), 231);
}

// Inputs whose multiplying out forms far more products of terms than any result within the
// term guard needs: a power of a long sum whose monomials are not independent, a product of
// powers, and such powers nested. Each is refused before the work that would pass the bound.
TEST(PackedExpansion, RefusesExpansionsWhoseWorkPassesItsBound) {
  const SymScalar one(1);
  const auto p = [](const SymScalar& base, int k) { return pow(base, SymScalar(k)); };
  const struct {
    const char* name;
    SymScalar input;
  } cases[] = {
      {"((y+z+1)^42-(x+y+z+1))^4", p(p(y + z + one, 42) - (x + y + z + one), 4)},
      {"((x+y+z+1)^12)^3", p(p(x + y + z + one, 12), 3)},
      {"(x+y+z+1)^12 (x+y+z+2)^12 (x+y+z+3)^12",
       p(x + y + z + one, 12) * p(x + y + z + SymScalar(2), 12) * p(x + y + z + SymScalar(3), 12)},
      {"(xy+yz+zx+x+y+z+w+1)^30", p(x * y + y * z + z * x + x + y + z + w + one, 30)},
      {"((x+y+1)^30-(z+1))^3 (w+1)", p(p(x + y + one, 30) - (z + one), 3) * (w + one)},
  };
  for (const auto& c : cases) {
    SymScalar out;
    try {
      PackedExpand(c.input, out);
      ADD_FAILURE() << c.name << " was expanded";
    } catch (const AlgebraException& refused) {
      EXPECT_EQ(refused.Code(), AlgebraException::kTooLarge) << c.name;
    }
    PolynomialAtoms atoms;
    atoms.TakeOnlyVariables(kMaxExpandedTerms, kMaxExpansionWork);
    SparsePolynomial polynomial;
    ZQBigInteger denominator;
    EXPECT_THROW(atoms.Read(c.input, polynomial, denominator), AlgebraException) << c.name;
    EXPECT_LE(atoms.WorkSpent(), kMaxExpansionWork) << c.name;
  }
}

// Within the bound the guarded reading builds what the reading without guards builds.
TEST(PackedExpansion, ExpandsAsBeforeWithinTheWorkBound) {
  const SymScalar one(1);
  const auto p = [](const SymScalar& base, int k) { return pow(base, SymScalar(k)); };
  const auto cases = [&] {
    return std::vector<SymScalar>{
        p(x + y + z + one, 6) * p(x + y + z + SymScalar(2), 6),
        p(p(y + z + one, 8) - (x + y + z + one), 2),
        p(x * x + x * y + y * y + one, 20),
        p(x + y, 40) * p(z - w, 40),
        p(p(x + one, 3) - y, 5) * (z + one),
    };
  };
  const std::vector<SymScalar> packedInputs = cases();
  const std::vector<SymScalar> plainInputs = cases();
  for (std::size_t i = 0; i < packedInputs.size(); ++i) {
    const std::wstring text = packedInputs[i].AsString(15);
    PolynomialAtoms atoms;
    atoms.TakeOnlyVariables(kMaxExpandedTerms, kMaxExpansionWork);
    SparsePolynomial polynomial;
    ZQBigInteger denominator;
    ASSERT_TRUE(atoms.Read(packedInputs[i], polynomial, denominator)) << text;
    // Each multiplies long polynomials, work that the bound counts.
    EXPECT_GT(atoms.WorkSpent(), 500) << text;
    SymScalar packed, plain;
    ASSERT_TRUE(PackedExpand(packedInputs[i], packed)) << text;
    ASSERT_TRUE(ExpandAsPolynomial(plainInputs[i], plain)) << text;
    EXPECT_EQ(packed.Compare(plain, CanonicalComparison()), CompareResult::Equal)
        << text << "\n packed " << packed.AsString(15) << "\n plain  " << plain.AsString(15);
  }
}

}  // namespace

// e expanded (false) or deep-normalised (true) through the packed route, a polynomial in
// normal form given back as it is or read and written again.
SymScalar Settled(const SymScalar& e, bool normalise, bool asTheyAre) {
  SetPackedNormalPolynomialsAsTheyAre(asTheyAre);
  SymScalar out = e;
  if (normalise) {
    out = e.Node()->NormalizeDeep();
  } else if (!PackedExpand(e, out)) {
    out = SymScalar();
  }
  SetPackedNormalPolynomialsAsTheyAre(true);
  return out;
}

// A polynomial already multiplied out is given back as it is by expansion and normalisation,
// the tree that reading and writing it again builds; sums not in normal form (as drawn, with
// like terms, rational coefficients or function atoms) are read and written as before.
TEST(PackedExpansion, GivesBackAPolynomialInNormalFormAsReadingItBuildsIt) {
  std::vector<SymScalar> inputs;
  for (std::uint64_t seed = 4000; seed < 4024; ++seed) {
    Random r(seed);
    const ExpansionShape shape =
        seed % 3 == 0 ? ExpansionShape::FunctionAtoms : ExpansionShape::Polynomial;
    const SymScalar drawn = Sum(r, shape);
    inputs.push_back(drawn);
    inputs.push_back(Expanded(drawn, true));
    inputs.push_back(Expanded(Generate(r, shape), true));
  }
  inputs.push_back(Expanded(pow(x + y + z + SymScalar(1), SymScalar(12)) - x, true));
  inputs.push_back(Expanded(pow(BigIntNode(L"12345678901") * x - y, SymScalar(5)), true));
  int givenBack = 0;
  for (const SymScalar& input : inputs) {
    const std::wstring text = input.AsString(15);
    for (const bool normalise : {false, true}) {
      SCOPED_TRACE(text + (normalise ? L" normalised" : L" expanded"));
      // Each route gets its own copy: normalisation sorts operand lists in place.
      const SymScalar asItIs = Settled(PrivateCopy(input), normalise, true);
      const SymScalar read = Settled(PrivateCopy(input), normalise, false);
      ASSERT_EQ(asItIs.Node() == nullptr, read.Node() == nullptr);
      if (!read.Node()) continue;
      EXPECT_EQ(asItIs.AsString(15), read.AsString(15));
      EXPECT_EQ(asItIs.Compare(read, CanonicalComparison()), CompareResult::Equal);
      if (StreamBytes(asItIs) != StreamBytes(read)) ADD_FAILURE() << "trees differ";
    }
    if (IsNormalIntegerPolynomial(input)) {
      ++givenBack;
      EXPECT_EQ(Settled(input, false, true).Node(), input.Node()) << text;
    }
  }
  EXPECT_GE(givenBack, 12);
}
