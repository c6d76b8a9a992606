// The commands of the command language that compute named values and need no engine.
#pragma once

#include "services/znCommandParser.h"

// src1 and src2 are value operands, resolved in that order; the result goes to dest.
class CH_BinaryOperation : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
  virtual SymScalar Combine(const SymScalar& a, const SymScalar& b) const = 0;
};

class CH_Add : public CH_BinaryOperation {
 public:
  using CH_BinaryOperation::CH_BinaryOperation;

 protected:
  SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
};

class CH_Sub : public CH_BinaryOperation {
 public:
  using CH_BinaryOperation::CH_BinaryOperation;

 protected:
  SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
};

class CH_Mult : public CH_BinaryOperation {
 public:
  using CH_BinaryOperation::CH_BinaryOperation;

 protected:
  SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
};

class CH_Div : public CH_BinaryOperation {
 public:
  using CH_BinaryOperation::CH_BinaryOperation;

 protected:
  SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
};

// The integer 1 when the two values are equal by simplification of their difference, else 0.
class CH_SimplifyExpressionComparison : public CH_BinaryOperation {
 public:
  using CH_BinaryOperation::CH_BinaryOperation;

 protected:
  SymScalar Combine(const SymScalar& a, const SymScalar& b) const override;
};

// src is a value operand; the result goes to dest.
class CH_UnaryFunction : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
  virtual SymScalar Apply(const SymScalar& x) const = 0;
};

class CH_Sin : public CH_UnaryFunction {
 public:
  using CH_UnaryFunction::CH_UnaryFunction;

 protected:
  SymScalar Apply(const SymScalar& x) const override;
};

class CH_Cos : public CH_UnaryFunction {
 public:
  using CH_UnaryFunction::CH_UnaryFunction;

 protected:
  SymScalar Apply(const SymScalar& x) const override;
};

class CH_Sqrt : public CH_UnaryFunction {
 public:
  using CH_UnaryFunction::CH_UnaryFunction;

 protected:
  SymScalar Apply(const SymScalar& x) const override;
};

// The full default simplification of a variable (a literal does not resolve) into dest.
class CH_FullSubstituteAndSimplifyMorpher : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// A symbol named name holding the number value, not truncated, stored under name.
class CH_SymScalar : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};
