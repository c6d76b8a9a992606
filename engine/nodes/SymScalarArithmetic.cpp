// Expression builders on handles, and the scalar handle's tree drivers.
#include "engine/nodes/SymScalarArithmetic.h"

#include <cmath>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/BottomUpNodes.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/ClearDependenciesAndCorrespondinIVFunctional.h"
#include "engine/nodes/ClearDependenciesFunctional.h"
#include "engine/nodes/ContainsFunctional.h"
#include "engine/nodes/EvaluateIVFunctional.h"
#include "engine/nodes/ExpandFunctional.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/IntermediateVarListNoDupsFunctional.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/UseVariableInstanceFunctional.h"
#include "engine/nodes/VarListFunctional.h"

namespace {

// Expansions with more operands than this are refused as runaway computations.
constexpr int kMaxExpandedOperands = 20000;

// The circular builders value their node as the node itself would in degree mode.
ZQReal DegreesToRadiansValue(const ZQReal& degrees) {
  // Gives pi / 2 for 90: (90 * pi) * (1 / 180), about 1.5708. The multiplication comes first and
  // the reciprocal second; another order could change the last bits and so disagree with the
  // node's own value.
  const ZQReal pi(3.141592653589793);
  return (degrees * pi) * ZQReal(180).Reciprocal();
}

// Order of the steps: the value first, then the node, the handle (which evaluates the node
// once), the one-level flattening, and last the value stored in the handle.
SymScalar FlattenedHandle(NaryRValue* node, const ZQReal& value) {
  // The handle takes its reference before Flatten runs, so the node has an owner while its operand
  // list is rewritten.
  SymScalar handle(node);
  node->Flatten();
  // Replaces the value the constructor evaluated by the one the caller combined from its operands'
  // cached values, so the result follows those caches even where a fresh evaluation would differ.
  handle.SetValue(value);
  return handle;
}

}  // namespace

// A zero operand is dropped and the other handle returned as it is, sharing its node and keeping
// its cached value; 0 + 0 returns b.
SymScalar operator+(const SymScalar& a, const SymScalar& b) {
  if (a.IsZero()) return b;
  if (b.IsZero()) return a;
  const ZQReal value = a.Value() + b.Value();
  return FlattenedHandle(new SumRValue(a, b), value);
}

namespace {

// Builds one flattened node over the operands for which Skipped is false, instead of a partial
// node for each step. The values are folded left to right, as the two-operand operators would do
// it: x, 0, y with values 2, 0, 3 keeps x and y and gets the value 5.
template <class Node, bool (SymScalar::*Skipped)() const>
SymScalar ChainOf(const std::vector<SymScalar>& operands, const SymScalar& identity,
                  ZQReal (*combine)(const ZQReal&, const ZQReal&)) {
  // Pointers into the caller's vector, which must stay unchanged until the list has taken its
  // handles.
  std::vector<const SymScalar*> kept;
  kept.reserve(operands.size());
  for (const SymScalar& operand : operands)
    if (!(operand.*Skipped)()) kept.push_back(&operand);
  // Nothing is left when the input is empty or every operand was neutral. A single survivor is
  // returned as it is, so no node with one operand is built.
  if (kept.empty()) return identity;
  if (kept.size() == 1) return *kept.front();
  SymScalarList list;
  ZQReal value = kept.front()->Value();
  list.Append(*kept.front());
  for (std::size_t k = 1; k < kept.size(); ++k) {
    // Polls for cancellation at k = 1024, 2048 and so on, so a long list can be interrupted
    // without paying for the check on each operand.
    if ((k & 1023u) == 0) AlgebraCancel::CheckCancel();
    list.Append(*kept[k]);
    value = combine(value, kept[k]->Value());
  }
  return FlattenedHandle(new Node(list), value);
}

ZQReal AddValues(const ZQReal& a, const ZQReal& b) {
  return a + b;
}

ZQReal MultiplyValues(const ZQReal& a, const ZQReal& b) {
  return a * b;
}

// Floating-point coefficients are folded in the order of the operand list, which the chain
// and the one-step list hold differently: with any of them, the chain itself.
bool AnyHoldsReal(const std::vector<SymScalar>& operands) {
  // Looks through the whole tree of each operand, so a real constant deep inside a term also
  // selects the step-by-step path.
  for (const SymScalar& operand : operands)
    if (operand.ContainsType(CodeOf(NodeKind::Real))) return true;
  return false;
}

}  // namespace

