// The walk policies of the expression functionals.
#include "engine/nodes/SymScalarFunctional.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"

namespace {

bool IsIntermediateVariable(const SymScalar& handle) {
  return handle.Node()->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
}

bool IsPolynomialNode(const SymScalar& handle) {
  return handle.Node()->HasPositiveIntegerExponent();
}

}  // namespace

bool SymScalarFunctional::EntersIntermediateVariables() {
  return false;
}

bool SymScalarFunctional::UpdatesIntermediateVariables() {
  return true;
}

void SymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  Apply(handle);
}

SymScalarFunctional::~SymScalarFunctional() = default;

void SymScalarFunctional::WalkOperands(SymScalar& handle) {
  const WalkDepthGuard depth;
  handle.Node()->ForEachOperand(*this);
}

bool RecurseFirstSymScalarFunctional::ShouldDescend(SymScalar&) {
  return true;
}

void RecurseFirstSymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  RecurseFirst(handle);
}

void RecurseFirstSymScalarFunctional::RecurseFirst(SymScalar& handle) {
  if (!ShouldDescend(handle)) return;
  WalkOperands(handle);
  RValue* node = handle.Node();
  if (IsIntermediateVariable(handle) && EntersIntermediateVariables()) {
    // Through copies, so that a rewrite of the definition's root reaches the variable too.
    if (SymScalar* definition = node->IntermediateDefinitionHandle()) {
      SymScalar copy(*definition);
      Visit(copy);
      *definition = copy;
    }
    if (UpdatesIntermediateVariables()) {
      if (SymScalar* name = node->IntermediateNameHandle()) {
        SymScalar copy(*name);
        Visit(copy);
        *name = copy;
      }
    }
  }
  Apply(handle);
}

ConservativeRecurseFirstSymScalarFunctional::ConservativeRecurseFirstSymScalarFunctional()
    : pass_(EvaluationStamp::Advance()) {}

bool ConservativeRecurseFirstSymScalarFunctional::MarkVisited(SymScalar& handle) {
  RValue* node = handle.Node();
  if (node->Stamp() == pass_) return false;
  node->SetStamp(pass_);
  return true;
}

void ConservativeRecurseFirstSymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  if (!MarkVisited(handle)) {
    OnRevisit(handle);
    return;
  }
  RecurseFirst(handle);
}

void ConservativeRecurseFirstSymScalarFunctional::OnRevisit(SymScalar&) {}

void OnceIntoEachIVRecurseFirstSymScalarFunctional::Visit(SymScalar& handle) {
  RValue* node = handle.Node();
  if (!node) return;
  const bool intermediate = IsIntermediateVariable(handle);
  if (!intermediate && node->OperandCount() == 0) {
    RecurseFirst(handle);
    return;
  }
  if (seen_.Contains(node)) {
    if (intermediate)
      OnRevisit(handle);
    else if (ShouldDescend(handle))
      Apply(handle);
    return;
  }
  const SymScalar keep(handle);
  RecurseFirst(handle);
  seen_.Insert(keep);
  if (intermediate) entered.Append(keep);
}

void OnceIntoEachIVRecurseFirstSymScalarFunctional::OnRevisit(SymScalar&) {}

void RecursiveOrSymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  if (found) {
    OnRevisit(handle);
    return;
  }
  if (!MarkVisited(handle)) return;
  Apply(handle);
  if (!found) WalkOperands(handle);
}

void RecursiveOrSymScalarFunctional::Apply(SymScalar& handle) {
  found = found || Matches(handle);
}

void PolyRecurseFirstSymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  if (IsPolynomialNode(handle)) WalkOperands(handle);
  Apply(handle);
}

void NonPolyRecurseFirstSymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  WalkOperands(handle);
  if (!IsPolynomialNode(handle)) {
    NonRecursiveHelperFunctional helper(this);
    handle.Node()->ForEachOperand(helper);
  }
}

void RecurseLastSymScalarFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  Apply(handle);
  WalkOperands(handle);
  RValue* node = handle.Node();
  if (IsIntermediateVariable(handle) && EntersIntermediateVariables()) {
    // The copies are not assigned back: only changes inside the shared nodes below remain.
    if (SymScalar* definition = node->IntermediateDefinitionHandle()) {
      SymScalar copy(*definition);
      Visit(copy);
    }
    if (SymScalar* name = node->IntermediateNameHandle()) {
      SymScalar copy(*name);
      Visit(copy);
    }
  }
}

void OrSymScalarFunctional::Visit(SymScalar& handle) {
  if (found || !handle.Node()) return;
  Apply(handle);
  if (!found) WalkOperands(handle);
}

void OrSymScalarFunctional::Apply(SymScalar& handle) {
  found = found || Matches(handle);
}

void PolyOrSymScalarFunctional::Visit(SymScalar& handle) {
  if (found || !handle.Node()) return;
  Apply(handle);
  if (!found && IsPolynomialNode(handle)) WalkOperands(handle);
}

void PolyOrSymScalarFunctional::Apply(SymScalar& handle) {
  found = found || Matches(handle);
}

void NonRecursiveHelperFunctional::Visit(SymScalar& handle) {
  if (!handle.Node()) return;
  Apply(handle);
}

void NonRecursiveHelperFunctional::Apply(SymScalar& handle) {
  wrapped_->Apply(handle);
}
