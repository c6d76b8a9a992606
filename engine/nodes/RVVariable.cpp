// Variable nodes: value, binding, calculus, order, printing and stream bodies of variables.
#include "engine/nodes/RVVariable.h"

#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/WriteStamp.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/BoundVariable.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarFunctional.h"

namespace {

bool IsVariableCode(std::int32_t code) {
  return code == CodeOf(NodeKind::Variable) || code == CodeOf(NodeKind::StringDimensionVariable);
}

// A ZQReal from its stream form: kind word and value.
bool ReadRealBody(ZQReadFile& in, ZQReal& out) {
  const std::int32_t kind = in.ReadInt();
  const double number = in.ReadDouble();
  if (in.Failed()) return false;
  if (kind < ZQReal::Finite || kind > ZQReal::Indeterminate) {
    in.Fail(ZQReadError::BadCount);
    return false;
  }
  out = kind == ZQReal::Finite ? ZQReal(number) : ZQReal(static_cast<ZQReal::Kind>(kind));
  return true;
}

}  // namespace

RVVariable::RVVariable() = default;

RVVariable::RVVariable(const ZQName& name, const ZQReal& value) : name_(name), value_(value) {}

RVVariable::RVVariable(const RVVariable& other)
    : RValue(other),
      name_(other.name_),
      bound_(other.bound_),
      boundValue_(other.boundValue_),
      value_(other.value_),
      locked_(other.locked_),
      fixed_(other.fixed_),
      valueFeedsCache_(true),
      excluded_(other.excluded_),
      creation_(other.creation_),
      minimum_(other.minimum_),
      maximum_(other.maximum_),
      hasRange_(other.hasRange_),
      timeDependent_(other.timeDependent_) {}

RVVariable::~RVVariable() = default;

void RVVariable::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  WriteVariableBody(out);
}

void RVVariable::Read(ZQReadFile& in) {
  RValue::Read(in);
  ReadVariableBody(in);
}

void RVVariable::WriteVariableBody(ZQWriteFile& out) const {
  out.WriteInt(bound_ ? 1 : 0);
  out.WriteInt(excluded_ ? 1 : 0);
  out.WriteInt(locked_ ? 1 : 0);
  out.WriteInt(timeDependent_ ? 1 : 0);
  out.WriteInt(creation_ ? 1 : 0);
  boundValue_.Write(out);
  name_.Write(out);
  out.WriteInt(value_.kind);
  out.WriteDouble(value_.value);
}

void RVVariable::ReadVariableBody(ZQReadFile& in) {
  bound_ = in.ReadInt() != 0;
  excluded_ = in.ReadInt() != 0;
  locked_ = in.ReadInt() != 0;
  timeDependent_ = in.ReadInt() != 0;
  creation_ = in.ReadInt() != 0;
  if (in.Failed()) return;
  boundValue_.Read(in);
  if (in.Failed()) return;
  name_.Read(in);
  if (in.Failed()) return;
  ReadRealBody(in, value_);
}

std::int32_t RVVariable::TypeCode() const {
  return CodeOf(NodeKind::Variable);
}

int RVVariable::Precedence() const {
  return PrecedenceOf(NodeKind::Variable);
}

ZQReal RVVariable::ComputeValue() const {
  return bound_ ? boundValue_.Node()->ComputeValue() : value_;
}

void RVVariable::RefreshCachedValue() const {
  if (bound_)
    SetCachedValue(boundValue_.Node()->ComputeValue());
  else if (valueFeedsCache_)
    SetCachedValue(value_);
  // Otherwise an evaluation at a given value runs and has put that value in the cache.
}

void RVVariable::SetNumericValue(const ZQReal& value) {
  WriteStamp::Note(this);
  value_ = value;
}

void RVVariable::SetNumericValueIfUnlocked(const ZQReal& value) {
  WriteStamp::Note(this);
  if (!locked_) value_ = value;
}

CEString RVVariable::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintVariable(*this);
}

bool RVVariable::IsThisVariable(const SymScalar& variable) const {
  const RValue* node = variable.Node();
  return node && node->IsUserVariable() && SameName(*node);
}

SymScalar RVVariable::Derivative(const SymScalar& variable) const {
  return SymScalar(!bound_ && IsThisVariable(variable) ? 1 : 0);
}

SymScalar RVVariable::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                 bool) const {
  if (bound_) return boundValue_;
  if (IsThisVariable(variable)) return replacement;
  return Self();
}

ZQReal RVVariable::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  if (bound_) return boundValue_.Node()->ComputeValue();
  if (IsThisVariable(variable)) return value;
  // Inside a node that binds a variable, the point its own evaluation was at.
  const std::vector<EvaluationBinding::Frame>& frames = EvaluationBinding::Frames();
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    if (!frame->variable)
      return frame->outer == EvaluationBinding::Outer::Cached ? CurrentValue() : ComputeValue();
    if (IsThisVariable(*frame->variable)) return frame->value;
  }
  return ComputeValue();
}

