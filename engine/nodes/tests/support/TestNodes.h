// Small test-only node kinds (numbers, variables, operators, an intermediate variable) and a
// canceller.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"

// Every test node counts itself, so tests can see nodes being deleted. Test kinds spell
// themselves in the linear syntax, content MathML, C and through a generator, each text
// defaulting to what a kind without a spelling prints there; every other target reaches them
// through its fallback.
class TestNode : public RValue {
 public:
  TestNode();
  TestNode(const TestNode& other);
  ~TestNode() override;

  CEString PrintThrough(const NodePrinter& printer) const override;
  virtual CEString LinearText(int digits) const;
  virtual CEString MathMLContentText(const MathMLContentOptions& options) const;
  virtual CEString CText() const;
  virtual CEString GeneratorText(CodeGenerator& generator) const;

  static int alive;
};

// Type code 1; its stream body is an int32 after the node head.
class TestInteger : public TestNode {
 public:
  explicit TestInteger(int v = 0) : value(v) {}

  std::int32_t TypeCode() const override { return 1; }
  int Precedence() const override { return 0; }
  ZQReal ComputeValue() const override { return ZQReal(value); }
  bool IsNumber() const override { return true; }
  bool IsZero() const override { return value == 0; }
  bool IsOne() const override { return value == 1; }
  bool IsMinusOne() const override { return value == -1; }
  CompareResult CompareSameKind(const RValue& other, const SymScalarComparison&) const override;
  CEString LinearText(int digits) const override;
  CEString MathMLContentText(const MathMLContentOptions& options) const override;
  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;

  int value;
};

// Type code 3: a real constant printed with the digits word it is given.
class TestReal : public TestNode {
 public:
  explicit TestReal(const ZQReal& v = ZQReal()) : value(v) {}

  std::int32_t TypeCode() const override { return 3; }
  int Precedence() const override { return 0; }
  ZQReal ComputeValue() const override { return value; }
  bool IsNumber() const override { return true; }
  CEString LinearText(int digits) const override;
  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;

  ZQReal value;
};

// Type code 8: a named variable with its own value.
class TestVariable : public TestNode {
 public:
  explicit TestVariable(const CEString& n = CEString(), const ZQReal& v = ZQReal())
      : name(n), value(v) {}

  std::int32_t TypeCode() const override { return 8; }
  int Precedence() const override { return 0; }
  ZQReal ComputeValue() const override { return value; }
  void RefreshCachedValue() const override;
  void SetNumericValue(const ZQReal& v) override { value = v; }
  void SetValueFeedsCache(bool on) override {
    feedsCache = on;
    feedsCacheHistory.push_back(on ? 1 : 0);
  }
  bool IsVariable() const override { return true; }
  bool IsUserVariable() const override { return true; }
  CompareResult CompareSameKind(const RValue& other, const SymScalarComparison&) const override;
  CEString LinearText(int) const override { return name; }
  CEString MathMLContentText(const MathMLContentOptions& options) const override;
  SymScalar DeepCopy() const override { return SymScalar(new TestVariable(*this)); }
  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;

  CEString name;
  ZQReal value;
  bool feedsCache = true;
  // Each value-feeds-cache change, in order (1 on, 0 off).
  std::vector<int> feedsCacheHistory;
};

// Type code 10: prints as its name, evaluates as its definition.
class TestIntermediate : public TestNode {
 public:
  TestIntermediate() : name(0), definition(0) {}
  TestIntermediate(const SymScalar& n, const SymScalar& d) : name(n), definition(d) {}

  std::int32_t TypeCode() const override { return 10; }
  int Precedence() const override { return 0; }
  ZQReal ComputeValue() const override { return definition.Value(); }
  void RefreshCachedValue() const override;
  bool IsVariable() const override { return true; }
  CEString LinearText(int digits) const override { return name.AsString(digits); }
  void ForEachOperand(SymScalarFunctional& functional) override;
  SymScalar* IntermediateDefinitionHandle() override { return &definition; }
  SymScalar* IntermediateNameHandle() override { return &name; }
  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;

