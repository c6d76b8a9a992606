// The one-operand family base, the elementary function kinds and the two-argument arc tangent.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/NestRuns.h"
#include "engine/nodes/RValue.h"

// One operand handle, owning one reference. The value is the kind's numeric function of the
// operand's value. The kinds' function names are the printers' name tables.
class UnaryRValue : public RValue {
 public:
  // The operand the integer 0, for the node factory.
  UnaryRValue();
  explicit UnaryRValue(const SymScalar& operand);
  ~UnaryRValue() override;

  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;
  // From the operand handle's cache.
  ZQReal ComputeValue() const override;
  // From the operand node, made current first.
  void RefreshCachedValue() const override;
  // Prints through the printers' unary hook: name "(" operand ")" in the linear syntax.
  CEString PrintThrough(const NodePrinter& printer) const override;
  SymScalar Substitute(const SymScalar& variable, const SymScalar& replacement,
                       bool flag) const override;
  ZQReal Evaluate(const SymScalar& variable, const ZQReal& value) const override;
  SymScalar NormalizeOperands() const override;
  void ForEachOperand(SymScalarFunctional& functional) override;
  // By the operands; a nest of one kind is followed down in a loop, not a call per level, and
  // below its first levels a run of one kind and mode at a time.
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  const UnaryRValue* AsUnary() const override;
  // The operand's node, for walks down a nest that take no handle.
  const RValue* OperandNode() const { return operand_.Node(); }
  // The run of one kind and mode from this node down, as kept in the epoch: false when none is.
  bool KeptRun(std::uint64_t epoch, nest_runs::Run& run) const;
  void KeepRun(std::uint64_t epoch, const nest_runs::Run& run) const;
  SymScalar Operand1() const override;
  SymScalar* Operand1Handle() override;
  SymScalar CopyTree() const override;
  SymScalar DeepCopy() const override;
  bool IsConstantExpression() const override;
  void UpdateConstantFlag(const SymScalar& variable) const override;

  // Extension operations of the unary kinds. A new node copies this node's own fields.
  virtual SymScalar MakeSameKind(const SymScalar& operand) const = 0;
  virtual ZQReal ApplyNumeric(const ZQReal& x) const = 0;
  // The kind's content MathML element name, from the content MathML printer's table.
  CEString MathMLName() const;
  // The kind's function name in each target: forwards to the targets' name tables.
  CEString Name() const;
  CEString MathematicaName() const;
  CEString CSharpName() const;
  // vba 1 for the VBA dialect, 0 for Visual Basic .NET.
  CEString VBName(int vba) const;
  CEString JavaName() const;
  CEString LuaName() const;
  CEString CName() const;
  CEString MapleName() const;
  CEString MuPADName() const;
  CEString DeriveName() const;
  CEString MaximaName() const;
  CEString NSpireName() const;
  // The function written through functions every target has, for the targets that lack it
  // (the hyperbolic functions, arcsine and arccosine, the inverse hyperbolic functions); a node
  // of the kind over the operand for the other kinds.
  SymScalar ExplicitForm() const;

 protected:
  // The operand's derivative, under the depth guard of deep walks.
  SymScalar OperandDerivative(const SymScalar& variable) const;

  SymScalar operand_;

 private:
  // Atomic only so that two threads reading one constant node do not race; kept per epoch.
  mutable std::atomic<std::uint64_t> runEpoch_{0};
  mutable std::atomic<std::int32_t> runLength_{0};
  mutable std::atomic<const RValue*> runEnd_{nullptr};
};

class LogRValue : public UnaryRValue {
 public:
  LogRValue() = default;
  explicit LogRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
};

class ExpRValue : public UnaryRValue {
 public:
  ExpRValue() = default;
  explicit ExpRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
  // Never negative.
  int SignAssumption() const override;
};

// The circular functions carry a degrees flag: set, the argument is taken in degrees for the
// numeric value. Printing ignores it. The object stream writes a degree-mode node under its
// degree form's code (NodeKind.h), with the radian node's body, and reads it back in degree mode.
class CircularRValue : public UnaryRValue {
 public:
  CircularRValue() = default;
  CircularRValue(const SymScalar& operand, bool degrees)
      : UnaryRValue(operand), degrees_(degrees) {}
  bool Degrees() const { return degrees_; }

  void Write(ZQWriteFile& out) const override;
  // By the operands, then radian mode before degree mode: sin(30) and sin(30 degrees) are not
  // like terms.
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  // The order the mode gives once the operands compare equal.
  CompareResult CompareModes(const CircularRValue& other) const;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  // The kind's function of u*pi/180 in degree mode, of u in radian mode.
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  // Whatever the flag: a radian node over u*pi/180, a degree node over u*180/pi.
  SymScalar DegreeTrigToRadianTrig() const override;
  SymScalar RadianTrigToDegreeTrig() const override;

