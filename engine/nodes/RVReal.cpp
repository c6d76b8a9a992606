// Real constant nodes: texts, stream body, tests within 1e-8, real arithmetic; the real maker.
#include "engine/nodes/RVReal.h"

#include <cmath>

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

const ZQReal kNodeTolerance(1e-8);

SymScalar Real(const ZQReal& value) {
  return SymScalar(new RVReal(value));
}

}  // namespace

void RVReal::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  out.WriteInt(value_.kind);
  out.WriteDouble(value_.value);
}

void RVReal::Read(ZQReadFile& in) {
  RValue::Read(in);
  const std::int32_t kind = in.ReadInt();
  const double number = in.ReadDouble();
  if (in.Failed()) return;
  if (kind < ZQReal::Finite || kind > ZQReal::Indeterminate) {
    // No extended real has that kind: the body is damaged.
    in.Fail(ZQReadError::BadCount);
    return;
  }
  value_ = kind == ZQReal::Finite ? ZQReal(number) : ZQReal(static_cast<ZQReal::Kind>(kind));
}

std::int32_t RVReal::TypeCode() const {
  return CodeOf(NodeKind::Real);
}

ZQReal RVReal::ComputeValue() const {
  return value_;
}

CEString RVReal::PrintThrough(const NodePrinter& printer) const {
  // A real that overflowed or lost its value spells what it stands for in the target's own
  // words, never the C library's "inf" or "nan".
  // (The extended reals' own kinds have spellings of their own.)
  const ZQReal& v = Value();
  if (v.IsFinite() && std::isnan(v.value)) {
    const SymScalar undefined(new RVIndeterminate());
    return undefined.Node()->PrintThrough(printer);
  }
  if (v.IsFinite() && std::isinf(v.value)) {
    const SymScalar infinite(new RVInfiniteNumber(v.value > 0 ? 1 : -1));
    return infinite.Node()->PrintThrough(printer);
  }
  return printer.PrintReal(*this);
}

SymScalar RVReal::Negate() const {
  return Real(-value_);
}

bool RVReal::IsOne() const {
  return abs(value_ - ZQReal(1.0)) < kNodeTolerance;
}

bool RVReal::IsZero() const {
  return abs(value_) < kNodeTolerance;
}

CompareResult RVReal::CompareKinds(const RValue& other) const {
  if (const auto* real = dynamic_cast<const RVReal*>(&other)) {
    if (value_ == real->value_) return CompareResult::Equal;
    return value_ > real->value_ ? CompareResult::Before : CompareResult::After;
  }
  return RValue::CompareKinds(other);
}

int RVReal::SignAssumption() const {
  return value_ < ZQReal(0.0) ? kSignNegative : kSignNonNegative;
}

bool RVReal::SplitNegation(SymScalar& positivePart) const {
  if (IsNegative()) {
    positivePart = Negate();
    return true;
  }
  positivePart = Self();
  return false;
}

SymScalar RVReal::MultiplyNumber(const SymScalar& other) const {
  const RVNumeric* number = AsNumeric(other);
  if (!number) return Self() * other;
  // The indeterminate and the infinities keep their own rules: an infinity's value carries no
  // sign the product could use.
  if (dynamic_cast<const RVIndeterminate*>(number)) return other;
  if (number->IsInfinite()) return number->MultiplyNumber(Self());
  return Real(value_ * number->ComputeValue());
}

SymScalar RVReal::AddNumber(const SymScalar& other) const {
  const RVNumeric* number = AsNumeric(other);
  if (!number) return Self() + other;
  if (dynamic_cast<const RVIndeterminate*>(number)) return other;
  if (number->IsInfinite()) return number->AddNumber(Self());
  return Real(value_ + number->ComputeValue());
}

SymScalar RVReal::PowerNumber(const SymScalar& exponent) const {
  const RVNumeric* number = AsNumeric(exponent);
  if (!number) return PowerNode(exponent);
  if (dynamic_cast<const RVIndeterminate*>(number)) return exponent;
  // The extended-real power would leave the base unchanged for an infinite exponent.
  if (number->IsInfinite()) return RaiseToInfinity(exponent, true);
  return Real(pow(value_, number->ComputeValue()));
}

SymScalar MakeRealNode(const ZQReal& value) {
  return SymScalar(new RVReal(value), value);
}
