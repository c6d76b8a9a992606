// Resolving absolute values, signs, arctangents of tangents, powers of zero and piecewise
// expressions by the current numeric values.
#include "engine/simplify/SimplifyWithAssumptionsFunctional.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVAssumption.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;

constexpr std::int32_t kPositive = 0;
constexpr std::int32_t kNegative = 1;

ZQReal ValueOf(const SymScalar& handle) {
  return handle.Node()->ComputeValue();
}

SymScalar Normalized(const SymScalar& handle) {
  return handle.Node()->NormalizeDeep();
}

bool HasCode(const SymScalar& handle, NodeKind kind) {
  return handle.Node()->TypeCode() == CodeOf(kind);
}

}  // namespace

bool SimplifyWithAssumptionsFunctional::EntersIntermediateVariables() {
  return false;
}

bool SimplifyWithAssumptionsFunctional::UpdatesIntermediateVariables() {
  return true;
}

bool SimplifyWithAssumptionsFunctional::ShouldDescend(SymScalar& handle) {
  return !HasCode(handle, NodeKind::Integral) && !HasCode(handle, NodeKind::IndefiniteIntegral);
}

void SimplifyWithAssumptionsFunctional::OnRevisit(SymScalar&) {}

void SimplifyWithAssumptionsFunctional::Apply(SymScalar& handle) {
  const auto assume = [this](const SymScalar& e, std::int32_t relation) {
    SymScalar copy(e);
    copy.CopyTree();
    assumptions.Append(SymScalar(new RVAssumption(copy, relation)));
  };
  if (HasCode(handle, NodeKind::ExpressionWithAssumptions)) {
    const auto& held = static_cast<const RVExpressionWithAssumptions&>(*handle.Node());
    assumptions.AppendAll(held.Assumptions());
    handle = held.Operand1();
  }
  const RValue* node = handle.Node();
  switch (static_cast<NodeKind>(node->TypeCode())) {
    case NodeKind::Fabs:
    case NodeKind::Signum: {
      const SymScalar u = node->Operand1();
      const bool negative = ValueOf(u) < ZQReal(0);
      assume(u, negative ? kNegative : kPositive);
      if (HasCode(handle, NodeKind::Fabs))
        handle = Normalized(negative ? -u : u);
      else
        handle = SymScalar(negative ? -1 : 1);
      return;
    }
    case NodeKind::ATan: {
      // The branches below are in radians.
      if (IsDegreeModeInverse(*node)) return;
      const SymScalar tangent = node->Operand1().QuotientToTan();
      if (!HasCode(tangent, NodeKind::Tan)) return;
      const SymScalar w = tangent.Node()->Operand1();
      const ZQReal v = ValueOf(w);
      const ZQReal half(kHalfPi);
      const ZQReal threeHalves(kHalfPi * 3.0);
      const SymScalar halfPi = Pi() / SymScalar(2);
      const SymScalar threeHalfPi = SymScalar(3) * Pi() / SymScalar(2);
      if (v > half && v < threeHalves) {
        assume(w - halfPi, kPositive);
        assume(threeHalfPi - w, kPositive);
        handle = Normalized(w - Pi());
      } else if (v > -threeHalves && v < -half) {
        assume(w + threeHalfPi, kPositive);
        assume(-halfPi - w, kPositive);
        handle = Normalized(w + Pi());
      } else if (-half <= v && v <= half) {
        assume(w + halfPi, kPositive);
        assume(halfPi - w, kPositive);
        handle = Normalized(w);
      }
      return;
    }
    case NodeKind::Power: {
      if (!node->Operand1().Node()->IsZero()) return;
      const SymScalar e = node->Operand2();
      if (!(ValueOf(e) > ZQReal(0))) return;
      assume(e, kPositive);
      handle = SymScalar(0);
      return;
    }
    case NodeKind::Piecewise: {
      const auto* piecewise = dynamic_cast<const PiecewiseRValue*>(node);
      SymScalar value(static_cast<RValue*>(nullptr));
      SymScalar condition(static_cast<RValue*>(nullptr));
      if (!piecewise || !piecewise->ActivePiece(value, condition) || !value.Node()) return;
      if (condition.Node()) assumptions.Append(condition);
      value.CopyTree();
      handle = Normalized(value);
      return;
    }
    default: return;
  }
}
