// The unary family: shared operations, target names, and the elementary kinds' values.
#include "engine/nodes/UnaryRValue.h"

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/simplify/SymScalarFunctional.h"

namespace {

// The TI-Nspire's private-use mark of an inverse function, appended to the function's name.
constexpr wchar_t kNSpireInverse = L'\xF005';

// The first unit upper-cased; the names are ASCII, so no locale is involved.
CEString UpperFirst(CEString text) {
  if (!text.empty() && text[0] >= L'a' && text[0] <= L'z') text[0] = text[0] - L'a' + L'A';
  return text;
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

CEString UnaryRValue::PrintLinear(int digits) const {
  const WalkDepthGuard depth;
  return Name() + Parenthesize(operand_.AsString(digits));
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
  return CEString();
}

CEString UnaryRValue::MathematicaName() const {
  return UpperFirst(Name());
}

CEString UnaryRValue::CSharpName() const {
  return L"Math." + UpperFirst(CName());
}

CEString UnaryRValue::VBName(int vba) const {
  const CEString name = UpperFirst(CName());
  return vba == 0 ? L"Math." + name : name;
}

CEString UnaryRValue::JavaName() const {
  return L"Math." + Name();
}

CEString UnaryRValue::LuaName() const {
  return L"math." + Name();
}

CEString UnaryRValue::CName() const {
  return Name();
}

CEString UnaryRValue::MapleName() const {
  return Name();
}

CEString UnaryRValue::MuPADName() const {
  return Name();
}

CEString UnaryRValue::DeriveName() const {
  return Name();
}

CEString UnaryRValue::MaximaName() const {
  return Name();
}

CEString UnaryRValue::NSpireName() const {
  return Name();
}

CEString UnaryRValue::MathMLName() const {
  return CEString();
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

CEString LogRValue::Name() const {
  return L"log";
}

CEString LogRValue::MathMLName() const {
  return L"log";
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

CEString ExpRValue::Name() const {
  return L"exp";
}

CEString ExpRValue::MathMLName() const {
  return L"exp";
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

CEString SinRValue::Name() const {
  return L"sin";
}

CEString SinRValue::MathMLName() const {
  return L"sin";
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

CEString CosRValue::Name() const {
  return L"cos";
}

CEString CosRValue::MathMLName() const {
  return L"cos";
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

CEString TanRValue::Name() const {
  return L"tan";
}

CEString TanRValue::MathMLName() const {
  return L"tan";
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

CEString SinhRValue::Name() const {
  return L"sinh";
}

CEString SinhRValue::MathMLName() const {
  return L"sinh";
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

CEString CoshRValue::Name() const {
  return L"cosh";
}

CEString CoshRValue::MathMLName() const {
  return L"cosh";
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

CEString TanhRValue::Name() const {
  return L"tanh";
}

CEString TanhRValue::MathMLName() const {
  return L"tanh";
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

CEString ASinRValue::Name() const {
  return L"arcsin";
}

CEString ASinRValue::MathematicaName() const {
  return L"ArcSin";
}

CEString ASinRValue::JavaName() const {
  return L"Math.asin";
}

CEString ASinRValue::LuaName() const {
  return L"math.asin";
}

CEString ASinRValue::CName() const {
  return L"asin";
}

CEString ASinRValue::MaximaName() const {
  return L"asin";
}

CEString ASinRValue::NSpireName() const {
  return CEString(L"sin") + kNSpireInverse;
}

CEString ASinRValue::MathMLName() const {
  return L"arcsin";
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

CEString ACosRValue::Name() const {
  return L"arccos";
}

CEString ACosRValue::MathematicaName() const {
  return L"ArcCos";
}

CEString ACosRValue::JavaName() const {
  return L"Math.acos";
}

CEString ACosRValue::LuaName() const {
  return L"math.acos";
}

CEString ACosRValue::CName() const {
  return L"acos";
}

CEString ACosRValue::MaximaName() const {
  return L"acos";
}

CEString ACosRValue::NSpireName() const {
  return CEString(L"cos") + kNSpireInverse;
}

CEString ACosRValue::MathMLName() const {
  return L"arccos";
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

CEString ATanRValue::Name() const {
  return L"arctan";
}

CEString ATanRValue::MathematicaName() const {
  return L"ArcTan";
}

CEString ATanRValue::VBName(int vba) const {
  return vba == 0 ? L"Math.atan" : L"Atn";
}

CEString ATanRValue::JavaName() const {
  return L"Math.atan";
}

CEString ATanRValue::LuaName() const {
  return L"math.atan";
}

CEString ATanRValue::CName() const {
  return L"atan";
}

CEString ATanRValue::MaximaName() const {
  return L"atan";
}

CEString ATanRValue::NSpireName() const {
  return CEString(L"tan") + kNSpireInverse;
}

CEString ATanRValue::MathMLName() const {
  return L"arctan";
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

CEString ASinhRValue::Name() const {
  return L"arcsinh";
}

CEString ASinhRValue::MaximaName() const {
  return L"asinh";
}

CEString ASinhRValue::NSpireName() const {
  return CEString(L"sinh") + kNSpireInverse;
}

CEString ASinhRValue::MathMLName() const {
  return L"arcsinh";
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

CEString ACoshRValue::Name() const {
  return L"arccosh";
}

CEString ACoshRValue::MaximaName() const {
  return L"acosh";
}

CEString ACoshRValue::NSpireName() const {
  return CEString(L"cosh") + kNSpireInverse;
}

CEString ACoshRValue::MathMLName() const {
  return L"arccosh";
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

CEString ATanhRValue::Name() const {
  return L"arctanh";
}

CEString ATanhRValue::MaximaName() const {
  return L"atanh";
}

CEString ATanhRValue::NSpireName() const {
  return CEString(L"tanh") + kNSpireInverse;
}

CEString ATanhRValue::MathMLName() const {
  return L"arctanh";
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

CEString FabsRValue::Name() const {
  return L"abs";
}

CEString FabsRValue::CSharpName() const {
  return L"Math.Abs";
}

CEString FabsRValue::VBName(int vba) const {
  return vba == 0 ? L"Math.Abs" : L"Abs";
}

CEString FabsRValue::JavaName() const {
  return L"Math.abs";
}

CEString FabsRValue::CName() const {
  return L"fabs";
}

CEString FabsRValue::MathMLName() const {
  return L"abs";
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

CEString SignumRValue::Name() const {
  return L"signum";
}

CEString SignumRValue::MathematicaName() const {
  return L"Sign";
}

CEString SignumRValue::MuPADName() const {
  return L"sign";
}

CEString SignumRValue::DeriveName() const {
  return L"sign";
}

CEString SignumRValue::MathMLName() const {
  return L"signum";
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

CEString FloorRValue::Name() const {
  return L"floor";
}

CEString FloorRValue::VBName(int vba) const {
  return vba == 0 ? L"Math.floor" : L"Floor";
}

CEString FloorRValue::MathMLName() const {
  return L"floor";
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

CEString CeilRValue::Name() const {
  return L"ceil";
}

CEString CeilRValue::VBName(int vba) const {
  return vba == 0 ? L"Math.ceil" : L"Ceil";
}

CEString CeilRValue::MathMLName() const {
  return L"ceiling";
}

std::int32_t ATan2RValue::TypeCode() const {
  return CodeOf(NodeKind::ATan2);
}

CEString ATan2RValue::PrintLinear(int digits) const {
  const WalkDepthGuard depth;
  return L"arctan(" + Parenthesize(first_.AsString(digits)) + L"/" +
         Parenthesize(second_.AsString(digits)) + L")";
}

SymScalar ATan2RValue::MakeSameKind(const SymScalar& y, const SymScalar& x) const {
  return SymScalar(new ATan2RValue(y, x));
}

ZQReal ATan2RValue::ApplyNumeric(const ZQReal& y, const ZQReal& x) const {
  return atan2(y, x);
}

CEString ATan2RValue::MathMLName() const {
  return CEString();
}
