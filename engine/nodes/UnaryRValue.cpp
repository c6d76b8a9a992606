// The unary family: shared operations, target names, and the elementary kinds' values.
#include "engine/nodes/UnaryRValue.h"

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/simplify/SymScalarFunctional.h"

namespace {

NodeKind KindOf(const UnaryRValue& node) {
  return static_cast<NodeKind>(node.TypeCode());
}

// A circular function's argument in degrees, as its numeric value takes it.
ZQReal InRadians(const ZQReal& degrees) {
  const ZQReal pi(3.141592653589793);
  return (degrees * pi) * ZQReal(180).Reciprocal();
}

}  // namespace

UnaryRValue::UnaryRValue() : operand_(0) {}

UnaryRValue::UnaryRValue(const SymScalar& operand) : operand_(operand) {}

UnaryRValue::~UnaryRValue() = default;

void UnaryRValue::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  operand_.Write(out);
}

void UnaryRValue::Read(ZQReadFile& in) {
  RValue::Read(in);
  operand_.Read(in);
}

ZQReal UnaryRValue::ComputeValue() const {
  return ApplyNumeric(operand_.Value());
}

void UnaryRValue::RefreshCachedValue() const {
  SetCachedValue(ApplyNumeric(operand_.Node()->CurrentValue()));
}

CEString UnaryRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintUnary(*this);
}

SymScalar UnaryRValue::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                  bool flag) const {
  return SymScalar(MakeSameKind(operand_.Node()->Substitute(variable, replacement, flag)));
}

ZQReal UnaryRValue::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  return ApplyNumeric(operand_.Node()->Evaluate(variable, value));
}

SymScalar UnaryRValue::NormalizeOperands() const {
  return SymScalar(MakeSameKind(operand_.Node()->NormalizeDeep()));
}

void UnaryRValue::ForEachOperand(SymScalarFunctional& functional) {
  AlgebraCancel::CheckCancel();
  functional.Visit(operand_);
}

int UnaryRValue::CompareSameKind(const RValue& other, const SymScalarComparison& comparison) const {
  const UnaryRValue* them = AsSameFamily<UnaryRValue, RValue>(*this, other);
  if (!them) return 0;
  return operand_.Compare(them->operand_, comparison);
}

SymScalar UnaryRValue::Operand1() const {
  return operand_;
}

SymScalar* UnaryRValue::Operand1Handle() {
  return &operand_;
}

SymScalar UnaryRValue::CopyTree() const {
  const WalkDepthGuard depth;
  // The copy keeps the operand's cached value.
  return MakeSameKind(WithValue(operand_.Node()->CopyTree(), operand_.Value()));
}

SymScalar UnaryRValue::DeepCopy() const {
  const WalkDepthGuard depth;
  return MakeSameKind(WithValue(operand_.Node()->DeepCopy(), operand_.Value()));
}

bool UnaryRValue::IsConstantExpression() const {
  return operand_.Node()->IsConstantExpression();
}

void UnaryRValue::UpdateConstantFlag(const SymScalar& variable) const {
  if (ConstantFlag() != kConstantUnknown) return;
  operand_.Node()->UpdateConstantFlag(variable);
  SetConstantFlag(operand_.Node()->ConstantFlag());
}

CEString UnaryRValue::Name() const {
  return LinearPrinter(15).FunctionName(KindOf(*this));
}

CEString UnaryRValue::MathematicaName() const {
  return MathematicaPrinter(0).FunctionName(KindOf(*this));
}

CEString UnaryRValue::CSharpName() const {
  return CSharpPrinter().FunctionName(KindOf(*this));
}

CEString UnaryRValue::VBName(int vba) const {
  return VBPrinter(vba).FunctionName(KindOf(*this));
}

CEString UnaryRValue::JavaName() const {
  return JavaPrinter(0).FunctionName(KindOf(*this));
}

CEString UnaryRValue::LuaName() const {
  return LuaFunctionName(KindOf(*this));
}

CEString UnaryRValue::CName() const {
  return CPrinter().FunctionName(KindOf(*this));
}

CEString UnaryRValue::MapleName() const {
  return MaplePrinter(0).FunctionName(KindOf(*this));
}

CEString UnaryRValue::MuPADName() const {
  return MuPADPrinter(0).FunctionName(KindOf(*this));
}

CEString UnaryRValue::DeriveName() const {
  return DerivePrinter(0).FunctionName(KindOf(*this));
}

CEString UnaryRValue::MaximaName() const {
  return MaximaPrinter(0).FunctionName(KindOf(*this));
}

CEString UnaryRValue::NSpireName() const {
  return NSpirePrinter(0).FunctionName(KindOf(*this));
}

SymScalar UnaryRValue::ExplicitForm() const {
  return ExplicitFormOf(*this);
}

CEString UnaryRValue::MathMLName() const {
  return ContentMathMLPrinter(MathMLContentOptions{}).FunctionName(KindOf(*this));
}

std::int32_t LogRValue::TypeCode() const {
  return CodeOf(NodeKind::Log);
}

int LogRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Log);
}

SymScalar LogRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new LogRValue(operand));
}

ZQReal LogRValue::ApplyNumeric(const ZQReal& x) const {
  return log(x);
}

std::int32_t ExpRValue::TypeCode() const {
  return CodeOf(NodeKind::Exp);
}

int ExpRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Exp);
}

SymScalar ExpRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ExpRValue(operand));
}

ZQReal ExpRValue::ApplyNumeric(const ZQReal& x) const {
  return exp(x);
}

std::int32_t SinRValue::TypeCode() const {
  return CodeOf(NodeKind::Sin);
}

int SinRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Sin);
}

SymScalar SinRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new SinRValue(operand, degrees_));
}

ZQReal SinRValue::ApplyNumeric(const ZQReal& x) const {
  return sin(degrees_ ? InRadians(x) : x);
}

std::int32_t CosRValue::TypeCode() const {
  return CodeOf(NodeKind::Cos);
}

int CosRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Cos);
}

SymScalar CosRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new CosRValue(operand, degrees_));
}

ZQReal CosRValue::ApplyNumeric(const ZQReal& x) const {
  return cos(degrees_ ? InRadians(x) : x);
}

std::int32_t TanRValue::TypeCode() const {
  return CodeOf(NodeKind::Tan);
}

int TanRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Tan);
}

SymScalar TanRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new TanRValue(operand, degrees_));
}

ZQReal TanRValue::ApplyNumeric(const ZQReal& x) const {
  return tan(degrees_ ? InRadians(x) : x);
}

std::int32_t SinhRValue::TypeCode() const {
  return CodeOf(NodeKind::Sinh);
}

int SinhRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Sinh);
}

SymScalar SinhRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new SinhRValue(operand));
}

ZQReal SinhRValue::ApplyNumeric(const ZQReal& x) const {
  return sinh(x);
}

std::int32_t CoshRValue::TypeCode() const {
  return CodeOf(NodeKind::Cosh);
}

int CoshRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Cosh);
}

SymScalar CoshRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new CoshRValue(operand));
}

ZQReal CoshRValue::ApplyNumeric(const ZQReal& x) const {
  return cosh(x);
}

std::int32_t TanhRValue::TypeCode() const {
  return CodeOf(NodeKind::Tanh);
}

int TanhRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Tanh);
}

SymScalar TanhRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new TanhRValue(operand));
}

ZQReal TanhRValue::ApplyNumeric(const ZQReal& x) const {
  return tanh(x);
}

std::int32_t ASinRValue::TypeCode() const {
  return CodeOf(NodeKind::ASin);
}

int ASinRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ASin);
}

SymScalar ASinRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ASinRValue(operand));
}

ZQReal ASinRValue::ApplyNumeric(const ZQReal& x) const {
  return asin(x);
}

std::int32_t ACosRValue::TypeCode() const {
  return CodeOf(NodeKind::ACos);
}

int ACosRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ACos);
}

SymScalar ACosRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ACosRValue(operand));
}

ZQReal ACosRValue::ApplyNumeric(const ZQReal& x) const {
  return acos(x);
}

std::int32_t ATanRValue::TypeCode() const {
  return CodeOf(NodeKind::ATan);
}

int ATanRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ATan);
}

SymScalar ATanRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ATanRValue(operand));
}

ZQReal ATanRValue::ApplyNumeric(const ZQReal& x) const {
  return atan(x);
}

std::int32_t ASinhRValue::TypeCode() const {
  return CodeOf(NodeKind::ASinh);
}

int ASinhRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ASinh);
}

SymScalar ASinhRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ASinhRValue(operand));
}

ZQReal ASinhRValue::ApplyNumeric(const ZQReal& x) const {
  return asinh(x);
}

std::int32_t ACoshRValue::TypeCode() const {
  return CodeOf(NodeKind::ACosh);
}

int ACoshRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ACosh);
}

SymScalar ACoshRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ACoshRValue(operand));
}

ZQReal ACoshRValue::ApplyNumeric(const ZQReal& x) const {
  return acosh(x);
}

std::int32_t ATanhRValue::TypeCode() const {
  return CodeOf(NodeKind::ATanh);
}

int ATanhRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ATanh);
}

SymScalar ATanhRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new ATanhRValue(operand));
}

ZQReal ATanhRValue::ApplyNumeric(const ZQReal& x) const {
  return atanh(x);
}

std::int32_t FabsRValue::TypeCode() const {
  return CodeOf(NodeKind::Fabs);
}

int FabsRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Fabs);
}

SymScalar FabsRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new FabsRValue(operand));
}

ZQReal FabsRValue::ApplyNumeric(const ZQReal& x) const {
  return abs(x);
}

std::int32_t SignumRValue::TypeCode() const {
  return CodeOf(NodeKind::Signum);
}

int SignumRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Signum);
}

SymScalar SignumRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new SignumRValue(operand));
}

ZQReal SignumRValue::ApplyNumeric(const ZQReal& x) const {
  return x < ZQReal(0) ? ZQReal(-1) : ZQReal(1);
}

std::int32_t FloorRValue::TypeCode() const {
  return CodeOf(NodeKind::Floor);
}

int FloorRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Floor);
}

SymScalar FloorRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new FloorRValue(operand));
}

ZQReal FloorRValue::ApplyNumeric(const ZQReal& x) const {
  return floor(x);
}

std::int32_t CeilRValue::TypeCode() const {
  return CodeOf(NodeKind::Ceil);
}

int CeilRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Ceil);
}

SymScalar CeilRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new CeilRValue(operand));
}

ZQReal CeilRValue::ApplyNumeric(const ZQReal& x) const {
  return ceil(x);
}

std::int32_t ATan2RValue::TypeCode() const {
  return CodeOf(NodeKind::ATan2);
}

CEString ATan2RValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintATan2(*this);
}

SymScalar ATan2RValue::MakeSameKind(const SymScalar& y, const SymScalar& x) const {
  return SymScalar(new ATan2RValue(y, x));
}

ZQReal ATan2RValue::ApplyNumeric(const ZQReal& y, const ZQReal& x) const {
  return atan2(y, x);
}
