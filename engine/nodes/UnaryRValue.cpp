// The unary family and the elementary kinds: values, derivatives, signs, degrees, exact values.
#include "engine/nodes/UnaryRValue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/DegreeTrigsToRadianTrigsFunctional.h"
#include "engine/nodes/ExactTrigTable.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/LogicalRValue.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeCast.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarLookup.h"

namespace {

NodeKind KindOf(const UnaryRValue& node) {
  return static_cast<NodeKind>(node.TypeCode());
}

// A circular function's argument in degrees, as its numeric value takes it.
ZQReal InRadians(const ZQReal& degrees) {
  const ZQReal pi(3.141592653589793);
  return (degrees * pi) * ZQReal(180).Reciprocal();
}

// An inverse function's angle in degree mode.
ZQReal InDegrees(const ZQReal& radians) {
  const ZQReal pi(3.141592653589793);
  return (radians * ZQReal(180)) * pi.Reciprocal();
}

// The head of a degree-mode node: its degree form's code in place of the type code, so that
// the flag comes back; the body is the radian node's.
void WriteDegreeFormHead(const RValue& node, ZQWriteFile& out) {
  const std::int32_t code = DegreeFormCode(static_cast<NodeKind>(node.TypeCode()));
  QUIRELLE_ASSERT(code != 0);
  out.WriteInt(code);
  out.WriteInt(node.SignWord());
}

NodeKind KindOf(const SymScalar& handle) {
  return static_cast<NodeKind>(handle.Node()->TypeCode());
}

bool Is(const SymScalar& handle, NodeKind kind) {
  return KindOf(handle) == kind;
}

SymScalar Normal(const SymScalar& e) {
  return e.Node()->Normalize();
}

SymScalar Deep(const SymScalar& e) {
  return e.Node()->NormalizeDeep();
}

// Negate(e): the node's own negation, without the handle's negated value.
SymScalar Negated(const SymScalar& e) {
  return e.Node()->Negate();
}

SymScalar Square(const SymScalar& e) {
  return pow(e, SymScalar(2));
}

SymScalar PiOver(int n) {
  return Pi() / SymScalar(n);
}

SymScalar MinusHalfPi() {
  return (-Pi()) / SymScalar(2);
}

bool LeadsNegative(const SymScalar& e) {
  return e.Node()->LeadingSign() < 0;
}

ZQReal NumberValue(const SymScalar& e) {
  return e.Node()->ComputeValue();
}

// The values of two operand trees as their variables stand now, every node recomputed. An
// evaluation for no variable (an integer stands in for it) reads no cache and moves no
// stamp, so it is safe inside walks that mark nodes with the stamp.
void FreshValues(const SymScalar& y, const SymScalar& x, ZQReal& yValue, ZQReal& xValue) {
  const SymScalar none(0);
  yValue = y.Node()->Evaluate(none, ZQReal(0));
  xValue = x.Node()->Evaluate(none, ZQReal(0));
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
  nest_runs::NoteRewrite();
  operand_.Read(in);
}

ZQReal UnaryRValue::ComputeValue() const {
  return ApplyNumeric(operand_.Value());
}

void UnaryRValue::RefreshCachedValue() const {
  const WalkDepthGuard depth;
  SetCachedValue(ApplyNumeric(operand_.Node()->CurrentValue()));
}

CEString UnaryRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintUnary(*this);
}

SymScalar UnaryRValue::Substitute(const SymScalar& variable, const SymScalar& replacement,
                                  bool flag) const {
  const WalkDepthGuard depth;
  return SymScalar(MakeSameKind(operand_.Node()->Substitute(variable, replacement, flag)));
}

ZQReal UnaryRValue::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  const WalkDepthGuard depth;
  return ApplyNumeric(operand_.Node()->Evaluate(variable, value));
}

SymScalar UnaryRValue::NormalizeOperands() const {
  const WalkDepthGuard depth;
  return SymScalar(MakeSameKind(operand_.Node()->NormalizeDeep()));
}

void UnaryRValue::ForEachOperand(SymScalarFunctional& functional) {
  AlgebraCancel::CheckCancel();
  const RValue* before = operand_.Node();
  functional.Visit(operand_);
  if (operand_.Node() != before) nest_runs::NoteRewrite();
}

