// Simplification steps: the morpher base with its keep-if-simpler rules and the general steps.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/nodes/HeldNodeSet.h"
#include "engine/nodes/SymScalar.h"

// One step maps an expression to an equivalent one; the rules, not the step, decide whether the
// result is kept. Steps live on the caller's stack and are never deleted through the base, which
// therefore has no virtual destructor. A step never changes its input.
class ExpressionMorpher {
 public:
  virtual SymScalar Morph(const SymScalar& in) = 0;
  virtual bool Applies(const SymScalar& e);
  // True only for the expansion with removal of even trigonometric powers.
  virtual bool IsExpansionStep();
  // The measure that decides which form is simpler (smaller is simpler). The largest form it
  // measures during one step is noted: a refusal is remembered only after a blow-up.
  virtual std::int32_t Complexity(const SymScalar& e);
  // Whether the step's result r replaces e although it is not simpler; never by default.
  virtual bool ReplacesAnyway(const SymScalar& e, const SymScalar& r);
  // Nonzero for a step whose result is a function of its input alone: the step's kind and the
  // settings that matter for e, under which its refusals of blown-up inputs are remembered
  // (RefusedSteps.h).
  virtual std::uint32_t RefusalKind(const SymScalar& e);

  // Replaces e by the step's result when that is strictly simpler; a runaway expansion counts
  // as no improvement. An either-or node tries its first alternative, then (only when that did
  // not change) its second, and is rebuilt over both. True when e was replaced.
  bool ApplyIfSimpler(SymScalar& e);
  // ApplyIfSimpler at every operand of every non-polynomial node, innermost first, then at e.
  // Writes into the operand handles of e's tree in place.
  void TryKeepIfSimpler(SymScalar& e);

 protected:
  std::int32_t largestMeasured_ = 0;

  ExpressionMorpher() = default;
  ExpressionMorpher(const ExpressionMorpher&) = default;
  ExpressionMorpher& operator=(const ExpressionMorpher&) = default;
  ~ExpressionMorpher() = default;
};

// The measure every step uses (ComputeComplexityFunctional) and the node count.
std::int32_t ExpressionComplexity(const SymScalar& e);
std::int32_t ExpressionNodeCount(const SymScalar& e);
// A copy of the handle whose inner nodes are new (leaves shared).
SymScalar PrivateCopy(const SymScalar& e);
// A rewrite of e: the in-place rewrite over a private copy, then deep normalisation.
SymScalar Rewritten(const SymScalar& in, const std::function<void(SymScalar&)>& rewrite);

// Expansion, then removal of even powers of the two function kinds (type codes: 29 sine,
// 30 cosine, 32 hyperbolic sine, 33 hyperbolic cosine) and of fractional powers of sums.
// A walk offers the step every level of a nest of functions, and the step normalises and
// expands all of the nest below each: a subtree it would give back as it is is passed over.
// Without skipSettled it is offered everything, the plain route that the shortcut is tested
// against.
class ExpandAndSinSquaredRemovalMorpher : public ExpressionMorpher {
 public:
  ExpandAndSinSquaredRemovalMorpher(std::int32_t firstKind, std::int32_t secondKind,
                                    bool skipSettled = true)
      : firstKind_(firstKind), secondKind_(secondKind), skipSettled_(skipSettled) {}
  SymScalar Morph(const SymScalar& in) override;
  bool IsExpansionStep() override;
  // False for a settled subtree: a variable or an exact number, or a function of one settled
  // operand that its own normalisation leaves as it is (its deep normal form, with no sum,
  // product or power), or a polynomial in normal form; the step would give either back as it is.
  bool Applies(const SymScalar& e) override;
  std::uint32_t RefusalKind(const SymScalar& e) override;

 private:
  bool IsSettled(const SymScalar& e);

  std::int32_t firstKind_;
  std::int32_t secondKind_;
  bool skipSettled_;
  // The settled nodes met so far, held so that no address is reused; a settled node is never
  // rewritten, so it stays settled while the morpher lives.
  HeldNodeSet settled_;
};

// Even powers of one function kind rewritten through the Pythagorean identity in its partner.
class SinSquaredRemovalMorpher : public ExpressionMorpher {
 public:
  explicit SinSquaredRemovalMorpher(std::int32_t kind) : kind_(kind) {}
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;

 private:
  std::int32_t kind_;
};

// Trigonometric expansion, expansion, then combination of products of sines and cosines.
class TrigSimplifyMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// Whether a quotient in e has a numerator and denominator that share a factor which is not a
// number: x y + x/(x + x^2) has (x), x y + 1/(1 + x) has not.
bool SharesACommonFactor(const SymScalar& e);

// The node's own rational simplification (lowest terms). A result in lowest terms replaces an
// input that is not, even when larger: the size measure cannot see a factor shared across the
// terms of a sum, and no later step would cancel it.
// Both pass over a polynomial in normal form (IsNormalIntegerPolynomial), which they would
// give back as it is after putting it over 1 and multiplying it out again; without
// skipSettled they take it too, the plain route that the shortcut is tested against.
class RationalSimplifyMorpher : public ExpressionMorpher {
 public:
  explicit RationalSimplifyMorpher(bool skipSettled = true) : skipSettled_(skipSettled) {}
  SymScalar Morph(const SymScalar& in) override;
  bool ReplacesAnyway(const SymScalar& e, const SymScalar& r) override;
  bool Applies(const SymScalar& e) override;
  std::uint32_t RefusalKind(const SymScalar& e) override;

 private:
  bool skipSettled_;
};

// Rational simplification at every subexpression, kept by the same rule.
class RecursiveRationalSimplifyMorpher : public ExpressionMorpher {
 public:
  explicit RecursiveRationalSimplifyMorpher(bool skipSettled = true) : skipSettled_(skipSettled) {}
  SymScalar Morph(const SymScalar& in) override;
  bool ReplacesAnyway(const SymScalar& e, const SymScalar& r) override;
  bool Applies(const SymScalar& e) override;
  std::uint32_t RefusalKind(const SymScalar& e) override;

 private:
  bool skipSettled_;
};

// A sum of two or more integer monomials in normal form: each an atom, an atom to an integer
// power above 1, a nonzero integer, or a product of such powers of distinct atoms in the
// product's order with at most one integer, last; the terms strictly in the sum's order, so
// no two are like terms. An atom is a variable or an application of a user function to a
// settled argument (a monomial or polynomial of this form, a few levels deep) that normalises
// to itself. Its deep normal form, expansion and form over 1 are itself.
bool IsNormalIntegerPolynomial(const SymScalar& e);
// Off, an application is no atom of such a polynomial (only variables are): the switch of the
// tests that compare the two.
void SetNormalPolynomialsOverApplications(bool enabled);
bool NormalPolynomialsOverApplications();

class FactorLiteMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
};

class CombineSqrtMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
};

class ExpCombineMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
  bool Applies(const SymScalar& e) override;
};

// The top node's argument-sign normalisation (arctangents of negated arguments); meant to be
// applied everywhere.
class DoSimplifyMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
};

class NullMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
};

// Removal of even powers at every subexpression where it pays.
class QuickSimplifyMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
};

// Six steps once each, in a fixed order, each kept only when simpler; no fixed point is sought.
class FullSimplifyMorpher : public ExpressionMorpher {
 public:
  SymScalar Morph(const SymScalar& in) override;
};

// Apply everywhere: every handle of the tree (intermediate-variable definitions included)
// replaced bottom-up by the step's result, without a test.
void ApplyMorpherEverywhere(ExpressionMorpher& morpher, SymScalar& e);
