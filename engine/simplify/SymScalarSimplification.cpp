// The scalar handle's simplification entry points: inert wrapping, factoring, substitution,
// re-evaluation, approximation, angles and the full substitute-and-simplify pass.
#include <cmath>
#include <map>

#include "engine/core/AlgebraException.h"
#include "engine/core/InertMarkCounter.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/MakeInertFunctional.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/VarListFunctional.h"
#include "engine/nodes/variable_array.h"
#include "engine/simplify/ExpandNumDenFunctional.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/SimplificationPasses.h"
#include "engine/simplify/SubstituteIVFunctional.h"
#include "engine/simplify/TrigExpandFunctional.h"
#include "engine/simplify/ZQRealReevaluateFunctional.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kQuarterPi = 0.7853981633974483;

bool HasCode(const SymScalar& handle, NodeKind kind) {
  return handle.Node()->TypeCode() == CodeOf(kind);
}

// The variables the approximations vary: plain variables that are not excluded.
bool IsApproximationVariable(const SymScalar& handle) {
  const auto* variable = dynamic_cast<const RVVariable*>(handle.Node());
  return variable && HasCode(handle, NodeKind::Variable) && !variable->IsExcluded();
}

// Collects the operand handles of a node, in operand order, without descending.
class OperandCollector : public SymScalarFunctional {
 public:
  explicit OperandCollector(SymScalarList& list) : list_(&list) {}
  void Visit(SymScalar& handle) override { Apply(handle); }
  void Apply(SymScalar& handle) override { list_->Append(handle); }

 private:
  SymScalarList* list_;
};

}  // namespace

std::int32_t SymScalar::MakeInert() {
  const std::int32_t mark = InertMarkCounter::Next();
  MakeInertFunctional wrap(mark);
  wrap.Visit(*this);
  return mark;
}

void SymScalar::RemoveInert(std::int32_t mark) {
  RemoveInertFunctional unwrap(mark);
  unwrap.Visit(*this);
}

void SymScalar::CollectVariables(OrderedSymScalarList& list) const {
  SymScalar root(*this);
  VarListFunctional walk(list);
  walk.Visit(root);
}

void SymScalar::CollectDeepVariables(OrderedSymScalarList& list, bool allKinds) const {
  SymScalar root(*this);
  DeepVarListFunctional walk(list, allKinds);
  walk.Visit(root);
}

// ---- Factoring

SymScalar SymScalar::FactorOutCommonFactor() const {
  const auto* sum = dynamic_cast<const SumRValue*>(node_);
  if (!sum || !HasCode(*this, NodeKind::Sum)) return *this;
  const SymScalar g = sum->CommonFactorOfTerms();
  // A zero "common factor" (an empty sum, a zero term) would divide by zero.
  if (g.IsOne() || g.Node()->IsMinusOne() || g.IsZero()) return *this;
  SymScalar s = *this / g;
  s = s.node_->Expand();
  s = s * g;
  return s.node_->NormalizeDeep();
}

SymScalar SymScalar::FactorLite(bool, bool) const {
  return FactorOutCommonFactor();
}

SymScalar SymScalar::ExpandNumDen() const {
  SymScalar copy = PrivateCopy(*this);
  ExpandNumDenFunctional expand;
  expand.Visit(copy);
  return copy.node_->NormalizeDeep();
}

SymScalar SymScalar::TrigExpand() const {
  SymScalar copy = PrivateCopy(*this);
  TrigExpandFunctional expand;
  expand.Visit(copy);
  return copy.node_->NormalizeDeep();
}

SymScalar SymScalar::SubstituteIVContaining(const SymScalar& x) const {
  SymScalar copy = PrivateCopy(*this);
  SubstituteIVContainingFunctional substitute(x);
  substitute.Visit(copy);
  return copy.node_->NormalizeDeep();
}

SymScalar SymScalar::SquareFreeFactor(const SymScalar& x) const {
  if (!HasCode(*this, NodeKind::Sum)) return *this;
  const SymScalar& f = *this;
  const SymScalar d = f.node_->DerivativeWithRespectTo(x).node_->NormalizeDeep();
  SymScalar g = ExpressionGcd(f, d);
  if (g.IsOne()) return f;
  SymScalar w = PolyQuotient(f, g);
  SymScalar r(1);
  int i = 1;
  // Each step keeps f = r * g * w^i. In exact arithmetic g reaches a number; a gcd that finds
  // nothing more to split off (y = 1) would leave g as it is for ever, so the loop stops there
  // too and g stays a factor of the result.
  while (!g.IsOne() && !g.node_->IsNumber()) {
    const SymScalar y = ExpressionGcd(w, g);
    if (y.IsOne()) break;
    const SymScalar z = PolyQuotient(w, y);
    if (!z.IsOne()) r = r * pow(z, SymScalar(i));
    w = y;
    g = PolyQuotient(g, y);
    ++i;
  }
  return r * g * pow(w, SymScalar(i));
}