namespace {

bool IsCircularCode(std::int32_t code) {
  return code == CodeOf(NodeKind::Sin) || code == CodeOf(NodeKind::Cos) ||
         code == CodeOf(NodeKind::Tan);
}

bool IsInverseCircularCode(std::int32_t code) {
  return code == CodeOf(NodeKind::ASin) || code == CodeOf(NodeKind::ACos) ||
         code == CodeOf(NodeKind::ATan);
}

// What a level of a nest adds once the operands below it compare equal.
CompareResult LevelTieBreak(const UnaryRValue& a, const UnaryRValue& b) {
  if (IsCircularCode(a.TypeCode()))
    return static_cast<const CircularRValue&>(a).CompareModes(
        static_cast<const CircularRValue&>(b));
  if (IsInverseCircularCode(a.TypeCode()))
    return static_cast<const InverseCircularRValue&>(a).CompareModes(
        static_cast<const InverseCircularRValue&>(b));
  return CompareResult::Equal;
}

// A level's kind and the mode its tie-break reads: two levels tie exactly when these agree.
struct LevelClass {
  std::int32_t code;
  bool degrees;
  bool operator==(const LevelClass&) const = default;
};

LevelClass ClassOf(const UnaryRValue& node) {
  const std::int32_t code = node.TypeCode();
  if (IsCircularCode(code)) return {code, static_cast<const CircularRValue&>(node).Degrees()};
  if (IsInverseCircularCode(code))
    return {code, static_cast<const InverseCircularRValue&>(node).Degrees()};
  return {code, false};
}

// The run from the node down, walked.
nest_runs::Run WalkedRun(const UnaryRValue& top) {
  const LevelClass level = ClassOf(top);
  nest_runs::Run run{1, top.OperandNode()};
  for (const UnaryRValue* next = run.end->AsUnary(); next && ClassOf(*next) == level;
       next = run.end->AsUnary()) {
    ++run.length;
    run.end = next->OperandNode();
  }
  return run;
}

// The run from the node down: as the nodes keep it where they do, and kept by each node walked.
nest_runs::Run RunFrom(const UnaryRValue& top) {
  const std::uint64_t epoch = nest_runs::Epoch();
  nest_runs::Run run{0, nullptr};
  if (top.KeptRun(epoch, run)) {
    // A rewrite that started no epoch would leave a kept run false: a sample is walked again.
    thread_local std::uint32_t hits = 0;
    QUIRELLE_ASSERT((++hits & 1023u) != 0 ||
                    (WalkedRun(top).length == run.length && WalkedRun(top).end == run.end));
    return run;
  }
  const LevelClass level = ClassOf(top);
  thread_local std::vector<const UnaryRValue*> path;
  path.assign(1, &top);
  const RValue* below = top.OperandNode();
  run = {0, below};
  for (const UnaryRValue* next = below->AsUnary(); next && ClassOf(*next) == level;
       next = below->AsUnary()) {
    if (next->KeptRun(epoch, run)) break;
    path.push_back(next);
    below = next->OperandNode();
    run = {0, below};
  }
  // Each node walked heads the rest of the run.
  for (auto at = path.rbegin(); at != path.rend(); ++at) {
    ++run.length;
    (*at)->KeepRun(epoch, run);
  }
  return run;
}

// A place down a nest: the node offset levels below top, inside top's run.
struct NestPlace {
  const RValue* top;
  std::int32_t offset;

  const RValue* Node() const {
    const RValue* at = top;
    for (std::int32_t k = 0; k < offset; ++k) at = at->AsUnary()->OperandNode();
    return at;
  }
};

// Two nests compared from two places down them, a run at a time, as the level-by-level walk
// compares them: the runs' tie-break is that of each of their common levels, and where a run
// ends the walk goes on from the node below it.
CompareResult CompareByRuns(NestPlace a, NestPlace b, CompareResult deepestTie,
                            const SymScalarComparison& comparison) {
  for (;;) {
    // A place inside a run shares its node with another only when both reach the foot together,
    // so the shared node is met there.
    if (a.offset == 0 && b.offset == 0 && a.top == b.top) return deepestTie;
    const UnaryRValue* u = a.top->AsUnary();
    const UnaryRValue* v = b.top->AsUnary();
    if (!u || !v || u->TypeCode() != v->TypeCode()) {
      // At most one place is inside a run: the other is a node of another kind.
      const RValue* x =
          a.offset == 0 || comparison.OrdersByKindsAgainstUnary(*b.top) ? a.top : a.Node();
      const RValue* y =
          b.offset == 0 || comparison.OrdersByKindsAgainstUnary(*a.top) ? b.top : b.Node();
      QUIRELLE_ASSERT(a.offset == 0 || b.offset == 0);
      const CompareResult below = x->Compare(*y, comparison);
      return below != CompareResult::Equal ? below : deepestTie;
    }
    const CompareResult tie = LevelTieBreak(*u, *v);
    if (tie != CompareResult::Equal) deepestTie = tie;
    const nest_runs::Run runA = RunFrom(*u);
    const nest_runs::Run runB = RunFrom(*v);
    const std::int32_t step = std::min(runA.length - a.offset, runB.length - b.offset);
    a.offset += step;
    b.offset += step;
    if (a.offset == runA.length) a = {runA.end, 0};
    if (b.offset == runB.length) b = {runB.end, 0};
  }
}

// Nests this shallow are compared a level at a time: runs pay only deeper down.
constexpr int kLevelsBeforeRuns = 8;

}  // namespace

