// Small test-only node kinds and the stand-in makers the node base builds through.
#include "engine/nodes/tests/support/TestNodes.h"

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/NodePrinting.h"

int TestNode::alive = 0;

TestNode::TestNode() {
  ++alive;
}

TestNode::TestNode(const TestNode& other) : RValue(other) {
  ++alive;
}

TestNode::~TestNode() {
  --alive;
}

CEString TestNode::PrintThrough(const NodePrinter& printer) const {
  if (const auto* linear = dynamic_cast<const LinearPrinter*>(&printer))
    return LinearText(linear->Digits());
  if (const auto* mathML = dynamic_cast<const ContentMathMLPrinter*>(&printer))
    return MathMLContentText(mathML->Options());
  if (dynamic_cast<const CPrinter*>(&printer)) return CText();
  if (const auto* generated = dynamic_cast<const GeneratorPrinter*>(&printer))
    return GeneratorText(generated->Generator());
  return RValue::PrintThrough(printer);
}

CEString TestNode::LinearText(int digits) const {
  return RValue::PrintThrough(LinearPrinter(digits));
}

CEString TestNode::MathMLContentText(const MathMLContentOptions& options) const {
  return RValue::PrintThrough(ContentMathMLPrinter(options));
}

CEString TestNode::CText() const {
  return RValue::PrintThrough(CPrinter());
}

CEString TestNode::GeneratorText(CodeGenerator& generator) const {
  return RValue::PrintThrough(GeneratorPrinter(generator));
}

namespace {

CompareResult Order(bool before, bool after) {
  return before ? CompareResult::Before : (after ? CompareResult::After : CompareResult::Equal);
}

void WriteOperands(ZQWriteFile& out, const std::vector<SymScalar>& operands) {
  out.WriteInt(static_cast<std::int32_t>(operands.size()));
  for (const SymScalar& operand : operands) operand.Write(out);
}

void ReadOperands(ZQReadFile& in, std::vector<SymScalar>& operands) {
  const std::int32_t count = in.ReadCount(16);
  operands.clear();
  for (std::int32_t k = 0; k < count && !in.Failed(); ++k) {
    SymScalar operand(nullptr);
    operand.Read(in);
    if (in.Failed()) break;
    operands.push_back(operand);
  }
}

CEString Joined(const std::vector<SymScalar>& operands, const CEString& separator, int digits) {
  CEString text;
  for (std::size_t k = 0; k < operands.size(); ++k) {
    if (k) text += separator;
    text += operands[k].Node()->PrintLinear(digits);
  }
  return text;
}

}  // namespace

CompareResult TestInteger::CompareSameKind(const RValue& other, const SymScalarComparison&) const {
  const int theirs = static_cast<const TestInteger&>(other).value;
  return Order(value<theirs, value> theirs);
}

CEString TestInteger::LinearText(int) const {
  const CEString digits = std::to_wstring(value);
  return value < 0 ? Parenthesize(digits) : digits;
}

CEString TestInteger::MathMLContentText(const MathMLContentOptions&) const {
  return ContentMathMLNumber(L"integer", std::to_wstring(value));
}

void TestInteger::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  out.WriteInt(value);
}

void TestInteger::Read(ZQReadFile& in) {
  RValue::Read(in);
  value = in.ReadInt();
}

CEString TestReal::LinearText(int digits) const {
  const CEString text = value.ToString(digits);
  return value.IsNegative() ? Parenthesize(text) : text;
}

void TestReal::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  out.WriteInt(value.kind);
  out.WriteDouble(value.value);
}

void TestReal::Read(ZQReadFile& in) {
  RValue::Read(in);
  const std::int32_t kind = in.ReadInt();
  const double number = in.ReadDouble();
  value = kind == ZQReal::Finite ? ZQReal(number) : ZQReal(static_cast<ZQReal::Kind>(kind & 3));
}

void TestVariable::RefreshCachedValue() const {
  if (feedsCache) SetCachedValue(value);
}

CompareResult TestVariable::CompareSameKind(const RValue& other, const SymScalarComparison&) const {
  const CEString& theirs = static_cast<const TestVariable&>(other).name;
  return Order(name<theirs, name> theirs);
}