// Equals adding the terms one after another with operator+; an empty vector gives 0 on either
// path.
SymScalar SumOf(const std::vector<SymScalar>& terms) {
  if (AnyHoldsReal(terms)) {
    // The starting 0 leaves no trace, as operator+ returns the first term itself.
    SymScalar sum(0);
    for (const SymScalar& term : terms) sum = sum + term;
    return sum;
  }
  return ChainOf<SumRValue, &SymScalar::IsZero>(terms, SymScalar(0), AddValues);
}

SymScalar ProductOf(const std::vector<SymScalar>& factors) {
  if (AnyHoldsReal(factors)) {
    SymScalar product(1);
    for (const SymScalar& factor : factors) product = product * factor;
    return product;
  }
  // The chain skips only ones, so a zero factor has to be caught here to give the plain 0 that
  // operator* would give. The step-by-step path above gets this from operator* itself.
  for (const SymScalar& factor : factors)
    if (factor.IsZero()) return SymScalar(0);
  return ChainOf<ProductRValue, &SymScalar::IsOne>(factors, SymScalar(1), MultiplyValues);
}

// Builds a + (-b). Unlike operator+ it does not flatten the node, and the value is passed to the
// constructor, so the new node is not evaluated.
SymScalar operator-(const SymScalar& a, const SymScalar& b) {
  if (a.IsZero()) return -b;
  if (b.IsZero()) return a;
  const ZQReal value = a.Value() - b.Value();
  return SymScalar(new SumRValue(a, -b), value);
}

// Zero is tested before one, and the result is then an exact 0 whatever the other factor's value
// is, its cached value being dropped.
SymScalar operator*(const SymScalar& a, const SymScalar& b) {
  if (a.IsZero() || b.IsZero()) return SymScalar(0);
  if (a.IsOne()) return b;
  if (b.IsOne()) return a;
  const ZQReal value = a.Value() * b.Value();
  return FlattenedHandle(new ProductRValue(a, b), value);
}

// Builds a * b^-1 and cancels nothing: 6 / 3 becomes the product of 6 and 3^-1 with the value 6 *
// (1 / 3). A zero numerator has no shortcut and still makes a product node.
SymScalar operator/(const SymScalar& a, const SymScalar& b) {
  if (b.IsOne()) return a;
  const ZQReal value = a.Value() * b.Value().Reciprocal();
  return SymScalar(new ProductRValue(a, pow(b, SymScalar(-1))), value);
}

SymScalar operator-(const SymScalar& a) {
  SymScalar negated = a.Node()->Negate();
  // Sets only the handle's cache. SetValue would also hand the value to the node, which other
  // handles may share.
  negated.SetCachedValue(-a.Value());
  return negated;
}

// Moves a to a new node, so other handles on its former node keep their expression. The other
// compound operators work the same way.
SymScalar& operator+=(SymScalar& a, const SymScalar& b) {
  a = a + b;
  return a;
}

SymScalar& operator-=(SymScalar& a, const SymScalar& b) {
  a = a - b;
  return a;
}

SymScalar& operator*=(SymScalar& a, const SymScalar& b) {
  a = a * b;
  return a;
}

SymScalar Reciprocal(const SymScalar& a) {
  return SymScalar(1) / a;
}

// The exponent is tested before the base is looked at, so 0^0 gives 1.
SymScalar pow(const SymScalar& base, const SymScalar& exponent) {
  if (exponent.IsZero()) return SymScalar(1);
  if (exponent.IsOne()) return base;
  return SymScalar(new PowerRValue(base, exponent), pow(base.Value(), exponent.Value()));
}

SymScalar sqrt(const SymScalar& x) {
  // The exponent is an exact rational, not the real 0.5, which keeps real constants out of the
  // tree; its value is supplied, so nothing is evaluated.
  const SymScalar half(new RVRational(1, 2), ZQReal(0.5));
  return SymScalar(new PowerRValue(x, half), sqrt(x.Value()));
}

SymScalar log(const SymScalar& x) {
  return SymScalar(new LogRValue(x), log(x.Value()));
}

SymScalar exp(const SymScalar& x) {
  return SymScalar(new ExpRValue(x), exp(x.Value()));
}

// The node keeps the argument in its own unit together with the flag; only the cached value is
// converted. For x = 90 in degrees the sine is taken of about 1.5708 and gives 1. The cosine and
// tangent follow the same scheme.
SymScalar sin(const SymScalar& x, bool degrees) {
  const ZQReal argument = degrees ? DegreesToRadiansValue(x.Value()) : x.Value();
  return SymScalar(new SinRValue(x, degrees), sin(argument));
}