bool IsDegreeModeInverse(const RValue& node) {
  if (IsInverseCircularCode(node.TypeCode())) {
    const auto* inverse = dynamic_cast<const InverseCircularRValue*>(&node);
    return inverse && inverse->Degrees();
  }
  if (node.TypeCode() != CodeOf(NodeKind::ATan2)) return false;
  const auto* atan2 = dynamic_cast<const ATan2RValue*>(&node);
  return atan2 && atan2->Degrees();
}

CompareResult UnaryRValue::CompareSameKind(const RValue& other,
                                           const SymScalarComparison& comparison) const {
  const UnaryRValue* them = AsSameFamily<UnaryRValue, RValue>(*this, other);
  QUIRELLE_ASSERT(them != nullptr);
  if (!them) return CompareResult::Equal;
  if (!comparison.DefersWithinAKind()) return operand_.Compare(them->operand_, comparison);
  // The canonical comparisons take two different nodes of one unary kind to this function:
  // down both nests while the operands stay two different nodes of one unary kind. A level's
  // tie-break counts only when everything below it ties, so the deepest one is kept.
  const UnaryRValue* a = this;
  const UnaryRValue* b = them;
  CompareResult deepestTie = CompareResult::Equal;
  const bool byRuns = nest_runs::Skipping();
  for (int level = 0;; ++level) {
    const RValue* u = a->operand_.Node();
    const RValue* v = b->operand_.Node();
    if (u == v) return deepestTie;
    if (byRuns && level == kLevelsBeforeRuns)
      return CompareByRuns({u, 0}, {v, 0}, deepestTie, comparison);
    const UnaryRValue* nextA = u->AsUnary();
    const UnaryRValue* nextB = v->AsUnary();
    if (!nextA || !nextB || u->TypeCode() != v->TypeCode()) {
      const CompareResult below = a->operand_.Compare(b->operand_, comparison);
      return below != CompareResult::Equal ? below : deepestTie;
    }
    const CompareResult tie = LevelTieBreak(*nextA, *nextB);
    if (tie != CompareResult::Equal) deepestTie = tie;
    a = nextA;
    b = nextB;
  }
}

const UnaryRValue* UnaryRValue::AsUnary() const {
  return this;
}

bool UnaryRValue::KeptRun(std::uint64_t epoch, nest_runs::Run& run) const {
  if (runEpoch_.load(std::memory_order_acquire) != epoch) return false;
  run = {runLength_.load(std::memory_order_relaxed), runEnd_.load(std::memory_order_relaxed)};
  return true;
}

void UnaryRValue::KeepRun(std::uint64_t epoch, const nest_runs::Run& run) const {
  runLength_.store(run.length, std::memory_order_relaxed);
  runEnd_.store(run.end, std::memory_order_relaxed);
  runEpoch_.store(epoch, std::memory_order_release);
}

SymScalar UnaryRValue::OperandDerivative(const SymScalar& variable) const {
  const WalkDepthGuard depth;
  return operand_.Node()->Derivative(variable);
}

SymScalar UnaryRValue::Operand1() const {
  return operand_;
}

SymScalar* UnaryRValue::Operand1Handle() {
  // The caller may write through it.
  nest_runs::NoteRewrite();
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
  const WalkDepthGuard depth;
  return operand_.Node()->IsConstantExpression();
}

void UnaryRValue::UpdateConstantFlag(const SymScalar& variable) const {
  if (ConstantFlag() != kConstantUnknown) return;
  const WalkDepthGuard depth;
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

void CircularRValue::Write(ZQWriteFile& out) const {
  if (!Degrees()) {
    UnaryRValue::Write(out);
    return;
  }
  WriteDegreeFormHead(*this, out);
  operand_.Write(out);
}

CompareResult CircularRValue::CompareSameKind(const RValue& other,
                                              const SymScalarComparison& comparison) const {
  const CompareResult byOperand = UnaryRValue::CompareSameKind(other, comparison);
  // The cast only when the operands tie.
  if (byOperand != CompareResult::Equal) return byOperand;
  const auto* them = dynamic_cast<const CircularRValue*>(&other);
  return them ? CompareModes(*them) : byOperand;
}

CompareResult CircularRValue::CompareModes(const CircularRValue& other) const {
  if (other.degrees_ == degrees_) return CompareResult::Equal;
  return degrees_ ? CompareResult::After : CompareResult::Before;
}

SymScalar CircularRValue::MakeSameKind(const SymScalar& operand) const {
  return MakeInMode(operand, degrees_);
}

ZQReal CircularRValue::ApplyNumeric(const ZQReal& x) const {
  return RadianFunction(degrees_ ? InRadians(x) : x);
}

SymScalar CircularRValue::DegreeTrigToRadianTrig() const {
  return MakeInMode(DegreesToRadians(operand_), false);
}

SymScalar CircularRValue::RadianTrigToDegreeTrig() const {
  return MakeInMode(RadiansToDegrees(operand_), true);
}

SymScalar CircularRValue::ModeFactor(const SymScalar& derivative) const {
  if (!degrees_) return derivative;
  return derivative * (Pi() / SymScalar(180));
}

std::int32_t SinRValue::TypeCode() const {
  return CodeOf(NodeKind::Sin);
}

int SinRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Sin);
}