  // A node of this kind over the operand in the given mode.
  virtual SymScalar MakeInMode(const SymScalar& operand, bool degrees) const = 0;
  // The kind's function of an argument in radians.
  virtual ZQReal RadianFunction(const ZQReal& radians) const = 0;

 protected:
  // The derivative's factor of the mode: pi/180 in degree mode, none in radian mode.
  SymScalar ModeFactor(const SymScalar& derivative) const;

 private:
  bool degrees_ = false;
};

class SinRValue : public CircularRValue {
 public:
  SinRValue() = default;
  SinRValue(const SymScalar& operand, bool degrees) : CircularRValue(operand, degrees) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeInMode(const SymScalar& operand, bool degrees) const override;
  ZQReal RadianFunction(const ZQReal& radians) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
};

class CosRValue : public CircularRValue {
 public:
  CosRValue() = default;
  CosRValue(const SymScalar& operand, bool degrees) : CircularRValue(operand, degrees) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeInMode(const SymScalar& operand, bool degrees) const override;
  ZQReal RadianFunction(const ZQReal& radians) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
};

class TanRValue : public CircularRValue {
 public:
  TanRValue() = default;
  TanRValue(const SymScalar& operand, bool degrees) : CircularRValue(operand, degrees) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeInMode(const SymScalar& operand, bool degrees) const override;
  ZQReal RadianFunction(const ZQReal& radians) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
};

class SinhRValue : public UnaryRValue {
 public:
  SinhRValue() = default;
  explicit SinhRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
  // The sign of its argument.
  int SignAssumption() const override;
};

class CoshRValue : public UnaryRValue {
 public:
  CoshRValue() = default;
  explicit CoshRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
  // Never negative.
  int SignAssumption() const override;
};

class TanhRValue : public UnaryRValue {
 public:
  TanhRValue() = default;
  explicit TanhRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
};

// The arc sine, arc cosine and arc tangent carry a degrees flag as the circular functions do:
// set, the value is the angle in degrees, as a degree form means it. Printing ignores it. The
// object stream keeps it as it keeps the circular functions' flag.
class InverseCircularRValue : public UnaryRValue {
 public:
  InverseCircularRValue() = default;
  InverseCircularRValue(const SymScalar& operand, bool degrees)
      : UnaryRValue(operand), degrees_(degrees) {}
  bool Degrees() const { return degrees_; }

  void Write(ZQWriteFile& out) const override;
  // By the operands, then radian mode before degree mode.
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  CompareResult CompareModes(const InverseCircularRValue& other) const;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  // The kind's angle of x, times 180/pi in degree mode.
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  // The radian rules, their exact angles given in degrees in degree mode.
  SymScalar Normalize() const override;
  // Whatever the flag: 180/pi times a radian node, and pi/180 times a degree node.
  SymScalar DegreeTrigToRadianTrig() const override;
  SymScalar RadianTrigToDegreeTrig() const override;

  // A node of this kind over the operand in the given mode.
  virtual SymScalar MakeInMode(const SymScalar& operand, bool degrees) const = 0;
  // The kind's angle in radians.
  virtual ZQReal RadianFunction(const ZQReal& x) const = 0;
  // The derivative of the radian function.
  virtual SymScalar RadianDerivative(const SymScalar& variable) const = 0;
  // The rules of the radian function, for a radian node.
  virtual SymScalar RadianNormalize() const = 0;
  // The degree node over -u for a u that is a negative number, in terms of this kind over u.
  virtual SymScalar DegreeReflection() const = 0;

 private:
  bool degrees_ = false;
};

class ASinRValue : public InverseCircularRValue {
 public:
  ASinRValue() = default;
  explicit ASinRValue(const SymScalar& operand, bool degrees = false)
      : InverseCircularRValue(operand, degrees) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeInMode(const SymScalar& operand, bool degrees) const override;
  ZQReal RadianFunction(const ZQReal& x) const override;
  SymScalar RadianDerivative(const SymScalar& variable) const override;
  SymScalar RadianNormalize() const override;
  SymScalar DegreeReflection() const override;
};