CEString TestVariable::MathMLContentText(const MathMLContentOptions& options) const {
  return ContentMathMLVariable(name, value, options);
}

void TestVariable::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  out.WriteString(name);
  out.WriteDouble(value.value);
}

void TestVariable::Read(ZQReadFile& in) {
  RValue::Read(in);
  name = in.ReadString();
  value = ZQReal(in.ReadDouble());
}

void TestIntermediate::RefreshCachedValue() const {
  SetCachedValue(definition.Node()->CurrentValue());
}

void TestIntermediate::ForEachOperand(SymScalarFunctional& functional) {
  if (!functional.EntersIntermediateVariables()) return;
  AlgebraCancel::CheckCancel();
  functional.Visit(definition);
}

void TestIntermediate::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  name.Write(out);
  definition.Write(out);
}

void TestIntermediate::Read(ZQReadFile& in) {
  RValue::Read(in);
  name.Read(in);
  definition.Read(in);
}

ZQReal TestOperator::ComputeValue() const {
  switch (code) {
    case 12: {
      ZQReal sum(0.0);
      for (const SymScalar& operand : operands) sum = sum + operand.Value();
      return sum;
    }
    case 13: {
      ZQReal product(1.0);
      for (const SymScalar& operand : operands) product = product * operand.Value();
      return product;
    }
    case 17: return operands.size() == 2 ? pow(operands[0].Value(), operands[1].Value()) : ZQReal();
    default: return ZQReal(0.0);
  }
}

void TestOperator::RefreshCachedValue() const {
  ++refreshes;
  // Operands by the stamp rule, then this node from the operands' fresh caches.
  std::vector<ZQReal> values;
  for (const SymScalar& operand : operands) values.push_back(operand.Node()->CurrentValue());
  ZQReal result(0.0);
  switch (code) {
    case 12:
      for (const ZQReal& v : values) result = result + v;
      break;
    case 13:
      result = ZQReal(1.0);
      for (const ZQReal& v : values) result = result * v;
      break;
    case 17:
      if (values.size() == 2) result = pow(values[0], values[1]);
      break;
    default: break;
  }
  SetCachedValue(result);
}

CEString TestOperator::LinearText(int digits) const {
  switch (code) {
    case 12: return Parenthesize(Joined(operands, L"+", digits));
    case 13: return Parenthesize(Joined(operands, L"*", digits));
    case 17:
      return Parenthesize(operands[0].Node()->PrintLinear(digits)) + L"^" +
             Parenthesize(operands[1].Node()->PrintLinear(digits));
    case 29: return L"sin" + Parenthesize(operands[0].Node()->PrintLinear(digits));
    default: return L"op" + Parenthesize(Joined(operands, L",", digits));
  }
}

CEString TestOperator::GeneratorText(CodeGenerator& generator) const {
  switch (code) {
    case 17:
      return generator.WritePowCall(operands[0].Node()->PrintWith(generator),
                                    operands[1].Node()->PrintWith(generator));
    case 66: return operands[0].Node()->PrintWith(generator);
    case 67: return generator.WritePiecewise(*this);
    case 68:
      return generator.WritePiece(operands[1].Node()->PrintWith(generator),
                                  operands[0].Node()->PrintWith(generator));
    default: return TestNode::GeneratorText(generator);
  }
}

CEString TestOperator::MathMLContentText(const MathMLContentOptions& options) const {
  CEString inner;
  for (const SymScalar& operand : operands) inner += operand.ToMathMLContent(options);
  const wchar_t* name = code == 12 ? L"plus" : code == 13 ? L"times" : code == 29 ? L"sin" : L"op";
  return ContentMathMLApply(name, inner);
}

void TestOperator::ForEachOperand(SymScalarFunctional& functional) {
  for (SymScalar& operand : operands) {
    AlgebraCancel::CheckCancel();
    functional.Visit(operand);
  }
}

