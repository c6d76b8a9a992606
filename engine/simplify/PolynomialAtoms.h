// The atoms of exact polynomial arithmetic: expressions read as rational polynomials over
// numbered atoms, and polynomials written back as expressions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ZQBigInteger.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SparsePolynomial.h"

// An atom is a maximal subexpression that is not a number, a sum, a product or a power with a
// positive integer exponent (a variable, sin(y), an intermediate variable, pi). Expressions
// holding a floating-point or non-finite number, or a power with any other exponent (x^(1/2),
// 1/x), are not read: canonical forms know rules for those (x^(1/2)*x^(1/2) = x) that a
// polynomial over free atoms would miss, so such expressions take the general route.
// One part of a power's base, the base being the sum of its parts: its powers 0 to k once
// formed, and their term counts from above before. A part that is a power of independent
// monomials is raised by the multinomial theorem over those, any other from its power below.
struct BasePart {
  SparsePolynomial inner;
  std::uint32_t innerExponent = 0;
  std::vector<std::size_t> counts;
  std::vector<SparsePolynomial> powers;
  bool ByInner() const { return inner.Terms().size() > 1; }
};

class PolynomialAtoms {
 public:
  PolynomialAtoms() = default;

  // The atoms, in order, made the first atoms of the table.
  explicit PolynomialAtoms(const std::vector<SymScalar>& first);

  // Expansion's reading: atoms other than variables are refused (powers and products of
  // functions have rules of their own), and a sum, product or power of more than limit terms
  // throws AlgebraException, the runaway guard of expansion. So does a reading that would form
  // more than work products of terms in all: results within the term guard can take far more
  // (a power of a sum of many terms, multiplied out factor by factor), and the check comes
  // before each product, so the refused one is never formed.
  void TakeOnlyVariables(std::size_t limit, std::int64_t work) {
    onlyVariables_ = true;
    termLimit_ = limit;
    workLeft_ = work;
  }

  // Expansion's reading over function atoms (sin(y), f(x), pi) as well: the caller checks that
  // the result is what the literal route builds. The same guards.
  void TakeFunctionAtoms(std::size_t limit, std::int64_t work) {
    onlyVariables_ = false;
    termLimit_ = limit;
    workLeft_ = work;
  }

  // The products of terms the readings under the guards have formed, and the terms they have
  // gathered into sums and written as powers.
  std::int64_t WorkSpent() const { return workSpent_; }

  // Off, powers are never raised over parts of their base: the switch of the tests that
  // compare that route with multiplying out factor by factor.
  static void SetPowerByParts(bool enabled);
  static bool PowerByPartsEnabled();

  int Count() const { return static_cast<int>(atoms_.size()); }
  const SymScalar& At(int index) const { return atoms_[static_cast<std::size_t>(index)]; }
  // The index of an atom canonically equal to it, or -1.
  int Find(const SymScalar& atom) const;

  // The expression as p / denominator with a positive denominator and p's content coprime to
  // it, adding new atoms to the table. False when the expression is not such a polynomial or
  // needs more atoms than a polynomial holds; the table may then have grown.
  bool Read(const SymScalar& expression, SparsePolynomial& p, ZQBigInteger& denominator);

  // p / denominator as an expression: the terms in the polynomial's order, each the numeric
  // coefficient after the powers of the atoms, deep-normalised.
  SymScalar Write(const SparsePolynomial& p, const ZQBigInteger& denominator) const;
  SymScalar Write(const SparsePolynomial& p) const { return Write(p, ZQBigInteger(1)); }

 private:
  bool ReadNode(const SymScalar& expression, int depth, SparsePolynomial& p, ZQBigInteger& d);
  // A product of numbers, atoms and atoms' powers read as one term, spending what reading it
  // factor by factor spends; false, having done nothing, for any other product.
  bool ReadMonomial(const RValue& product, int depth, SparsePolynomial& p, ZQBigInteger& d);
  int Add(const SymScalar& atom);

  void CheckSize(const SparsePolynomial& p) const;
  // Takes units of work from what the guards allow, throwing before the work when too few are
  // left; without the guards only counts them.
  void Spend(std::int64_t units);
  // The products of multiplying the two, spent.
  void SpendOnProduct(const SparsePolynomial& a, const SparsePolynomial& b);
  // The work of the power by its one-atom recurrence, spent when that route is taken; true.
  bool SpendOnUnivariatePower(const SparsePolynomial& base, std::uint32_t k);
  // base^k by the multinomial theorem over a few parts whose sum is the base: the operands of
  // the sum (an operand that is a power of independent monomials, (y+z)^42, raised by the
  // multinomial theorem over those), or the base's terms grouped by total degree; the parts
  // estimated to form the fewest products, when fewer than multiplying the whole base out
  // factor by factor and within the work left. False, having spent nothing, otherwise.
  bool PowerByParts(const SymScalar& sum, std::uint32_t k, int depth, const SparsePolynomial& base,
                    SparsePolynomial& p);
  // The power of the parts' sum, spent.
  SparsePolynomial RaiseParts(std::vector<BasePart>& parts, std::uint32_t k);

  std::vector<SymScalar> atoms_;
  bool onlyVariables_ = false;
  std::size_t termLimit_ = 0;
  std::int64_t workLeft_ = 0;
  std::int64_t workSpent_ = 0;
};

// Both expressions read over one table. False when either is no polynomial.
bool ReadPolynomialPair(const SymScalar& a, const SymScalar& b, PolynomialAtoms& atoms,
                        SparsePolynomial& pa, ZQBigInteger& da, SparsePolynomial& pb,
                        ZQBigInteger& db);

// The expression expanded as a polynomial over its atoms, written back, when it is one (see
// PolynomialAtoms); false, with out untouched, otherwise.
bool ExpandAsPolynomial(const SymScalar& expression, SymScalar& out);