SymScalar SinRValue::MakeInMode(const SymScalar& operand, bool degrees) const {
  return SymScalar(new SinRValue(operand, degrees));
}

ZQReal SinRValue::RadianFunction(const ZQReal& radians) const {
  return sin(radians);
}

std::int32_t CosRValue::TypeCode() const {
  return CodeOf(NodeKind::Cos);
}

int CosRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Cos);
}

SymScalar CosRValue::MakeInMode(const SymScalar& operand, bool degrees) const {
  return SymScalar(new CosRValue(operand, degrees));
}

ZQReal CosRValue::RadianFunction(const ZQReal& radians) const {
  return cos(radians);
}

std::int32_t TanRValue::TypeCode() const {
  return CodeOf(NodeKind::Tan);
}

int TanRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Tan);
}

SymScalar TanRValue::MakeInMode(const SymScalar& operand, bool degrees) const {
  return SymScalar(new TanRValue(operand, degrees));
}

ZQReal TanRValue::RadianFunction(const ZQReal& radians) const {
  return tan(radians);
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

SymScalar ASinRValue::MakeInMode(const SymScalar& operand, bool degrees) const {
  return SymScalar(new ASinRValue(operand, degrees));
}

ZQReal ASinRValue::RadianFunction(const ZQReal& x) const {
  return asin(x);
}

std::int32_t ACosRValue::TypeCode() const {
  return CodeOf(NodeKind::ACos);
}

int ACosRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ACos);
}

SymScalar ACosRValue::MakeInMode(const SymScalar& operand, bool degrees) const {
  return SymScalar(new ACosRValue(operand, degrees));
}

ZQReal ACosRValue::RadianFunction(const ZQReal& x) const {
  return acos(x);
}

std::int32_t ATanRValue::TypeCode() const {
  return CodeOf(NodeKind::ATan);
}

int ATanRValue::Precedence() const {
  return PrecedenceOf(NodeKind::ATan);
}

SymScalar ATanRValue::MakeInMode(const SymScalar& operand, bool degrees) const {
  return SymScalar(new ATanRValue(operand, degrees));
}

ZQReal ATanRValue::RadianFunction(const ZQReal& x) const {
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
  if (x.IsIndeterminate() || std::isnan(x.value)) return ZQReal(ZQReal::Indeterminate);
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

SymScalar ATan2RValue::ExplicitForm() const {
  if (degrees_) {
    // The radian node is held while its form is made.
    const SymScalar radian = InMode(false);
    QUIRELLE_ASSERT(radian.Node()->TypeCode() == CodeOf(NodeKind::ATan2));
    return Deep(RadiansToDegrees(static_cast<const ATan2RValue&>(*radian.Node()).ExplicitForm()));
  }
  return NormalizedAround({first_, second_}, [](const std::vector<SymScalar>& yx) {
    const SymScalar& y = yx[0];
    const SymScalar& x = yx[1];
    const SymScalar zero(0);
    const SymScalar radius = sqrt(x * x + y * y);
    const auto less = [](const SymScalar& left, const SymScalar& right) {
      return SymScalar(new InequalityRValue(left, right, 0));
    };
    // The half-angle tangent in the form that does not cancel: y/(r + x) on the right,
    // (r - x)/y on the left, where r + x loses every digit near the negative axis and is 0 on
    // it. The negative axis itself is pi and the origin 0, as the program's atan2 gives.
    SymScalarList branches;
    branches.Append(
        SymScalar(new PieceRValue(SymScalar(2) * atan(y / (radius + x)), less(zero, x))));
    const auto atMost = [](const SymScalar& left, const SymScalar& right) {
      return SymScalar(new InequalityRValue(left, right, 1));
    };
    const auto both = [](const SymScalar& first, const SymScalar& second) {
      return SymScalar(new LogicalAndRValue(first, second));
    };
    // The conditions exclude each other, so that the value does not depend on which of them a
    // substitution decides first.
    const SymScalar off = SymScalar(new LogicalOrRValue(less(zero, y), less(y, zero)));
    branches.Append(SymScalar(
        new PieceRValue(SymScalar(2) * atan((radius - x) / y), both(atMost(x, zero), off))));
    branches.Append(SymScalar(new PieceRValue(
        SymScalar(new RVPi()), both(less(x, zero), both(atMost(y, zero), atMost(zero, y))))));
    branches.Append(SymScalar(new OtherwiseRValue(zero)));
    return SymScalar(new PiecewiseRValue(branches));
  });
}

SymScalar ATan2RValue::MakeSameKind(const SymScalar& y, const SymScalar& x) const {
  return SymScalar(new ATan2RValue(y, x, degrees_));
}

ZQReal ATan2RValue::ApplyNumeric(const ZQReal& y, const ZQReal& x) const {
  const ZQReal radians = atan2(y, x);
  return degrees_ ? InDegrees(radians) : radians;
}

void ATan2RValue::Write(ZQWriteFile& out) const {
  if (!degrees_) {
    BinaryRValue::Write(out);
    return;
  }
  WriteDegreeFormHead(*this, out);
  first_.Write(out);
  second_.Write(out);
}

SymScalar ATan2RValue::InMode(bool degrees) const {
  return atan2(first_, second_, degrees);
}

CompareResult ATan2RValue::CompareSameKind(const RValue& other,
                                           const SymScalarComparison& comparison) const {
  const CompareResult byOperands = BinaryRValue::CompareSameKind(other, comparison);
  if (byOperands != CompareResult::Equal) return byOperands;
  const auto* them = dynamic_cast<const ATan2RValue*>(&other);
  if (!them || them->degrees_ == degrees_) return byOperands;
  return degrees_ ? CompareResult::After : CompareResult::Before;
}

std::int32_t SqrtRValue::TypeCode() const {
  return CodeOf(NodeKind::Sqrt);
}

int SqrtRValue::Precedence() const {
  return PrecedenceOf(NodeKind::Sqrt);
}

SymScalar SqrtRValue::MakeSameKind(const SymScalar& operand) const {
  return SymScalar(new SqrtRValue(operand));
}

ZQReal SqrtRValue::ApplyNumeric(const ZQReal& x) const {
  return sqrt(x);
}

// Derivatives: built in the shape of the rule, unnormalised; a node constant in the variable
// answers 0 at once.

SymScalar LogRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) / operand_;
}

