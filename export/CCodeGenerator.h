// The C code generator, base of the C family: C statements, declarations, parameters, blocks
// and the numeric helper functions of sums, integrals, derivatives and user functions.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"

class SymFunction;

class CCodeGenerator : public CodeGenerator {
 public:
  CCodeGenerator();

  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  CEString WriteExpressionWith(const SymScalar& scalar) override;
  void DeclareDimensionVariable(const RValue& node, CodeIndent& writer) override;
  void DeclareVariable(const RValue& node, CodeIndent& writer) override;
  void DeclareIntermediate(const RValue& node, CodeIndent& writer) override;
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void WriteFunctionHead(const CEString& name, CodeIndent& writer, bool singleWithoutInputs,
                         std::int32_t flag) override;
  void OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                        CodeIndent& writer) override;
  void WriteVectorReturn(const CEString& name, const SymScalar& x, const SymScalar& y,
                         CodeIndent& writer) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;
  // The right-hand sides of the system's equations dy_k/dt = r_k, the states read from the
  // state array and the derivatives written into the derivative array.
  CEString WriteODEFunction(const RValue& odeList, const CEString& functionName,
                            const CEString& derivativeArray, const CEString& stateArray) override;
  CEString AbsName() override;
  CEString WriteUnevaluatedSum(const RValue& sum) override;
  CEString WriteIntegral(const RValue& integral) override;
  CEString WriteFunctionApplication(const RValue& application) override;
  // The function of the one variable; only the locals that depend on it are written, the code
  // around the function provides the others.
  std::int32_t WriteVariableFunction(const CEString& name, const SymScalar& value,
                                     const SymScalar& variable, CodeIndent& writer) override;
  // INFINITY, -INFINITY and NAN of math.h.
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;

  // 59 to 75.
  virtual CEString OutputParameterName(const CEString& name);
  virtual void WriteAssignment(const CEString& name, const CEString& value, CodeIndent& writer);
  virtual CEString WriteCallText(const CEString& name, const SymScalarList& arguments);
  virtual void WriteForLoop(const CEString& variable, const CEString& start, const CEString& end,
                            const CEString& step, CodeIndent& writer);
  virtual void EndForLoop(const CEString& variable, CodeIndent& writer);
  virtual void WriteIf(const CEString& condition, CodeIndent& writer);
  virtual void WriteElse(CodeIndent& writer);
  virtual void EndIf(CodeIndent& writer);
  virtual void DeclareAndAssign(const CEString& name, const CEString& value, CodeIndent& writer);
  virtual void DeclareZeroed(const CEString& name, CodeIndent& writer);
  virtual void WritePrototype(const CEString& name, const CEString& parameterTypes);
  virtual void WriteReturnValue(const CEString& name, const CEString& text, CodeIndent& writer);
  virtual void WriteODEHead(const CEString& derivativeArray, const CEString& functionName,
                            const CEString& stateArray, const CEString& independent,
                            CodeIndent& writer);
  virtual CEString ArrayType();
  virtual CEString ScalarType();
  virtual void OpenBlock(CodeIndent& writer);
  virtual void CloseBlock(CodeIndent& writer);

  // Writes the user function (a derivative after the function it differentiates) in front of
  // the definitions, registers it and writes its prototype; true when it wrote a definition.
  bool DefineFunction(const SymFunction& function, bool appFlag);
  bool IsFunctionDefined(const CEString& name) const;
  // Enters an application whose function the program supplies itself; nothing is written.
  void RegisterFunction(const SymScalar& application);

  bool insideHelper = false;

 protected:
  CEString NewHelperName();
  // The text of a node printed through this generator.
  CEString Text(const RValue& node);
  void Statement(const CEString& text, CodeIndent& writer);

 private:
  void WriteSumFunction(const CEString& helper, const SymScalarList& parameters,
                        const SymScalar& index, const CEString& lower, const CEString& upper,
                        CodeIndent& writer);
  CEString WriteIntegralFunction(const CEString& helper, const SymScalarList& parameters,
                                 const SymScalar& variable, const SymScalar& lower,
                                 const SymScalar& upper, CodeIndent& writer);
  std::int32_t WriteFunctionDefinition(const CEString& name, const SymScalar& expression,
                                       const SymScalar& variable, CodeIndent& writer, bool appFlag,
                                       std::int32_t headFlag);
  bool WriteDerivativeFunction(const SymFunction& derivative, CodeIndent& writer);
  void WriteDerivativeBody(const CEString& name, const CEString& function, const CEString& variable,
                           CodeIndent& writer);
};
