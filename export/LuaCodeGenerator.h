// The Lua 5.1 code generator: function heads with plain parameter names, local declarations,
// the math library's names and the and/or selections of Lua.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "export/CCodeGenerator.h"

class LuaCodeGenerator : public CCodeGenerator {
 public:
  std::int32_t FirstIndex() override;
  // Appends ")" when no input closed the head.
  void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                          CodeIndent& writer) override;
  // Returns the outputs, which Lua gives back as several values.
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
  CEString LambdaOpen(const CEString& parameters) override;
  CEString LambdaClose() override;
  CEString PiConstant() override;
  CEString OrOperator() override;
  CEString AndOperator() override;
  CEString NotOperator() override;
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString AbsName() override;
  CEString WritePiece(const CEString& condition, const CEString& value) override;
  CEString FunctionName(const UnaryRValue& node) override;
  CEString WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                               const CEString& otherwise) override;
  bool HasInverseHyperbolicFunctions() override;
  bool HasHyperbolicFunctions() override;
  bool HasInverseTrigFunctions() override;
  CEString WriteSign(const CEString& operand) override;
  // math.huge, (-math.huge) and (0/0): Lua has no literal for either.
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
  CEString ArrayType() override;
  CEString ScalarType() override;
  void OpenBlock(CodeIndent& writer) override;
  void CloseBlock(CodeIndent& writer) override;

  // Set: the math library's names ("math.sin", "math.atan2"); clear: the plain C names, for
  // texts read inside an environment that has them.
  bool mathLibraryPrefix = true;

 private:
  // Whether the head written last still waits for its closing parenthesis.
  bool headOpen_ = false;
};
