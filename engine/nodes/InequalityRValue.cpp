// Relation nodes: texts, stream bodies, three-valued decisions, numeric values, derivatives and
// rational simplification of equations and inequalities.
#include "engine/nodes/InequalityRValue.h"

#include <cmath>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

CEString ByRelation(std::int32_t relation, const wchar_t* less, const wchar_t* lessOrEqual,
                    const wchar_t* greaterOrEqual, const wchar_t* greater) {
  switch (relation) {
    case 0: return less;
    case 1: return lessOrEqual;
    case 2: return greaterOrEqual;
    case 3: return greater;
    default: return CEString();
  }
}

// Truth codes of RValue::Decide.
constexpr int kUndecided = 0;
constexpr int kFalse = 1;
constexpr int kTrue = 2;

// Constant sides whose values lie closer than this are not told apart numerically.
const ZQReal kDecisionTolerance(1e-8);

// left - right, as the handle subtraction builds it (not normalised).
SymScalar Difference(const SymScalar& left, const SymScalar& right) {
  return left - right;
}

// A value that stands for no number (0/0, or a real that lost its value): a relation with it
// is undecided, even with itself.
bool IsUndefined(const SymScalar& value) {
  const RValue& node = *value.Node();
  if (node.TypeCode() == CodeOf(NodeKind::Indeterminate)) return true;
  if (node.TypeCode() != CodeOf(NodeKind::Real)) return false;
  const ZQReal real = node.ComputeValue();
  return real.IsIndeterminate() || std::isnan(real.value);
}

bool CanonicallyEqual(const SymScalar& left, const SymScalar& right) {
  return left.Compare(right, CanonicalComparison()) == CompareResult::Equal;
}

// The difference of the values of two constant sides; false when a side is not constant.
bool ConstantDifference(const SymScalar& left, const SymScalar& right, ZQReal& difference) {
  if (!left.Node()->IsConstantExpression() || !right.Node()->IsConstantExpression()) return false;
  difference = left.Value() - right.Value();
  return true;
}

// Both sides with their denominators cleared: nL*dR and nR*dL.
void CrossMultiplied(const SymScalar& left, const SymScalar& right, SymScalar& newLeft,
                     SymScalar& newRight) {
  const SymScalar l = left.Node()->RationalSimplify();
  const SymScalar r = right.Node()->RationalSimplify();
  SymScalar nl(0), dl(1), nr(0), dr(1);
  l.Node()->SplitNumDen(nl, dl, 0);
  r.Node()->SplitNumDen(nr, dr, 0);
  newLeft = nl * dr;
  newRight = nr * dl;
}

}  // namespace

void EqualRValue::Write(ZQWriteFile& out) const {
  BinaryRValue::Write(out);
  out.WriteInt(implicitCurveFlag_ ? 1 : 0);
  out.WriteInt(clearDenominators_ ? 1 : 0);
}

void EqualRValue::Read(ZQReadFile& in) {
  BinaryRValue::Read(in);
  implicitCurveFlag_ = in.ReadInt() == 1;
  clearDenominators_ = in.ReadInt() == 1;
}

std::int32_t EqualRValue::TypeCode() const {
  return CodeOf(NodeKind::Equal);
}

int EqualRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Equal);
}

CEString EqualRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintEqual(*this);
}

SymScalar EqualRValue::Derivative(const SymScalar& variable) const {
  const SymScalar right = second_.Node()->Derivative(variable);
  const SymScalar left = first_.Node()->Derivative(variable);
  return MakeSameKind(left, right);
}

int EqualRValue::Decide() const {
  if (IsUndefined(first_) || IsUndefined(second_)) return kUndecided;
  // A non-negative difference may still be zero, so it decides nothing here: taking it as
  // positive would make 0 = 0 false.
  if (Difference(first_, second_).Node()->SignAssumption() == kSignNegative) return kFalse;
  if (CanonicallyEqual(first_, second_)) return kTrue;
  ZQReal difference;
  if (ConstantDifference(first_, second_, difference)) {
    // Numerically equal constants that are not canonically equal stay undecided, and so does a
    // difference without a value.
    if (difference.IsIndeterminate()) return kUndecided;
    if (!(abs(difference) < kDecisionTolerance)) return kFalse;
  }
  return kUndecided;
}

bool EqualRValue::IsLogical() const {
  return true;
}

