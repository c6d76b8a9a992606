// The Mathematica code generators: a Module with its locals, "=" definitions and the value or
// the output list; and the DynamicModule form of the Mathematica app, whose definitions are
// Dynamic so that they follow the inputs.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "export/AlgebraSystemCodeGenerator.h"

class MathematicaCodeGenerator : public AlgebraSystemCodeGenerator {
 public:
  CEString ComponentName(const CEString& name, const CEString& axis) override;
  // The inputs as patterns, for a named function only: an anonymous module has no head.
  void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                          CodeIndent& writer) override;
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  // "Module[ {" and the variables the body assigns; "}," alone when there are none.
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;
  wchar_t ListOpenChar() override;
  wchar_t ListCloseChar() override;
  CEString DeclarationListClose() override;
  // One local of the module's list, the last closing it.
  virtual void WriteLocalName(const RValue& node, CodeIndent& writer, bool isLast);

  // Written in front of the module's closing "]".
  CEString closingIndent = StatementIndent;

 protected:
  CEString Print(const RValue& node, int argument) const override;
  bool UnderscoreIsPattern() const override;
  CEString EmptyParametersClose() const override;
};

class MathematicaDynamicModuleCodeGenerator : public MathematicaCodeGenerator {
 public:
  // Each input with its current value, in the module's list.
  void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                          CodeIndent& writer) override;
  void WriteLocalName(const RValue& node, CodeIndent& writer, bool isLast) override;
  void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) override;
  // The locals, then the outputs, ending the module's list.
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  // name "=Dynamic@" value.
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  // Nothing: the procedure has defined the outputs, and the app closes the module.
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
};