SymScalar cos(const SymScalar& x, bool degrees) {
  const ZQReal argument = degrees ? DegreesToRadiansValue(x.Value()) : x.Value();
  return SymScalar(new CosRValue(x, degrees), cos(argument));
}

SymScalar tan(const SymScalar& x, bool degrees) {
  const ZQReal argument = degrees ? DegreesToRadiansValue(x.Value()) : x.Value();
  return SymScalar(new TanRValue(x, degrees), tan(argument));
}

SymScalar sinh(const SymScalar& x) {
  return SymScalar(new SinhRValue(x), sinh(x.Value()));
}

SymScalar cosh(const SymScalar& x) {
  return SymScalar(new CoshRValue(x), cosh(x.Value()));
}

SymScalar tanh(const SymScalar& x) {
  return SymScalar(new TanhRValue(x), tanh(x.Value()));
}

SymScalar asin(const SymScalar& x, bool degrees) {
  // The node is built first because it computes its own value from the argument's cached one, so
  // the handling of the degree flag is not repeated here.
  auto* node = new ASinRValue(x, degrees);
  return SymScalar(node, node->ApplyNumeric(x.Value()));
}

SymScalar acos(const SymScalar& x, bool degrees) {
  auto* node = new ACosRValue(x, degrees);
  return SymScalar(node, node->ApplyNumeric(x.Value()));
}

SymScalar atan(const SymScalar& x, bool degrees) {
  auto* node = new ATanRValue(x, degrees);
  return SymScalar(node, node->ApplyNumeric(x.Value()));
}

SymScalar asinh(const SymScalar& x) {
  return SymScalar(new ASinhRValue(x), asinh(x.Value()));
}

SymScalar acosh(const SymScalar& x) {
  return SymScalar(new ACoshRValue(x), acosh(x.Value()));
}

SymScalar atanh(const SymScalar& x) {
  return SymScalar(new ATanhRValue(x), atanh(x.Value()));
}

SymScalar abs(const SymScalar& x) {
  return SymScalar(new FabsRValue(x), abs(x.Value()));
}

SymScalar signum(const SymScalar& x) {
  const ZQReal& v = x.Value();
  // An indeterminate value or a NaN is sorted out before the comparison, since a NaN is not less
  // than 0 and would end up as 1. A value of 0 gives 1.
  const ZQReal value = v.IsIndeterminate() || std::isnan(v.value) ? ZQReal(ZQReal::Indeterminate)
                       : v < ZQReal(0)                            ? ZQReal(-1)
                                                                  : ZQReal(1);
  return SymScalar(new SignumRValue(x), value);
}

SymScalar floor(const SymScalar& x) {
  return SymScalar(new FloorRValue(x), floor(x.Value()));
}

SymScalar ceil(const SymScalar& x) {
  return SymScalar(new CeilRValue(x), ceil(x.Value()));
}

SymScalar atan2(const SymScalar& y, const SymScalar& x, bool degrees) {
  auto* node = new ATan2RValue(y, x, degrees);
  // Evaluates both operand nodes afresh instead of reading the handles' caches, so a value set
  // only on a handle has no effect here.
  return SymScalar(node, node->ApplyNumeric(y.Node()->ComputeValue(), x.Node()->ComputeValue()));
}

// One piece guarded by the inequality, then the otherwise branch. No value is passed along, so
// each handle takes the value its node computes.
SymScalar Piecewise(const SymScalar& left, const SymScalar& right, const SymScalar& thenValue,
                    const SymScalar& otherwiseValue, int relation) {
  const SymScalar condition(new InequalityRValue(left, right, relation));
  const SymScalar piece(new PieceRValue(thenValue, condition));
  const SymScalar otherwise(new OtherwiseRValue(otherwiseValue));
  return SymScalar(new PiecewiseRValue(piece, otherwise));
}

SymScalar Pi() {
  return SymScalar(new RVPi());
}

// The query drivers walk a copy of the handle: it reaches the same tree, and the queries
// rewrite nothing.

void SymScalar::CollectPolyVariablesContaining(OrderedSymScalarList& list,
                                               const SymScalar& x) const {
  SymScalar root(*this);
  PolyVarListContainingFunctional walk(list, x);
  walk.Visit(root);
}

void SymScalar::CollectVariablesExcept(OrderedSymScalarList& list,
                                       const SymScalar& excluded) const {
  SymScalar root(*this);
  VarListExceptFunctional walk(list, excluded);
  walk.Visit(root);
}

void SymScalar::UseVariableInstance(const SymScalar& instance) {
  if (Compare(instance, CanonicalComparison()) == CompareResult::Equal) {
    *this = instance;
    return;
  }
  UseVariableInstanceFunctional use(instance);
  // Visits this handle and not a copy, since the replacement has to land in this expression.
  use.Visit(*this);
}