SymScalar SymScalar::FactorSquareFree(bool splitDone, bool contentDone) const {
  if (!HasCode(*this, NodeKind::Sum)) return *this;
  if (!splitDone) {
    SymScalar numerator;
    SymScalar denominator;
    QUIRELLE_ASSERT(dynamic_cast<const SumRValue*>(node_) != nullptr);
    static_cast<const SumRValue*>(node_)->ToCommonDenominator(numerator, denominator);
    numerator = numerator.FactorSquareFree(true, false);
    denominator = denominator.FactorSquareFree(true, false);
    return (numerator / denominator).node_->NormalizeDeep();
  }
  OrderedSymScalarSet variables;
  CollectPolyVariables(variables);
  if (variables.Count() == 0) return *this;
  SymScalar x = *variables.First();
  SymScalar c = PrivateCopy(*this);
  const std::int32_t expressionMark = c.MakeInert();
  const std::int32_t variableMark = x.MakeInert();
  SymScalar content = c.ExtractPolynomialContent(x);
  SymScalar q = c.SquareFreeFactor(x);
  if (!content.IsOne()) {
    if (!contentDone) content = content.FactorSquareFree(splitDone, true);
    q = q * content;
  }
  q.RemoveInert(expressionMark);
  q.RemoveInert(variableMark);
  return q.node_->NormalizeDeep();
}

// ---- Calculus, substitution and evaluation

SymScalar SymScalar::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                bool flag) const {
  SymScalar s;
  SymScalar(*this).Substitute(s, variable, replacement, flag);
  return s.node_->NormalizeDeep();
}

void SymScalar::Reevaluate() {
  ReevaluateTree(*this);
}

SymScalar SymScalar::AssignNamedValues(const variable_array& values) {
  std::map<CEString, ZQReal> named;
  for (std::int32_t i = 0; i < values.count(); ++i)
    named[values.name_at(i).ToString()] = values.value_at(i);
  OrderedSymScalarSet variables;
  CollectVariables(variables);
  SymScalar variable;
  while (variables.PopFront(variable)) {
    if (!variable.node_->IsVariable()) continue;
    const auto entry = named.find(variable.node_->PrintLinear(15));
    if (entry == named.end()) continue;
    variable.ValueAt(variable, entry->second);
    variable.SetValue(entry->second);
  }
  Reevaluate();
  return *this;
}

// ---- Approximation

SymScalar SymScalar::Approximate(int order) const {
  switch (order) {
    case 0: return SymScalar(value_);
    case 1: return LinearApproximation();
    case 2: return QuadraticApproximation();
    default: return *this;
  }
}

SymScalar SymScalar::FirstOrderTerm(const SymScalar& p, const SymScalar& q, SymScalar& r,
                                    SymScalar& derivative) {
  const SymScalar ownP = PrivateCopy(p);
  const SymScalar ownQ = PrivateCopy(q);
  derivative = ownP.Differentiate(ownQ);
  const ZQReal q0 = q.node_->ComputeValue();
  // The derivative's handles carry the values of the tree it was built from, which may predate
  // the current values: refreshed first, so the slope is the one at the current point.
  SymScalar slope = PrivateCopy(derivative);
  slope.Reevaluate();
  const ZQReal d0 = slope.node_->ComputeValue();
  r = (q - SymScalar(q0)) * r;
  return r * SymScalar(d0);
}

SymScalar SymScalar::LinearApproximation() const {
  SymScalar c = PrivateCopy(*this);
  OrderedSymScalarList variables;
  c.CollectDeepVariables(variables, false);
  c.Reevaluate();
  SymScalar result(c.value_);
  SymScalarListIterator walk(variables);
  for (SymScalar* v = walk.First(); v; v = walk.Next()) {
    if (!IsApproximationVariable(*v)) continue;
    SymScalar r(1);
    SymScalar derivative;
    result = result + FirstOrderTerm(*this, *v, r, derivative);
  }
  return result;
}

