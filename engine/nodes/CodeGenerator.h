// The code generator base through which nodes print for generator-driven targets, its line
// writer and the layouts of expressions, functions, procedures and vector programs.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalarList.h"

class RValue;
class RVIntermediateVariable;
class SymScalar;
class UnaryRValue;

// Receives program text line by line.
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

// The fixed prefix of statement lines, written in front of the writer's own indentation.
extern const CEString StatementIndent;

// Base of the per-target writers. A caller builds one for one job, calls one entry operation
// (WriteExpressionText, WriteVectorExpression, WriteScalar, WriteProgram, WriteProcedure,
// WriteLocalsAndDefinitions), reads the text and destroys it. Nodes print through its printer
// (GeneratorPrinter, reached through RValue::PrintWith): they ask the generator for operators,
// names, constants and the text of special constructs. The virtual operations are listed in
// slot order; lists hold inputs (user variables), locals (intermediate variables), outputs or
// values.
class CodeGenerator {
 public:
  CodeGenerator() = default;
  CodeGenerator(const CodeGenerator&) = delete;
  CodeGenerator& operator=(const CodeGenerator&) = delete;
  virtual ~CodeGenerator();

  // 0: the open character, each item's linear text (15 digits) joined by ", ", the close one.
  virtual CEString ListLiteral(const SymScalarList& list);
  // 1: intermediate variables name_x and name_y for the components, both defined, x first.
  virtual void VectorComponentVariables(const CEString& name, const SymScalar& x,
                                        const SymScalar& y, CodeIndent& writer);
  // 2: the vector as a procedure computing name_x and name_y.
  virtual std::int32_t WriteProgram(const CEString& name, const SymScalar& x, const SymScalar& y,
                                    CodeIndent& writer);
  // 3: the scalar as a function without caller-given inputs.
  virtual std::int32_t WriteScalar(const CEString& name, const SymScalar& scalar,
                                   CodeIndent& writer);
  virtual CEString IndexOpen();                                            // 4
  virtual CEString IndexClose();                                           // 5
  virtual std::int32_t FirstIndex();                                       // 6
  virtual CEString IndexedName(const CEString& name, std::int32_t index);  // 7
  // 8: the inputs, then the outputs that are not inputs; the last of each is told so.
  virtual void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                                  CodeIndent& writer);
  // 9: each node declared by its kind (slots 15 to 17); other nodes are skipped.
  virtual void DeclareLocals(const SymScalarList& list, CodeIndent& writer);
  // 10: head, parameter list, body opening.
  virtual void WriteProcedureHeader(const CEString& name, const SymScalarList& outputs,
                                    const SymScalarList& inputs, const SymScalarList& locals,
                                    CodeIndent& writer);
  virtual void EndProcedure(const CEString& name, const SymScalarList& outputs,
                            CodeIndent& writer);                                             // 11
  virtual void WriteIntermediateDefinitions(const SymScalarList& list, CodeIndent& writer);  // 12
  // 13: every target defines its own.
  virtual void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                           CodeIndent& writer) = 0;
  // 14: the text of a plain expression; the base gives its linear syntax.
  virtual CEString WriteExpressionWith(const SymScalar& scalar);
  virtual void DeclareDimensionVariable(const RValue& node, CodeIndent& writer);  // 15
  virtual void DeclareVariable(const RValue& node, CodeIndent& writer);           // 16
  virtual void DeclareIntermediate(const RValue& node, CodeIndent& writer);       // 17
  virtual void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                   bool outputsFollow);                                    // 18
  virtual void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast);  // 19
  virtual void WriteArrayParameter(const CEString& arrayName, CodeIndent& writer);         // 20
  virtual void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                                  std::int32_t flag);  // 21
  virtual void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                                 CodeIndent& writer);  // 22
  virtual void WriteArrayProcedureHeader(const CEString& name, const CEString& arrayName,
                                         const SymScalarList& outputs, const SymScalarList& inputs,
                                         const SymScalarList& locals, CodeIndent& writer);  // 23
  virtual void WriteFunctionHead(const CEString& name, CodeIndent& writer, bool singleWithoutInputs,
                                 std::int32_t flag);  // 24
  virtual void WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                                       bool noParameters);  // 25
  virtual void OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                                CodeIndent& writer);  // 26
  virtual void OpenArrayProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                                      CodeIndent& writer);  // 27
  virtual void WriteScalarFunctionHeader(const CEString& name, const SymScalarList& values,
                                         const SymScalarList& inputs, const SymScalarList& locals,
                                         CodeIndent& writer,
                                         std::int32_t flag);  // 28
  virtual void WriteVectorReturn(const CEString& name, const SymScalar& x, const SymScalar& y,
                                 CodeIndent& writer);  // 29
  virtual void WriteReturn(const CEString& name, const SymScalar& scalar,
                           CodeIndent& writer);  // 30
  // 31: the routine computing the right-hand sides of an ODE system; the base writes none.
  virtual CEString WriteODEFunction(const RValue& odeList, const CEString& functionName,
                                    const CEString& stateName, const CEString& variableName);
  virtual CEString LambdaOpen(const CEString& parameters);  // 32
  virtual CEString LambdaClose();                           // 33
  virtual wchar_t ListOpenChar();                           // 34
  virtual wchar_t ListCloseChar();                          // 35
  virtual CEString DeclarationListClose();                  // 36
  virtual CEString EqualsOperator();                        // 37
  virtual CEString PiConstant();                            // 38
  // 39 to 41: the operator words, without blanks around them.
  virtual CEString OrOperator();
  virtual CEString AndOperator();
  virtual CEString NotOperator();
  virtual CEString Atan2Name();  // 42
  virtual CEString PowName();    // 43
  virtual CEString AbsName();    // 44
  // 45: the conditional prefix of one piece of a piecewise definition.
  virtual CEString WritePiece(const CEString& condition, const CEString& value);
  // 46: the function name of a one-operand node; the base gives its C name.
  virtual CEString FunctionName(const UnaryRValue& node);
  // 47: the near-zero selection, the whole conditional enclosed.
  virtual CEString WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                                       const CEString& otherwise);
  // 48 to 50: whether the target has these functions; nodes without them print an equivalent.
  virtual bool HasInverseHyperbolicFunctions();
  virtual bool HasHyperbolicFunctions();
  virtual bool HasInverseTrigFunctions();
  virtual CEString WriteSign(const CEString& operand);  // 51
  // 52 to 54: the base gives the node's linear text with 4 significant digits.
  virtual CEString WriteUnevaluatedSum(const RValue& sum);
  virtual CEString WriteIntegral(const RValue& integral);
  virtual CEString WriteFunctionApplication(const RValue& application);
  virtual CEString WriteAtan2Call(const CEString& y, const CEString& x);          // 55
  virtual CEString WritePowCall(const CEString& base, const CEString& exponent);  // 56
  // 57: "(" + every piece printed through this generator + the no-branch value when the last
  // piece has a condition + ")".
  virtual CEString WritePiecewise(const RValue& piecewise);
  // 58: an exported function of one variable; the base writes nothing.
  virtual std::int32_t WriteVariableFunction(const CEString& name, const SymScalar& value,
                                             const SymScalar& variable, CodeIndent& writer);

  // The equality comparison of conditions, "==" in the C family. Outside the slot table: the
  // printer asks for it.
  virtual CEString EqualityComparison();
  // The constants of the target. Outside the slot table: the nodes ask for them.
  virtual CEString InfinityConstant(bool negative);
  virtual CEString IndeterminateConstant();
  // What a piecewise gives when no branch holds.
  virtual CEString NoBranchValue();

  // The text of one scalar result: helper prototypes, helper definitions, then the plain
  // expression or, when it holds an intermediate variable, a whole function.
  CEString WriteExpressionText(const CEString& name, const SymScalar& scalar);
  // The text of one vector result, composed as WriteExpressionText's.
  CEString WriteVectorExpression(const CEString& name, const SymScalar& x, const SymScalar& y);
  // A whole scalar function; inputs gains the user variables found.
  std::int32_t WriteScalarFunction(const CEString& name, const SymScalar& scalar,
                                   SymScalarList& inputs, CodeIndent& writer);
  // A whole procedure computing the outputs, with the helper definitions in front.
  std::int32_t WriteProcedure(const CEString& name, SymScalarList& outputs, CodeIndent& writer);
  // Declarations of the values' user variables, then their intermediate definitions.
  std::int32_t WriteLocalsAndDefinitions(SymScalarList& values, CodeIndent& writer);
  void WriteInputParameters(const SymScalarList& inputs, CodeIndent& writer);
  // Consolidates equal variables of the values, then collects their user variables into inputs
  // (canonical order) and their intermediate variables into locals (each after those its
  // definition uses). Always 0.
  std::int32_t CollectIntermediateVariables(SymScalarList& values, SymScalarList& inputs,
                                            SymScalarList& locals);

  // A new list node of the system's equations whose left side applies a function to a
  // variable, in system order.
  static SymScalar ODEListToScalarList(const RValue& odeList);

  // The name of a vector program's component variable, axis "x" or "y": name "_" axis.
  virtual CEString ComponentName(const CEString& name, const CEString& axis);

  // Digits of the real numbers printed through this generator.
  std::int32_t SignificantDigits() const { return significantDigits; }
  void SetSignificantDigits(std::int32_t digits) { significantDigits = digits; }

  const CodeIndent& Definitions() const { return definitions; }
  const CodeIndent& Prototypes() const { return prototypes; }

 protected:
  CEString parameterIndent;
  SymScalarList definedFunctions;
  CodeIndent definitions;
  CodeIndent prototypes;
  std::int32_t helperCounter = 0;
  std::int32_t significantDigits = 15;
  // Whether sums and integrals become helper functions that define their own intermediate
  // variables, so that the code around them leaves those out.
  bool helpersDefineTheirLocals = false;
};
