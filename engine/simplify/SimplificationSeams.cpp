// The tree rewrites the simplification steps and passes call, gathered behind one interface.
#include "engine/simplify/SimplificationSeams.h"

#include <cmath>

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVAssumption.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/SymScalarFunctional.h"

namespace simplification_seams {
namespace {

bool Is(const SymScalar& h, NodeKind kind) {
  return h.Node() && h.Node()->TypeCode() == CodeOf(kind);
}

// Bottom-up, each handle replaced by a node operation of the node it holds.
class NodeOperationFunctional : public RecurseFirstSymScalarFunctional {
 public:
  explicit NodeOperationFunctional(SymScalar (RValue::*operation)() const)
      : operation_(operation) {}
  void Apply(SymScalar& handle) override { handle = (handle.Node()->*operation_)(); }

 private:
  SymScalar (RValue::*operation_)() const;
};

// Larger powers are left alone: their rewrite could only be expanded past the size limit.
constexpr double kMaxRemovedExponent = 512;

class SinSquaredRemovalFunctional : public RecurseFirstSymScalarFunctional {
 public:
  explicit SinSquaredRemovalFunctional(std::int32_t kind) : kind_(kind) {}
  void Apply(SymScalar& handle) override {
    const RValue* node = handle.Node();
    if (!Is(handle, NodeKind::Power) || !node->HasPositiveIntegerExponent()) return;
    const SymScalar base = node->Operand1();
    if (base.Node()->TypeCode() != kind_) return;
    const ZQReal exponent = node->Operand2().Node()->ComputeValue();
    if (exponent.kind != ZQReal::Finite || exponent.value > kMaxRemovedExponent) return;
    const double half = exponent.value / 2;
    if (half < 1 || half != std::floor(half)) return;
    const SymScalar u = base.Node()->Operand1();
    SymScalar square;
    switch (kind_) {
      case CodeOf(NodeKind::Sin): square = SymScalar(1) - pow(cos(u), SymScalar(2)); break;
      case CodeOf(NodeKind::Cos): square = SymScalar(1) - pow(sin(u), SymScalar(2)); break;
      case CodeOf(NodeKind::Sinh): square = pow(cosh(u), SymScalar(2)) - SymScalar(1); break;
      case CodeOf(NodeKind::Cosh): square = SymScalar(1) + pow(sinh(u), SymScalar(2)); break;
      default: return;
    }
    const int n = static_cast<int>(half);
    handle = n == 1 ? square : pow(square, SymScalar(n));
  }

 private:
  std::int32_t kind_;
};

class AssumptionFunctional : public RecurseFirstSymScalarFunctional {
 public:
  explicit AssumptionFunctional(SymScalarList& assumptions) : assumptions_(&assumptions) {}
  bool ShouldDescend(SymScalar& handle) override {
    return !Is(handle, NodeKind::Integral) && !Is(handle, NodeKind::IndefiniteIntegral);
  }
  void Apply(SymScalar& handle) override {
    const bool isAbs = Is(handle, NodeKind::Fabs);
    if (!isAbs && !Is(handle, NodeKind::Signum)) return;
    const SymScalar u = handle.Node()->Operand1();
    const ZQReal v = u.Node()->ComputeValue();
    if (v.kind != ZQReal::Finite || !std::isfinite(v.value) || v.value == 0) return;
    const bool positive = v.value > 0;
    assumptions_->Append(SymScalar(
        new RVAssumption(u, positive ? RVAssumption::kPositive : RVAssumption::kNegative)));
    if (isAbs)
      handle = positive ? u : -u;
    else
      handle = SymScalar(positive ? 1 : -1);
  }

 private:
  SymScalarList* assumptions_;
};

}  // namespace

void RecursiveTrigCombine(SymScalar& e) {
  NodeOperationFunctional walk(&RValue::TrigCombine);
  walk.Visit(e);
}

void RecursiveExpCombine(SymScalar& e) {
  NodeOperationFunctional walk(&RValue::ExpCombine);
  walk.Visit(e);
}

void RationalSimplifyEverywhere(SymScalar& e) {
  NodeOperationFunctional walk(&RValue::RationalSimplify);
  walk.Visit(e);
}

void SinSquaredRemoval(SymScalar& e, std::int32_t kind) {
  SinSquaredRemovalFunctional walk(kind);
  walk.Visit(e);
}

void TrigExpand(SymScalar&) {}
void FactorLite(SymScalar&) {}
void CombineSqrt(SymScalar&) {}
void ExpandFractionalPowers(SymScalar&) {}
void CombineAbsoluteValues(SymScalar&) {}
void CombineNegativeRoots(SymScalar&) {}
void RemoveEitherOr(SymScalar&) {}
void RemoveIfZero(SymScalar&) {}

void SimplifyWithAssumptions(SymScalar& e, SymScalarList& assumptions) {
  AssumptionFunctional walk(assumptions);
  walk.Visit(e);
}

SymScalar SimplifyAssumption(const SymScalar& assumption) {
  return assumption.Node()->NormalizeDeep();
}

}  // namespace simplification_seams