SymScalar ExpRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) * exp(operand_);
}

// In degree mode the chain rule brings the factor pi/180 of the argument's conversion, and the
// derived function stays in degree mode.
SymScalar SinRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return ModeFactor(OperandDerivative(variable)) * cos(operand_, Degrees());
}

SymScalar CosRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return ModeFactor(-OperandDerivative(variable)) * sin(operand_, Degrees());
}

SymScalar TanRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return ModeFactor(OperandDerivative(variable)) *
         (SymScalar(1) + Square(tan(operand_, Degrees())));
}

SymScalar SinhRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) * cosh(operand_);
}

SymScalar CoshRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) * sinh(operand_);
}

SymScalar TanhRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) / Square(cosh(operand_));
}

SymScalar ASinRValue::RadianDerivative(const SymScalar& variable) const {
  return OperandDerivative(variable) / sqrt(SymScalar(1) - Square(operand_));
}

SymScalar ACosRValue::RadianDerivative(const SymScalar& variable) const {
  return (-OperandDerivative(variable)) / sqrt(SymScalar(1) - Square(operand_));
}

SymScalar ATanRValue::RadianDerivative(const SymScalar& variable) const {
  return OperandDerivative(variable) / (SymScalar(1) + Square(operand_));
}

SymScalar ASinhRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) / sqrt(SymScalar(1) + Square(operand_));
}

SymScalar ACoshRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) / sqrt(SymScalar(-1) + Square(operand_));
}

SymScalar ATanhRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return (-OperandDerivative(variable)) / (SymScalar(-1) + Square(operand_));
}

SymScalar FabsRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) * signum(operand_);
}

SymScalar SqrtRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  return OperandDerivative(variable) / (SymScalar(2) * sqrt(operand_));
}

SymScalar ATan2RValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const WalkDepthGuard depth;
  const SymScalar dy = first_.Node()->Derivative(variable);
  const SymScalar dx = second_.Node()->Derivative(variable);
  const SymScalar radians = (dy * second_ - first_ * dx) / (Square(first_) + Square(second_));
  return degrees_ ? radians * (SymScalar(180) / Pi()) : radians;
}

// Sign rules.

int ExpRValue::SignAssumption() const {
  return kSignNonNegative;
}

int SinhRValue::SignAssumption() const {
  return operand_.Node()->SignAssumption();
}

int CoshRValue::SignAssumption() const {
  return kSignNonNegative;
}

int FabsRValue::SignAssumption() const {
  return kSignNonNegative;
}

// The inverse functions' degrees flag: their angle is the result.

void InverseCircularRValue::Write(ZQWriteFile& out) const {
  if (!degrees_) {
    UnaryRValue::Write(out);
    return;
  }
  WriteDegreeFormHead(*this, out);
  operand_.Write(out);
}

CompareResult InverseCircularRValue::CompareSameKind(const RValue& other,
                                                     const SymScalarComparison& comparison) const {
  const CompareResult byOperand = UnaryRValue::CompareSameKind(other, comparison);
  if (byOperand != CompareResult::Equal) return byOperand;
  const auto* them = dynamic_cast<const InverseCircularRValue*>(&other);
  return them ? CompareModes(*them) : byOperand;
}

CompareResult InverseCircularRValue::CompareModes(const InverseCircularRValue& other) const {
  if (other.degrees_ == degrees_) return CompareResult::Equal;
  return degrees_ ? CompareResult::After : CompareResult::Before;
}