SymScalar EqualRValue::RationalSimplify() const {
  if (!clearDenominators_) return Self();
  SymScalar left(0), right(0);
  CrossMultiplied(first_, second_, left, right);
  const SymScalar result(new EqualRValue(left, right, implicitCurveFlag_, true));
  return result.Node()->Normalize();
}

SymScalar EqualRValue::MakeSameKind(const SymScalar& left, const SymScalar& right) const {
  return SymScalar(new EqualRValue(left, right, implicitCurveFlag_, clearDenominators_));
}

ZQReal EqualRValue::ApplyNumeric(const ZQReal& left, const ZQReal& right) const {
  return ZQReal(left == right ? 1.0 : 0.0);
}

CEString EqualRValue::MathMLName() const {
  return L"eq";
}

std::int32_t InequalityRValue::RelationFromText(const CEString& text) {
  if (text == L"<=" || text == L"\x2264") return 1;
  if (text == L">=" || text == L"\x2265") return 2;
  if (text == L">") return 3;
  return 0;
}

CEString InequalityRValue::OperatorText() const {
  return ByRelation(relation_, L"<", L"<=", L">=", L">");
}

CEString InequalityRValue::SymbolText() const {
  return ByRelation(relation_, L"<", L"\x2264", L"\x2265", L">");
}

void InequalityRValue::Write(ZQWriteFile& out) const {
  BinaryRValue::Write(out);
  out.WriteInt(relation_);
}

void InequalityRValue::Read(ZQReadFile& in) {
  BinaryRValue::Read(in);
  relation_ = in.ReadInt();
}

std::int32_t InequalityRValue::TypeCode() const {
  return CodeOf(NodeKind::Inequality);
}

int InequalityRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Inequality);
}

CEString InequalityRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintInequality(*this);
}

SymScalar InequalityRValue::Derivative(const SymScalar& variable) const {
  const SymScalar right = second_.Node()->Derivative(variable);
  const SymScalar left = first_.Node()->Derivative(variable);
  return MakeSameKind(left, right);
}

int InequalityRValue::Decide() const {
  if (IsUndefined(first_) || IsUndefined(second_)) return kUndecided;
  const bool lesser = relation_ == 0 || relation_ == 1;
  const bool greater = relation_ == 2 || relation_ == 3;
  // A negative difference settles every relation; a non-negative one, which may be zero, only
  // the strict less (false) and the greater-or-equal (true).
  const int sign = Difference(first_, second_).Node()->SignAssumption();
  if (sign == kSignNegative) {
    if (lesser) return kTrue;
    if (greater) return kFalse;
  } else if (sign == kSignNonNegative) {
    if (relation_ == 0) return kFalse;
    if (relation_ == 2) return kTrue;
  }
  if ((relation_ == 1 || relation_ == 2) && CanonicallyEqual(first_, second_)) return kTrue;
  ZQReal difference;
  if (ConstantDifference(first_, second_, difference)) {
    if (difference.IsIndeterminate() || abs(difference) < kDecisionTolerance) return kUndecided;
    // The extended order, so that an infinite difference decides as its sign says.
    if (lesser) return difference < ZQReal(0.0) ? kTrue : kFalse;
    if (greater) return ZQReal(0.0) < difference ? kTrue : kFalse;
  }
  return kUndecided;
}

bool InequalityRValue::IsLogical() const {
  return true;
}

SymScalar InequalityRValue::RationalSimplify() const {
  SymScalar left(0), right(0);
  CrossMultiplied(first_, second_, left, right);
  const SymScalar result(new InequalityRValue(left, right, relation_));
  return result.Node()->Normalize();
}

SymScalar InequalityRValue::MakeSameKind(const SymScalar& left, const SymScalar& right) const {
  return SymScalar(new InequalityRValue(left, right, relation_));
}

ZQReal InequalityRValue::ApplyNumeric(const ZQReal& left, const ZQReal& right) const {
  bool holds = false;
  switch (relation_) {
    case 0: holds = left < right; break;
    case 1: holds = left <= right; break;
    // The extended order for the greater relations too: ZQReal's > and >= compare the value
    // fields only, which would make plus infinity >= 5 false (an infinity carries 1.0) and an
    // indeterminate value >= -1 true (it carries 0.0).
    case 2: holds = right <= left; break;
    case 3: holds = right < left; break;
    default: break;
  }
  return ZQReal(holds ? 1.0 : 0.0);
}

CEString InequalityRValue::MathMLName() const {
  return ContentMathMLPrinter::RelationName(relation_);
}
