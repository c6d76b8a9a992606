// The code generator base through which nodes print for generator-driven targets, and its line
// writer.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"

class RValue;
class RVIntermediateVariable;
class SymScalar;
class SymScalarList;
class UnaryRValue;

// Receives program text line by line.
// What a program writer leaves: the whole program text.
struct CodeProgram {
  CEString text;
};

class CodeIndent {
 public:
  // Appends the unit repeated level times, the line and a line end.
  void WriteLine(const CEString& line);
  void NewLine();
  // The text becomes the other writer's text followed by this one's.
  void PrependOutputOf(const CodeIndent& other);

  CEString unit = L"    ";
  std::int32_t level = 0;
  CEString text;
};

// Base of the per-target writers. A caller builds one on its own stack for one job, uses it and
// destroys it. Nodes print through its printer object (GeneratorPrinter, the printer of the
// generator-driven targets, reached through RValue::PrintWith): they ask the generator for the
// operator and function spellings of its target and for the text of the special constructs,
// and print their operands with the same generator. The operations below carry the spelling of
// the C family; each target overrides what it spells otherwise.
class CodeGenerator {
 public:
  CodeGenerator() = default;
  CodeGenerator(const CodeGenerator&) = delete;
  CodeGenerator& operator=(const CodeGenerator&) = delete;
  virtual ~CodeGenerator();

  // The generator's text of one scalar expression; the base gives the node printed through
  // this generator.
  virtual CEString WriteExpressionText(const CEString& name, const SymScalar& expression);
  // Appends one line to the generator's helper output (definitions).
  virtual void WriteLine(const CEString& line);
  // The routine computing the right-hand sides of an ODE system; the base writes none.
  virtual CEString WriteBody(const RValue& odeList, const CEString& functionName,
                             const CEString& stateName, const CEString& variableName);
  virtual CEString EqualsOperator();
  virtual CEString PiConstant();
  // The intermediate-variable writer of function exports; the base writes nothing.
  virtual CEString WriteIntermediateVariables(const CEString& name, const SymScalar& definition,
                                              const SymScalar& companion, SymScalarList& list);
  virtual CEString PowName();
  virtual CEString WritePowCall(const CEString& base, const CEString& exponent);
  // A user function applied to its argument; the base gives the node's linear text with 4
  // significant digits.
  virtual CEString WriteFunctionCall(const RValue& application);
  // The operator words, without blanks around them.
  virtual CEString AndOperator();
  virtual CEString OrOperator();
  virtual CEString NotOperator();
  // The conditional prefix of one piece of a piecewise definition.
  virtual CEString WriteIfZero(const CEString& condition, const CEString& value);
  virtual CEString WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                                       const CEString& otherwise);
  // "(" + every operand printed through this generator + "0" when the last operand is a piece
  // (no otherwise branch) + ")".
  virtual CEString WriteOperandList(const RValue& piecewise);
  // The function name of a one-operand node in this target's language; every target chooses
  // among the node's name operations.
  virtual CEString FunctionName(const UnaryRValue& node) = 0;
  virtual CEString AbsName();
  virtual CEString Atan2Name();
  // Whether the target has these functions; nodes without them print an equivalent formula.
  virtual bool SupportsInverseHyperbolic();
  virtual bool SupportsHyperbolic();
  virtual bool SupportsArcSinCos();
  // The sign of the operand text as an expression of the target.
  virtual CEString WriteSign(const CEString& operand);
  virtual CEString WriteAtan2Call(const CEString& y, const CEString& x);
  // The text that stands for an unevaluated sum or an integral; the base gives the node's
  // linear text with 4 significant digits.
  virtual CEString WriteSum(const RValue& sum);
  virtual CEString WriteIntegral(const RValue& integral);

  // A vector result (x, y) named name: the two component assignments name_x and name_y, or,
  // when a component holds an intermediate variable, the program form (WriteProgram). The
  // text written is returned.
  CEString WriteVectorExpression(const CEString& name, const SymScalar& x, const SymScalar& y);
  // The vector as a program: the definitions of every intermediate variable the components
  // use, each once and after those its own definition uses, then the final value. The text
  // is left in the result record.
  void WriteProgram(const CEString& name, const SymScalar& x, const SymScalar& y,
                    CodeProgram& result);
  // How a generated function body refers to the output variable of that name; the base uses
  // the name itself.
  virtual CEString OutputVariableReference(const CEString& name);
  // One statement storing the value text in the target text: target, the equals operator,
  // value, the statement end.
  virtual CEString WriteAssignment(const CEString& target, const CEString& value);
  // The statement defining one intermediate variable; the base gives the variable's definition
  // through this generator and the statement end.
  virtual CEString WriteDefinition(const RVIntermediateVariable& variable);
  // What closes a statement; the base ends it with ";".
  virtual CEString StatementEnd();
  // The final value of a vector program; the base assigns the output variables name_x and
  // name_y. The algebra systems' generators write their inline list instead.
  virtual CEString WriteVectorValue(const CEString& name, const SymScalar& x, const SymScalar& y);

  // Digits word of the real numbers printed through this generator.
  std::int32_t SignificantDigits() const { return significantDigits_; }
  void SetSignificantDigits(std::int32_t digits) { significantDigits_ = digits; }

  // Helper code written while expressions are printed.
  const CodeIndent& Definitions() const { return definitions_; }

 protected:
  CodeIndent definitions_;

 private:
  std::int32_t significantDigits_ = 15;
};
