// The equation solver behind the solve step: splitting, factoring, closed-form polynomial roots
// and inversion of elementary functions, then the solution nearest a hint.
#include "engine/simplify/SolveState.h"

#include <cmath>

#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/Polynomial.h"
#include "engine/simplify/SimplificationSeams.h"

namespace {

bool Is(const SymScalar& h, NodeKind kind) {
  return h.Node()->TypeCode() == CodeOf(kind);
}

SymScalar NewEquation(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new EqualRValue(left, right, false, true));
}

}  // namespace

SolveState::SolveState(const SymScalar& equation, const SymScalar& variable)
    : variable_(variable), equation_(equation) {}

void SolveState::Run() {
  lists_[0].Append(equation_);
  SymScalar item;
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    bool empty = true;
    for (int i = 0; i <= 4; ++i) empty = empty && lists_[i].IsEmpty();
    if (empty) return;
    AlgebraCancel::CheckCancel();
    while (lists_[0].PopFront(item)) SplitEquation(item);
    while (lists_[2].PopFront(item)) FactorStep(item);
    while (lists_[1].PopFront(item)) PolynomialStep(item);
    while (lists_[3].PopFront(item)) InvertFunction(item);
    lists_[4].DeleteAll();
  }
}

void SolveState::AppendFactors(const SymScalar& x, SymScalarList& list) const {
  if (Is(x, NodeKind::Product)) {
    SymScalar rest = x;
    SymScalarList factors;
    while (Is(rest, NodeKind::Product)) {
      factors.Append(rest.Node()->LastOperand());
      rest = rest.Node()->AllButLastOperand();
    }
    factors.Append(rest);
    // Peeled from the end: appended in operand order.
    SymScalar factor;
    while (factors.PopBack(factor)) AppendFactors(factor, list);
    return;
  }
  if (Is(x, NodeKind::Power)) {
    list.Append(x.Node()->Operand1());
    return;
  }
  list.Append(x);
}

void SolveState::SplitEquation(const SymScalar& x) {
  SymScalar d = Is(x, NodeKind::Equal) ? x.Node()->Operand1() - x.Node()->Operand2() : x;
  d = PrivateCopy(d).Node()->NormalizeDeep();
  // The denominators are kept, before and after cancellation, so that no root at which the
  // equation is undefined is reported (sin(x)/x = 0 has no root at 0).
  SymScalar numerator, denominator;
  d.Node()->SplitNumDen(numerator, denominator, 0);
  if (denominator.Contains(variable_, true)) denominators_.Append(denominator);
  d = d.Node()->RationalSimplify();
  d.Node()->SplitNumDen(numerator, denominator, 0);
  if (denominator.Contains(variable_, true)) denominators_.Append(denominator);
  AppendFactors(numerator, lists_[2]);
}

void SolveState::FactorStep(const SymScalar& x) {
  SymScalar factored = PrivateCopy(x);
  simplification_seams::FactorLite(factored);
  AppendFactors(factored.Node()->NormalizeDeep(), lists_[1]);
}

void SolveState::PolynomialStep(const SymScalar& x) {
  OrderedSymScalarSet atoms;
  x.CollectPolyVariablesContaining(atoms, variable_);
  if (atoms.Count() == 0) return;
  if (atoms.Count() > 1) {
    lists_[4].Append(x);
    return;
  }
  const SymScalar atom = *atoms.First();
  const Polynomial p(x, atom);
  SymScalarList roots;
  if (!p.Roots(roots)) {
    lists_[6].Append(x);
    return;
  }
  const bool isVariable = atom.Compare(variable_, CanonicalComparison()) == CompareResult::Equal;
  SymScalar root;
  while (roots.PopFront(root)) {
    if (isVariable)
      AddSolution(root);
    else
      lists_[3].Append(NewEquation(atom, root));
  }
}

void SolveState::InvertFunction(const SymScalar& x) {
  const SymScalar f = x.Node()->Operand1();
  const SymScalar w = x.Node()->Operand2();
  SymScalar inverse;
  // A degree-mode function's inverse is in degree mode too.
  const auto* circular = dynamic_cast<const CircularRValue*>(f.Node());
  const bool degrees = (circular && circular->Degrees()) || IsDegreeModeInverse(*f.Node());
  switch (static_cast<NodeKind>(f.Node()->TypeCode())) {
    case NodeKind::Log: inverse = exp(w); break;
    case NodeKind::Exp: inverse = log(w); break;
    case NodeKind::Sin: inverse = asin(w, degrees); break;
    case NodeKind::Cos: inverse = acos(w, degrees); break;
    case NodeKind::Tan: inverse = atan(w, degrees); break;
    case NodeKind::ASin: inverse = sin(w, degrees); break;
    case NodeKind::ACos: inverse = cos(w, degrees); break;
    case NodeKind::ATan: inverse = tan(w, degrees); break;
    case NodeKind::ASinh: inverse = sinh(w); break;
    case NodeKind::ACosh: inverse = cosh(w); break;
    case NodeKind::ATanh: inverse = tanh(w); break;
    default: return;
  }
  lists_[0].Append(NewEquation(f.Node()->Operand1(), inverse));
}

void SolveState::AddSolution(const SymScalar& root) {
  SymScalarListIterator walk(denominators_);
  for (SymScalar* d = walk.First(); d; d = walk.Next()) {
    if (d->Substitute(variable_, root, true).IsZero()) return;
    const ZQReal at = root.Node()->ComputeValue();
    if (at.kind != ZQReal::Finite) continue;
    const ZQReal value = d->ValueAt(variable_, at);
    if (value.kind == ZQReal::Finite && value.value == 0) return;
  }
  lists_[5].Append(root);
}

bool SolveState::PickSolution(const ZQReal& hint, SymScalar& best) const {
  if (lists_[5].IsEmpty()) return false;
  double bestDistance = 0;
  bool any = false;
  SymScalarListIterator walk(lists_[5]);
  for (SymScalar* s = walk.First(); s; s = walk.Next()) {
    const ZQReal value = s->Node()->ComputeValue();
    const double distance = value.kind == ZQReal::Finite && hint.kind == ZQReal::Finite
                                ? std::fabs(value.value - hint.value)
                                : HUGE_VAL;
    if (!any || distance < bestDistance) {
      best = *s;
      bestDistance = distance;
      any = true;
    }
  }
  return true;
}