class ACosRValue : public InverseCircularRValue {
 public:
  ACosRValue() = default;
  explicit ACosRValue(const SymScalar& operand, bool degrees = false)
      : InverseCircularRValue(operand, degrees) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeInMode(const SymScalar& operand, bool degrees) const override;
  ZQReal RadianFunction(const ZQReal& x) const override;
  SymScalar RadianDerivative(const SymScalar& variable) const override;
  SymScalar RadianNormalize() const override;
  SymScalar DegreeReflection() const override;
};

class ATanRValue : public InverseCircularRValue {
 public:
  ATanRValue() = default;
  explicit ATanRValue(const SymScalar& operand, bool degrees = false)
      : InverseCircularRValue(operand, degrees) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeInMode(const SymScalar& operand, bool degrees) const override;
  ZQReal RadianFunction(const ZQReal& x) const override;
  SymScalar RadianDerivative(const SymScalar& variable) const override;
  SymScalar RadianNormalize() const override;
  SymScalar DegreeReflection() const override;
  // atan(-u) as -atan(u) when u leads with a minus sign.
  SymScalar NormalizeArgumentSign() const override;
};

class ASinhRValue : public UnaryRValue {
 public:
  ASinhRValue() = default;
  explicit ASinhRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
};

class ACoshRValue : public UnaryRValue {
 public:
  ACoshRValue() = default;
  explicit ACoshRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
};

class ATanhRValue : public UnaryRValue {
 public:
  ATanhRValue() = default;
  explicit ATanhRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
};

class FabsRValue : public UnaryRValue {
 public:
  FabsRValue() = default;
  explicit FabsRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  SymScalar Normalize() const override;
  // Never negative.
  int SignAssumption() const override;
};

class SignumRValue : public UnaryRValue {
 public:
  SignumRValue() = default;
  explicit SignumRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  // -1 below 0 in the extended order, else 1: zero, plus infinity and indeterminate give 1.
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Normalize() const override;
};

class FloorRValue : public UnaryRValue {
 public:
  FloorRValue() = default;
  explicit FloorRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Normalize() const override;
};

class CeilRValue : public UnaryRValue {
 public:
  CeilRValue() = default;
  explicit CeilRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Normalize() const override;
};

// The square root as a node of its own, made only for content MathML and by the stream
// factory; arithmetic builds square roots as powers with the exponent 1/2.
class SqrtRValue : public UnaryRValue {
 public:
  SqrtRValue() = default;
  explicit SqrtRValue(const SymScalar& operand) : UnaryRValue(operand) {}
  std::int32_t TypeCode() const override;
  int Precedence() const override;
  SymScalar MakeSameKind(const SymScalar& operand) const override;
  ZQReal ApplyNumeric(const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
};

// atan2(y, x): operand 1 is y, operand 2 is x. A binary node specified with its one-argument
// relatives.
// Its degrees flag is that of the one-argument inverse functions.
class ATan2RValue : public BinaryRValue {
 public:
  ATan2RValue() = default;
  ATan2RValue(const SymScalar& y, const SymScalar& x, bool degrees = false)
      : BinaryRValue(y, x), degrees_(degrees) {}
  bool Degrees() const { return degrees_; }
  void Write(ZQWriteFile& out) const override;
  // By the operands, then radian mode before degree mode.
  CompareResult CompareSameKind(const RValue& other,
                                const SymScalarComparison& comparison) const override;
  std::int32_t TypeCode() const override;
  // Prints through the printers' atan2 hook.
  CEString PrintThrough(const NodePrinter& printer) const override;
  SymScalar MakeSameKind(const SymScalar& y, const SymScalar& x) const override;
  ZQReal ApplyNumeric(const ZQReal& y, const ZQReal& x) const override;
  SymScalar Derivative(const SymScalar& variable) const override;
  // Exact only for two real numbers or a zero x; otherwise this node.
  SymScalar Normalize() const override;
  // Rewritten as one arc tangent of y/x or x/y, shifted by pi by the signs of the values.
  SymScalar NormalizeArgumentSign() const override;
  // The half-angle form for the targets without a two-argument arc tangent, deep-normalised:
  // 2 atan(y/(sqrt(x^2 + y^2) + x)) for x > 0, 2 atan((sqrt(x^2 + y^2) - x)/y) for y != 0,
  // pi on the negative x axis and 0 at the origin, as atan2 gives.
  SymScalar ExplicitForm() const;
  SymScalar DegreeTrigToRadianTrig() const override;
  SymScalar RadianTrigToDegreeTrig() const override;

 private:
  // The node over the same operands in the given mode.
  SymScalar InMode(bool degrees) const;

  bool degrees_ = false;
};

// Whether the node is an inverse circular function or atan2 in degree mode.
bool IsDegreeModeInverse(const RValue& node);
