// The expression node base: bookkeeping, the value-cache rule and the defaults of the operation
// table.
#include "engine/nodes/RValue.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/DeepNormalForms.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/TrigExpander.h"

namespace {

// Type codes of the kinds whose own rules the defaults defer to.

bool IsProductOrPower(const RValue& node) {
  const std::int32_t code = node.TypeCode();
  return code == CodeOf(NodeKind::Product) || code == CodeOf(NodeKind::Power);
}

bool IsCanonicallyEqual(const RValue& a, const RValue& b) {
  return CanonicalComparison().compare(a, b) == CompareResult::Equal;
}

}  // namespace

RValue::RValue() : evaluationStamp_(EvaluationStamp::Stale()) {}

RValue::RValue(const RValue& other)
    : ZQSequenceableObject(other),
      RefCountObject(other),
      signAssumption_(other.signAssumption_),
      cachedValue_(other.cachedValue_),
      evaluationStamp_(EvaluationStamp::Stale()),
      constantFlag_(other.constantFlag_) {}

RValue::~RValue() = default;

SymScalar RValue::Self() const {
  // Handles share nodes without changing them; a default result that is the node itself is
  // a new handle on it, carrying the node's value.
  return SymScalar(const_cast<RValue*>(this));
}

const ZQReal& RValue::CurrentValue() const {
  const std::int32_t now = EvaluationStamp::Current();
  if (evaluationStamp_ != now) {
    RefreshCachedValue();
    evaluationStamp_ = now;
  }
  return cachedValue_;
}

void RValue::Write(ZQWriteFile& out) const {
  const std::int32_t code = TypeCode();
  if (code == 0) out.WriteInt(0);
  out.WriteInt(code);
  out.WriteInt(signAssumption_);
}

void RValue::Read(ZQReadFile& in) {
  signAssumption_ = in.ReadInt();
}

std::int32_t RValue::TypeCode() const {
  return 0;
}

int RValue::Precedence() const {
  return 10;
}

ZQReal RValue::ComputeValue() const {
  return ZQReal(0.0);
}

void RValue::RefreshCachedValue() const {
  cachedValue_ = ComputeValue();
}

void RValue::SetNumericValue(const ZQReal&) {}

void RValue::SetNumericValueIfUnlocked(const ZQReal&) {}

// The entry points of the targets: each prints this node through the target's printer object,
// which holds the target's spellings and its fallback.
CEString RValue::PrintLinear(int digits) const {
  return PrintThrough(LinearPrinter(digits));
}

CEString RValue::PrintMathematica(int indexed) const {
  return PrintThrough(MathematicaPrinter(indexed));
}

CEString RValue::PrintJava(int safePower) const {
  return PrintThrough(JavaPrinter(safePower));
}

CEString RValue::PrintC() const {
  return PrintThrough(CPrinter());
}

CEString RValue::PrintWith(CodeGenerator& generator) const {
  return PrintThrough(GeneratorPrinter(generator));
}

CEString RValue::PrintCSharp() const {
  return PrintThrough(CSharpPrinter());
}

CEString RValue::PrintVB(int dialect) const {
  return PrintThrough(VBPrinter(dialect));
}

CEString RValue::PrintMaple(int indexed) const {
  return PrintThrough(MaplePrinter(indexed));
}

CEString RValue::PrintMuPAD(int indexed) const {
  return PrintThrough(MuPADPrinter(indexed));
}

CEString RValue::PrintDerive(int indexed) const {
  return PrintThrough(DerivePrinter(indexed));
}

CEString RValue::PrintMaxima(int indexed) const {
  return PrintThrough(MaximaPrinter(indexed));
}

CEString RValue::PrintNSpire(int indexed) const {
  return PrintThrough(NSpirePrinter(indexed));
}

CEString RValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintNode(*this);
}

CEString RValue::PrintMathMLContent(const MathMLContentOptions& options) const {
  return PrintThrough(ContentMathMLPrinter(options));
}

SymScalar RValue::Negate() const {
  return MakeProductNode(SymScalar(-1), Self());
}

SymScalar RValue::Derivative(const SymScalar&) const {
  return SymScalar(0);
}

SymScalar RValue::DerivativeWithRespectTo(const SymScalar& expression) const {
  return SymScalar(IsCanonicallyEqual(*this, *expression.Node()) ? 1 : 0);
}

std::int16_t RValue::Degree(const SymScalar& expression) const {
  return IsCanonicallyEqual(*this, *expression.Node()) ? 1 : 0;
}