SymScalar InverseCircularRValue::MakeSameKind(const SymScalar& operand) const {
  return MakeInMode(operand, degrees_);
}

ZQReal InverseCircularRValue::ApplyNumeric(const ZQReal& x) const {
  const ZQReal radians = RadianFunction(x);
  return degrees_ ? InDegrees(radians) : radians;
}

SymScalar InverseCircularRValue::Derivative(const SymScalar& variable) const {
  if (ConstantFlag() == kConstant) return SymScalar(0);
  const SymScalar radians = RadianDerivative(variable);
  return degrees_ ? radians * (SymScalar(180) / Pi()) : radians;
}

namespace {

bool HoldsInverseCircular(const SymScalar& e) {
  return e.ContainsType(CodeOf(NodeKind::ASin)) || e.ContainsType(CodeOf(NodeKind::ACos)) ||
         e.ContainsType(CodeOf(NodeKind::ATan)) || e.ContainsType(CodeOf(NodeKind::ATan2));
}

}  // namespace

// In degree mode the radian rules give the exact angles, then turned into degrees; the other
// radian rules rewrite into radian nodes, so only the reflection of a negative number is kept.
SymScalar InverseCircularRValue::Normalize() const {
  if (!degrees_) return RadianNormalize();
  const SymScalar& u = operand_;
  if (Is(u, NodeKind::Real)) return MakeRealNode(ApplyNumeric(NumberValue(u)));
  const SymScalar radians = Normal(MakeInMode(u, false));
  if (!HoldsInverseCircular(radians)) return Deep(RadiansToDegrees(radians));
  if (u.Node()->IsNegative()) return DegreeReflection();
  return Self();
}

SymScalar InverseCircularRValue::DegreeTrigToRadianTrig() const {
  return RadiansToDegrees(MakeInMode(operand_, false));
}

SymScalar InverseCircularRValue::RadianTrigToDegreeTrig() const {
  return DegreesToRadians(MakeInMode(operand_, true));
}

SymScalar ASinRValue::DegreeReflection() const {
  return Normal(-Normal(asin(Normal(-operand_), true)));
}

SymScalar ACosRValue::DegreeReflection() const {
  return Normal(SymScalar(180) - Normal(acos(Normal(Negated(operand_)), true)));
}

SymScalar ATanRValue::DegreeReflection() const {
  return Normal(Negated(Normal(atan(Normal(Negated(operand_)), true))));
}

SymScalar ATan2RValue::DegreeTrigToRadianTrig() const {
  return RadiansToDegrees(InMode(false));
}

SymScalar ATan2RValue::RadianTrigToDegreeTrig() const {
  return DegreesToRadians(InMode(true));
}

// Normalisation: each rule list is tried from the top, the operand already normal.

SymScalar LogRValue::Normalize() const {
  if (operand_.Node()->IsOne()) return SymScalar(0);
  if (Is(operand_, NodeKind::Exp)) return operand_.Node()->Operand1();
  return log(operand_);
}

SymScalar ExpRValue::Normalize() const {
  if (operand_.Node()->IsZero()) return SymScalar(1);
  if (Is(operand_, NodeKind::Log)) return operand_.Node()->Operand1();
  return exp(operand_);
}

// The radian rules read the argument as radians: in degree mode only the zero, the number and
// the odd symmetry hold, and the node keeps its mode so that its value does not change.
SymScalar SinRValue::Normalize() const {
  const SymScalar& u = operand_;
  if (u.Node()->IsZero()) return SymScalar(0);
  if (Is(u, NodeKind::Real)) return MakeRealNode(ApplyNumeric(NumberValue(u)));
  if (Degrees()) {
    if (LeadsNegative(u)) return Normal(-sin(Normal(-u), true));
    return Self();
  }
  // The inverse functions' rules hold for their radian mode only.
  switch (IsDegreeModeInverse(*u.Node()) ? NodeKind::Variable : KindOf(u)) {
    case NodeKind::ASin: return u.Node()->Operand1();
    case NodeKind::ACos: {
      const SymScalar w = u.Node()->Operand1();
      return Deep(sqrt(SymScalar(1) - Square(w)));
    }
    case NodeKind::ATan: {
      const SymScalar w = u.Node()->Operand1();
      return Deep(w / sqrt(SymScalar(1) + Square(w)));
    }
    case NodeKind::ATan2: {
      const SymScalar y = u.Node()->Operand1();
      const SymScalar x = u.Node()->Operand2();
      return Deep(y / sqrt(Square(y) + Square(x)));
    }
    default: break;
  }
  int code = 0;
  SymScalar r = u.Node()->SplitOffPiMultiple(code);
  if (code == 2) return Normal(-Normal(sin(r)));
  if (code == 3) return Normal(cos(r));
  if (code == 4) return Normal(-Normal(cos(r)));
  std::int16_t p = 0;
  std::int16_t q = 1;
  if (r.Node()->AsRationalMultipleOfPi(p, q)) {
    SymScalar exact;
    if (ExactTrigTable::Sine(p, q, exact)) return Deep(exact);
    // Without a closed form the angle is still reduced into [0, 2*pi).
    if (q == 7 || q == 9 || q == 11 || q > 12) r = Normal(SymScalar(new RVRational(p, q)) * Pi());
  }
  if (LeadsNegative(r)) return Normal(-sin(Normal(-r)));
  return sin(r);
}