  SymScalar name;
  SymScalar definition;
};

// Type code 46.
class TestError : public TestNode {
 public:
  explicit TestError(std::int32_t c = 0) : code(c) {}
  std::int32_t TypeCode() const override { return 46; }
  CEString LinearText(int) const override { return L"error"; }
  std::int32_t code;
};

// An operator over any number of operands, of the kind its type code names: 12 sum, 13 product,
// 17 power (base, exponent), 29 sine, 66 otherwise (value), 67 piecewise (pieces), 68 piece
// (value, condition); any other code an n-ary operator printed as op(a,b,...). Its printers
// follow the parenthesis rules of those kinds, and its operand walk polls the cancel hook
// before each operand as every family base does.
class TestOperator : public TestNode {
 public:
  explicit TestOperator(std::int32_t c = 0, std::vector<SymScalar> ops = {})
      : code(c), operands(std::move(ops)) {}

  std::int32_t TypeCode() const override { return code; }
  ZQReal ComputeValue() const override;
  void RefreshCachedValue() const override;
  CEString LinearText(int digits) const override;
  CEString GeneratorText(CodeGenerator& generator) const override;
  CEString MathMLContentText(const MathMLContentOptions& options) const override;
  void ForEachOperand(SymScalarFunctional& functional) override;
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  bool HasPositiveIntegerExponent() const override;
  bool IsSumOrProduct() const override { return code == 12 || code == 13; }
  SymScalar Operand1() const override { return operands.empty() ? Self() : operands.front(); }
  SymScalar Operand2() const override { return operands.size() < 2 ? Operand1() : operands[1]; }
  SymScalar LastOperand() const override { return operands.empty() ? Self() : operands.back(); }
  SymScalar* Operand1Handle() override { return operands.empty() ? nullptr : &operands.front(); }
  int OperandCount() const override { return static_cast<int>(operands.size()); }
  // A product cancels a factor canonically equal to the other operand.
  SymScalar CancelCommonFactor(SymScalar& other, SymScalar& common, bool flag) const override;
  SymScalar CopyTree() const override;
  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;

  std::int32_t code;
  std::vector<SymScalar> operands;
  // How often this node recomputed its cache.
  mutable int refreshes = 0;
};

// Makes the test kinds whatever kinds the engine has linked in.
class TestNodeFactory : public RValueFactory {
 protected:
  std::unique_ptr<RValue> MakeNode(std::int32_t code) override;
};

// Whether the node base still builds through the stand-ins of this support (the engine's own
// number kinds and table of kinds not linked in yet).
bool StandInKindsActive();

// Handles on test kinds.
SymScalar TestInt(int value);
SymScalar Real(double value);
SymScalar Var(const CEString& name, double value = 0.0);
SymScalar Op(std::int32_t code, std::initializer_list<SymScalar> operands);
SymScalar Sum(std::initializer_list<SymScalar> operands);
SymScalar Product(std::initializer_list<SymScalar> operands);
SymScalar Power(const SymScalar& base, const SymScalar& exponent);
SymScalar Intermediate(const CEString& name, const SymScalar& definition);

template <class Kind>
// Tests change nodes they built themselves, which no other expression shares.
Kind& NodeAs(const SymScalar& handle) {
  return const_cast<Kind&>(*static_cast<const Kind*>(handle.Node()));
}

// Says stop once it has been asked `goAnswers` times.
class CountdownCanceller : public AlgebraCancel {
 public:
  explicit CountdownCanceller(int goAnswers) : remaining(goAnswers) {}
  bool ShouldCancel() override;

  int remaining;
  int asked = 0;
};

// Registers a canceller for the lifetime of the guard and clears it afterwards.
class CancellerGuard {
 public:
  explicit CancellerGuard(AlgebraCancel* canceller);
  ~CancellerGuard();
};
