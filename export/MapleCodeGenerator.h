// The Maple and MuPAD code generators: procedures with local declarations, ":=" definitions and
// the value or the output list as the last statement.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "export/AlgebraSystemCodeGenerator.h"

class MapleCodeGenerator : public AlgebraSystemCodeGenerator {
 public:
  // "local" and the locals, one a line, the last ended by ";".
  void DeclareLocals(const SymScalarList& list, CodeIndent& writer) override;
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;

 protected:
  CEString Print(const RValue& node, int argument) const override;
  CEString EmptyParametersClose() const override;
  // The line that ends a procedure.
  virtual CEString EndLine() const;
};

class MupadCodeGenerator : public MapleCodeGenerator {
 public:
  // The locals, then "begin ".
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;

 protected:
  CEString Print(const RValue& node, int argument) const override;
  CEString EndLine() const override;
};
