// The number kinds' family base: exact results, products with a coefficient, infinite exponents.
#include "engine/nodes/RVNumeric.h"

#include "engine/core/ZQBigRational.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"

int RVNumeric::Precedence() const {
  return 0;
}

bool RVNumeric::IsNumber() const {
  return true;
}

SymScalar RVNumeric::FromBigRational(const ZQBigRational& value) {
  if (value.Denominator().Compare(ZQBigInteger(1)) == CompareResult::Equal)
    return SymScalar(new RVInteger(value.Numerator()));
  return SymScalar(new RVRational(value));
}

SymScalar RVNumeric::PowerNode(const SymScalar& exponent) const {
  return pow(Self(), exponent);
}

SymScalar RVNumeric::Indeterminate() {
  return SymScalar(new RVIndeterminate());
}

SymScalar RVNumeric::CoefficientTimes(const ZQBigRational& coefficient,
                                      const std::vector<SymScalar>& factors) {
  if (coefficient.Numerator().IsZero() && !coefficient.Denominator().IsZero())
    return SymScalar(new RVInteger(0));
  const bool unitCoefficient =
      coefficient.Numerator().Compare(ZQBigInteger(1)) == CompareResult::Equal &&
      coefficient.Denominator().Compare(ZQBigInteger(1)) == CompareResult::Equal;
  if (factors.empty()) return FromBigRational(coefficient);
  if (factors.size() == 1 && unitCoefficient) return factors.front();

  SymScalarList list;
  for (const SymScalar& factor : factors) list.Append(factor);
  list.Sort(ReverseCanonicalComparison());
  // The coefficient goes last whatever the comparison says of it against a power's base.
  if (!unitCoefficient) list.Append(FromBigRational(coefficient));
  return SymScalar(new ProductRValue(list));
}

namespace {

// Where a base lies for the limit at an infinite exponent. Exact kinds are placed exactly: an
// integer beyond the range of doubles still grows without bound.
enum class BaseClass { Zero, One, Negative, BelowOne, AboveOne, Unknown };

BaseClass Classify(const RValue& base) {
  if (base.IsZero()) return BaseClass::Zero;
  if (base.IsOne()) return BaseClass::One;
  if (const auto* integer = dynamic_cast<const RVInteger*>(&base))
    return integer->Value().IsNegative() ? BaseClass::Negative : BaseClass::AboveOne;
  if (const auto* rational = dynamic_cast<const RVRational*>(&base)) {
    const ZQBigRational& q = rational->Value();
    if (q.Numerator().IsNegative()) return BaseClass::Negative;
    return q.Numerator().CompareMagnitude(q.Denominator()) == CompareResult::Before
               ? BaseClass::BelowOne
               : BaseClass::AboveOne;
  }
  const ZQReal v = base.ComputeValue();
  switch (v.kind) {
    case ZQReal::PlusInfinity: return BaseClass::AboveOne;
    case ZQReal::MinusInfinity: return BaseClass::Negative;
    case ZQReal::Indeterminate: return BaseClass::Unknown;
    case ZQReal::Finite: break;
  }
  if (v.value < 0.0) return BaseClass::Negative;
  return v.value < 1.0 ? BaseClass::BelowOne : BaseClass::AboveOne;
}

}  // namespace

SymScalar RVNumeric::RaiseToInfinity(const SymScalar& exponent, bool realResults) const {
  const bool toPlus = !exponent.Node()->IsNegative();
  auto finite = [realResults](int v) {
    return realResults ? SymScalar(new RVReal(ZQReal(static_cast<double>(v))))
                       : SymScalar(new RVInteger(v));
  };
  auto plusInfinity = [&exponent, toPlus]() {
    return toPlus ? exponent : SymScalar(new RVInfiniteNumber(1));
  };
  switch (Classify(*this)) {
    case BaseClass::Zero: return toPlus ? finite(0) : plusInfinity();
    case BaseClass::One: return finite(1);
    case BaseClass::AboveOne: return toPlus ? plusInfinity() : finite(0);
    case BaseClass::BelowOne: return toPlus ? finite(0) : plusInfinity();
    case BaseClass::Negative:
    case BaseClass::Unknown: break;
  }
  return Indeterminate();
}

const RVNumeric* AsNumeric(const SymScalar& handle) {
  // Every number kind says so: the cast, which compares type names, is left for those.
  const RValue* node = handle.Node();
  return node && node->IsNumber() ? dynamic_cast<const RVNumeric*>(node) : nullptr;
}

SymScalar MakeEmptyNumberNode(std::int32_t code) {
  const bool number =
      (code >= CodeOf(NodeKind::Integer) && code <= CodeOf(NodeKind::Indeterminate)) ||
      code == CodeOf(NodeKind::Error);
  return SymScalar(number ? MakeEmptyNode(code).release() : nullptr);
}
