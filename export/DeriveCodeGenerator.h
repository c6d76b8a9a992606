// The Derive and TI-Nspire code generators: Derive's Func and Prog blocks, whose locals continue
// the parameter list with the value 0, and the calculator's Func and Prgm definitions.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "export/AlgebraSystemCodeGenerator.h"

class DeriveCodeGenerator : public AlgebraSystemCodeGenerator {
 public:
  // Each local " := 0", after ", " when inputs come before it.
  void DeclareLocals(const SymScalarList& list, CodeIndent& writer) override;
  // The output list returned, which closes the "Prog(" of the body.
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;

 protected:
  CEString Print(const RValue& node, int argument) const override;
};

class NSpireCodeGenerator : public AlgebraSystemCodeGenerator {
 public:
  // ":Local" and the locals, then each set to 0.
  void DeclareLocals(const SymScalarList& list, CodeIndent& writer) override;
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                        CodeIndent& writer) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;

 protected:
  CEString Print(const RValue& node, int argument) const override;
};
