// The visibility part of a symbolic graph object.
#include "geometry/symbolic/ControlledVisibilityVertex.h"

#include <bit>
#include <cstdint>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymScalarFunction.h"
#include "engine/simplify/UnknownDomainRootFinder.h"
#include "geometry/solver/VariableEngine.h"
#include "geometry/solver/figure_engine.h"

ControlledVisibilityVertex::~ControlledVisibilityVertex() = default;

SymScalar& ControlledVisibilityVertex::Condition() {
  settled_ = false;
  return condition_;
}

SymScalar ControlledVisibilityVertex::ConditionOrOne() const {
  if (!hasCondition_) return SymScalar(1);
  SymScalar copy = condition_;
  // A settled number must stay this part's alone (IsSettledLeaf): the copy gets its own node.
  if (settled_) copy.DeepCopy();
  return copy;
}

void ControlledVisibilityVertex::SetConditionValue(const ZQReal& v) {
  settled_ = false;
  condition_.SetValue(v);
}

void ControlledVisibilityVertex::BindCondition(figure_engine& engine) {
  RefCountPtr<gexpression> h;
  engine.consolidate_expression(Condition());
  if (engine.variables().add_expression(Condition(), h, true)) {
    binding_ = h;
    ResetBinding(engine);
  }
}

void ControlledVisibilityVertex::ResetBinding(figure_engine&) {
  if (binding_.Get()) binding_->set_numeric(DefaultValue());
}

void ControlledVisibilityVertex::UpdateConditionValue(figure_engine& engine) {
  if (binding_.Get()) {
    SetConditionValue(VariableEngine::numeric_value(*binding_));
  } else if (settled_ && !engine.literal_bookkeeping()) {
    QUIRELLE_ASSERT(RefreshKeepsValue());
  } else {
    RefreshConditionValue();
  }
}

void ControlledVisibilityVertex::RefreshConditionValue() {
  {
    SymScalar copy = Condition();
    copy.Reevaluate();
    SetConditionValue(copy.Value());
  }
  settled_ = IsSettledLeaf();
}

bool ControlledVisibilityVertex::IsSettledLeaf() const {
  const RValue* node = condition_.Node();
  if (!node || node->HandedOut() || node->ReferenceCount() != 1) return false;
  // The number nodes: their value is their own and no write through a handle changes it.
  const std::int32_t code = node->TypeCode();
  return code >= CodeOf(NodeKind::Integer) && code <= CodeOf(NodeKind::Pi);
}

bool ControlledVisibilityVertex::RefreshKeepsValue() const {
  const ZQReal now = condition_.Node()->ComputeValue();
  const ZQReal& held = condition_.Value();
  return IsSettledLeaf() && now.kind == held.kind &&
         std::bit_cast<std::uint64_t>(now.value) == std::bit_cast<std::uint64_t>(held.value);
}

void ControlledVisibilityVertex::RequeueBinding(figure_engine& engine) {
  // Only a vertex the engine still holds goes back: a removed one is never appended again.
  if (binding_.Get()) engine.variables().requeue(binding_.Get());
}

void ControlledVisibilityVertex::AnalyseSingleVariable(SymScalarList& values) const {
  SymScalar c = condition_;
  OrderedSymScalarSet variables;
  c.CollectVariables(variables);
  if (variables.Count() != 1) return;
  const SymScalar x = *variables.Rewind();
  c = c - SymScalar(DefaultValue());
  const SymScalarFunction f(c, x);
  UnknownDomainBisectionRootFinder finder(&f, ZQReal(0), ZQReal(1), ZQReal(0.0001), ZQReal(0.0001),
                                          3, ZQReal(100), 0);
  ZQReal root(0);
  if (finder.Run(root) != 2) return;
  if (x.Node()->TypeCode() != CodeOf(NodeKind::Variable)) return;
  values.Append(SymScalar(static_cast<const RVVariable*>(x.Node())->Name(), root, true));
}

void ControlledVisibilityVertex::VisitCondition(SymScalarFunctional& visitor) {
  visitor.Visit(Condition());
}

void ControlledVisibilityVertex::SetVisibilityCondition(const SymScalar& c) {
  Condition() = c;
  hasCondition_ = true;
}

bool ControlledVisibilityVertex::IsConditionMet() const {
  if (!hasCondition_) return true;
  // An undefined value carries the number 0 in its value field, which must not hide the object.
  const ZQReal& v = condition_.Value();
  return v.IsIndeterminate() || v != ZQReal(0);
}
