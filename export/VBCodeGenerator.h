// The Visual Basic .NET and VBA code generators: Sub and Function layouts with ByVal inputs and
// ByRef outputs, Dim declarations, If/For blocks and the selections of each dialect.
#pragma once

#include <cstdint>
#include <set>

#include "engine/core/CEString.h"
#include "export/CCodeGenerator.h"

class VBCodeGenerator : public CCodeGenerator {
 public:
  CEString IndexOpen() override;
  CEString IndexClose() override;
  // Copies each output into its ByRef parameter.
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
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
  CEString PiConstant() override;
  CEString OrOperator() override;
  CEString AndOperator() override;
  CEString NotOperator() override;
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString AbsName() override;
  // If(condition,value, ...: typed, and it leaves the unused branch unevaluated.
  CEString WritePiece(const CEString& condition, const CEString& value) override;
  CEString FunctionName(const UnaryRValue& node) override;
  CEString WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                               const CEString& otherwise) override;
  bool HasInverseHyperbolicFunctions() override;
  bool HasHyperbolicFunctions() override;
  bool HasInverseTrigFunctions() override;
  // The program's rule: 1 at 0, where Math.Sign gives 0.
  CEString WriteSign(const CEString& operand) override;
  // Each piece is a call, closed after the last branch.
  CEString WritePiecewise(const RValue& piecewise) override;
  // Visual Basic compares with "=".
  CEString EqualityComparison() override;
  // Double.PositiveInfinity, Double.NegativeInfinity and Double.NaN.
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;

  CEString OutputParameterName(const CEString& name) override;
  void WriteAssignment(const CEString& name, const CEString& value, CodeIndent& writer) override;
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

 protected:
  // The conditional call that opens each piece and each near-zero selection.
  virtual CEString SelectCall();
};

// VBA: no conditional operator, no two-argument arc tangent, no literal for the infinities and
// no hyperbolic or inverse circular functions but the arc tangent. What it lacks is written as
// helper functions in front of the text, each once.
class VBACodeGenerator : public VBCodeGenerator {
 public:
  CEString PiConstant() override;
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString AbsName() override;
  CEString FunctionName(const UnaryRValue& node) override;
  bool HasHyperbolicFunctions() override;
  bool HasInverseTrigFunctions() override;
  CEString WriteSign(const CEString& operand) override;
  // The Atan2 helper, which follows the program's angles on both axes.
  CEString WriteAtan2Call(const CEString& y, const CEString& x) override;
  CEString WritePowCall(const CEString& base, const CEString& exponent) override;
  // Helpers that build the special doubles from their bits.
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;

 protected:
  CEString SelectCall() override;

 private:
  // The helper's call; its definition is written the first time.
  CEString SpecialDouble(const CEString& name, const CEString& highWord);
  void DefineHelper(const CEString& name, const CodeIndent& helper);

  std::set<CEString> writtenHelpers_;
  bool bitTypesWritten_ = false;
};
