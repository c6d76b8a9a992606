// Assumption nodes: stream body, kind order, layout and the rewriting of the condition.
#include "engine/nodes/RVAssumption.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NestRuns.h"
#include "engine/nodes/NodeCountFunctional.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

std::int32_t NodeCount(const SymScalar& expression) {
  SymScalar walked(expression);
  NodeCountFunctional count;
  count.Visit(walked);
  return count.count;
}

std::int32_t KindCode(const SymScalar& handle) {
  return handle.Node()->TypeCode();
}

}  // namespace

CEString RVAssumption::RelationText() const {
  switch (kind_) {
    case kPositive: return L">";
    case kNegative: return L"<";
    default: return CEString();
  }
}

CEString RVAssumption::RelationElement() const {
  switch (kind_) {
    case kPositive: return L"gt";
    case kNegative: return L"lt";
    default: return CEString();
  }
}

void RVAssumption::Write(ZQWriteFile& out) const {
  UnaryRValue::Write(out);
  out.WriteInt(kind_);
}

void RVAssumption::Read(ZQReadFile& in) {
  UnaryRValue::Read(in);
  kind_ = in.ReadInt();
}

std::int32_t RVAssumption::TypeCode() const {
  return CodeOf(NodeKind::Assumption);
}

int RVAssumption::Precedence() const {
  return PrecedenceOf(NodeKind::Assumption);
}

CEString RVAssumption::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintAssumption(*this);
}

CompareResult RVAssumption::CompareKinds(const RValue& other) const {
  if (other.TypeCode() != TypeCode()) return RValue::CompareKinds(other);
  const std::int32_t theirs = static_cast<const RVAssumption&>(other).kind_;
  if (kind_ < theirs) return CompareResult::Before;
  if (kind_ > theirs) return CompareResult::After;
  return CompareResult::Equal;
}

SymScalar RVAssumption::MakeSameKind(const SymScalar& expression) const {
  return SymScalar(new RVAssumption(expression, kind_));
}

ZQReal RVAssumption::ApplyNumeric(const ZQReal&) const {
  return ZQReal(0.0);
}

void RVAssumption::Simplify() {
  // Every step makes the condition smaller, so few steps are ever taken; the bound keeps a
  // normalisation that undid a step from turning the loop into a hang.
  constexpr int kMaxSteps = 64;
  for (int step = 0; step < kMaxSteps && SimplifyOnce(); ++step) {
  }
}

bool RVAssumption::SimplifyOnce() {
  const std::int32_t code = KindCode(operand_);
  if (code == CodeOf(NodeKind::Product)) {
    SymScalar rest;
    int sign = 1;
    QUIRELLE_ASSERT(dynamic_cast<const ProductRValue*>(operand_.Node()) != nullptr);
    const SymScalar known =
        static_cast<const ProductRValue*>(operand_.Node())->SplitKnownSignFactors(rest, sign);
    if (known.IsOne()) return false;
    if (sign < 0) FlipKind();
    nest_runs::NoteRewrite();
    operand_ = rest;
    return true;
  }
  if (code == CodeOf(NodeKind::Power)) {
    if (!operand_.Node()->Operand2().Node()->IsMinusOne()) return false;
    nest_runs::NoteRewrite();
    operand_ = operand_.Node()->Operand1();
    return true;
  }
  if (code == CodeOf(NodeKind::Sum) && operand_.Node()->OperandCount() == 2) {
    const std::int32_t count = NodeCount(operand_);
    const bool negativeBefore = operand_.Value() < ZQReal(0.0);
    QUIRELLE_ASSERT(dynamic_cast<const SumRValue*>(operand_.Node()) != nullptr);
    const SymScalar a = static_cast<const SumRValue*>(operand_.Node())->Operands().ItemAt(0);
    const SymScalar b = static_cast<const SumRValue*>(operand_.Node())->Operands().ItemAt(1);
    SymScalar quotient = a / b;
    quotient.CopyTree();
    quotient = quotient.Node()->NormalizeDeep();
    SymScalar numerator;
    SymScalar denominator;
    quotient.Node()->SplitNumDen(numerator, denominator, 0);
    const SymScalar t = numerator + denominator;
    if (NodeCount(t) >= count) return false;
    const bool negativeAfter = t.Value() < ZQReal(0.0);
    nest_runs::NoteRewrite();
    operand_ = t.Node()->Normalize();
    if (negativeBefore != negativeAfter) FlipKind();
    return true;
  }
  return false;
}

void RVAssumption::FlipKind() {
  if (kind_ == kPositive)
    kind_ = kNegative;
  else if (kind_ == kNegative)
    kind_ = kPositive;
}