SymScalar RValue::Substitute(const SymScalar&, const SymScalar&, bool) const {
  return Self();
}

ZQReal RValue::Evaluate(const SymScalar&, const ZQReal&) const {
  return ComputeValue();
}

SymScalar RValue::Normalize() const {
  return Self();
}

SymScalar RValue::NormalizeDeep() const {
  return DeepNormalForms::Of(*this, &RValue::NormalizeDeepOnce);
}

SymScalar RValue::NormalizeDeepOnce(const RValue& node) {
  const WalkDepthGuard depth;
  SymScalar operandsDone = node.NormalizeOperands();
  return operandsDone.Node()->Normalize();
}

SymScalar RValue::NormalizeOperands() const {
  return Self();
}

bool RValue::IsMinusOne() const {
  return false;
}
bool RValue::IsOne() const {
  return false;
}
bool RValue::IsZero() const {
  return false;
}
bool RValue::IsOneHalf() const {
  return false;
}
bool RValue::IsMinusOneHalf() const {
  return false;
}
bool RValue::IsEvenRoot() const {
  return false;
}

void RValue::BindValue(const SymScalar&) {}

void RValue::Unbind() {}

void RValue::BindZero() {
  BindValue(SymScalar(0));
}

void RValue::UnbindAgain() {
  Unbind();
}

bool RValue::IsSumOrProduct() const {
  return false;
}
bool RValue::NeedsExpansion() const {
  return false;
}
bool RValue::IsExpanded() const {
  return true;
}

int RValue::Decide() const {
  return 0;
}

bool RValue::IsLogical() const {
  return false;
}

void RValue::ForEachOperand(SymScalarFunctional&) {}

CompareResult RValue::CompareKinds(const RValue& other) const {
  // Products and powers order themselves against every other kind; the others defer to them.
  if (!IsProductOrPower(*this) && IsProductOrPower(other)) {
    return ReversedComparison(other.CompareKinds(*this));
  }
  const std::int32_t mine = TypeCode();
  const std::int32_t theirs = other.TypeCode();
  if (mine < theirs) return CompareResult::Before;
  if (mine > theirs) return CompareResult::After;
  return CompareResult::Equal;
}

CompareResult RValue::Compare(const RValue& other, const SymScalarComparison& comparison) const {
  return comparison.compare(*this, other);
}

CompareResult RValue::CompareSameKind(const RValue&, const SymScalarComparison&) const {
  return CompareResult::Equal;
}

const UnaryRValue* RValue::AsUnary() const {
  return nullptr;
}

bool RValue::IsNumber() const {
  return false;
}

SymScalar RValue::Operand1() const {
  return Self();
}
SymScalar RValue::Operand2() const {
  return Operand1();
}
SymScalar RValue::Operand3() const {
  return Operand2();
}
SymScalar RValue::Operand4() const {
  return Operand3();
}
SymScalar* RValue::Operand1Handle() {
  return nullptr;
}
SymScalar* RValue::Operand2Handle() {
  return Operand1Handle();
}
SymScalar RValue::LastOperand() const {
  return Operand2();
}
SymScalar* RValue::LastOperandHandle() {
  return Operand2Handle();
}
SymScalar RValue::AllButLastOperand() const {
  return SymScalar(1);
}
SymScalar RValue::LastFactor() const {
  return Self();
}
int RValue::OperandCount() const {
  return 1;
}

bool RValue::IsVariable() const {
  return false;
}
bool RValue::IsUserVariable() const {
  return false;
}

SymScalar RValue::NumericCoefficient() const {
  return SymScalar(1);
}

SymScalar RValue::SplitNumericCoefficient(SymScalar& rest) const {
  rest = Self();
  return SymScalar(1);
}

SymScalar RValue::SplitNumericExponent(SymScalar& base) const {
  base = Self();
  return SymScalar(1);
}

SymScalar RValue::NumericExponent() const {
  return SymScalar(1);
}

SymScalar RValue::FactorOutNumber(bool&) const {
  return Self();
}

SymScalar RValue::DistributeTimes(const SymScalar& other) const {
  if (other.Node()->TypeCode() == CodeOf(NodeKind::Sum))
    return other.Node()->DistributeTimes(Self());
  // The product of the two, which normalisation folds as the product operator would have.
  // A fold may leave a power of a sum, alone or as a factor (abs(q)*abs(q)*y is q^2*y): it is
  // multiplied out either way, or the like terms of a sum come out in two forms.
  SymScalar product = MakeProductNode(Self(), other);
  product.SetCachedValue(cachedValue_ * other.Value());
  SymScalar result = product.Node()->Normalize();
  if (!result.Node()->IsExpanded()) result = result.Node()->Expand();
  return result;
}