SymScalar CosRValue::Normalize() const {
  const SymScalar& u = operand_;
  if (u.Node()->IsZero()) return SymScalar(1);
  if (Is(u, NodeKind::Real)) return MakeRealNode(ApplyNumeric(NumberValue(u)));
  if (Degrees()) {
    if (LeadsNegative(u)) return cos(Normal(-u), true);
    return Self();
  }
  switch (IsDegreeModeInverse(*u.Node()) ? NodeKind::Variable : KindOf(u)) {
    case NodeKind::ASin: {
      const SymScalar w = u.Node()->Operand1();
      return sqrt(SymScalar(1) - Square(w));
    }
    case NodeKind::ACos: return u.Node()->Operand1();
    case NodeKind::ATan: {
      const SymScalar w = u.Node()->Operand1();
      return Deep(SymScalar(1) / sqrt(SymScalar(1) + Square(w)));
    }
    case NodeKind::ATan2: {
      const SymScalar y = u.Node()->Operand1();
      const SymScalar x = u.Node()->Operand2();
      return Deep(x / sqrt(Square(y) + Square(x)));
    }
    default: break;
  }
  int code = 0;
  SymScalar r = u.Node()->SplitOffPiMultiple(code);
  if (code == 2) return Normal(-Normal(cos(r)));
  if (code == 3) return Normal(-Normal(sin(r)));
  if (code == 4) return Normal(sin(r));
  std::int16_t p = 0;
  std::int16_t q = 1;
  if (r.Node()->AsRationalMultipleOfPi(p, q)) {
    SymScalar exact;
    if (ExactTrigTable::Cosine(p, q, exact)) return Deep(exact);
    if (q == 7 || q == 9 || q == 11 || q > 12) r = Normal(SymScalar(new RVRational(p, q)) * Pi());
  }
  // Even: the minus sign goes, and the result is not normalised again.
  if (LeadsNegative(r)) return cos(Normal(-r));
  return cos(r);
}

SymScalar SinhRValue::Normalize() const {
  if (operand_.Node()->IsZero()) return SymScalar(0);
  if (Is(operand_, NodeKind::ASinh)) return operand_.Node()->Operand1();
  if (LeadsNegative(operand_)) return Normal(-sinh(Normal(-operand_)));
  return sinh(operand_);
}

SymScalar CoshRValue::Normalize() const {
  if (operand_.Node()->IsZero()) return SymScalar(1);
  if (Is(operand_, NodeKind::ACosh)) return operand_.Node()->Operand1();
  if (LeadsNegative(operand_)) return cosh(Normal(-operand_));
  return cosh(operand_);
}

SymScalar ASinRValue::RadianNormalize() const {
  const SymScalar& u = operand_;
  if (Is(u, NodeKind::Real)) return MakeRealNode(asin(NumberValue(u)));
  // Odd: the negated argument is normalised first, as the arc cosine and tangent do, so that
  // the negatives of the table's arguments are found too.
  if (u.Node()->IsNegative()) return -Normal(asin(Normal(-u)));
  if (u.Node()->IsZero()) return SymScalar(0);
  if (u.Node()->IsOne()) return PiOver(2);
  if (u.Node()->IsOneHalf()) return PiOver(6);
  SymScalar exact;
  if (ASinSymScalarLookup().Find(u, exact)) return exact;
  return asin(u);
}

SymScalar ACosRValue::RadianNormalize() const {
  const SymScalar& u = operand_;
  if (Is(u, NodeKind::Real)) return MakeRealNode(acos(NumberValue(u)));
  if (u.Node()->IsNegative()) return Normal(Pi() - Normal(acos(Normal(Negated(u)))));
  if (u.Node()->IsZero()) return PiOver(2);
  if (u.Node()->IsOne()) return SymScalar(0);
  if (u.Node()->IsMinusOne()) return Pi();
  if (u.Node()->IsOneHalf()) return PiOver(3);
  SymScalar exact;
  if (ACosSymScalarLookup().Find(u, exact)) return exact;
  return acos(u);
}

SymScalar ATanRValue::RadianNormalize() const {
  const SymScalar& u = operand_;
  if (Is(u, NodeKind::Real)) return MakeRealNode(atan(NumberValue(u)));
  if (u.Node()->IsInfinite() || Is(u, NodeKind::Indeterminate))
    return u.Node()->IsNegative() ? MinusHalfPi() : PiOver(2);
  if (u.Node()->IsNegative()) return Normal(Negated(Normal(atan(Normal(Negated(u))))));
  if (u.Node()->IsZero()) return SymScalar(0);
  if (u.Node()->IsOne()) return PiOver(4);
  SymScalar exact;
  if (ATanSymScalarLookup().Find(u, exact)) return exact;
  return atan(u);
}

