// The one-step sums, products and cancellations against the plain routes they replace, on
// random expressions drawn with fixed seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/AlgebraTestSupport.h"

namespace gathered_operations_test {

using algebra_test::Deep;
using algebra_test::Frac;
using algebra_test::Int;
using algebra_test::Text;
using algebra_test::V;

std::string Narrow(const CEString& text) {
  std::string out;
  for (const wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// Twelve variables, more than the packed expansion takes, so both of its routes are drawn.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : random_(seed) {
    for (int k = 0; k < 12; ++k)
      variables_.push_back(V(CEString(1, static_cast<wchar_t>(L'a' + k)), 0.1 + 0.07 * k));
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  SymScalar Variable() {
    return variables_[static_cast<std::size_t>(Below(4) == 0 ? Below(12) : Below(3))];
  }

  // A factor of every kind the gathering tells apart: plain (numbers, variables, their exact
  // powers) and not (sums, powers of sums, functions, floating-point numbers).
  SymScalar Factor() {
    switch (Below(12)) {
      case 0: return Int(Below(7) - 3);
      case 1: return Frac(Below(5) - 2, 2 + Below(3));
      case 2: return pow(Variable(), Int(Below(5) - 1));
      case 3: return pow(Variable(), Frac(1, 2));
      case 4: return Variable() + Variable();
      case 5: return pow(Variable() + Int(1), Int(2));
      case 6: return sin(Variable());
      case 7: return SymScalar(ZQReal(0.1 + 0.3 * Below(5)));
      case 8: return pow(abs(Variable()), Int(1 + Below(2)));
      default: return Variable();
    }
  }

  SymScalar Term() {
    SymScalar term = Factor();
    for (int k = Below(3); k > 0; --k) term = term * Factor();
    return term;
  }

 private:
  std::mt19937 random_;
  std::vector<SymScalar> variables_;
};

TEST(GatheredOperations, NumeratorsOverOneSumAsWhenAddedOneByOne) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    Draw draw(seed);
    const SymScalar start = draw.Below(3) == 0 ? Int(0) : Deep(draw.Term());
    std::vector<SymScalar> terms;
    const int count = 1 + draw.Below(seed % 5 == 0 ? 60 : 8);
    for (int k = 0; k < count; ++k) terms.push_back(Deep(draw.Term()));
    for (const bool asTheyAre : {false, true}) {
      SymScalar fast = SumRValue::SumOverOne(start, terms, asTheyAre);
      SymScalar plain = SumRValue::SumOverOneTermByTerm(start, terms, asTheyAre);
      // Taken as they are, the two lists differ only in their order until normalised.
      if (asTheyAre) {
        fast = Deep(fast);
        plain = Deep(plain);
      }
      EXPECT_EQ(Narrow(Text(fast)), Narrow(Text(plain))) << "seed " << seed << " " << asTheyAre;
    }
  }
}

TEST(GatheredOperations, ProductsExpandAsFactorByFactor) {
  for (std::uint32_t seed = 1; seed <= 110; ++seed) {
    Draw draw(seed);
    SymScalarList factors;
    // Long runs of plain factors, and products where they are broken up by sums.
    const bool trig = seed > 80;
    const int count = 1 + draw.Below(seed % 4 == 0 ? (trig ? 40 : 120) : 10);
    const bool plainOnly = seed % 3 == 0;
    // Past the first eighty, sines and cosines (of nests too, as a derivative's chain rule
    // gives), their like copies and their exact powers among the rest.
    for (int k = 0; k < count; ++k) {
      SymScalar f = draw.Factor();
      if (plainOnly && draw.Below(2) == 0) f = draw.Variable();
      // Mostly plain, so that a sum does not end the gathered run early.
      if (trig && draw.Below(10) != 0) {
        SymScalar u = draw.Variable();
        for (int level = draw.Below(4); level > 0; --level) u = sin(u);
        f = draw.Below(4) == 0 ? draw.Variable() : draw.Below(2) == 0 ? cos(u) : sin(u);
        if (draw.Below(3) == 0) f = pow(f, Int(draw.Below(5) - 2));
      }
      factors.Append(f);
    }
    const SymScalar product(new ProductRValue(factors));
    const SymScalar normal = Deep(product);
    for (const SymScalar& input : {product, normal}) {
      if (input.Node()->TypeCode() != product.Node()->TypeCode()) continue;
      const auto* node = static_cast<const ProductRValue*>(input.Node());
      std::string fast;
      std::string plain;
      try {
        fast = Narrow(Text(node->Expand()));
      } catch (const AlgebraException& e) {
        fast = "refused " + std::to_string(e.Code());
      }
      try {
        plain = Narrow(Text(node->ExpandFactorByFactor()));
      } catch (const AlgebraException& e) {
        plain = "refused " + std::to_string(e.Code());
      }
      EXPECT_EQ(fast, plain) << "seed " << seed << " " << Narrow(Text(input));
    }
  }
}