SymScalar RValue::Expand() const {
  return Self();
}

SymScalar RValue::ExpandNumDen() const {
  return Expand();
}

SymScalar RValue::Collect(const SymScalar&) const {
  return Self();
}

void RValue::SortOperands(const SymScalarComparison&) {}

SymScalar RValue::CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const {
  RValue& b = *other.Node();
  const std::int32_t code = b.TypeCode();
  if (code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product) ||
      (code == CodeOf(NodeKind::Power) && b.HasPositiveIntegerExponent())) {
    // The composite kinds know how to find a shared factor; this node takes their side as the
    // other operand and comes back reduced by what they cancelled.
    SymScalar reduced = Self();
    SymScalar rest = b.CancelCommonFactor(reduced, common, flag);
    other = rest;
    return reduced;
  }
  if (IsCanonicallyEqual(*this, b)) {
    other = SymScalar(1);
    common = Self();
    return SymScalar(1);
  }
  common = SymScalar(1);
  return Self();
}

ZQBigInteger RValue::DenominatorContent() const {
  return ZQBigInteger(1);
}

ZQBigInteger RValue::IntegerContent() const {
  return ZQBigInteger(1);
}

void RValue::VisitIntegers(IntegerVisitor&) {}

bool RValue::HasPositiveIntegerExponent() const {
  return false;
}

bool RValue::HasIntegerExponent() const {
  return HasPositiveIntegerExponent();
}

bool RValue::IsPositivePowerOf(const SymScalar&) const {
  return false;
}

bool RValue::IsSorted() const {
  return true;
}

void RValue::Sort() {}

SymScalar RValue::NormalizeArgumentSign() const {
  return Self();
}

bool RValue::AsRationalMultipleOfPi(std::int16_t&, std::int16_t&) const {
  return false;
}

SymScalar RValue::CopyTree() const {
  return Self();
}

SymScalar RValue::DeepCopy() const {
  return Self();
}

SymScalar RValue::WithValue(SymScalar handle, const ZQReal& value) {
  handle.SetCachedValue(value);
  return handle;
}

bool RValue::IsNonNegative() const {
  const int sign = SignAssumption();
  return sign == kSignNonNegative || sign == kSignPositive;
}

bool RValue::IsNegative() const {
  return SignAssumption() == kSignNegative;
}

bool RValue::IsPositive() const {
  return SignAssumption() == kSignPositive;
}

int RValue::SignAssumption() const {
  return signAssumption_;
}

bool RValue::IsSmallInteger() const {
  return false;
}

SymScalar RValue::CombineOverCommonDenominator() const {
  return RationalSimplify();
}

void RValue::SplitNumDen(SymScalar& numerator, SymScalar& denominator, int) const {
  numerator = Self();
  denominator = SymScalar(1);
}

std::int16_t RValue::LeadingSign() const {
  return 1;
}

SymScalar RValue::DegreeTrigToRadianTrig() const {
  return Self();
}

SymScalar RValue::RadianTrigToDegreeTrig() const {
  return Self();
}

SymScalar RValue::RationalSimplify() const {
  return Self();
}

SymScalar RValue::SplitOffPiMultiple(int& code) const {
  code = 0;
  return Self();
}

SymScalar RValue::Decompose(TrigExpander& decomposer) const {
  return decomposer.ExpandAtom(Self());
}

SymScalar RValue::TrigCombine() const {
  return Self();
}

SymScalar RValue::ExpCombine() const {
  return Self();
}

bool RValue::SplitNegation(SymScalar& positivePart) const {
  positivePart = Self();
  return false;
}

bool RValue::IsConstantExpression() const {
  return IsNumber();
}

bool RValue::IsInfinite() const {
  return false;
}

void RValue::UpdateConstantFlag(const SymScalar&) const {
  constantFlag_ = kConstant;
}

CEString RValue::PrintAsComment() const {
  return L"/*" + PrintLinear(15) + L"*/";
}

CEString RValue::PrintLinearDefault() const {
  return PrintLinear(15);
}

CEString RValue::PrintAsComment2() const {
  return PrintAsComment();
}

SymScalar* RValue::IntermediateDefinitionHandle() {
  return nullptr;
}

SymScalar* RValue::IntermediateNameHandle() {
  return nullptr;
}

void RValue::SetValueFeedsCache(bool) {}

void RValue::ZeroSequenceIndexes() const {
  SetSequenceIndex(0);
}