CompareResult TestOperator::CompareSameKind(const RValue& other,
                                            const SymScalarComparison& comparison) const {
  const TestOperator& them = static_cast<const TestOperator&>(other);
  for (std::size_t k = 0; k < operands.size() && k < them.operands.size(); ++k) {
    const CompareResult r = operands[k].Compare(them.operands[k], comparison);
    if (r != CompareResult::Equal) return r;
  }
  return Order(operands.size() < them.operands.size(), operands.size() > them.operands.size());
}

bool TestOperator::HasPositiveIntegerExponent() const {
  if (code == 12 || code == 13) return true;
  if (code != 17 || operands.size() != 2) return false;
  const RValue* exponent = operands[1].Node();
  return exponent->TypeCode() == 1 && exponent->ComputeValue() > ZQReal(0.0);
}

SymScalar TestOperator::CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const {
  if (code != 13) return RValue::CancelCommonFactor(other, common, flag);
  const CanonicalComparison canonical;
  for (std::size_t k = 0; k < operands.size(); ++k) {
    if (operands[k].Compare(other, canonical) != CompareResult::Equal) continue;
    common = other;
    other = SymScalar(1);
    std::vector<SymScalar> rest = operands;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
    if (rest.size() == 1) return rest.front();
    return SymScalar(new TestOperator(13, rest));
  }
  common = SymScalar(1);
  return Self();
}

SymScalar TestOperator::CopyTree() const {
  std::vector<SymScalar> copies = operands;
  for (SymScalar& copy : copies) copy.CopyTree();
  return SymScalar(new TestOperator(code, copies));
}

void TestOperator::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  WriteOperands(out, operands);
}

void TestOperator::Read(ZQReadFile& in) {
  RValue::Read(in);
  ReadOperands(in, operands);
}

SymScalar TestInt(int value) {
  return SymScalar(new TestInteger(value));
}

SymScalar Real(double value) {
  return SymScalar(new TestReal(ZQReal(value)));
}

SymScalar Var(const CEString& name, double value) {
  return SymScalar(new TestVariable(name, ZQReal(value)));
}

SymScalar Op(std::int32_t code, std::initializer_list<SymScalar> operands) {
  return SymScalar(new TestOperator(code, std::vector<SymScalar>(operands)));
}

SymScalar Sum(std::initializer_list<SymScalar> operands) {
  return Op(12, operands);
}

SymScalar Product(std::initializer_list<SymScalar> operands) {
  return Op(13, operands);
}

SymScalar Power(const SymScalar& base, const SymScalar& exponent) {
  return Op(17, {base, exponent});
}

SymScalar Intermediate(const CEString& name, const SymScalar& definition) {
  return SymScalar(new TestIntermediate(Var(name), definition));
}

bool CountdownCanceller::ShouldCancel() {
  ++asked;
  if (remaining == 0) return true;
  --remaining;
  return false;
}

CancellerGuard::CancellerGuard(AlgebraCancel* canceller) {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(canceller));
}

CancellerGuard::~CancellerGuard() {
  AlgebraCancel::ClearCanceller();
}

namespace {

std::unique_ptr<RValue> MakeTestNode(std::int32_t code) {
  switch (code) {
    case 1: return std::make_unique<TestInteger>();
    case 3: return std::make_unique<TestReal>();
    case 8: return std::make_unique<TestVariable>();
    case 10: return std::make_unique<TestIntermediate>();
    case 12:
    case 13:
    case 17:
    case 29:
    case 66:
    case 67:
    case 68: return std::make_unique<TestOperator>(code);
    case 46: return std::make_unique<TestError>();
    default: return nullptr;
  }
}

}  // namespace

// Stand-in for the engine's table of kinds while it is not linked into this test binary. It is
// weak: once the engine defines the maker, that definition takes its place.
__attribute__((weak)) std::unique_ptr<RValue> MakeEmptyNode(std::int32_t code) {
  return MakeTestNode(code);
}

std::unique_ptr<RValue> TestNodeFactory::MakeNode(std::int32_t code) {
  return MakeTestNode(code);
}

bool StandInKindsActive() {
  SymScalar probe(MakeEmptyNode(8).release());
  return dynamic_cast<TestNode*>(probe.Node()) != nullptr;
}