TEST(GatheredOperations, PowersCancelAsCopyByCopy) {
  const SymScalar x = V(L"x", 0.3);
  const SymScalar y = V(L"y", 0.7);
  std::mt19937 random(20261229);
  const auto below = [&random](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
  };
  for (int trial = 0; trial < 120; ++trial) {
    const SymScalar power = Deep(pow(x, Int(2 + below(40))));
    SymScalar other;
    switch (below(6)) {
      case 0: other = x; break;
      case 1: other = y; break;
      case 2: other = pow(y, Int(2 + below(5))); break;
      case 3: other = Deep(pow(x, Int(1 + below(3))) * y * Int(1 + below(4))); break;
      case 4: other = Deep(x + y); break;
      default: other = Deep(pow(x, Int(1 + below(60)))); break;
    }
    for (const bool flag : {false, true}) {
      SymScalar fastOther = other;
      SymScalar plainOther = other;
      SymScalar fastCommon(0);
      SymScalar plainCommon(0);
      const auto* node = static_cast<const PowerRValue*>(power.Node());
      const SymScalar fast = node->CancelCommonFactor(fastOther, fastCommon, flag);
      const SymScalar plain = node->CancelCopyByCopy(plainOther, plainCommon, flag);
      const std::string what = Narrow(Text(power)) + " against " + Narrow(Text(other));
      EXPECT_EQ(Narrow(Text(fast)), Narrow(Text(plain))) << what;
      EXPECT_EQ(Narrow(Text(fastOther)), Narrow(Text(plainOther))) << what;
      EXPECT_EQ(Narrow(Text(fastCommon)), Narrow(Text(plainCommon))) << what;
    }
  }
}

TEST(GatheredOperations, SumsAndProductsOfListsAreTheirChains) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Draw draw(seed);
    std::vector<SymScalar> operands;
    const int count = draw.Below(30);
    for (int k = 0; k < count; ++k)
      operands.push_back(draw.Below(6) == 0 ? Int(draw.Below(2)) : draw.Term());
    SymScalar sum(0);
    SymScalar product(1);
    for (const SymScalar& operand : operands) {
      sum = sum + operand;
      product = product * operand;
    }
    EXPECT_EQ(Narrow(Text(Deep(SumOf(operands)))), Narrow(Text(Deep(sum)))) << "seed " << seed;
    EXPECT_EQ(Narrow(Text(Deep(ProductOf(operands)))), Narrow(Text(Deep(product))))
        << "seed " << seed;
  }
}

// Says stop at the poll given (from 1), or never with 0; counts the polls either way.
class CancelAtPoll : public AlgebraCancel {
 public:
  explicit CancelAtPoll(long at) : at_(at) {}
  bool ShouldCancel() override { return ++polls_ == at_; }
  long Polls() const { return polls_; }

 private:
  const long at_;
  long polls_ = 0;
};

// A cancel at any poll of a gathered route stops it and leaves no node behind (the sanitizer
// build's leak check judges that at exit); with no cancel, every route answers.
TEST(GatheredOperations, ACancelAtAnyPollOfTheGatheredRoutesLeavesNothingBehind) {
  Draw draw(7);
  std::vector<SymScalar> terms;
  // No floating-point numbers (they take the term-by-term route), and nested sums, so that the
  // flattening after the gathering has work (and polls) of its own.
  for (int k = 0; k < 12; ++k)
    terms.push_back(k % 3 == 0 ? draw.Variable() + draw.Variable()
                               : Deep(draw.Variable() * draw.Variable()));
  const SymScalar start = draw.Variable();
  const std::vector<std::pair<const char*, std::function<void()>>> routes = {
      {"sum over one", [&] { SumRValue::SumOverOne(start, terms, false); }},
      {"sum over one as they are", [&] { SumRValue::SumOverOne(start, terms, true); }},
      {"sum of a list", [&] { Deep(SumOf(terms)); }},
      {"product of a list",
       [&] {
         Deep(ProductOf({terms.begin(), terms.begin() + 6}));
       }},
  };
  for (const auto& [name, run] : routes) {
    auto* counter = new CancelAtPoll(0);
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(counter));
    ASSERT_NO_THROW(run()) << name;
    const long polls = counter->Polls();
    ASSERT_GT(polls, 0) << name;
    // Every poll near either end (where the gathering hands over to the flattening), and a
    // sample between.
    const long stride = std::max(1L, polls / 200);
    for (long at = 1; at <= polls; at += (at < 50 || at > polls - 50) ? 1 : stride) {
      AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new CancelAtPoll(at)));
      EXPECT_THROW(run(), AlgebraCancel::Exception) << name << " at poll " << at;
    }
  }
  AlgebraCancel::ClearCanceller();
}

}  // namespace gathered_operations_test