SymScalar SymScalar::QuadraticApproximation() const {
  SymScalar c = PrivateCopy(*this);
  OrderedSymScalarList variables;
  c.CollectDeepVariables(variables, false);
  c.Reevaluate();
  SymScalar result = c.LinearApproximation();
  const int n = variables.Count();
  for (int i = 0; i < n; ++i) {
    const SymScalar vi = variables.ItemAt(i);
    if (!IsApproximationVariable(vi)) continue;
    SymScalar ri(1);
    SymScalar di;
    FirstOrderTerm(*this, vi, ri, di);
    SymScalar s(0);
    {
      SymScalar r = ri;
      SymScalar unused;
      s = s + FirstOrderTerm(di, vi, r, unused) * SymScalar(ZQReal(0.5));
    }
    for (int j = i + 1; j < n; ++j) {
      const SymScalar vj = variables.ItemAt(j);
      if (!IsApproximationVariable(vj)) continue;
      SymScalar r = ri;
      SymScalar unused;
      s = s + FirstOrderTerm(di, vj, r, unused);
    }
    result = result + s;
  }
  return result;
}

// ---- Angles and assumptions

SymScalar AngleValue::ToRadiansExpression() const {
  if (flags & kDegrees) return (angle * Pi()) / SymScalar(180);
  return angle;
}

SymScalar AngleValue::RadiansExpression() const {
  const SymScalar radians = ToRadiansExpression();
  if (flags & kSupplementary) return Pi() - radians;
  return radians;
}

SymScalar QuadrantAngle(const ZQReal& angle) {
  if (angle.kind != ZQReal::Finite || !std::isfinite(angle.value)) return SymScalar(0);
  // One remainder in place of repeated turns, which would take for ever on a large angle.
  double v = angle.value;
  if (v < 0.0 || v > kTwoPi) {
    v = std::fmod(v, kTwoPi);
    if (v < 0.0) v += kTwoPi;
  }
  if (v >= 7 * kQuarterPi) return SymScalar(0);
  if (v > 5 * kQuarterPi) return (SymScalar(3) * Pi()) / SymScalar(2);
  if (v > 3 * kQuarterPi) return Pi();
  if (v > kQuarterPi) return Pi() / SymScalar(2);
  return SymScalar(0);
}

void SymScalar::BindToQuadrantAngle() {
  node_->BindValue(QuadrantAngle(value_));
}

SymScalar SymScalar::TakeAssumptions(SymScalarList& assumptions) const {
  if (!HasCode(*this, NodeKind::ExpressionWithAssumptions)) return *this;
  SymScalarList operands;
  OperandCollector collect(operands);
  node_->ForEachOperand(collect);
  SymScalar item;
  // The first operand is the expression; the rest are its assumptions.
  operands.PopFront(item);
  while (operands.PopFront(item)) assumptions.Append(item);
  return node_->Operand1();
}

SymScalar SymScalar::QuotientToTan() const {
  SymScalar numerator;
  SymScalar denominator;
  node_->SplitNumDen(numerator, denominator, 0);
  bool negated = false;
  if (numerator.node_->NumericCoefficient().node_->IsMinusOne()) {
    numerator = numerator.node_->AllButLastOperand();
    negated = true;
  }
  const auto sameArgument = [&]() {
    return numerator.node_->Operand1().Compare(denominator.node_->Operand1(),
                                               CanonicalComparison()) == CompareResult::Equal;
  };
  if (HasCode(numerator, NodeKind::Sin) && HasCode(denominator, NodeKind::Cos) && sameArgument()) {
    const SymScalar argument = numerator.node_->Operand1();
    return tan(negated ? -argument : argument);
  }
  if (HasCode(numerator, NodeKind::Cos) && HasCode(denominator, NodeKind::Sin) && sameArgument()) {
    const SymScalar argument = Pi() / SymScalar(2) - numerator.node_->Operand1();
    return tan(negated ? -argument : argument);
  }
  return *this;
}

// ---- The background evaluation's pass

SymScalar SymScalar::FullSubstituteAndSimplify(const SimplifyOptions& options) const {
  const SymScalar e(*this);
  const bool assumptions = options.assumptions != 0;
  try {
    if (options.approximate) {
      if (options.pass != 1) return e;
      return QuickSubstituteAndSimplify(e.Approximate(options.approximationOrder), assumptions);
    }
    if (options.full) return SimplifyByKind(e, assumptions, options.pass);
    return PartialSimplifyByKind(e, options.sizeLimit, options.productLimit, assumptions,
                                 options.pass);
  } catch (const AlgebraException&) {
    // A runaway expansion: the expression as it came.
    return e;
  }
}