void SymScalar::CollectIntermediateVariables(SymScalarList& list) const {
  SymScalar root(*this);
  IntermediateVarListNoDupsFunctional walk(list);
  walk.Visit(root);
}

bool SymScalar::IsLinearIn(const SymScalar& x) const {
  return IsPolynomialOfDegree(x, 1);
}

// True only if x occurs purely polynomially. For x * sin(x) two polynomial variables contain x, so
// the count fails; for sin(x) the single one is not x itself. An expression without x has none and
// gives false, even for degree 0.
bool SymScalar::IsPolynomialOfDegree(const SymScalar& x, int degree) const {
  OrderedSymScalarSet variables;
  CollectPolyVariablesContaining(variables, x);
  if (variables.Count() != 1) return false;
  if (variables.First()->Compare(x, CanonicalComparison()) != CompareResult::Equal) return false;
  return node_->Degree(x) == degree;
}

bool SymScalar::PolyContains(const SymScalar& x) const {
  SymScalar root(*this);
  PolyContainsFunctional walk(x);
  walk.Visit(root);
  return walk.found;
}

bool SymScalar::Contains(const SymScalar& x, bool recursive) const {
  SymScalar root(*this);
  if (recursive) {
    RecursiveContainsFunctional walk(x);
    walk.Visit(root);
    return walk.found;
  }
  ContainsFunctional walk(x);
  walk.Visit(root);
  return walk.found;
}

bool SymScalar::ContainsType(std::int32_t code) const {
  SymScalar root(*this);
  ContainsTypeFunctional walk(code);
  walk.Visit(root);
  return walk.found;
}

// The local copies keep the expression and the variable alive if result is the same handle as one
// of them.
void SymScalar::Substitute(SymScalar& result, const SymScalar& what, const SymScalar& with,
                           bool flag) const {
  SymScalar expression(*this);
  const SymScalar variable(what);
  {
    ClearDependenciesAndCorrespondinIVFunctional clear;
    clear.Visit(expression);
  }
  // Classifies the nodes for this variable, which the substitution relies on; marks left from
  // another variable must be gone by then.
  expression.node_->UpdateConstantFlag(variable);
  result = expression.node_->Substitute(variable, with, flag);
  ClearDependenciesAndCorrespondinIVFunctional clear;
  clear.Visit(result);
}

// ---- Expansion and differentiation

SymScalar SymScalar::Expand() {
  SymScalar packed;
  // When the packed expansion accepts the expression, its result is final: neither the operand
  // limit nor PolyEval below is applied.
  if (Simplifier().PackedExpand(*this, packed)) {
    *this = packed;
    return *this;
  }
  ExpandFunctional expand;
  expand.Visit(*this);
  // Checked before PolyEval, so an oversized result is not normalised first. Exactly 20000
  // operands still pass. On the throw this handle already holds the expanded form.
  if (node_->OperandCount() > kMaxExpandedOperands)
    throw AlgebraException(AlgebraException::kTooLarge);
  return PolyEval();
}

SymScalar SymScalar::PolyEval() {
  PolyEvalFunctional normalise;
  normalise.Visit(*this);
  return *this;
}

SymScalar SymScalar::NormalizeAndEvaluateIVs() const {
  SymScalar e = node_->NormalizeDeep();
  // One functional serves all the visits, because it has to remember which definitions are done.
  // With v2 defined by v1 and v3 by v2, the order is v1, v2, v3, and the visit of v3 stops at v2.
  EvaluateIVFunctional evaluate;
  // Innermost intermediate variables first: each visit then stops at those done before, so a
  // long chain of definitions does not nest the walk; the order of the work is the walk's own.
  for (const SymScalar& inner : InnerNodesBottomUp(e)) {
    SymScalar handle(inner);
    if (handle.Node()->IntermediateDefinitionHandle()) evaluate.Visit(handle);
  }
  // Starts from the root with the same functional, so definitions finished in the loop are not
  // worked through again.
  evaluate.Visit(e);
  return e;
}

SymScalar SymScalar::Differentiate(const SymScalar& x) const {
  SymScalar e = NormalizeAndEvaluateIVs();
  {
    ClearDependenciesFunctional clear;
    clear.Visit(e);
  }
  // Must follow the clearing and come before Derivative, which reads this classification for x.
  // The marks are not cleared afterwards.
  e.node_->UpdateConstantFlag(x);
  return e.node_->Derivative(x);
}