SymScalar RVVariable::Normalize() const {
  return bound_ ? boundValue_.Node()->Normalize() : Self();
}

bool RVVariable::IsZero() const {
  return bound_ && boundValue_.Node()->IsZero();
}

void RVVariable::BindValue(const SymScalar& value) {
  // Normalised first, so that the variable behaves as the canonical form of the expression.
  SymScalar normalized = value.Node()->NormalizeDeep();
  WriteStamp::Note(this);
  boundValue_ = normalized;
  bound_ = true;
}

void RVVariable::Unbind() {
  WriteStamp::Note(this);
  bound_ = false;
  RefreshCachedValue();
}

void RVVariable::ForEachOperand(SymScalarFunctional& functional) {
  // An unbound variable is a leaf; its bound-value slot then holds nothing of the expression.
  if (!bound_) return;
  AlgebraCancel::CheckCancel();
  functional.Visit(boundValue_);
}

CompareResult RVVariable::CompareKinds(const RValue& other) const {
  if (IsVariableCode(other.TypeCode())) {
    if (const auto* variable = AsSameFamily<RVVariable, RValue>(*this, other))
      return name_.Compare(variable->name_);
  }
  return RValue::CompareKinds(other);
}

bool RVVariable::IsVariable() const {
  return true;
}

bool RVVariable::IsUserVariable() const {
  return true;
}

bool RVVariable::IsPositivePowerOf(const SymScalar& expression) const {
  return CompareKinds(*expression.Node()) == CompareResult::Equal;
}

bool RVVariable::AsRationalMultipleOfPi(std::int16_t& numerator, std::int16_t& denominator) const {
  return bound_ && boundValue_.Node()->AsRationalMultipleOfPi(numerator, denominator);
}

SymScalar RVVariable::DeepCopy() const {
  return SymScalar(new RVVariable(*this));
}

void RVVariable::UpdateConstantFlag(const SymScalar& variable) const {
  SetConstantFlag(IsThisVariable(variable) ? kDependsOnVariable : kConstant);
}

void RVVariable::SetValueFeedsCache(bool on) {
  WriteStamp::Note(this);
  valueFeedsCache_ = on;
}

void RVVariable::ZeroSequenceIndexes() const {
  RValue::ZeroSequenceIndexes();
  // Left unreset, a stale binding would make the writer's second pass fail.
  if (!bound_) boundValue_.ZeroIndexes();
}

bool RVVariable::SameName(const RValue& other) const {
  const auto* variable = dynamic_cast<const RVVariable*>(&other);
  return variable && name_ == variable->name_;
}

void RVVariable::SetRange(const ZQReal& minimum, const ZQReal& maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  hasRange_ = true;
}

bool RVVariable::GetRange(ZQReal& minimum, ZQReal& maximum) const {
  if (!hasRange_) return false;
  minimum = minimum_;
  maximum = maximum_;
  return true;
}

RVStringDimensionVariable::RVStringDimensionVariable(const CEString& name, const ZQReal& value,
                                                     const CEString& dimension)
    : RVVariable(ZQName(name), value), dimension_(dimension) {}

RVStringDimensionVariable::~RVStringDimensionVariable() = default;

void RVStringDimensionVariable::Write(ZQWriteFile& out) const {
  RVVariable::Write(out);
  out.WriteString(dimension_);
}

void RVStringDimensionVariable::Read(ZQReadFile& in) {
  RVVariable::Read(in);
  if (in.Failed()) return;
  dimension_ = in.ReadString();
}

std::int32_t RVStringDimensionVariable::TypeCode() const {
  return CodeOf(NodeKind::StringDimensionVariable);
}

SymScalar RVStringDimensionVariable::DeepCopy() const {
  return SymScalar(new RVStringDimensionVariable(*this));
}

SymScalar::SymScalar(const ZQName& name, const ZQReal& value, bool creation)
    : SymScalar(new RVVariable(name, value), value) {
  static_cast<RVVariable*>(node_)->SetCreationFlag(creation);
}

SymScalar::SymScalar(const std::wstring& name, const ZQReal& value, bool creation)
    : SymScalar(ZQName(name), value, creation) {}

void SymScalar::SetVariableRange(const ZQReal& minimum, const ZQReal& maximum) {
  if (node_->TypeCode() != CodeOf(NodeKind::Variable)) return;
  if (auto* variable = dynamic_cast<RVVariable*>(node_)) variable->SetRange(minimum, maximum);
}
