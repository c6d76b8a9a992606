// The Matlab code generator: functions with output lists and whole heads, for/end and if/end
// blocks, and selections that do no arithmetic on the branches they leave out.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "export/CCodeGenerator.h"

class MatlabCodeGenerator : public CCodeGenerator {
 public:
  // The value becomes the output name + "_out" of a function of that name.
  std::int32_t WriteScalar(const CEString& name, const SymScalar& scalar,
                           CodeIndent& writer) override;
  CEString IndexOpen() override;
  CEString IndexClose() override;
  std::int32_t FirstIndex() override;
  // A procedure is a function whose outputs are its output list.
  void WriteProcedureHeader(const CEString& name, const SymScalarList& outputs,
                            const SymScalarList& inputs, const SymScalarList& locals,
                            CodeIndent& writer) override;
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteScalarFunctionHeader(const CEString& name, const SymScalarList& values,
                                 const SymScalarList& inputs, const SymScalarList& locals,
                                 CodeIndent& writer, std::int32_t flag) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;
  // The C family's system function with Matlab's head, handing back a column.
  CEString WriteODEFunction(const RValue& odeList, const CEString& functionName,
                            const CEString& derivativeArray, const CEString& stateArray) override;
  CEString NotOperator() override;
  CEString PowName() override;
  CEString AbsName() override;
  CEString FunctionName(const UnaryRValue& node) override;
  // The branch values indexed by the first condition that holds.
  CEString WritePiecewise(const RValue& piecewise) override;
  CEString WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                               const CEString& otherwise) override;
  bool HasInverseHyperbolicFunctions() override;
  // The program's rule: 1 at 0, where Matlab's sign gives 0.
  CEString WriteSign(const CEString& operand) override;
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;

  CEString OutputParameterName(const CEString& name) override;
  void WriteForLoop(const CEString& variable, const CEString& start, const CEString& end,
                    const CEString& step, CodeIndent& writer) override;
  void EndForLoop(const CEString& variable, CodeIndent& writer) override;
  void WriteIf(const CEString& condition, CodeIndent& writer) override;
  void WriteElse(CodeIndent& writer) override;
  void EndIf(CodeIndent& writer) override;
  void DeclareAndAssign(const CEString& name, const CEString& value, CodeIndent& writer) override;
  void DeclareZeroed(const CEString& name, CodeIndent& writer) override;
  void WritePrototype(const CEString& name, const CEString& parameterTypes) override;
  void WriteReturnValue(const CEString& name, const CEString& text, CodeIndent& writer) override;
  void WriteODEHead(const CEString& derivativeArray, const CEString& functionName,
                    const CEString& stateArray, const CEString& independent,
                    CodeIndent& writer) override;
  void OpenBlock(CodeIndent& writer) override;
  void CloseBlock(CodeIndent& writer) override;
};