SymScalar ATanRValue::NormalizeArgumentSign() const {
  if (LeadsNegative(operand_)) return Normal(-atan(Normal(-operand_), Degrees()));
  return Self();
}

namespace {

// A product with a negative number factor, or a sum whose every term carries a minus sign: the
// absolute value of it is that of its negation, which has no minus sign left.
bool CarriesMinusSign(const SymScalar& u) {
  const bool product = Is(u, NodeKind::Product);
  if (!product && !Is(u, NodeKind::Sum)) return false;
  const auto* list = dynamic_cast<const NaryRValue*>(u.Node());
  if (!list) return false;
  SymScalarListIterator walk(list->Operands());
  const SymScalar* last = nullptr;
  for (const SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    if (!product && operand->Node()->LeadingSign() >= 0) return false;
    last = operand;
  }
  if (!product) return last != nullptr;
  // The number factor of a normal product is its last.
  return last && last->Node()->IsNumber() && last->Node()->IsNegative();
}

}  // namespace

SymScalar FabsRValue::Normalize() const {
  if (operand_.Node()->IsNonNegative()) return operand_;
  if (operand_.Node()->IsNegative()) return Normal(Negated(operand_));
  // As for the cosine, the sign comes out: |(-a) b| is |a b|.
  if (CarriesMinusSign(operand_)) return abs(Deep(Negated(operand_)));
  return Self();
}

SymScalar SignumRValue::Normalize() const {
  // The sign of no number is no number.
  if (operand_.Node()->TypeCode() == CodeOf(NodeKind::Indeterminate)) return operand_;
  if (operand_.Node()->TypeCode() == CodeOf(NodeKind::Real) &&
      std::isnan(operand_.Node()->ComputeValue().value))
    return SymScalar(new RVIndeterminate());
  if (operand_.Node()->IsNonNegative()) return SymScalar(1);
  if (operand_.Node()->IsNegative()) return SymScalar(-1);
  return Self();
}

SymScalar FloorRValue::Normalize() const {
  switch (KindOf(operand_)) {
    case NodeKind::Integer: return operand_;
    case NodeKind::Rational: return static_cast<const RVRational*>(operand_.Node())->Floor();
    case NodeKind::Real: return MakeRealNode(floor(NumberValue(operand_)));
    case NodeKind::Pi: return SymScalar(3);
    default: return Self();
  }
}

SymScalar CeilRValue::Normalize() const {
  switch (KindOf(operand_)) {
    case NodeKind::Integer: return operand_;
    case NodeKind::Rational: return static_cast<const RVRational*>(operand_.Node())->Ceiling();
    case NodeKind::Real: return MakeRealNode(ceil(NumberValue(operand_)));
    case NodeKind::Pi: return SymScalar(4);
    default: return Self();
  }
}

// On the y axis the angle is +-pi/2 by the sign of y: chosen by the value only for a constant
// y, and otherwise kept as signum(y) pi/2, so that it still holds when y changes sign.
SymScalar ATan2RValue::Normalize() const {
  if (Is(first_, NodeKind::Real) && Is(second_, NodeKind::Real))
    return MakeRealNode(ApplyNumeric(NumberValue(first_), NumberValue(second_)));
  if (!second_.Node()->IsZero()) return Self();
  // On the y axis the radian rules give no arc tangent.
  if (degrees_) return Deep(RadiansToDegrees(Normal(InMode(false))));
  if (!first_.Node()->IsConstantExpression()) return Normal(signum(first_) * PiOver(2));
  ZQReal y;
  ZQReal x;
  FreshValues(first_, second_, y, x);
  return y < ZQReal(0) ? MinusHalfPi() : PiOver(2);
}

SymScalar ATan2RValue::NormalizeArgumentSign() const {
  if (Is(first_, NodeKind::Real) && Is(second_, NodeKind::Real))
    return MakeRealNode(ApplyNumeric(NumberValue(first_), NumberValue(second_)));
  // The rewrite is in radians; a degree node keeps its form.
  if (degrees_) return Self();
  ZQReal yValue;
  ZQReal xValue;
  FreshValues(first_, second_, yValue, xValue);
  const bool yNegative = yValue < ZQReal(0);
  const bool xNegative = xValue < ZQReal(0);
  if (second_.Node()->IsZero()) return yNegative ? MinusHalfPi() : PiOver(2);
  const ZQReal tiny(1e-8);
  SymScalar r;
  if (abs(xValue) < tiny && !(abs(yValue) < tiny)) {
    // Near the y axis the quotient x/y stays small where y/x would not.
    r = PiOver(2) - atan(second_ / first_);
    if (yNegative) r = r - Pi();
  } else {
    r = atan(first_ / second_);
    if (xNegative) r = yNegative ? r - Pi() : r + Pi();
  }
  return Deep(r.Node()->CopyTree());
}
