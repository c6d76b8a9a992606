// The three decomposers of the run-merging pass.
#include "engine/nodes/TermDecomposer.h"

#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/RVInteger.h"

namespace {

bool SameCanonicalTerm(const SymScalar& a, const SymScalar& b) {
  return a.Compare(b, CanonicalComparison()) == CompareResult::Equal;
}

}  // namespace

SymScalar NumberTimesExpressionDecomposer::Split(SymScalar& rest, const SymScalar& term) {
  return term.Node()->SplitNumericCoefficient(rest);
}

SymScalar NumberTimesExpressionDecomposer::Coefficient(const SymScalar& term) {
  return term.Node()->NumericCoefficient();
}

bool NumberTimesExpressionDecomposer::Matches(const SymScalar& a, const SymScalar& b) {
  const CanonicalComparison canonical;
  if (a.Node()->TypeCode() == CodeOf(NodeKind::Product))
    return static_cast<const NaryRValue*>(a.Node())->CompareIgnoringNumbers(*b.Node(), canonical) ==
           CompareResult::Equal;
  if (b.Node()->TypeCode() == CodeOf(NodeKind::Product)) return Matches(b, a);
  return a.Compare(b, canonical) == CompareResult::Equal;
}

SymScalar NumericPowerDecomposer::Split(SymScalar& rest, const SymScalar& term) {
  return term.Node()->SplitNumericExponent(rest);
}

SymScalar NumericPowerDecomposer::Coefficient(const SymScalar& term) {
  return term.Node()->NumericExponent();
}

bool NumericPowerDecomposer::Matches(const SymScalar& a, const SymScalar& b) {
  const CanonicalComparison canonical;
  if (a.Node()->TypeCode() == CodeOf(NodeKind::Power))
    return b.Node()->TypeCode() != CodeOf(NodeKind::Integer) &&
           static_cast<const PowerRValue*>(a.Node())->CompareBases(*b.Node(), canonical) ==
               CompareResult::Equal;
  if (b.Node()->TypeCode() == CodeOf(NodeKind::Power)) return Matches(b, a);
  return a.Compare(b, canonical) == CompareResult::Equal;
}

SymScalar CollectDecomposer::Split(SymScalar& rest, const SymScalar& term) {
  rest = term.Node()->LastFactor();
  return term.Node()->AllButLastOperand();
}

SymScalar CollectDecomposer::Coefficient(const SymScalar& term) {
  return term.Node()->AllButLastOperand();
}

bool CollectDecomposer::Matches(const SymScalar& a, const SymScalar& b) {
  if (order_.compare(*a.Node(), *b.Node()) != CompareResult::Equal) return false;
  const SymScalar last = a.Node()->LastFactor();
  return last.Node()->IsPositivePowerOf(x_) || SameCanonicalTerm(last, x_);
}

SymScalar CollectDecomposer::DegreeAndCoefficient(const SymScalar& term,
                                                  std::int16_t& degree) const {
  const SymScalar last = term.Node()->LastFactor();
  degree = 0;
  if (SameCanonicalTerm(last, x_)) {
    degree = 1;
    return term.Node()->AllButLastOperand();
  }
  if (!last.Node()->IsPositivePowerOf(x_)) return term;
  const SymScalar exponent = last.Node()->LastOperand();
  const auto* integer = dynamic_cast<const RVInteger*>(exponent.Node());
  if (!integer || integer->Value().LimbCount() > 1) return term;
  degree = static_cast<std::int16_t>(integer->Value().Limb(0));
  return term.Node()->AllButLastOperand();
}
